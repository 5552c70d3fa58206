// Test fixture: builds a module `unreal` from the reflection of the loaded engine libraries
// (the test types included) in the calling interpreter, without starting the editor.
#include <pybind11/pybind11.h>

#include "PyGenUtil.h"
#include "PyWrapperTypeRegistry.h"

#include "Modules/ModuleManager.h"
#include "UObject/UObjectBase.h"

namespace py = pybind11;

namespace
{
	py::object CreateUnrealModule()
	{
		FModuleManager::Get().LoadModule(TEXT("CoreUObject"));
		FModuleManager::Get().LoadModule(TEXT("StandInPyTests"));
		// The libraries are linked into this module, so their types are queued but not yet built.
		ProcessNewlyLoadedUObjects();
		py::module_ Sys = py::module_::import("sys");
		py::object Modules = Sys.attr("modules");
		if (Modules.contains("unreal"))
		{
			py::object Existing = Modules["unreal"];
			FPyWrapperTypeRegistry::Get().GenerateWrappedTypes(Existing.ptr());
			return Existing;
		}
		py::object Module = py::reinterpret_steal<py::object>(PyModule_New("unreal"));
		FPyWrapperTypeRegistry::Get().GenerateWrappedTypes(Module.ptr());
		Modules["unreal"] = Module;
		return Module;
	}

	std::u16string PythonizeName(const std::u16string& InName, bool bUpper)
	{
		const FString Result = PyGenUtil::PythonizeName(FString(static_cast<int32>(InName.size()), reinterpret_cast<const TCHAR*>(InName.data())),
			bUpper ? PyGenUtil::EPythonizeNameCase::Upper : PyGenUtil::EPythonizeNameCase::Lower);
		return std::u16string(reinterpret_cast<const char16_t*>(*Result), static_cast<size_t>(Result.Len()));
	}
}

PYBIND11_MODULE(standin_pyreflection_fixture, Module)
{
	Module.doc() = "Test fixture: `unreal` generated from the reflection of the loaded libraries.";
	Module.def("create_unreal_module", &CreateUnrealModule,
		"Creates (or refreshes) sys.modules['unreal'] from the reflected types registered so far.");
	Module.def("pythonize_name", &PythonizeName, py::arg("name"), py::arg("upper") = false,
		"The engine's Python form of a native name (PyGenUtil::PythonizeName).");
}

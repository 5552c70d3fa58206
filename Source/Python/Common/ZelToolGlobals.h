// Copyright 青石鹤. All Rights Reserved.

#pragma once

// What every tool module uses the same way: its own globals looked up when a tool runs (so a
// rebound global is the one used), the interpreter's print, Python's own a + b, and the block
// of editor handles that zelActor_def, zelAsset_def and zelTex_def bind at import.

#include <pybind11/pybind11.h>

#include <utility>

namespace ZelPython
{
	/** The global Name of the module ModuleName as it is bound now. */
	inline pybind11::object ModuleGlobal(const char* ModuleName, const char* Name)
	{
		return pybind11::module_::import(ModuleName).attr(Name);
	}

	/** The interpreter's print, so the line reaches the editor's Output Log as Python prints do. */
	template <typename... Args>
	void Print(Args&&... Values)
	{
		pybind11::module_::import("builtins").attr("print")(std::forward<Args>(Values)...);
	}

	/** Left + Right with Python's rules, so mismatched types raise the interpreter's TypeError. */
	inline pybind11::object PyAdd(const pybind11::handle& Left, const pybind11::handle& Right)
	{
		PyObject* Sum = PyNumber_Add(Left.ptr(), Right.ptr());
		if (!Sum)
		{
			throw pybind11::error_already_set();
		}
		return pybind11::reinterpret_steal<pybind11::object>(Sum);
	}

	/**
	 * Binds the editor handles of the tool modules, in this order: the utility, asset and system
	 * libraries, the asset, editor and Unreal-editor subsystem classes, the rendering library, the
	 * Unreal-editor subsystem and the editor world of this moment.
	 */
	inline void BindEditorHandles(pybind11::module_& Module, const pybind11::object& Unreal)
	{
		Module.attr("editor_util") = Unreal.attr("EditorUtilityLibrary");
		Module.attr("editor_asset") = Unreal.attr("EditorAssetLibrary");
		Module.attr("editor_assetSub") = Unreal.attr("EditorAssetSubsystem");
		Module.attr("editor_System") = Unreal.attr("SystemLibrary");
		Module.attr("editor_Subsys") = Unreal.attr("EditorSubsystem");
		Module.attr("editor_ueSubsys") = Unreal.attr("UnrealEditorSubsystem");
		Module.attr("editor_Render") = Unreal.attr("RenderingLibrary");
		Module.attr("editor_subsystem") = Unreal.attr("get_editor_subsystem")(Unreal.attr("UnrealEditorSubsystem"));
		Module.attr("editor_world") = Module.attr("editor_subsystem").attr("get_editor_world")();
	}
}

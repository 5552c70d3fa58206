// Copyright 青石鹤. All Rights Reserved.

#pragma once

// Multi-phase initialisation for the plug-in's extension modules, with a body that runs once
// per process: importing the module again (importlib.reload, or after removal from
// sys.modules) hands back the module object of the first import without running its body
// again. A body that raises leaves nothing behind, so a later import tries again.

#include <pybind11/pybind11.h>

#include <exception>

namespace ZelPython
{
	/**
	 * Called in a catch block: the exception being handled becomes the pending Python error (a Python
	 * error as it was, a pybind11 builtin exception as its Python type, any other std::exception as
	 * OtherType with its message).
	 */
	inline void SetPythonErrorFromCurrentException(PyObject* OtherType)
	{
		try
		{
			throw;
		}
		catch (pybind11::error_already_set& Error)
		{
			Error.restore();
		}
		catch (const pybind11::builtin_exception& Error)
		{
			Error.set_error();
		}
		catch (const std::exception& Error)
		{
			PyErr_SetString(OtherType, Error.what());
		}
	}

	using FModuleBody = void (*)(pybind11::module_& Module);

	template <FModuleBody Body>
	class TOnceModule
	{
	public:
		static PyModuleDef* Definition(const char* Name)
		{
			static PyModuleDef_Slot Slots[] = {
				{Py_mod_create, reinterpret_cast<void*>(&Create)},
				{Py_mod_exec, reinterpret_cast<void*>(&Exec)},
				{0, nullptr},
			};
			static PyModuleDef Def = {
				PyModuleDef_HEAD_INIT,
				Name,
				nullptr, // m_doc
				0,       // m_size
				nullptr, // m_methods
				Slots,
				nullptr,
				nullptr,
				nullptr,
			};
			return &Def;
		}

	private:
		static inline PyObject* FirstModule = nullptr;
		static inline bool bBodyDone = false;

		static PyObject* Create(PyObject* Spec, PyModuleDef* /*Def*/)
		{
			if (FirstModule)
			{
				Py_INCREF(FirstModule);
				return FirstModule;
			}
			PyObject* Name = PyObject_GetAttrString(Spec, "name");
			if (!Name)
			{
				return nullptr;
			}
			PyObject* Module = PyModule_NewObject(Name);
			Py_DECREF(Name);
			if (Module)
			{
				Py_INCREF(Module);
				FirstModule = Module;
			}
			return Module;
		}

		static int Exec(PyObject* ModuleObject)
		{
			if (bBodyDone)
			{
				return 0;
			}
			try
			{
				pybind11::detail::get_internals();
				pybind11::module_ Module = pybind11::reinterpret_borrow<pybind11::module_>(ModuleObject);
				Body(Module);
				bBodyDone = true;
				return 0;
			}
			catch (...)
			{
				SetPythonErrorFromCurrentException(PyExc_ImportError);
			}
			Py_CLEAR(FirstModule);
			return -1;
		}
	};
}

/** Defines PyInit_<Name> for a module whose body is the function Body(pybind11::module_&). */
#define ZEL_PYTHON_MODULE(Name, Body)                                                              \
	extern "C" PYBIND11_EXPORT PyObject* PyInit_##Name()                                          \
	{                                                                                              \
		return PyModuleDef_Init(::ZelPython::TOnceModule<&Body>::Definition(#Name));             \
	}

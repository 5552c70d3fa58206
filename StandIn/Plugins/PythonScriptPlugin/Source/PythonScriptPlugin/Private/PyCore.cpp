/*
 * Gives Python scripts a way into the engine log, through module functions and through a stream
 * object with the write and flush methods that print needs. The functions turn one argument into
 * text and log it at once. The stream collects text in a buffer of its own, logs a line when its
 * newline arrives, and logs an unfinished rest on flush. InitializeModule adds the functions, then
 * the slow-task and editor parts, and stops at the first failure; NewLogRedirect builds streams
 * without touching the module.
 */
#include "PyCore.h"

#include "PyEditor.h"

#include "CoreGlobals.h"
#include "Misc/OutputDeviceRedirector.h"

namespace PyCore
{
	namespace
	{
		/** Logs the str() of the single argument, one log entry per line. */
		PyObject* LogWithVerbosity(PyObject* InArg, ELogVerbosity::Type InVerbosity)
		{
			// str() can run a script's own __str__, so it may raise; returning null passes that
			// exception on to the caller.
			FPyObjectPtr PyStr = FPyObjectPtr::StealReference(PyObject_Str(InArg));
			if (!PyStr)
			{
				return nullptr;
			}
			FString Message;
			if (!PyGenUtil::FromPyString(PyStr.Get(), Message))
			{
				return nullptr;
			}
			PyUtil::LogLines(InVerbosity, Message);
			Py_RETURN_NONE;
		}

		PyObject* Log(PyObject* InSelf, PyObject* InArg) { return LogWithVerbosity(InArg, ELogVerbosity::Log); }
		PyObject* LogWarning(PyObject* InSelf, PyObject* InArg) { return LogWithVerbosity(InArg, ELogVerbosity::Warning); }
		PyObject* LogError(PyObject* InSelf, PyObject* InArg) { return LogWithVerbosity(InArg, ELogVerbosity::Error); }

		PyObject* LogFlush(PyObject* InSelf, PyObject* InArgs)
		{
			if (GLog)
			{
				GLog->Flush();
			}
			Py_RETURN_NONE;
		}

		PyMethodDef CoreMethods[] = {
			{ "log", &Log, METH_O, "log(arg: object) -> None -- log the given argument as information in the LogPython category" },
			{ "log_warning", &LogWarning, METH_O, "log_warning(arg: object) -> None -- log the given argument as a warning in the LogPython category" },
			{ "log_error", &LogError, METH_O, "log_error(arg: object) -> None -- log the given argument as an error in the LogPython category" },
			{ "log_flush", &LogFlush, METH_NOARGS, "log_flush() -> None -- flush the log to disk" },
			{ nullptr, nullptr, 0, nullptr }
		};

		/** File-like object behind sys.stdout and sys.stderr in the editor. */
		struct FPyLogRedirect
		{
			PyObject_HEAD
			ELogVerbosity::Type Verbosity;
			// Held by pointer because the object's memory comes from Python's allocator, which
			// runs no C++ constructors; RedirectNew creates it and RedirectDealloc deletes it.
			FString* Pending;
		};

		void EmitLine(FPyLogRedirect* InSelf, const FString& InLine)
		{
			PyUtil::LogLines(InSelf->Verbosity, InLine);
		}

		PyObject* RedirectWrite(FPyLogRedirect* InSelf, PyObject* InArg)
		{
			if (!PyUnicode_Check(InArg))
			{
				PyErr_Format(PyExc_TypeError, "write() argument must be str, not %s", Py_TYPE(InArg)->tp_name);
				return nullptr;
			}
			FString Text;
			if (!PyGenUtil::FromPyString(InArg, Text))
			{
				return nullptr;
			}
			FString& Pending = *InSelf->Pending;
			Pending += Text;
			int32 NewLineIndex = INDEX_NONE;
			// One write may complete several lines or none. With "ab" pending, writing "c\r\nd"
			// logs "abc" and leaves "d" for the next write or flush.
			while (Pending.FindChar(TEXT('\n'), NewLineIndex))
			{
				FString Line = Pending.Left(NewLineIndex);
				Line.RemoveFromEnd(TEXT("\r"));
				// The line and its newline leave the buffer before logging, so each pass shortens
				// Pending and the loop ends.
				Pending.RightChopInline(NewLineIndex + 1);
				EmitLine(InSelf, Line);
			}
			// The count covers the text passed to this call, including a part still pending, but
			// not text left over from earlier writes.
			return PyLong_FromSsize_t(PyUnicode_GetLength(InArg));
		}

		PyObject* RedirectFlush(FPyLogRedirect* InSelf, PyObject* InArgs)
		{
			FString& Pending = *InSelf->Pending;
			if (!Pending.IsEmpty())
			{
				const FString Line = MoveTemp(Pending);
				Pending.Reset();
				EmitLine(InSelf, Line);
			}
			Py_RETURN_NONE;
		}

		PyObject* RedirectIsATTY(FPyLogRedirect* InSelf, PyObject* InArgs)
		{
			Py_RETURN_FALSE;
		}

		PyObject* RedirectGetEncoding(FPyLogRedirect* InSelf, void* InClosure)
		{
			return PyUnicode_FromString("utf-8");
		}

		PyObject* RedirectNew(PyTypeObject* InType, PyObject* InArgs, PyObject* InKwds)
		{
			allocfunc Alloc = reinterpret_cast<allocfunc>(PyType_GetSlot(InType, Py_tp_alloc));
			FPyLogRedirect* Self = reinterpret_cast<FPyLogRedirect*>(Alloc(InType, 0));
			if (Self)
			{
				Self->Verbosity = ELogVerbosity::Log;
				Self->Pending = new FString();
			}
			return reinterpret_cast<PyObject*>(Self);
		}

		void RedirectDealloc(FPyLogRedirect* InSelf)
		{
			delete InSelf->Pending;
			InSelf->Pending = nullptr;
			// The type is read before Free, since InSelf is gone afterwards. An instance of a heap
			// type owns a reference to it, which is given back last.
			PyTypeObject* Type = Py_TYPE(InSelf);
			freefunc Free = reinterpret_cast<freefunc>(PyType_GetSlot(Type, Py_tp_free));
			Free(InSelf);
			Py_DECREF(Type);
		}

		PyMethodDef RedirectMethods[] = {
			{ "write", reinterpret_cast<PyCFunction>(&RedirectWrite), METH_O, "write(text: str) -> int -- log each complete line of text" },
			{ "flush", reinterpret_cast<PyCFunction>(&RedirectFlush), METH_NOARGS, "flush() -> None -- log the pending partial line" },
			{ "isatty", reinterpret_cast<PyCFunction>(&RedirectIsATTY), METH_NOARGS, "isatty() -> bool" },
			{ nullptr, nullptr, 0, nullptr }
		};

		PyGetSetDef RedirectGetSets[] = {
			{ "encoding", reinterpret_cast<getter>(&RedirectGetEncoding), nullptr, "The encoding of the stream.", nullptr },
			{ nullptr, nullptr, nullptr, nullptr, nullptr }
		};

		PyType_Slot RedirectSlots[] = {
			{ Py_tp_doc, const_cast<char*>("Stream that writes its lines to the engine log under LogPython.") },
			{ Py_tp_new, reinterpret_cast<void*>(&RedirectNew) },
			{ Py_tp_dealloc, reinterpret_cast<void*>(&RedirectDealloc) },
			{ Py_tp_methods, RedirectMethods },
			{ Py_tp_getset, RedirectGetSets },
			{ 0, nullptr }
		};

		PyType_Spec RedirectSpec = { "unreal.LogOutputRedirect", int(sizeof(FPyLogRedirect)), 0, Py_TPFLAGS_DEFAULT, RedirectSlots };
	}

	bool InitializeModule(PyObject* InUnrealModule)
	{
		FPyObjectPtr ModuleName = FPyObjectPtr::StealReference(PyModule_GetNameObject(InUnrealModule));
		if (!ModuleName)
		{
			return false;
		}
		for (PyMethodDef* Method = CoreMethods; Method->ml_name; ++Method)
		{
			// The function keeps a pointer to its table entry, so CoreMethods must stay static.
			// PyModule_AddObjectRef takes its own reference, and Function drops the local one.
			FPyObjectPtr Function = FPyObjectPtr::StealReference(PyCFunction_NewEx(Method, nullptr, ModuleName.Get()));
			if (!Function || PyModule_AddObjectRef(InUnrealModule, Method->ml_name, Function.Get()) != 0)
			{
				return false;
			}
		}
		return InitializeSlowTask(InUnrealModule) && PyEditor::InitializeModule(InUnrealModule);
	}

	PyObject* NewLogRedirect(ELogVerbosity::Type InVerbosity)
	{
		// Each call makes a fresh type. The stream holds its own reference to it, so the type
		// outlives this local pointer.
		FPyObjectPtr Type = FPyObjectPtr::StealReference(PyType_FromSpec(&RedirectSpec));
		if (!Type)
		{
			return nullptr;
		}
		PyObject* Redirect = PyObject_CallNoArgs(Type.Get());
		if (Redirect)
		{
			// Replaces the Log level that RedirectNew sets for a new stream.
			reinterpret_cast<FPyLogRedirect*>(Redirect)->Verbosity = InVerbosity;
		}
		return Redirect;
	}
}

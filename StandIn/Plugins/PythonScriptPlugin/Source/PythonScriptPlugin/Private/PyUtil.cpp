/*
 * Wraps the Python C API for the rest of the plug-in, turning objects and pending errors into
 * engine strings and log entries, and reading or changing sys.path and sys.argv. An error travels
 * from FetchErrorString, which empties the interpreter's error state, through LogPythonError to
 * LogLines. The sys.argv functions work as a pair: the value returned by SetSystemArgv goes back
 * into RestoreSystemArgv. The functions call the interpreter without taking the GIL, so the
 * calling thread must hold it.
 */
#include "PyUtil.h"

DEFINE_LOG_CATEGORY(LogPython);

namespace PyUtil
{
	FString PyObjectToUEString(PyObject* InObj)
	{
		FString Result;
		FPyObjectPtr PyStr = FPyObjectPtr::StealReference(PyObject_Str(InObj));
		if (!PyStr || !PyGenUtil::FromPyString(PyStr.Get(), Result))
		{
			PyErr_Clear();
			return FString();
		}
		return Result;
	}

	// Unlike str(), repr() keeps quotes and escapes: the string a comes back as 'a', quotes
	// included.
	FString PyObjectToUEStringRepr(PyObject* InObj)
	{
		FString Result;
		FPyObjectPtr PyStr = FPyObjectPtr::StealReference(PyObject_Repr(InObj));
		if (!PyStr || !PyGenUtil::FromPyString(PyStr.Get(), Result))
		{
			PyErr_Clear();
			return FString();
		}
		return Result;
	}

	FString FetchErrorString()
	{
		if (!PyErr_Occurred())
		{
			return FString();
		}

		PyObject* Type = nullptr;
		PyObject* Value = nullptr;
		PyObject* Traceback = nullptr;
		// Fetching clears the error indicator, which the calls into the traceback module below
		// need. Normalizing then makes Value a real exception instance, as it may be just a
		// message or null until then.
		PyErr_Fetch(&Type, &Value, &Traceback);
		PyErr_NormalizeException(&Type, &Value, &Traceback);
		FPyObjectPtr PyType = FPyObjectPtr::StealReference(Type);
		FPyObjectPtr PyValue = FPyObjectPtr::StealReference(Value);
		FPyObjectPtr PyTraceback = FPyObjectPtr::StealReference(Traceback);
		if (PyValue && PyTraceback)
		{
			// Normalizing does not attach the traceback to the exception, so it is done here.
			PyException_SetTraceback(PyValue.Get(), PyTraceback.Get());
		}

		FString ErrorString;
		FPyObjectPtr TracebackModule = FPyObjectPtr::StealReference(PyImport_ImportModule("traceback"));
		if (TracebackModule)
		{
			FPyObjectPtr Lines = FPyObjectPtr::StealReference(PyObject_CallMethod(TracebackModule.Get(), "format_exception", "OOO",
				PyType ? PyType.Get() : Py_None, PyValue ? PyValue.Get() : Py_None, PyTraceback ? PyTraceback.Get() : Py_None));
			if (Lines)
			{
				// The temporary separator lives until the end of the full expression, so its raw
				// pointer stays valid during the join.
				FPyObjectPtr Joined = FPyObjectPtr::StealReference(PyUnicode_Join(FPyObjectPtr::StealReference(PyUnicode_FromString("")).Get(), Lines.Get()));
				if (Joined)
				{
					PyGenUtil::FromPyString(Joined.Get(), ErrorString);
				}
			}
		}
		PyErr_Clear();

		// Fallback for when formatting failed: the message alone, without a traceback.
		if (ErrorString.IsEmpty() && PyValue)
		{
			ErrorString = PyObjectToUEString(PyValue.Get());
		}
		// format_exception ends its lines with a newline, which would otherwise trail the returned
		// text.
		ErrorString.TrimEndInline();
		return ErrorString;
	}

	FString LogPythonError()
	{
		const FString ErrorString = FetchErrorString();
		LogLines(ELogVerbosity::Error, ErrorString);
		return ErrorString;
	}

	void LogLines(ELogVerbosity::Type InVerbosity, const FString& InText)
	{
		TArray<FString> Lines;
		InText.ParseIntoArrayLines(Lines, /*bCullEmpty*/false);
		for (const FString& Line : Lines)
		{
			// UE_LOG needs its verbosity as a literal token, hence one call per case. Other
			// values, Fatal included, are logged as Log.
			switch (InVerbosity)
			{
			case ELogVerbosity::Error:
				UE_LOG(LogPython, Error, TEXT("%s"), *Line);
				break;
			case ELogVerbosity::Warning:
				UE_LOG(LogPython, Warning, TEXT("%s"), *Line);
				break;
			case ELogVerbosity::Display:
				UE_LOG(LogPython, Display, TEXT("%s"), *Line);
				break;
			default:
				UE_LOG(LogPython, Log, TEXT("%s"), *Line);
				break;
			}
		}
	}

	TArray<FString> GetSystemPaths()
	{
		TArray<FString> Paths;
		PyObject* SysPath = PySys_GetObject("path");
		if (SysPath && PyList_Check(SysPath))
		{
			const Py_ssize_t Count = PyList_Size(SysPath);
			for (Py_ssize_t Index = 0; Index < Count; ++Index)
			{
				// A borrowed reference, so it is not released.
				PyObject* Entry = PyList_GetItem(SysPath, Index);
				FString Path;
				if (PyUnicode_Check(Entry) && PyGenUtil::FromPyString(Entry, Path))
				{
					Paths.Add(Path);
				}
				PyErr_Clear();
			}
		}
		return Paths;
	}

	bool AddSystemPath(const FString& InPath)
	{
		PyObject* SysPath = PySys_GetObject("path");
		if (!SysPath || !PyList_Check(SysPath))
		{
			return false;
		}
		FPyObjectPtr PyPath = FPyObjectPtr::StealReference(PyGenUtil::ToPyString(InPath));
		if (!PyPath)
		{
			PyErr_Clear();
			return false;
		}
		// Gives 1 when present, 0 when absent and -1 on error; only 0 appends. Strings are
		// compared exactly, so "/a" and "/a/" count as two folders.
		const int Contains = PySequence_Contains(SysPath, PyPath.Get());
		if (Contains == 0)
		{
			PyList_Append(SysPath, PyPath.Get());
		}
		PyErr_Clear();
		return true;
	}

	FPyObjectPtr SetSystemArgv(const TArray<FString>& InArgs)
	{
		// PySys_GetObject only lends its result, and replacing argv below may drop the last other
		// reference, so one is taken here.
		FPyObjectPtr Previous = FPyObjectPtr::NewReference(PySys_GetObject("argv"));
		FPyObjectPtr Argv = FPyObjectPtr::StealReference(PyList_New(0));
		for (const FString& Arg : InArgs)
		{
			FPyObjectPtr PyArg = FPyObjectPtr::StealReference(PyGenUtil::ToPyString(Arg));
			if (PyArg)
			{
				PyList_Append(Argv.Get(), PyArg.Get());
			}
		}
		PyErr_Clear();
		PySys_SetObject("argv", Argv.Get());
		return Previous;
	}

	void RestoreSystemArgv(const FPyObjectPtr& InPreviousArgv)
	{
		if (InPreviousArgv)
		{
			PySys_SetObject("argv", InPreviousArgv.Get());
		}
		else
		{
			PyObject* SysDict = PyImport_GetModuleDict();
			FPyObjectPtr Sys = FPyObjectPtr::NewReference(PyDict_GetItemString(SysDict, "sys"));
			// A script may have removed argv itself, and deleting a missing attribute would raise.
			if (Sys && PyObject_HasAttrString(Sys.Get(), "argv"))
			{
				PyObject_DelAttrString(Sys.Get(), "argv");
			}
		}
		PyErr_Clear();
	}
}

// unreal.ScopedSlowTask: a slow task of the engine (FSlowTask on GWarn) as a Python context manager.
#include "PyCore.h"

#include "Misc/SlowTask.h"

namespace PyCore
{
	namespace
	{
		// PyObject_HEAD has to come first so that a pointer to this struct can serve as a PyObject
		// pointer. The object owns SlowTask, which stays null until Init succeeds, so methods
		// fetch it through RequireTask.
		struct FPyScopedSlowTask
		{
			PyObject_HEAD
			FSlowTask* SlowTask;
		};

		/** A description given as str or unreal.Text; false with a Python error set otherwise. */
		bool ToText(PyObject* InObj, FText& OutText)
		{
			// Null means the argument was omitted; that counts as success and gives an empty text.
			if (!InObj)
			{
				OutText = FText::GetEmpty();
				return true;
			}
			// Conversion goes through str(), so a str and an unreal.Text take the same path, as
			// does another object whose str() works: 5 becomes "5".
			FPyObjectPtr PyStr = FPyObjectPtr::StealReference(PyObject_Str(InObj));
			FString Text;
			if (!PyStr || !PyGenUtil::FromPyString(PyStr.Get(), Text))
			{
				return false;
			}
			OutText = FText::FromString(Text);
			return true;
		}

		bool ToFloat(PyObject* InObj, float& OutValue)
		{
			const double Value = PyFloat_AsDouble(InObj);
			// -1.0 is also a valid result, so it means failure only together with a pending error:
			// work=-1 passes, while work='x' stops here with Python's TypeError still set.
			if (Value == -1.0 && PyErr_Occurred())
			{
				return false;
			}
			OutValue = float(Value);
			return true;
		}

		// On null a RuntimeError is already set, so the caller only has to return its own failure
		// value. This happens when a subclass overrides __init__ without calling the base version.
		FSlowTask* RequireTask(FPyScopedSlowTask* InSelf)
		{
			if (!InSelf->SlowTask)
			{
				PyErr_SetString(PyExc_RuntimeError, "ScopedSlowTask is not initialised");
			}
			return InSelf->SlowTask;
		}

		int Init(FPyScopedSlowTask* InSelf, PyObject* InArgs, PyObject* InKwds)
		{
			static const char* Keywords[] = { "work", "desc", "enabled", nullptr };
			PyObject* WorkObj = nullptr;
			PyObject* DescObj = nullptr;
			// The 'p' format writes a C int, so this cannot be a bool.
			int bEnabled = 1;
			if (!PyArg_ParseTupleAndKeywords(InArgs, InKwds, "O|Op:ScopedSlowTask", const_cast<char**>(Keywords), &WorkObj, &DescObj, &bEnabled))
			{
				return -1;
			}
			float Work = 0.0f;
			FText Desc;
			if (!ToFloat(WorkObj, Work) || !ToText(DescObj, Desc))
			{
				return -1;
			}
			// The old task goes only after both conversions have succeeded: Python code may call
			// __init__ again, and a failed second call leaves the existing task in place. On the
			// first call the pointer is null from the zero-filled allocation, and the delete does
			// nothing.
			delete InSelf->SlowTask;
			InSelf->SlowTask = new FSlowTask(Work, Desc, bEnabled != 0);
			return 0;
		}

		void Dealloc(FPyScopedSlowTask* InSelf)
		{
			delete InSelf->SlowTask;
			InSelf->SlowTask = nullptr;
			// The type is read before the memory is freed. An instance of a heap type holds a
			// reference to its type, and it is dropped last because Free still belongs to that
			// type.
			PyTypeObject* Type = Py_TYPE(InSelf);
			freefunc Free = reinterpret_cast<freefunc>(PyType_GetSlot(Type, Py_tp_free));
			Free(InSelf);
			Py_DECREF(Type);
		}

		PyObject* Enter(FPyScopedSlowTask* InSelf, PyObject* InArgs)
		{
			FSlowTask* Task = RequireTask(InSelf);
			if (!Task)
			{
				return nullptr;
			}
			Task->Initialize();
			// The with statement expects a new reference from __enter__, so the object needs one
			// more count before it is returned.
			Py_INCREF(InSelf);
			return reinterpret_cast<PyObject*>(InSelf);
		}

		PyObject* Exit(FPyScopedSlowTask* InSelf, PyObject* InArgs)
		{
			FSlowTask* Task = RequireTask(InSelf);
			if (!Task)
			{
				return nullptr;
			}
			Task->Destroy();
			// None is falsy, so an exception raised in the with body carries on after the task has
			// ended.
			Py_RETURN_NONE;
		}

		PyObject* MakeDialog(FPyScopedSlowTask* InSelf, PyObject* InArgs, PyObject* InKwds)
		{
			static const char* Keywords[] = { "can_cancel", "allow_in_pie", nullptr };
			int bCanCancel = 0;
			int bAllowInPIE = 0;
			if (!PyArg_ParseTupleAndKeywords(InArgs, InKwds, "|pp:make_dialog", const_cast<char**>(Keywords), &bCanCancel, &bAllowInPIE))
			{
				return nullptr;
			}
			FSlowTask* Task = RequireTask(InSelf);
			if (!Task)
			{
				return nullptr;
			}
			Task->MakeDialog(bCanCancel != 0, bAllowInPIE != 0);
			Py_RETURN_NONE;
		}

		PyObject* MakeDialogDelayed(FPyScopedSlowTask* InSelf, PyObject* InArgs, PyObject* InKwds)
		{
			static const char* Keywords[] = { "delay", "can_cancel", "allow_in_pie", nullptr };
			PyObject* DelayObj = nullptr;
			int bCanCancel = 0;
			int bAllowInPIE = 0;
			if (!PyArg_ParseTupleAndKeywords(InArgs, InKwds, "O|pp:make_dialog_delayed", const_cast<char**>(Keywords), &DelayObj, &bCanCancel, &bAllowInPIE))
			{
				return nullptr;
			}
			float Delay = 0.0f;
			// Both failures end in a null Task with an error set: a bad delay leaves the one from
			// ToFloat, and RequireTask is then not called, so it cannot replace that error.
			FSlowTask* Task = ToFloat(DelayObj, Delay) ? RequireTask(InSelf) : nullptr;
			if (!Task)
			{
				return nullptr;
			}
			Task->MakeDialogDelayed(Delay, bCanCancel != 0, bAllowInPIE != 0);
			Py_RETURN_NONE;
		}

		PyObject* EnterProgressFrame(FPyScopedSlowTask* InSelf, PyObject* InArgs, PyObject* InKwds)
		{
			static const char* Keywords[] = { "work", "desc", nullptr };
			PyObject* WorkObj = nullptr;
			PyObject* DescObj = nullptr;
			if (!PyArg_ParseTupleAndKeywords(InArgs, InKwds, "|OO:enter_progress_frame", const_cast<char**>(Keywords), &WorkObj, &DescObj))
			{
				return nullptr;
			}
			// Kept when work is omitted, so ScopedSlowTask(3) is covered by three calls without
			// arguments.
			float Work = 1.0f;
			FText Desc;
			if ((WorkObj && !ToFloat(WorkObj, Work)) || !ToText(DescObj, Desc))
			{
				return nullptr;
			}
			FSlowTask* Task = RequireTask(InSelf);
			if (!Task)
			{
				return nullptr;
			}
			Task->EnterProgressFrame(Work, Desc);
			Py_RETURN_NONE;
		}

		PyObject* ShouldCancel(FPyScopedSlowTask* InSelf, PyObject* InArgs)
		{
			FSlowTask* Task = RequireTask(InSelf);
			if (!Task)
			{
				return nullptr;
			}
			return PyBool_FromLong(Task->ShouldCancel() ? 1 : 0);
		}

		// Static storage is required, as the type keeps pointing into this table. Keyword methods
		// take a third argument that PyCFunction lacks, hence the casts; the flags must match each
		// real signature, because the interpreter picks the call form from them. The null entry
		// ends the table.
		PyMethodDef Methods[] = {
			{ "__enter__", reinterpret_cast<PyCFunction>(&Enter), METH_NOARGS, "__enter__() -> ScopedSlowTask -- begin the slow task" },
			{ "__exit__", reinterpret_cast<PyCFunction>(&Exit), METH_VARARGS, "__exit__(type, value, traceback) -> None -- end the slow task" },
			{ "make_dialog", reinterpret_cast<PyCFunction>(&MakeDialog), METH_VARARGS | METH_KEYWORDS,
				"make_dialog(can_cancel=False, allow_in_pie=False) -> None -- show the progress dialog now" },
			{ "make_dialog_delayed", reinterpret_cast<PyCFunction>(&MakeDialogDelayed), METH_VARARGS | METH_KEYWORDS,
				"make_dialog_delayed(delay, can_cancel=False, allow_in_pie=False) -> None -- show the progress dialog once the task has run for delay seconds" },
			{ "enter_progress_frame", reinterpret_cast<PyCFunction>(&EnterProgressFrame), METH_VARARGS | METH_KEYWORDS,
				"enter_progress_frame(work=1.0, desc='') -> None -- start the next frame of work" },
			{ "should_cancel", reinterpret_cast<PyCFunction>(&ShouldCancel), METH_NOARGS,
				"should_cancel() -> bool -- whether the user pressed Cancel" },
			{ nullptr, nullptr, 0, nullptr }
		};

		// PyType_GenericNew zero-fills the instance, which is what makes SlowTask null before Init
		// runs.
		PyType_Slot Slots[] = {
			{ Py_tp_doc, const_cast<char*>("Scoped slow task: reports the progress of a long operation, optionally in a progress dialog.") },
			{ Py_tp_new, reinterpret_cast<void*>(&PyType_GenericNew) },
			{ Py_tp_init, reinterpret_cast<void*>(&Init) },
			{ Py_tp_dealloc, reinterpret_cast<void*>(&Dealloc) },
			{ Py_tp_methods, Methods },
			{ 0, nullptr }
		};

		PyType_Spec Spec = { "unreal.ScopedSlowTask", int(sizeof(FPyScopedSlowTask)), 0, Py_TPFLAGS_DEFAULT | Py_TPFLAGS_BASETYPE, Slots };
	}

	bool InitializeSlowTask(PyObject* InUnrealModule)
	{
		// PyModule_AddObjectRef adds its own reference instead of stealing one, so Type can
		// release its reference on return while the module keeps the class alive.
		FPyObjectPtr Type = FPyObjectPtr::StealReference(PyType_FromSpec(&Spec));
		return Type && PyModule_AddObjectRef(InUnrealModule, "ScopedSlowTask", Type.Get()) == 0;
	}
}

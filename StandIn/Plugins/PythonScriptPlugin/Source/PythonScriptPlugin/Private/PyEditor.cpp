/*
 * Lets Python scripts look up editor subsystems and group their changes into one undo step. The
 * lookup checks the given type before it asks the editor. The transaction type is a context
 * manager: __init__ stores the description, __enter__ opens the engine transaction and __exit__
 * closes it, with cancel usable in between. The open transaction belongs to the Python object, so
 * destroying that object closes it as well.
 */
#include "PyEditor.h"

#include "Editor.h"
#include "EditorSubsystem.h"
#include "PyWrapperObject.h"
#include "PyWrapperTypeRegistry.h"
#include "ScopedTransaction.h"

namespace PyEditor
{
	namespace
	{
		PyObject* GetEditorSubsystem(PyObject* InSelf, PyObject* InType)
		{
			// Only a type object may be cast for the registry lookup; anything else takes the same
			// error path as a type without a registered class.
			const UClass* Class = PyType_Check(InType) ? FPyWrapperTypeRegistry::Get().GetClassForType(reinterpret_cast<PyTypeObject*>(InType)) : nullptr;
			if (!Class)
			{
				PyErr_Format(PyExc_TypeError, "get_editor_subsystem: parameter 'type': expected an unreal class, got %R", InType);
				return nullptr;
			}
			if (!Class->IsChildOf(UEditorSubsystem::StaticClass()))
			{
				PyErr_Format(PyExc_TypeError, "get_editor_subsystem: parameter 'type': '%s' is not an editor subsystem type", PyGenUtil::ToUtf8(Class->GetName()).c_str());
				return nullptr;
			}
			UEditorSubsystem* Subsystem = GEditor ? GEditor->GetEditorSubsystemBase(const_cast<UClass*>(Class)) : nullptr;
			return PyWrapperObject::GetOrCreateWrapper(Subsystem);
		}

		PyMethodDef EditorMethods[] = {
			{ "get_editor_subsystem", &GetEditorSubsystem, METH_O, "get_editor_subsystem(type) -> EditorSubsystem -- the editor subsystem of that type, or None" },
			{ nullptr, nullptr, 0, nullptr }
		};

		/** A transaction of the editor's undo buffer for the duration of a with block. */
		struct FPyScopedEditorTransaction
		{
			PyObject_HEAD
			FText* Description;
			FScopedTransaction* Transaction;
		};

		int TransactionInit(FPyScopedEditorTransaction* InSelf, PyObject* InArgs, PyObject* InKwargs)
		{
			static const char* Keywords[] = { "desc", nullptr };
			PyObject* DescArg = nullptr;
			if (!PyArg_ParseTupleAndKeywords(InArgs, InKwargs, "O:ScopedEditorTransaction", const_cast<char**>(Keywords), &DescArg))
			{
				return -1;
			}
			FPyObjectPtr Str = FPyObjectPtr::StealReference(PyObject_Str(DescArg));
			FString Text;
			if (!Str || !PyGenUtil::FromPyString(Str.Get(), Text))
			{
				return -1;
			}
			// __init__ can run again on the same object, so the old text is freed here. This comes
			// after the conversion, so a failed call keeps the old text.
			delete InSelf->Description;
			InSelf->Description = new FText(FText::FromString(Text));
			return 0;
		}

		void EndTransaction(FPyScopedEditorTransaction* InSelf)
		{
			// Destroying the FScopedTransaction is what closes it. Clearing the pointer keeps
			// __exit__ followed by deallocation from deleting it twice; with none open this does
			// nothing.
			delete InSelf->Transaction;
			InSelf->Transaction = nullptr;
		}

		void TransactionDealloc(FPyScopedEditorTransaction* InSelf)
		{
			EndTransaction(InSelf);
			delete InSelf->Description;
			InSelf->Description = nullptr;
			PyTypeObject* Type = Py_TYPE(InSelf);
			freefunc Free = reinterpret_cast<freefunc>(PyType_GetSlot(Type, Py_tp_free));
			Free(InSelf);
			Py_DECREF(Type);
		}

		PyObject* TransactionEnter(FPyScopedEditorTransaction* InSelf, PyObject*)
		{
			// An open transaction is kept, so entering again does not start a second one.
			if (!InSelf->Transaction)
			{
				// Description is null when the object was made by __new__ without __init__; the
				// transaction then gets an empty text.
				InSelf->Transaction = new FScopedTransaction(InSelf->Description ? *InSelf->Description : FText::GetEmpty());
			}
			return Py_NewRef(reinterpret_cast<PyObject*>(InSelf));
		}

		PyObject* TransactionExit(FPyScopedEditorTransaction* InSelf, PyObject*)
		{
			// The exception arguments are ignored: the transaction closes the same way after an
			// error, and returning False lets the exception continue.
			EndTransaction(InSelf);
			Py_RETURN_FALSE;
		}

		PyObject* TransactionCancel(FPyScopedEditorTransaction* InSelf, PyObject*)
		{
			if (InSelf->Transaction)
			{
				// The object is kept after cancelling, so __exit__ still closes it. Outside a with
				// block there is nothing to cancel.
				InSelf->Transaction->Cancel();
			}
			Py_RETURN_NONE;
		}

		PyMethodDef TransactionMethods[] = {
			{ "__enter__", reinterpret_cast<PyCFunction>(&TransactionEnter), METH_NOARGS, "__enter__() -> ScopedEditorTransaction -- begin this transaction" },
			{ "__exit__", reinterpret_cast<PyCFunction>(&TransactionExit), METH_VARARGS, "__exit__(type, value, traceback) -> bool -- end this transaction" },
			{ "cancel", reinterpret_cast<PyCFunction>(&TransactionCancel), METH_NOARGS, "cancel() -> None -- cancel this transaction" },
			{ nullptr, nullptr, 0, nullptr }
		};

		PyObject* TransactionNew(PyTypeObject* InType, PyObject*, PyObject*)
		{
			allocfunc Alloc = reinterpret_cast<allocfunc>(PyType_GetSlot(InType, Py_tp_alloc));
			FPyScopedEditorTransaction* Self = reinterpret_cast<FPyScopedEditorTransaction*>(Alloc(InType, 0));
			if (Self)
			{
				// __init__ and deallocation delete whatever these pointers hold, so both must
				// start as null.
				Self->Description = nullptr;
				Self->Transaction = nullptr;
			}
			return reinterpret_cast<PyObject*>(Self);
		}

		PyType_Slot TransactionSlots[] = {
			{ Py_tp_doc, const_cast<char*>("Type used to create and managed a scoped editor transaction in Python") },
			{ Py_tp_new, reinterpret_cast<void*>(&TransactionNew) },
			{ Py_tp_init, reinterpret_cast<void*>(&TransactionInit) },
			{ Py_tp_dealloc, reinterpret_cast<void*>(&TransactionDealloc) },
			{ Py_tp_methods, TransactionMethods },
			{ 0, nullptr }
		};

		PyType_Spec TransactionSpec = { "unreal.ScopedEditorTransaction", int(sizeof(FPyScopedEditorTransaction)), 0, Py_TPFLAGS_DEFAULT, TransactionSlots };
	}

	bool InitializeModule(PyObject* InUnrealModule)
	{
		if (PyModule_AddFunctions(InUnrealModule, EditorMethods) != 0)
		{
			return false;
		}
		FPyObjectPtr Type = FPyObjectPtr::StealReference(PyType_FromSpec(&TransactionSpec));
		// The module takes its own reference to the type, and the local one is dropped on return.
		return Type && PyModule_AddObjectRef(InUnrealModule, "ScopedEditorTransaction", Type.Get()) == 0;
	}
}

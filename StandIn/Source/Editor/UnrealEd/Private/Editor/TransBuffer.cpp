/*
 * Records objects' reflected property values and puts them back on undo and redo. Begin publishes
 * the open transaction through GUndo, SaveObject captures each object's earlier state, and the
 * outermost End moves the step into UndoBuffer. Undone steps stay at the end of that array,
 * counted by UndoCount, until a redo or a new step. The later state is captured only when a step
 * is undone, so Apply has to undo a step before it can redo it.
 */
#include "Editor/TransBuffer.h"

#include "CoreGlobals.h"
#include "UObject/UnrealType.h"

/** An object's reflected state at two moments: when it was recorded, and when the step was undone. */
struct FTransaction::FObjectRecord
{
	struct FValue
	{
		const FProperty* Property = nullptr;
		uint8* Data = nullptr;
	};

	explicit FObjectRecord(UObject* InObject) : Object(InObject)
	{
		// The history keeps what it recorded alive (a destroyed actor may come back).
		bRootedHere = !InObject->IsRooted();
		if (bRootedHere)
		{
			InObject->AddToRoot();
		}
		Before = Capture();
	}

	~FObjectRecord()
	{
		Release(Before);
		Release(After);
		// A root set by someone else isn't this record's to remove, so only a record that added
		// the object to the root set takes it out.
		if (bRootedHere && Object)
		{
			Object->RemoveFromRoot();
		}
	}

	TArray<FValue> Capture() const
	{
		TArray<FValue> Values;
		// PropertyLink walks inherited properties as well as the class's own.
		for (const FProperty* Property = Object->GetClass()->PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			if (Property->HasAnyPropertyFlags(CPF_NonTransactional))
			{
				continue;
			}
			FValue Value;
			Value.Property = Property;
			// The size and alignment are raised to at least 1, and Release has to pass the same
			// alignment when it frees the memory.
			Value.Data = static_cast<uint8*>(::operator new(size_t(FMath::Max(Property->GetSize(), 1)), std::align_val_t(size_t(FMath::Max(Property->GetMinAlignment(), 1)))));
			// The raw memory must hold a constructed value before the copy assigns over it;
			// strings and arrays would otherwise free garbage.
			Property->InitializeValue(Value.Data);
			Property->CopyCompleteValue(Value.Data, Property->ContainerPtrToValuePtr<uint8>(Object.Get()));
			Values.Add(Value);
		}
		return Values;
	}

	void Restore(const TArray<FValue>& Values) const
	{
		for (const FValue& Value : Values)
		{
			Value.Property->CopyCompleteValue(Value.Property->ContainerPtrToValuePtr<uint8>(Object.Get()), Value.Data);
		}
	}

	static void Release(TArray<FValue>& Values)
	{
		for (FValue& Value : Values)
		{
			// Destroying the value frees what it owns, such as a string's buffer, before its own
			// memory goes.
			Value.Property->DestroyValue(Value.Data);
			::operator delete(Value.Data, std::align_val_t(size_t(FMath::Max(Value.Property->GetMinAlignment(), 1))));
		}
		Values.Reset();
	}

	TObjectPtr<UObject> Object;
	bool bRootedHere = false;
	TArray<FValue> Before;
	TArray<FValue> After;
};

FTransaction::~FTransaction()
{
	for (FObjectRecord* Record : Records)
	{
		delete Record;
	}
}

void FTransaction::SaveObject(UObject* Object)
{
	// The first record of an object in a step is the one that counts.
	if (Object && !ContainsObject(Object))
	{
		Records.Add(new FObjectRecord(Object));
	}
}

bool FTransaction::ContainsObject(const UObject* Object) const
{
	for (const FObjectRecord* Record : Records)
	{
		if (Record->Object == Object)
		{
			return true;
		}
	}
	return false;
}

void FTransaction::Apply(bool bUndo)
{
	TArray<UObject*> Changed;
	for (int32 Index = Records.Num() - 1; Index >= 0; --Index)
	{
		FObjectRecord& Record = *Records[Index];
		if (!Record.Object)
		{
			continue;
		}
		Record.Object->PreEditUndo();
		if (bUndo)
		{
			// A step can be undone again after a redo, so the earlier capture is freed before a
			// fresh one replaces it.
			FObjectRecord::Release(Record.After);
			Record.After = Record.Capture();
			Record.Restore(Record.Before);
		}
		else
		{
			Record.Restore(Record.After);
		}
		Changed.Add(Record.Object);
	}
	// Objects are notified only after all of them are restored, so a handler that looks at another
	// object of the step sees its restored state.
	for (UObject* Object : Changed)
	{
		Object->PostEditUndo();
	}
}

int32 UTransBuffer::Begin(const TCHAR* SessionContext, const FText& Description)
{
	// Only the outermost Begin makes a transaction. Two nested calls return 0 and 1, and the
	// matching End calls return 1 and 0; the inner description isn't used.
	if (ActiveCount++ == 0)
	{
		Active = MakeShared<FTransaction>(Description);
		GUndo = Active.Get();
	}
	return ActiveCount - 1;
}

int32 UTransBuffer::End()
{
	if (ActiveCount <= 0)
	{
		return INDEX_NONE;
	}
	if (--ActiveCount == 0)
	{
		GUndo = nullptr;
		// A step that recorded nothing is dropped and leaves the redo steps intact. Otherwise,
		// with 5 steps of which 2 are undone, the buffer shrinks to 3 and the new step becomes the
		// fourth.
		if (!Active->IsEmpty())
		{
			// A new step drops the steps that were undone.
			UndoBuffer.SetNum(UndoBuffer.Num() - UndoCount);
			UndoCount = 0;
			UndoBuffer.Add(Active);
		}
		Active.Reset();
	}
	return ActiveCount;
}

void UTransBuffer::Cancel(int32 StartIndex)
{
	if (ActiveCount <= 0)
	{
		return;
	}
	// Recording stops before the rollback so that restoring the objects isn't itself recorded. The
	// local pointer keeps the transaction alive until Apply has finished.
	GUndo = nullptr;
	const TSharedPtr<FTransaction> Cancelled = Active;
	Active.Reset();
	ActiveCount = 0;
	Cancelled->Apply(/*bUndo*/ true);
}

bool UTransBuffer::Undo()
{
	if (IsActive() || GetUndoCount() <= 0)
	{
		return false;
	}
	++UndoCount;
	// With 3 steps and none undone, UndoCount becomes 1 and index 2, the newest, is undone; the
	// next undo takes index 1.
	UndoBuffer[UndoBuffer.Num() - UndoCount]->Apply(/*bUndo*/ true);
	return true;
}

bool UTransBuffer::Redo()
{
	if (IsActive() || UndoCount <= 0)
	{
		return false;
	}
	// The step undone last is redone first, so the count drops only after its index has been used.
	UndoBuffer[UndoBuffer.Num() - UndoCount]->Apply(/*bUndo*/ false);
	--UndoCount;
	return true;
}

void UTransBuffer::Reset(const FText& Reason)
{
	// GUndo is cleared only if it points at this buffer's transaction, and before that transaction
	// is released.
	if (Active && GUndo == Active.Get())
	{
		GUndo = nullptr;
	}
	Active.Reset();
	ActiveCount = 0;
	UndoBuffer.Reset();
	UndoCount = 0;
}

void UTransBuffer::BeginDestroy()
{
	Reset(FText::GetEmpty());
	Super::BeginDestroy();
}

FText UTransBuffer::GetUndoTitle() const
{
	return GetUndoCount() > 0 ? UndoBuffer[UndoBuffer.Num() - UndoCount - 1]->GetTitle() : FText::GetEmpty();
}

const FTransaction* UTransBuffer::GetTransaction(int32 QueueIndex) const
{
	return UndoBuffer.IsValidIndex(QueueIndex) ? UndoBuffer[QueueIndex].Get() : nullptr;
}

// The editor's undo history: transactions of recorded objects.
#pragma once

#include "CoreMinimal.h"
#include "Misc/ITransaction.h"
#include "UObject/Object.h"
#include "Transactor.generated.h"

/** One undo step: the objects recorded while it was open, with their state before and after. */
class UNREALED_API FTransaction : public ITransaction
{
public:
	explicit FTransaction(const FText& InTitle) : Title(InTitle) {}
	virtual ~FTransaction() override;

	virtual void SaveObject(UObject* Object) override;

	const FText& GetTitle() const { return Title; }
	bool IsEmpty() const { return Records.IsEmpty(); }
	int32 NumRecords() const { return Records.Num(); }
	bool ContainsObject(const UObject* Object) const;

	/** Puts every recorded object back to its state before the transaction (after, when redoing). */
	void Apply(bool bUndo);

private:
	struct FObjectRecord;
	TArray<FObjectRecord*> Records;
	FText Title;
};

UCLASS(Abstract, MinimalAPI)
class UTransactor : public UObject
{
	GENERATED_BODY()

public:
	/** Opens a transaction or, when one is open, counts one more level of it; returns the level before. */
	UNREALED_API virtual int32 Begin(const TCHAR* SessionContext, const FText& Description) { return 0; }
	/** Closes one level; the last one closes the transaction. Returns the levels still open. */
	UNREALED_API virtual int32 End() { return 0; }
	/** Rolls back and drops the open transaction (with all its levels). */
	UNREALED_API virtual void Cancel(int32 StartIndex = 0) {}
	UNREALED_API virtual bool Undo() { return false; }
	UNREALED_API virtual bool Redo() { return false; }
	UNREALED_API virtual bool IsActive() { return false; }
	UNREALED_API virtual void Reset(const FText& Reason) {}
};

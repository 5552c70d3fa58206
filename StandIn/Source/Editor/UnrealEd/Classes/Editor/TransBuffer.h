// The editor's transaction buffer: closed transactions to undo, undone ones to redo.
#pragma once

#include "CoreMinimal.h"
#include "Editor/Transactor.h"
#include "TransBuffer.generated.h"

UCLASS(MinimalAPI)
class UTransBuffer : public UTransactor
{
	GENERATED_BODY()

public:
	UNREALED_API virtual int32 Begin(const TCHAR* SessionContext, const FText& Description) override;
	UNREALED_API virtual int32 End() override;
	UNREALED_API virtual void Cancel(int32 StartIndex = 0) override;
	UNREALED_API virtual bool Undo() override;
	UNREALED_API virtual bool Redo() override;
	UNREALED_API virtual bool IsActive() override { return ActiveCount > 0; }
	UNREALED_API virtual void Reset(const FText& Reason) override;
	UNREALED_API virtual void BeginDestroy() override;

	/** How many transactions can be undone; how many undone ones can be redone. */
	UNREALED_API int32 GetUndoCount() const { return UndoBuffer.Num() - UndoCount; }
	UNREALED_API int32 GetRedoCount() const { return UndoCount; }
	/** The title of the transaction the next undo takes back; empty when there is none. */
	UNREALED_API FText GetUndoTitle() const;
	UNREALED_API const FTransaction* GetTransaction(int32 QueueIndex) const;

private:
	TArray<TSharedPtr<FTransaction>> UndoBuffer;
	/** How many transactions at the end of UndoBuffer are undone. */
	int32 UndoCount = 0;
	int32 ActiveCount = 0;
	TSharedPtr<FTransaction> Active;
};

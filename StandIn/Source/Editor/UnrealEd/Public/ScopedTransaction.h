// An undo step for the lifetime of a scope.
#pragma once

#include "CoreMinimal.h"

class UObject;

/** Opens a transaction of the editor's buffer when made and closes it when it goes away. */
class UNREALED_API FScopedTransaction
{
public:
	FScopedTransaction(const FText& SessionName, const bool bShouldActuallyTransact = true);
	FScopedTransaction(const TCHAR* TransactionContext, const FText& SessionName, UObject* PrimaryObject, const bool bShouldActuallyTransact = true);
	~FScopedTransaction();

	/** Rolls back what the scope recorded and closes it; the destructor then does nothing. */
	void Cancel();
	/** Whether the scope opened a transaction (false while the buffer was busy undoing, or when asked not to). */
	bool IsOutstanding() const;

private:
	void Construct(const TCHAR* TransactionContext, const FText& SessionName, UObject* PrimaryObject, const bool bShouldActuallyTransact);
	int32 Index = INDEX_NONE;
};

/*
 * Ties a transaction to a C++ scope: construction opens it and destruction closes it, unless
 * Cancel has rolled it back first. Index stays negative when nothing was opened.
 */
#include "ScopedTransaction.h"

#include "Editor.h"
#include "Editor/Transactor.h"

FScopedTransaction::FScopedTransaction(const FText& SessionName, const bool bShouldActuallyTransact)
{
	Construct(TEXT(""), SessionName, nullptr, bShouldActuallyTransact);
}

FScopedTransaction::FScopedTransaction(const TCHAR* TransactionContext, const FText& SessionName, UObject* PrimaryObject, const bool bShouldActuallyTransact)
{
	Construct(TransactionContext, SessionName, PrimaryObject, bShouldActuallyTransact);
}

void FScopedTransaction::Construct(const TCHAR* TransactionContext, const FText& SessionName, UObject* PrimaryObject, const bool bShouldActuallyTransact)
{
	if (bShouldActuallyTransact && GEditor && GEditor->Trans)
	{
		Index = GEditor->BeginTransaction(TransactionContext, SessionName, PrimaryObject);
	}
}

FScopedTransaction::~FScopedTransaction()
{
	if (IsOutstanding())
	{
		GEditor->EndTransaction();
	}
}

void FScopedTransaction::Cancel()
{
	if (IsOutstanding())
	{
		GEditor->CancelTransaction(Index);
		// Clearing the index keeps the destructor from closing a transaction that is already gone.
		Index = INDEX_NONE;
	}
}

bool FScopedTransaction::IsOutstanding() const
{
	// IsActive matters for nested scopes: cancelling an inner one drops all levels, so the outer
	// scope then has nothing to end.
	return Index >= 0 && GEditor && GEditor->Trans && GEditor->Trans->IsActive();
}

// The undo system as the object system sees it: the open transaction records objects before they change.
#pragma once

#include "CoreTypes.h"

class UObject;

class ITransaction
{
public:
	virtual ~ITransaction() = default;
	/** Records the object's current state so that undo can bring it back. */
	virtual void SaveObject(UObject* Object) = 0;
};

// FDelegateHandle and the interface behind every bound delegate.
#pragma once

#include "CoreTypes.h"
#include "Templates/TypeHash.h"
#include "UObject/NameTypes.h"

// Identifies delegate bindings by a 64-bit number and declares the interface through which a bound
// delegate can be queried without knowing its concrete type. An ID of 0 means unset, so
// default-constructed and Reset handles are invalid and compare equal to one another.
class FDelegateHandle
{
public:
	enum EGenerateNewHandleType
	{
		GenerateNewHandle
	};

	FDelegateHandle() = default;
	// The enum argument is only a tag that makes drawing a new ID explicit.
	explicit FDelegateHandle(EGenerateNewHandleType) : ID(GenerateNewID()) {}

	bool IsValid() const { return ID != 0; }
	void Reset() { ID = 0; }

	bool operator==(const FDelegateHandle& Rhs) const { return ID == Rhs.ID; }
	bool operator!=(const FDelegateHandle& Rhs) const { return ID != Rhs.ID; }
	friend uint32 GetTypeHash(const FDelegateHandle& Key) { return GetTypeHash(Key.ID); }

private:
	static CORE_API uint64 GenerateNewID();

	uint64 ID = 0;
};

class IDelegateInstance
{
public:
	virtual ~IDelegateInstance() = default;
	virtual FName TryGetBoundFunctionName() const { return NAME_None; }
	// The object the delegate is bound to (nullptr for static functions and lambdas).
	virtual const void* GetObjectForTimerManager() const = 0;
	virtual bool HasSameObject(const void* InUserObject) const = 0;
	virtual bool IsSafeToExecute() const = 0;
	// By default a binding may be compacted away exactly when it can no longer run; an override
	// can separate the two.
	virtual bool IsCompactable() const { return !IsSafeToExecute(); }
	virtual FDelegateHandle GetHandle() const = 0;
};

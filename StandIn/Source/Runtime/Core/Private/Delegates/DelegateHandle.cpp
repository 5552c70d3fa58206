/*
 * Hands out delegate IDs from an atomic counter and defines two object-lifetime hooks that start
 * out null.
 */
#include "Delegates/IDelegateInstance.h"

#include <atomic>

uint64 FDelegateHandle::GenerateNewID()
{
	static std::atomic<uint64> NextID{1};
	uint64 Result = NextID.fetch_add(1);
	// Zero is skipped if the counter wraps around.
	if (Result == 0)
	{
		Result = NextID.fetch_add(1);
	}
	return Result;
}

#include "Delegates/Delegate.h"

uint64 (*FDelegateUObjectHooks::GetObjectLifeToken)(const void* Object) = nullptr;
bool (*FDelegateUObjectHooks::IsObjectAlive)(const void* Object, uint64 LifeToken) = nullptr;

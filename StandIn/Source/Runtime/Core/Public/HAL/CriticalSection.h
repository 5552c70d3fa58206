// FCriticalSection (recursive, as the engine's on every platform) and FRWLock.
#pragma once

#include "CoreTypes.h"

#include <mutex>
#include <shared_mutex>

// Wraps standard mutexes in two non-copyable locks that do not release themselves, so each
// successful lock needs a matching unlock on the same thread.
class FCriticalSection
{
public:
	FCriticalSection() = default;
	FCriticalSection(const FCriticalSection&) = delete;
	FCriticalSection& operator=(const FCriticalSection&) = delete;

	void Lock() { Mutex.lock(); }
	bool TryLock() { return Mutex.try_lock(); }
	void Unlock() { Mutex.unlock(); }

private:
	// A thread that locked twice must unlock twice before another gets in.
	std::recursive_mutex Mutex;
};

class FRWLock
{
public:
	FRWLock() = default;
	FRWLock(const FRWLock&) = delete;
	FRWLock& operator=(const FRWLock&) = delete;

	void ReadLock() { Mutex.lock_shared(); }
	void ReadUnlock() { Mutex.unlock_shared(); }
	void WriteLock() { Mutex.lock(); }
	void WriteUnlock() { Mutex.unlock(); }
	bool TryWriteLock() { return Mutex.try_lock(); }

private:
	// Neither recursive nor upgradable: release the read lock before calling WriteLock.
	std::shared_mutex Mutex;
};

// FThreadSafeCounter / FThreadSafeCounter64: atomic counters.
#pragma once

#include "CoreTypes.h"

#include <atomic>

// Provides integer counters and a flag that threads can change without a lock. Each modifying
// method is a single atomic operation, but two calls in a row are not atomic together, so base
// decisions on the returned value rather than on a later GetValue.
template <typename IntType>
class TThreadSafeCounterBase
{
public:
	TThreadSafeCounterBase() = default;
	TThreadSafeCounterBase(IntType Value) : Counter(Value) {}
	// std::atomic cannot be copied, so the copy starts from a snapshot and then counts
	// independently.
	TThreadSafeCounterBase(const TThreadSafeCounterBase& Other) : Counter(Other.GetValue()) {}
	TThreadSafeCounterBase& operator=(const TThreadSafeCounterBase&) = delete;

	// Each returns the new value, except Set and Reset, which return the old one.
	IntType Increment() { return ++Counter; }
	IntType Decrement() { return --Counter; }
	// fetch_add returns the value before the addition: from 5, Add(3) stores 8 and returns 5 + 3.
	IntType Add(IntType Amount) { return Counter.fetch_add(Amount) + Amount; }
	IntType Subtract(IntType Amount) { return Counter.fetch_sub(Amount) - Amount; }
	IntType Set(IntType Value) { return Counter.exchange(Value); }
	IntType Reset() { return Counter.exchange(0); }
	IntType GetValue() const { return Counter.load(); }

private:
	std::atomic<IntType> Counter{0};
};

class FThreadSafeCounter : public TThreadSafeCounterBase<int32>
{
public:
	using TThreadSafeCounterBase<int32>::TThreadSafeCounterBase;
};

class FThreadSafeCounter64 : public TThreadSafeCounterBase<int64>
{
public:
	using TThreadSafeCounterBase<int64>::TThreadSafeCounterBase;
};

class FThreadSafeBool
{
public:
	FThreadSafeBool(bool bValue = false) : Value(bValue) {}
	operator bool() const { return Value.load(); }
	bool operator=(bool bNewValue) { Value.store(bNewValue); return bNewValue; }
	// Returns the previous value, unlike operator=, so a caller can tell whether it was the one
	// that changed the flag.
	bool AtomicSet(bool bNewValue) { return Value.exchange(bNewValue); }

private:
	std::atomic<bool> Value;
};

// FPlatformTime: monotonic seconds and cycle counters.
#pragma once

#include "CoreTypes.h"

#include <chrono>

struct FPlatformTime
{
	// Seconds since an arbitrary, fixed point (monotonic).
	static double Seconds()
	{
		return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
	}
	// Cycle counters in microseconds, as the engine's Unix platform.
	static uint32 Cycles() { return uint32(Cycles64()); }
	static uint64 Cycles64()
	{
		return uint64(std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch()).count());
	}
	static double GetSecondsPerCycle() { return 1.0e-6; }
	static double GetSecondsPerCycle64() { return 1.0e-6; }
	static double ToMilliseconds(uint32 Cycles) { return double(Cycles) * 1.0e-3; }
	static double ToMilliseconds64(uint64 Cycles) { return double(Cycles) * 1.0e-3; }
	static double ToSeconds(uint32 Cycles) { return double(Cycles) * 1.0e-6; }
	static double ToSeconds64(uint64 Cycles) { return double(Cycles) * 1.0e-6; }
};

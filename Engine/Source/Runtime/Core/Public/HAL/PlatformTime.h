#pragma once

#include "CoreTypes.h"

/** Monotonic clocks. A cycle is one nanosecond of the steady clock. */
struct CORE_API FPlatformTime
{
	/**
	 * Seconds since an arbitrary start, with a large offset so that storing the result in a float shows up
	 * as lost precision at once; only differences are meaningful.
	 */
	static double Seconds();

	/** The cycle counter, wrapping at 32 bits. */
	static uint32 Cycles();

	static uint64 Cycles64();

	static double GetSecondsPerCycle();
	static double GetSecondsPerCycle64();

	static double ToSeconds(uint32 CycleDiff);
	static double ToSeconds64(uint64 CycleDiff);
	static double ToMilliseconds(uint32 CycleDiff);
	static double ToMilliseconds64(uint64 CycleDiff);
};

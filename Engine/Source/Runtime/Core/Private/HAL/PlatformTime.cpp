/*
 * Reads a steady clock whose cycles are nanoseconds, so the conversions share one constant factor.
 * Seconds() adds an offset that the ToSeconds functions don't; it cancels out when two readings
 * are subtracted.
 */
#include "HAL/PlatformTime.h"

#include <chrono>

namespace
{
	constexpr double SecondsPerCycle = 1e-9;
	constexpr double SecondsOffset = 16777216.0;
}

double FPlatformTime::Seconds()
{
	return static_cast<double>(Cycles64()) * SecondsPerCycle + SecondsOffset;
}

// The lower 32 bits wrap about every 4.29 s (2^32 ns); an unsigned difference stays right for
// intervals shorter than that.
uint32 FPlatformTime::Cycles()
{
	return static_cast<uint32>(Cycles64());
}

uint64 FPlatformTime::Cycles64()
{
	const auto SinceEpoch = std::chrono::steady_clock::now().time_since_epoch();
	return static_cast<uint64>(std::chrono::duration_cast<std::chrono::nanoseconds>(SinceEpoch).count());
}

double FPlatformTime::GetSecondsPerCycle()
{
	return SecondsPerCycle;
}

double FPlatformTime::GetSecondsPerCycle64()
{
	return SecondsPerCycle;
}

double FPlatformTime::ToSeconds(uint32 CycleDiff)
{
	return static_cast<double>(CycleDiff) * SecondsPerCycle;
}

double FPlatformTime::ToSeconds64(uint64 CycleDiff)
{
	return static_cast<double>(CycleDiff) * SecondsPerCycle;
}

double FPlatformTime::ToMilliseconds(uint32 CycleDiff)
{
	return ToSeconds(CycleDiff) * 1000.0;
}

double FPlatformTime::ToMilliseconds64(uint64 CycleDiff)
{
	return ToSeconds64(CycleDiff) * 1000.0;
}

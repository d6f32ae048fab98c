/*
 * Checks that the seconds clock does not run backwards and keeps pace with the cycle counter,
 * sampling it between pairs of cycle readings.
 */
#include "HAL/PlatformTime.h"

#include <gtest/gtest.h>

TEST(PlatformTime, SecondsAdvanceWithTheCycleCounter)
{
	uint64 PreviousBefore = FPlatformTime::Cycles64();
	double PreviousSeconds = FPlatformTime::Seconds();
	uint64 PreviousAfter = FPlatformTime::Cycles64();
	for (int32 Sample = 0; Sample < 1000; ++Sample)
	{
		const uint64 Before = FPlatformTime::Cycles64();
		const double Seconds = FPlatformTime::Seconds();
		const uint64 After = FPlatformTime::Cycles64();
		ASSERT_GE(Before, PreviousAfter);
		ASSERT_GE(Seconds, PreviousSeconds);
		// The time between two Seconds readings is bracketed by the cycle readings around them.
		const double Elapsed = Seconds - PreviousSeconds;
		// The longest possible span runs from before the earlier Seconds call to after the later
		// one; the shortest lies between the two calls.
		ASSERT_LE(Elapsed, FPlatformTime::ToSeconds64(After - PreviousBefore) + 1e-6);
		ASSERT_GE(Elapsed, FPlatformTime::ToSeconds64(Before - PreviousAfter) - 1e-6);
		PreviousBefore = Before;
		PreviousSeconds = Seconds;
		PreviousAfter = After;
	}
}

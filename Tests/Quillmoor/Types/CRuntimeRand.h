#pragma once

#include "CoreMinimal.h"

/**
 * The C runtime's 15-bit generator written out on its own, to predict the draws game code takes from FMath::Rand
 * after the same seed: one draw is the next value divided by 32767.
 */
class FCRuntimeRand
{
public:
	explicit FCRuntimeRand(int32 Seed)
		: State(static_cast<uint64>(static_cast<uint32>(Seed)))
	{
	}

	int32 Next()
	{
		State = (State * 1103515245ull + 12345ull) & 0xFFFFFFFFull;
		return static_cast<int32>((State >> 16) & 0x7FFF);
	}

	float NextDraw()
	{
		return static_cast<float>(Next()) / 32767.f;
	}

	/** A value in [Minimum, Maximum] from the next draw. */
	float NextInRange(float Minimum, float Maximum)
	{
		return Minimum + (Maximum - Minimum) * NextDraw();
	}

private:
	uint64 State;
};

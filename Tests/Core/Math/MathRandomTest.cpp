/*
 * Checks the seeded random functions of FMath against an independent generator and against the
 * ranges they have to keep. The parameterized tests seed both generators alike and compare them
 * draw by draw, so one extra or missing draw on either side would shift the later comparisons. The
 * other tests check bounds, repeatability and spread. The generator's state outlives a test, so
 * each test seeds it before drawing.
 */
#include "MathTestHelpers.h"

#include "Math/Box.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

#include <algorithm>
#include <vector>

namespace
{
	// The C runtime's generator written out independently: 64-bit arithmetic reduced to 32 bits, and bits 16 to 30 of the state.
	class FReferenceRand
	{
	public:
		explicit FReferenceRand(int32 Seed)
			: State(static_cast<uint64>(static_cast<uint32>(Seed)))
		{
		}

		int32 Next()
		{
			// The product is taken in 64 bits and masked, so it wraps modulo 2^32 without signed
			// overflow. Seed 1 gives state 1103527590 and a first draw of 16838.
			State = (State * 1103515245ull + 12345ull) & 0xFFFFFFFFull;
			return static_cast<int32>((State >> 16) & 0x7FFF);
		}

	private:
		uint64 State;
	};

	class MathRandom : public ::testing::TestWithParam<int32>
	{
	};

	TEST_P(MathRandom, RandFollowsTheCRuntimeSequence)
	{
		FReferenceRand Reference(GetParam());
		FMath::RandInit(GetParam());
		for (int32 Draw = 0; Draw < 64; ++Draw)
		{
			ASSERT_EQ(FMath::Rand(), Reference.Next()) << "draw " << Draw;
		}
	}

	TEST_P(MathRandom, FRandIsTheDrawOver32767)
	{
		FReferenceRand Reference(GetParam());
		FMath::RandInit(GetParam());
		for (int32 Draw = 0; Draw < 64; ++Draw)
		{
			ASSERT_EQ(FMath::FRand(), static_cast<float>(Reference.Next()) / 32767.0f) << "draw " << Draw;
		}
	}

	TEST_P(MathRandom, RandRangeTruncatesTheScaledDrawAndStaysInRange)
	{
		FReferenceRand Reference(GetParam());
		FMath::RandInit(GetParam());
		for (int32 Draw = 0; Draw < 200; ++Draw)
		{
			const float Unit = static_cast<float>(Reference.Next()) / 32767.0f;
			// Draw 16838 gives a unit of about 0.514, which scales to 1.54 and truncates to 1, so
			// 4 is expected. Draw 32767 gives exactly 1 and scales to 3, one past the last offset,
			// and the min brings it back to 2.
			const int32 Expected = 3 + std::min(static_cast<int32>(Unit * 3.f), 2);
			ASSERT_EQ(FMath::RandRange(3, 5), Expected) << "draw " << Draw;
		}
	}

	INSTANTIATE_TEST_SUITE_P(MathSeeds, MathRandom, ::testing::Values(0, 1, 12345));

	TEST(MathRandomRanges, ReseedingRepeatsTheSequence)
	{
		FMath::RandInit(777);
		std::vector<int32> First;
		for (int32 Draw = 0; Draw < 16; ++Draw)
		{
			First.push_back(FMath::Rand());
		}
		FMath::RandInit(777);
		for (int32 Draw = 0; Draw < 16; ++Draw)
		{
			EXPECT_EQ(FMath::Rand(), First[Draw]);
		}
	}

	TEST(MathRandomRanges, DrawsStayInTheirRanges)
	{
		FMath::RandInit(4242);
		bool bSeen[3] = {};
		bool bSeenBool[2] = {};
		for (int32 Draw = 0; Draw < 2000; ++Draw)
		{
			const int32 Value = FMath::Rand();
			ASSERT_GE(Value, 0);
			ASSERT_LE(Value, 32767);

			const float Unit = FMath::FRand();
			ASSERT_GE(Unit, 0.f);
			ASSERT_LE(Unit, 1.f);

			const float Ranged = FMath::FRandRange(-2.f, 6.f);
			ASSERT_GE(Ranged, -2.f);
			ASSERT_LE(Ranged, 6.f);

			const int32 Index = FMath::RandRange(0, 2);
			ASSERT_GE(Index, 0);
			ASSERT_LE(Index, 2);
			bSeen[Index] = true;

			bSeenBool[FMath::RandBool() ? 1 : 0] = true;

			ASSERT_EQ(FMath::RandRange(5, 5), 5);
			ASSERT_EQ(FMath::RandHelper(0), 0);
		}
		EXPECT_TRUE(bSeen[0] && bSeen[1] && bSeen[2]);
		EXPECT_TRUE(bSeenBool[0] && bSeenBool[1]);
	}

	TEST(MathRandomRanges, TheLargestDrawGivesTheUpperBound)
	{
		// Find a seed whose first draw is 32767.
		int32 Seed = 0;
		// The search ends because an odd multiplier plus a constant permutes the 32-bit states, so
		// some seed leads to a state with bits 16 to 30 all set.
		while (FReferenceRand(Seed).Next() != 32767)
		{
			++Seed;
		}

		FMath::RandInit(Seed);
		EXPECT_EQ(FMath::FRand(), 1.f);
		// Each check consumes a draw, so the seed is set again to get 32767 once more.
		FMath::RandInit(Seed);
		EXPECT_EQ(FMath::RandRange(0, 2), 2);
		FMath::RandInit(Seed);
		EXPECT_EQ(FMath::FRandRange(-3.f, 4.f), 4.f);
	}

	TEST(MathRandomRanges, VRandGivesSpreadUnitVectors)
	{
		FMath::RandInit(99);
		FVector Sum(0.f);
		constexpr int32 Count = 2000;
		for (int32 Draw = 0; Draw < Count; ++Draw)
		{
			const FVector V = FMath::VRand();
			ASSERT_NEAR(V.Size(), 1.f, 1e-4f);
			Sum += V;
		}
		// The mean of 2000 independent unit vectors typically has a length near 1/sqrt(2000),
		// about 0.022, so 0.1 leaves room but still catches a lopsided spread.
		EXPECT_LT((Sum / Count).Size(), 0.1f);
	}

	TEST(MathRandomRanges, VRandConeStaysInsideTheCone)
	{
		FMath::RandInit(5);
		const FVector Dir(1.f, 1.f, 0.f);
		const float HalfAngle = FMath::DegreesToRadians(20.f);
		for (int32 Draw = 0; Draw < 500; ++Draw)
		{
			const FVector V = FMath::VRandCone(Dir, HalfAngle);
			ASSERT_NEAR(V.Size(), 1.f, 1e-4f);
			// Dir has length 1.414, so it is normalized before the dot product can serve as a
			// cosine.
			ASSERT_LE(FMath::Acos(V | Dir.GetSafeNormal()), HalfAngle + 1e-3f);
		}
		EXPECT_VECTOR_NEAR(FMath::VRandCone(FVector(0.f, 0.f, 3.f), 0.f), FVector(0.f, 0.f, 1.f), 1e-6f);
	}

	TEST(MathRandomRanges, RandPointInBoxStaysInTheBox)
	{
		FMath::RandInit(17);
		const FBox Box(FVector(-1.f, 2.f, 10.f), FVector(1.f, 5.f, 10.5f));
		for (int32 Draw = 0; Draw < 500; ++Draw)
		{
			ASSERT_TRUE(Box.IsInsideOrOn(FMath::RandPointInBox(Box)));
		}
	}

	TEST(MathRandomRanges, SRandIsInTheUnitIntervalAndRepeatsPerSeed)
	{
		FMath::SRandInit(31);
		std::vector<float> First;
		for (int32 Draw = 0; Draw < 100; ++Draw)
		{
			const float Value = FMath::SRand();
			ASSERT_GE(Value, 0.f);
			// Unlike FRand, which can return 1 itself, SRand has to stay below 1.
			ASSERT_LT(Value, 1.f);
			First.push_back(Value);
		}
		FMath::SRandInit(31);
		for (int32 Draw = 0; Draw < 100; ++Draw)
		{
			ASSERT_EQ(FMath::SRand(), First[Draw]);
		}
	}
}

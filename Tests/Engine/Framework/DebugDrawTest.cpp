/*
 * Draws debug shapes into a test world and reads them back from the list kept for that world. Some
 * tests compare the recorded parameters and drawing order; the others check how long a shape stays
 * listed and what a flush removes. The lifetime test draws from inside an actor's tick, so that
 * the shape belongs to a known frame.
 */
#include "ContentKit/TestWorld.h"
#include "DrawDebugHelpers.h"
#include "TestActor.h"

#include <gtest/gtest.h>

namespace
{
	// One way of drawing a shape, with the number of frames it should survive.
	struct FLifetimeCase
	{
		const char* Name;
		bool bPersistentLines;
		float LifeTime;
		/** How many frames after the one it was drawn in the shape is still shown. */
		int32 FramesShownAfter;
	};

	// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its
	// raw bytes.
	void PrintTo(const FLifetimeCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Name;
	}

	class FDebugDrawTest : public ::testing::Test
	{
	protected:
		FTestWorld Level;
	};

	class FDebugDrawLifetimeTest : public FDebugDrawTest, public ::testing::WithParamInterface<FLifetimeCase>
	{
	};
}

TEST_F(FDebugDrawTest, ASphereIsRecordedWithEveryParameter)
{
	// The arguments differ from one another, so two swapped parameters would show up below.
	DrawDebugSphere(Level.GetWorld(), FVector(1.f, 2.f, 3.f), 10.f, 12, FColor::Red, false, 0.1f, 255, 3.f);

	const TArray<FDebugShape>& Shapes = GetDebugShapes(Level.GetWorld());
	ASSERT_EQ(Shapes.Num(), 1);
	EXPECT_EQ(Shapes[0].Kind, EDebugShapeKind::Sphere);
	EXPECT_EQ(Shapes[0].Location, FVector(1.f, 2.f, 3.f));
	EXPECT_EQ(Shapes[0].Radius, 10.f);
	EXPECT_EQ(Shapes[0].Segments, 12);
	EXPECT_EQ(Shapes[0].Color, FColor::Red);
	EXPECT_FALSE(Shapes[0].bPersistentLines);
	EXPECT_EQ(Shapes[0].LifeTime, 0.1f);
	EXPECT_EQ(Shapes[0].DepthPriority, 255);
	EXPECT_EQ(Shapes[0].Thickness, 3.f);
}

TEST_F(FDebugDrawTest, LinesPointsAndBoxesAreRecordedInDrawingOrder)
{
	const FQuat Turn = FRotator(0.f, 45.f, 0.f).Quaternion();
	DrawDebugLine(Level.GetWorld(), FVector(0.f, 0.f, 0.f), FVector(0.f, 0.f, 100.f), FColor::Green, true);
	DrawDebugPoint(Level.GetWorld(), FVector(5.f, 0.f, 0.f), 4.f, FColor::Blue);
	DrawDebugBox(Level.GetWorld(), FVector(0.f, 5.f, 0.f), FVector(1.f, 2.f, 3.f), Turn, FColor::Yellow);
	// Without a world nothing is recorded, so the count below stays at 3.
	DrawDebugSphere(nullptr, FVector::ZeroVector, 1.f, 8, FColor::Red);

	const TArray<FDebugShape>& Shapes = GetDebugShapes(Level.GetWorld());
	ASSERT_EQ(Shapes.Num(), 3);
	EXPECT_EQ(Shapes[0].Kind, EDebugShapeKind::Line);
	EXPECT_EQ(Shapes[0].End, FVector(0.f, 0.f, 100.f));
	EXPECT_TRUE(Shapes[0].bPersistentLines);
	EXPECT_EQ(Shapes[1].Kind, EDebugShapeKind::Point);
	EXPECT_EQ(Shapes[1].Radius, 4.f);
	EXPECT_EQ(Shapes[2].Kind, EDebugShapeKind::Box);
	EXPECT_EQ(Shapes[2].Extent, FVector(1.f, 2.f, 3.f));
	EXPECT_TRUE(Shapes[2].Rotation.Equals(Turn));
	EXPECT_TRUE(GetDebugShapes(nullptr).IsEmpty());
}

TEST_P(FDebugDrawLifetimeTest, AShapeIsShownForItsLifetime)
{
	const FLifetimeCase& Case = GetParam();
	ATestActor* Drawer = Level.Spawn<ATestActor>();
	Drawer->OnTick = [&Case](ATestActor& Actor)
	{
		// Draws in the first tick alone; drawing again in later frames would hide the expiry being
		// measured.
		if (Actor.NumTicks == 1)
		{
			DrawDebugSphere(Actor.GetWorld(), FVector::ZeroVector, 5.f, 8, FColor::White, Case.bPersistentLines, Case.LifeTime);
		}
	};
	Level.Tick();
	// The shape is listed at the end of its own frame in every case, even with a lifetime of -1.
	ASSERT_EQ(GetDebugShapes(Level.GetWorld()).Num(), 1);

	for (int32 Frame = 1; Frame <= 20; ++Frame)
	{
		Level.Tick();
		// Later frames count from 1, so a case with 0 must already be gone in the first of them.
		EXPECT_EQ(GetDebugShapes(Level.GetWorld()).Num(), Frame <= Case.FramesShownAfter ? 1 : 0) << "frame " << Frame;
	}
}

// With frames of 1/64 s, 6 frames are 0.094 s and still within 0.1 s, while 7 are 0.109 s and past
// it. The 1000 simply lies beyond the 20 frames checked, so the persistent shape is expected
// throughout.
INSTANTIATE_TEST_SUITE_P(Lifetimes, FDebugDrawLifetimeTest,
	::testing::Values(
		FLifetimeCase{ "OneFrame", false, -1.f, 0 },
		FLifetimeCase{ "TenthOfASecond", false, 0.1f, 6 },
		FLifetimeCase{ "Persistent", true, -1.f, 1000 }),
	[](const ::testing::TestParamInfo<FLifetimeCase>& Info) { return Info.param.Name; });

TEST_F(FDebugDrawTest, FlushingClearsPersistentAndTimedShapesOnly)
{
	// The X coordinate tells the three points apart: 1 has no lifetime, 2 lasts 10 s and 3 is
	// persistent. No tick may come before the flush, since the first point would expire by itself.
	DrawDebugPoint(Level.GetWorld(), FVector(1.f, 0.f, 0.f), 1.f, FColor::White);
	DrawDebugPoint(Level.GetWorld(), FVector(2.f, 0.f, 0.f), 1.f, FColor::White, false, 10.f);
	DrawDebugPoint(Level.GetWorld(), FVector(3.f, 0.f, 0.f), 1.f, FColor::White, true);

	FlushPersistentDebugLines(Level.GetWorld());

	const TArray<FDebugShape>& Shapes = GetDebugShapes(Level.GetWorld());
	ASSERT_EQ(Shapes.Num(), 1);
	EXPECT_EQ(Shapes[0].Location, FVector(1.f, 0.f, 0.f));
}

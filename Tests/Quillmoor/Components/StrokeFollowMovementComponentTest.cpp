/*
 * Checks a component that looks for a drawn stroke, walks its owner along the points and rides the
 * paper beneath by attaching to it. The fixture lays out one sheet with one stroke, and
 * PlaceWalker adds a walker with the chosen speeds. Ticking drives the search, the approach and
 * the walk, which the tests read through the current target, the point index, the moving flag and
 * the attach parent. The other inputs are a moved sheet, a destroyed stroke, a broadcast cut event
 * and a location override that takes the place of the stroke search.
 */
#include "Actors/Paper/PaperProceduralMeshComponent.h"
#include "Actors/Paper/ProceduralPaperActor.h"
#include "Actors/Paper/StaticPaperActor.h"
#include "Actors/Strokes/Stroke.h"
#include "Components/StrokeFollowMovementComponent.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "DrawingLevel.h"
#include "Engine/World.h"
#include "TestStrokeWalker.h"
#include "UObject/ScriptClassBuilder.h"

#include <gtest/gtest.h>

namespace
{
	const FVector Up(0.f, 0.f, 1.f);

	/**
	 * A sheet lying at the origin with its top at z = 1 and a stroke drawn across it along X from -30 to 30, one
	 * point every 10 cm; walkers stand on the stroke.
	 */
	class FStrokeFollowTest : public ::testing::Test
	{
	protected:
		AStroke* DrawStroke(APaperActor* On, const FVector& Start, const FVector& Step, int32 Points, const FVector& Normal = Up)
		{
			AStroke* Stroke = Level.Spawn<AStroke>();
			// As content sets strokes up: they overlap the search channel, which the paper blocks.
			Stroke->GetProceduralMesh()->SetCollisionResponseToChannel(ECC_WorldStatic, ECR_Overlap);
			// BeginStroke sets the first point, so the loop starts at 1. Seven points from -30 in
			// steps of 10 end at 30.
			EXPECT_TRUE(Stroke->BeginStroke(On, Start, Normal));
			for (int32 Index = 1; Index < Points; ++Index)
			{
				Stroke->UpdateStroke(Start + Step * Index, Normal);
			}
			Stroke->EndStroke();
			return Stroke;
		}

		UStrokeFollowMovementComponent* PlaceWalker(const FVector& Location, float WalkSpeed = 640.f)
		{
			// The counter gives each generated class a name of its own, since a test may place
			// several walkers.
			FScriptClassBuilder Builder(*FString::Printf(TEXT("BP_StrokeWalker_%d"), ++ClassCount), ATestStrokeWalker::StaticClass());
			Builder.SetSubobjectDefault(TEXT("Walker"), TEXT("WalkSpeed"), WalkSpeed);
			// RotationSpeed is read here, so a test has to change it before it places the walker.
			Builder.SetSubobjectDefault(TEXT("Walker"), TEXT("RotationInterpolationSpeed"), RotationSpeed);
			WalkerActor = Level.Spawn<ATestStrokeWalker>(Builder.Build(), FTransform(Location));
			return WalkerActor->Walker;
		}

		/** Index of the stroke point nearest to the walker. */
		int32 NearestPoint() const
		{
			return Stroke->GetNearestLocationIndex(WalkerActor->GetActorLocation());
		}

		inline static int32 ClassCount = 0;
		float RotationSpeed = 0.8f;
		// Members are initialised in the order they are declared. The sheet needs the level, and
		// the stroke needs both, so these three have to stay in this order.
		FTestWorld Level;
		AStaticPaperActor* Sheet = DrawingLevel::PlaceSheet(Level.GetWorld(), FTransform(FVector::ZeroVector));
		AStroke* Stroke = DrawStroke(Sheet, FVector(-30.f, 0.f, 1.f), FVector(10.f, 0.f, 0.f), 7);
		ATestStrokeWalker* WalkerActor = nullptr;
	};
}

TEST_F(FStrokeFollowTest, WithNoStrokeInReachItSearchesEveryInterval)
{
	DrawingLevel::PlaceSheet(Level.GetWorld(), FTransform(FVector(0.f, 300.f, 0.f)));
	// The stroke at the origin is 300 cm away, too far to be found.
	UStrokeFollowMovementComponent* Walker = PlaceWalker(FVector(0.f, 300.f, 1.f));
	Level.Tick();
	EXPECT_FALSE(Walker->IsMoving());
	EXPECT_EQ(Walker->GetCurrentIndex(), -1);
	EXPECT_EQ(Walker->GetCurrentTarget(), nullptr);

	// A stroke drawn within reach is found by the next search, one interval after the first.
	DrawStroke(Sheet, FVector(-10.f, 300.f, 1.f), FVector(10.f, 0.f, 0.f), 3);
	// The first search ran in the tick above. The next one falls between 1.2 and 1.3 seconds
	// later, which the two runs enclose.
	Level.RunFor(1.2f);
	EXPECT_EQ(Walker->GetCurrentTarget(), nullptr);
	Level.RunFor(0.1f);
	EXPECT_NE(Walker->GetCurrentTarget(), nullptr);
}

TEST_F(FStrokeFollowTest, ALoneStrokeIsWalkedToOneEndAndBack)
{
	// Speed 64 at 64 frames a second is 1 cm a frame.
	UStrokeFollowMovementComponent* Walker = PlaceWalker(FVector(-9.f, 0.f, 1.f), 64.f);
	Level.Tick();
	EXPECT_EQ(Walker->GetCurrentTarget(), Stroke);
	// Point 2 lies at -30 + 2 x 10 = -10, the nearest one to -9.
	EXPECT_EQ(Walker->GetCurrentIndex(), 2);
	Level.Tick();
	EXPECT_TRUE(Walker->IsMoving());
	float MaxX = -1000.f;
	int32 TurnFrame = -1;
	// From -9 to the end at 30 takes at least 39 frames, so 400 leave ample time to turn round.
	for (int32 Frame = 0; Frame < 400; ++Frame)
	{
		const float Before = WalkerActor->GetActorLocation().X;
		Level.Tick();
		const float After = WalkerActor->GetActorLocation().X;
		MaxX = FMath::Max(MaxX, After);
		// Only a step back after passing 29 counts as the turn, so small corrections on the way
		// are not mistaken for it.
		if (TurnFrame < 0 && MaxX > 29.f && After < Before - 1e-3f)
		{
			TurnFrame = Frame;
		}
		EXPECT_LE(FMath::Abs(After - Before), 1.f + 1e-3f) << "one frame walks at most WalkSpeed x dt";
	}
	EXPECT_NEAR(MaxX, 30.f, 1e-2f);
	EXPECT_GT(TurnFrame, 0);
	EXPECT_LT(WalkerActor->GetActorLocation().X, 0.f);
	EXPECT_EQ(Walker->GetCurrentTarget(), Stroke);
	// The walker is attached to the paper, not to the stroke it follows.
	EXPECT_EQ(WalkerActor->GetAttachParentActor(), Sheet);
}

TEST_F(FStrokeFollowTest, TheWalkerStandsOnTheStrokesNormalInWorldSpace)
{
	// Speed times frame time is 64 / 64 = 1, against 0.8 / 64 = 0.0125 by default, so the turn is
	// done within the three ticks below.
	RotationSpeed = 64.f;
	// Rolled by 180 degrees, the sheet shows its top downwards at 200 - 1 = 199, so the stroke's
	// normal points down.
	AStaticPaperActor* Ceiling = DrawingLevel::PlaceSheet(Level.GetWorld(), FTransform(FRotator(0.f, 0.f, 180.f), FVector(0.f, 500.f, 200.f)));
	AStroke* Under = DrawStroke(Ceiling, FVector(-30.f, 500.f, 199.f), FVector(10.f, 0.f, 0.f), 7, -Up);
	PlaceWalker(FVector(-9.f, 500.f, 199.f), 64.f);
	Level.Tick(FTestWorld::DefaultDeltaSeconds, 3);
	EXPECT_EQ(WalkerActor->Walker->GetCurrentTarget(), Under);
	EXPECT_TRUE(WalkerActor->GetActorUpVector().Equals(-Up, 1e-3f)) << *WalkerActor->GetActorUpVector().ToString();
}

TEST_F(FStrokeFollowTest, AStrokeThatMovesWhileApproachedIsGivenUp)
{
	// Standing 20 cm above the stroke, out of reach of the attach ray: approaching, not riding.
	UStrokeFollowMovementComponent* Walker = PlaceWalker(FVector(-9.f, 0.f, 21.f), 1.f);
	Level.Tick();
	ASSERT_EQ(Walker->GetCurrentTarget(), Stroke);
	ASSERT_EQ(WalkerActor->GetAttachParentActor(), nullptr);

	// The stroke goes along with its sheet, while the unattached walker stays behind.
	Sheet->SetActorLocation(FVector(0.f, 200.f, 0.f));
	Level.Tick();
	EXPECT_EQ(Walker->GetCurrentTarget(), nullptr);
	EXPECT_FALSE(Walker->IsMoving());
	EXPECT_EQ(Walker->GetCurrentIndex(), -1);
}

TEST_F(FStrokeFollowTest, RidingTheSheetCarriesTheWalkerAlong)
{
	UStrokeFollowMovementComponent* Walker = PlaceWalker(FVector(-9.f, 0.f, 1.f), 1.f);
	Level.Tick(FTestWorld::DefaultDeltaSeconds, 2);
	ASSERT_EQ(WalkerActor->GetAttachParentActor(), Sheet);
	const FVector Before = WalkerActor->GetActorLocation();
	Sheet->SetActorLocation(FVector(0.f, 200.f, 0.f));
	// No tick runs in between: the attachment alone carries the walker.
	EXPECT_TRUE(WalkerActor->GetActorLocation().Equals(Before + FVector(0.f, 200.f, 0.f), 1e-3f));
	Level.Tick();
	EXPECT_EQ(Walker->GetCurrentTarget(), Stroke);
	EXPECT_TRUE(Walker->IsMoving());
}

TEST_F(FStrokeFollowTest, ErasingTheTargetStopsTheWalkAndSearchesOnTheNextTick)
{
	UStrokeFollowMovementComponent* Walker = PlaceWalker(FVector(-9.f, 0.f, 1.f), 1.f);
	Level.Tick();
	ASSERT_EQ(Walker->GetCurrentTarget(), Stroke);
	Stroke->Destroy();
	// The target reads as null at once, but the moving flag and the index are reset only by the
	// next tick.
	EXPECT_EQ(Walker->GetCurrentTarget(), nullptr);
	Level.Tick();
	EXPECT_FALSE(Walker->IsMoving());
	EXPECT_EQ(Walker->GetCurrentIndex(), -1);
}

TEST_F(FStrokeFollowTest, ACutMovesTheWalkerOntoThePieceOnItsSide)
{
	struct FCase
	{
		const char* Name;
		// World X of the cut plane for a walker standing exactly at -9.
		float PlaneX;
		// The normal points along +X, so the front half is the side with the larger X. A walker
		// exactly on the plane counts as front.
		bool bFront;
	};
	for (const FCase& Case : { FCase{ "behind the walker", -20.f, true }, FCase{ "ahead of the walker", 20.f, false },
			 FCase{ "through the walker", -9.f, true } })
	{
		SCOPED_TRACE(Case.Name);
		PlaceWalker(FVector(-9.f, 0.f, 1.f), 1.f);
		Level.Tick(FTestWorld::DefaultDeltaSeconds, 2);
		ASSERT_EQ(WalkerActor->GetAttachParentActor(), Sheet);

		FCutEvent Cut;
		Cut.Original = Sheet;
		Cut.FrontHalf = Level.Spawn<AProceduralPaperActor>();
		Cut.BackHalf = Level.Spawn<AProceduralPaperActor>();
		// The walker has crept on during the two ticks, so the plane is shifted with it to keep
		// the distance exact. For the plane at -20 that is 11 cm behind, so a walker at -8.98 puts
		// it at -19.98.
		Cut.PlanePosition = FVector(WalkerActor->GetActorLocation().X - (-9.f - Case.PlaneX), 0.f, 0.f);
		Cut.PlaneNormal = FVector(1.f, 0.f, 0.f);
		// The event is broadcast directly; the halves are empty actors that only have to be
		// attached to.
		Sheet->OnCutEvent.Broadcast(Sheet, Cut);
		AProceduralPaperActor* Expected = Case.bFront ? Cut.FrontHalf : Cut.BackHalf;
		EXPECT_EQ(WalkerActor->GetAttachParentActor(), Expected);

		// The walker listens to the piece it rides now.
		FCutEvent Second = Cut;
		Second.Original = Expected;
		Second.FrontHalf = Level.Spawn<AProceduralPaperActor>();
		// A plane 100 cm behind the walker puts it on the front side in every case.
		Second.PlanePosition = WalkerActor->GetActorLocation() - FVector(100.f, 0.f, 0.f);
		Expected->OnCutEvent.Broadcast(Expected, Second);
		// The walker changes parent again only if it moved its cut listener to the new piece along
		// with itself.
		EXPECT_EQ(WalkerActor->GetAttachParentActor(), Second.FrontHalf);
		// Otherwise this walker would still be in the level when the next case places its own.
		WalkerActor->Destroy();
	}
}

TEST_F(FStrokeFollowTest, TheOverrideWalksUprightToItsTargetAndStopsThere)
{
	UStrokeFollowMovementComponent* Walker = PlaceWalker(FVector(0.f, 300.f, 0.f), 10.f);
	// A frame covers 10 / 64 = 0.15625 cm, so 7.005 is no whole number of steps: 44 reach 6.875
	// and 45 would reach 7.031. The last step must be shortened to stay within the limit checked
	// in the loop.
	const FVector Target(7.005f, 300.f, 0.f);
	Walker->OverrideTargetedLocation(true, Target, nullptr);
	for (int32 Frame = 0; Frame < 64 * 2; ++Frame)
	{
		Level.Tick();
		EXPECT_LE(WalkerActor->GetActorLocation().X, Target.X + 1e-4f);
	}
	EXPECT_TRUE(WalkerActor->GetActorLocation().Equals(Target, 0.01f));
	EXPECT_FALSE(Walker->IsMoving());
	EXPECT_TRUE(WalkerActor->GetActorUpVector().Equals(Up, 1e-3f));
	EXPECT_EQ(Walker->GetCurrentTarget(), nullptr);
}

TEST_F(FStrokeFollowTest, SwitchingTheOverrideOnGivesTheStrokeUp)
{
	UStrokeFollowMovementComponent* Walker = PlaceWalker(FVector(-9.f, 0.f, 1.f), 1.f);
	Level.Tick();
	ASSERT_EQ(Walker->GetCurrentTarget(), Stroke);
	Walker->OverrideTargetedLocation(true, FVector(0.f, 0.f, 50.f), nullptr);
	// The stroke is dropped by the call itself, before any tick.
	EXPECT_EQ(Walker->GetCurrentTarget(), nullptr);
	Walker->OverrideTargetedLocation(false, FVector::ZeroVector, nullptr);
	Level.Tick();
	// After the override ends, the first tick already finds the stroke again, with no search
	// interval to wait out.
	EXPECT_EQ(Walker->GetCurrentTarget(), Stroke);
}

/*
 * Runs a scrap mover through real world frames and checks where its movement component puts it,
 * both while idle and on the way to a target. Each fixture test calls Start first, which builds a
 * mover class with the wanted defaults, begins play under the paper game mode and activates the
 * component. The tests then give orders, tick the level and read the actor's location along with
 * the component's public state. Random wandering is pinned down by seeding the global generator
 * before the frames run.
 */
#include "Components/ScrapMovementComponent.h"
#include "Components/SceneComponent.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "GameFramework/GameModeBase.h"
#include "PaperGamemode.h"
#include "TestScrapMover.h"
#include "UObject/ScriptClassBuilder.h"

#include <gtest/gtest.h>

namespace
{
	/** A level under the paper game mode (swarm height 80 without a pawn) with one scrap mover. */
	class FScrapMovementTest : public ::testing::Test
	{
	protected:
		void Start(const FVector& MoverLocation = FVector::ZeroVector, float Speed = 500.f, float IdleDistance = 25.f)
		{
			// The values go into a generated class, not the spawned mover, so the component
			// already has them when it is created.
			FScriptClassBuilder Builder(TEXT("BP_ScrapMover"), ATestScrapMover::StaticClass());
			Builder.SetSubobjectDefault(TEXT("Movement"), TEXT("Speed"), Speed);
			Builder.SetSubobjectDefault(TEXT("Movement"), TEXT("IdleTargetMaximumDistance"), IdleDistance);
			// The game mode class has to be set before BeginPlay, which brings up the level's game
			// mode.
			Level->GameModeClass = APaperGamemode::StaticClass();
			Level.BeginPlay();
			Mover = Level.Spawn<ATestScrapMover>(Builder.Build(), FTransform(MoverLocation));
			// A fatal assertion in a helper leaves only the helper, so the calling test would go
			// on with a null Movement.
			ASSERT_NE(Mover, nullptr);
			Movement = Mover->Movement;
			Movement->Activate(true);
		}

		FTestWorld Level{ false };
		ATestScrapMover* Mover = nullptr;
		UScrapMovementComponent* Movement = nullptr;
	};

}

TEST_F(FScrapMovementTest, BeginsIdleAroundItsOwnLocation)
{
	Start(FVector(10.f, 20.f, 30.f));
	EXPECT_FALSE(Movement->bMovingToTarget);
	EXPECT_EQ(Movement->IdleCenter, FVector(10.f, 20.f, 30.f));
	EXPECT_EQ(Movement->IdleOffset, FVector::ZeroVector);
	EXPECT_EQ(Movement->HeightOffset, 0.f);
}

TEST_F(FScrapMovementTest, LocationTargetsFlyAtTheSwarmHeightPlusOffset)
{
	Start();
	Movement->HeightOffset = 20.f;
	Movement->MoveToLocation(FVector(100.f, 200.f, 0.f));
	Level.Tick();
	// Swarm height 80 plus offset 20 gives 100; the target's own height of 0 is not used.
	EXPECT_EQ(Mover->GetActorLocation(), FVector(100.f, 200.f, 100.f));
	EXPECT_FALSE(Movement->bMovingToTarget);
	EXPECT_EQ(Movement->IdleCenter, FVector(100.f, 200.f, 100.f));
}

TEST_F(FScrapMovementTest, HalfwayStepsStayMovingUntilWithinTheArrivalTolerance)
{
	// Speed x DeltaTime = 0.5: each frame covers half the remaining way.
	const float DeltaTime = 1.f / 64.f;
	// The speed is 0.5 x 64 = 32. Starting at height 80 leaves only X to cover.
	Start(FVector(0.f, 0.f, 80.f), 0.5f / DeltaTime);
	Movement->MoveToLocation(FVector(1.f, 0.f, 0.f));

	Level.Tick(DeltaTime);
	EXPECT_NEAR(Mover->GetActorLocation().X, 0.5f, 1e-6f);
	EXPECT_TRUE(Movement->bMovingToTarget);
	// The idle centre is the target from the first frame on, not only after arrival.
	EXPECT_EQ(Movement->IdleCenter, FVector(1.f, 0.f, 80.f));

	int32 Frames = 1;
	// The frame limit ends the loop should the mover never arrive.
	while (Movement->bMovingToTarget && Frames < 100)
	{
		const float RemainingBefore = 1.f - Mover->GetActorLocation().X;
		Level.Tick(DeltaTime);
		++Frames;
		if (Movement->bMovingToTarget)
		{
			// After six frames 0.5^6 = 0.0156 remains, still above the tolerance.
			EXPECT_GT(1.f - Mover->GetActorLocation().X, 0.01f);
		}
		EXPECT_LT(1.f - Mover->GetActorLocation().X, RemainingBefore);
	}
	EXPECT_FALSE(Movement->bMovingToTarget);
	EXPECT_LE(1.f - Mover->GetActorLocation().X, 0.01f);
	// 0.5^7 = 0.0078 is the first remaining way at or below 0.01.
	EXPECT_EQ(Frames, 7);
}

TEST_F(FScrapMovementTest, ZeroSpeedLandsOnTheTargetAtOnce)
{
	Start(FVector::ZeroVector, 0.f);
	Movement->MoveToLocation(FVector(300.f, -40.f, 999.f));
	Level.Tick();
	EXPECT_EQ(Mover->GetActorLocation(), FVector(300.f, -40.f, 80.f));
	EXPECT_FALSE(Movement->bMovingToTarget);
}

TEST_F(FScrapMovementTest, ComponentTargetsAreFollowedAndTakePrecedence)
{
	Start();
	AActor* Carrier = Level.Spawn<ATestScrapMover>(FVector(50.f, 0.f, 10.f));
	Movement->MoveToLocation(FVector(999.f, 999.f, 0.f));
	// Given after the location, the component wins. Its height of 10 is taken as it is, without
	// the swarm height.
	Movement->MoveToComponent(Carrier->GetRootComponent());
	Level.Tick();
	EXPECT_EQ(Mover->GetActorLocation(), FVector(50.f, 0.f, 10.f));

	Carrier->SetActorLocation(FVector(-70.f, 5.f, 40.f));
	Movement->MoveToComponent(Carrier->GetRootComponent());
	Level.Tick();
	EXPECT_EQ(Mover->GetActorLocation(), FVector(-70.f, 5.f, 40.f));
	EXPECT_EQ(Movement->IdleCenter, FVector(-70.f, 5.f, 40.f));
}

TEST_F(FScrapMovementTest, WanderPointsStayInsideTheIdleBox)
{
	FMath::RandInit(4711);
	Start(FVector(100.f, 100.f, 100.f));
	TSet<FVector> Visited;
	for (int32 Frame = 0; Frame < 200; ++Frame)
	{
		Level.Tick();
		const FVector Offset = Mover->GetActorLocation() - FVector(100.f, 100.f, 100.f);
		for (int32 Axis = 0; Axis < 3; ++Axis)
		{
			EXPECT_GE(Offset[Axis], 0.f);
			EXPECT_LE(Offset[Axis], 25.f);
			// At the default speed each frame lands on the wander point.
			EXPECT_NEAR(Movement->IdleOffset[Axis], Offset[Axis], 1e-4f);
		}
		Visited.Add(Offset);
	}
	// Many distinct offsets show that new points keep being drawn; a mover that stood still would
	// give one.
	EXPECT_GT(Visited.Num(), 100);
}

TEST_F(FScrapMovementTest, WanderOffsetsDrawThreeValuesInAxisOrder)
{
	Start(FVector::ZeroVector, 500.f, 10.f);
	FMath::RandInit(99);
	const float X = FMath::FRand() * 10.f;
	// Separate statements fix the order of the draws, which constructor arguments would leave
	// unspecified.
	const float Y = FMath::FRand() * 10.f;
	const float Z = FMath::FRand() * 10.f;
	// Seeding again replays the same three values for the component's own draws.
	FMath::RandInit(99);
	Level.Tick();
	EXPECT_EQ(Movement->IdleOffset, FVector(X, Y, Z));
}

TEST_F(FScrapMovementTest, AnInactiveComponentKeepsItsTargetAndResumes)
{
	Start();
	Movement->Deactivate();
	Movement->MoveToLocation(FVector(40.f, 0.f, 0.f));
	Level.Tick(FTestWorld::DefaultDeltaSeconds, 5);
	EXPECT_EQ(Mover->GetActorLocation(), FVector::ZeroVector);
	// The order given while inactive is stored, and the later activation does not clear it.
	EXPECT_TRUE(Movement->bMovingToTarget);

	Movement->Activate(true);
	Level.Tick();
	EXPECT_EQ(Mover->GetActorLocation(), FVector(40.f, 0.f, 80.f));
	EXPECT_FALSE(Movement->bMovingToTarget);
}

TEST(FScrapMovementDeathTest, BeginPlayOutsideThePaperGameModeIsFatal)
{
	// The statement runs in a child process, so the whole level is built inside it and the abort
	// leaves the other tests running.
	EXPECT_DEATH(
		{
			FTestWorld Level{ false };
			Level->GameModeClass = AGameModeBase::StaticClass();
			Level.BeginPlay();
			Level.Spawn<ATestScrapMover>();
		},
		"PaperGameMode");
}

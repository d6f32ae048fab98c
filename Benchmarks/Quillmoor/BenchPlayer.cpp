/*
 * Times two kinds of player frame: aiming a teleport arc, and ticking a pawn whose hands hold
 * glued sheets. Both benchmarks reset the simulated headset they share, build a world of their own
 * and set its game mode class before BeginPlay. The scene is set up outside the timed loop, which
 * repeats only the frame's calls. The counters written after the loop tell how large the measured
 * scene was.
 */
#include "Actors/Paper/StaticPaperActor.h"
#include "Actors/Player/PaperPawn.h"
#include "Actors/Tools/GlueBlop.h"
#include "Components/StaticMeshComponent.h"
#include "ContentKit/NavigationFloor.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "MotionControllerComponent.h"
#include "PaperGamemode.h"
#include "PaperTestMeshes.h"
#include "SimulatedHMD.h"
#include "TestPlayerHand.h"
#include "UObject/ScriptClassBuilder.h"

#include <benchmark/benchmark.h>

namespace
{
	/** Path points (predicted points and the hit) of the hand's arc at a pitch. */
	int32 CountPathPoints(ANativeMotionController* Hand, float Pitch)
	{
		// The rotation stays after the call, so the last pitch tried is the one the hand goes on
		// aiming with.
		Hand->Motion->SetWorldRotation(FRotator(Pitch, 0.f, 0.f));
		TArray<FVector> Points;
		FVector Target;
		FVector End;
		Hand->TraceTeleportTarget(Points, Target, End);
		return Points.Num();
	}

	/**
	 * One frame of aiming: the arc's prediction and trace, the navigation projection, the target placement and the
	 * segment pool's update, for an arc of 20 path points onto a 20 m navigable floor.
	 */
	void AimingFrame(benchmark::State& State)
	{
		FSimulatedHMD::Get().Reset();
		FTestWorld Level(false);
		Level->GameModeClass = APaperGamemode::StaticClass();
		Level.BeginPlay();
		NavigationFloor::SpawnNavigableFloor(Level, FVector2D(-1000.f, -1000.f), FVector2D(1000.f, 1000.f));
		Level.Tick();
		ATestPlayerHand* Hand = Level.Spawn<ATestPlayerHand>(FVector(0.f, 0.f, 100.f));
		float Pitch = -60.f;
		// Raises the hand by half a degree at a time from -60 until the path has at least 20
		// points. Pitch 80 ends the search after at most 280 steps even if no arc was long enough;
		// PathPoints then shows the smaller count.
		while (Pitch < 80.f && CountPathPoints(Hand, Pitch) < 20)
		{
			Pitch += 0.5f;
		}
		const int32 NumPoints = CountPathPoints(Hand, Pitch);
		Hand->ActivateTeleportation();
		// One untimed update at the chosen pitch comes before the flag is read; without a valid
		// destination the benchmark reports an error instead of a time.
		Hand->UpdateTeleportation();
		if (!Hand->bIsValidTeleportDestination)
		{
			State.SkipWithError("the arc found no place");
			return;
		}
		for (auto _ : State)
		{
			Hand->UpdateTeleportation();
		}
		State.counters["PathPoints"] = static_cast<double>(NumPoints);
		State.counters["Segments"] = static_cast<double>(Hand->CountVisibleSegments());
	}
	BENCHMARK(AimingFrame)->Unit(benchmark::kMicrosecond);

	UClass* PawnClass()
	{
		// The benchmark library may call a benchmark function several times to settle its
		// iteration count, so the class is built once and kept.
		static UClass* Class = nullptr;
		if (Class == nullptr)
		{
			FScriptClassBuilder Builder(TEXT("BP_BenchPaperPawn"), APaperPawn::StaticClass());
			Builder.SetDefault(TEXT("MotionControllerClass"), TSubclassOf<ANativeMotionController>(ATestPlayerHand::StaticClass()));
			Class = Builder.Build();
		}
		return Class;
	}

	/** Ten sheets glued in a chain near Location, the first held by Hand. */
	void HoldCluster(FTestWorld& Level, ANativeMotionController* Hand, const FVector& Location)
	{
		APaperActor* Previous = nullptr;
		APaperActor* First = nullptr;
		for (int32 Index = 0; Index < 10; ++Index)
		{
			AStaticPaperActor* Sheet = Level.Spawn<AStaticPaperActor>(FTransform(Location + FVector(0.f, 0.f, 3.f * Index)));
			Sheet->GetStaticMesh()->SetStaticMesh(PaperTestMeshes::MakeBox(Sheet, FVector(10.f, 10.f, 1.f)));
			// Sheet 0 has no predecessor, so ten sheets get nine blobs. Each blob names both
			// neighbours and both neighbours list the blob, so the link is known from either side.
			if (Previous != nullptr)
			{
				AGlueBlop* Blob = Level.Spawn<AGlueBlop>();
				Blob->ActorOne = Previous;
				Blob->ActorTwo = Sheet;
				Blob->GluedComponents.Add(Previous, Previous->GetMesh());
				Blob->GluedComponents.Add(Sheet, Sheet->GetMesh());
				Previous->AddGlueConnection(Blob);
				Sheet->AddGlueConnection(Blob);
			}
			First = First != nullptr ? First : Sheet;
			Previous = Sheet;
		}
		Hand->GrabActor(First, false);
	}

	/** One frame of the VR pawn and its two hands, each hand holding a glued cluster of 10 sheets. */
	void PawnFrameTwoClusters(benchmark::State& State)
	{
		FSimulatedHMD::Get().Reset();
		FTestWorld Level(false);
		Level->GameModeClass = APaperGamemode::StaticClass();
		Level.BeginPlay();
		APaperPawn* Pawn = Level.Spawn<APaperPawn>(PawnClass());
		Pawn->LeftController->Motion->SetRelativeLocation(FVector(30.f, -30.f, 120.f));
		Pawn->RightController->Motion->SetRelativeLocation(FVector(30.f, 30.f, 120.f));
		HoldCluster(Level, Pawn->LeftController, FVector(30.f, -30.f, 120.f));
		HoldCluster(Level, Pawn->RightController, FVector(30.f, 30.f, 120.f));
		int32 StaticCount = 0;
		const int32 Held = Pawn->LeftController->GetAllHeldActors(false, StaticCount).Num()
			+ Pawn->RightController->GetAllHeldActors(false, StaticCount).Num();
		const float DeltaSeconds = FTestWorld::DefaultDeltaSeconds;
		for (auto _ : State)
		{
			// The pawn and its hands are ticked directly, not through the level, which keeps the
			// rest of the world out of the time.
			Pawn->Tick(DeltaSeconds);
			Pawn->LeftController->Tick(DeltaSeconds);
			Pawn->RightController->Tick(DeltaSeconds);
		}
		State.counters["HeldObjects"] = static_cast<double>(Held);
	}
	BENCHMARK(PawnFrameTwoClusters)->Unit(benchmark::kMicrosecond);
}

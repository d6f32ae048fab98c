/*
 * Times one frame of three systems: scraps that follow the player, an eraser pressed on a sheet,
 * and a walker that rides a stroke. Each benchmark builds its own world on still boxes and
 * prepares the scene before the timed loop. Strokes are drawn by BeginStroke, then UpdateStroke
 * for each further point, then EndStroke. The loops put nothing back between iterations, so each
 * frame starts from the state the last one left.
 */
#include "Actors/Paper/PaperProceduralMeshComponent.h"
#include "Actors/Paper/StaticPaperActor.h"
#include "Actors/Player/PaperPawn.h"
#include "Actors/Scraps/Scrap.h"
#include "Actors/Strokes/Stroke.h"
#include "Actors/Tools/Eraser.h"
#include "Components/BoxComponent.h"
#include "Components/SceneComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Components/StrokeFollowMovementComponent.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "GameFramework/GameModeBase.h"
#include "Interfaces/Carryable.h"
#include "PaperGameState.h"
#include "PaperGamemode.h"
#include "StaticMeshBuilder.h"
#include "UObject/ScriptClassBuilder.h"
#include "UObject/UObjectGlobals.h"

#include <benchmark/benchmark.h>

namespace
{
	const FVector Up(0.f, 0.f, 1.f);

	/** A still box of paper: the floor, a table or a sheet. */
	AStaticPaperActor* PlaceBox(FTestWorld& Level, const FVector& Center, const FVector& HalfExtent)
	{
		AStaticPaperActor* Box = Level.Spawn<AStaticPaperActor>(Center);
		Box->SetIsDynamic(false);
		// Faces and convex collision are added separately and must keep the same extent. Both are
		// centred on the actor, so a half height of 1 at the origin puts the top at z = 1, where
		// the strokes are drawn.
		FStaticMeshBuilder Builder;
		Builder.AddBox(FVector::ZeroVector, HalfExtent);
		Builder.AddBoxConvexElement(FVector::ZeroVector, HalfExtent);
		Box->GetStaticMesh()->SetStaticMesh(Builder.Build(Box));
		return Box;
	}

	UClass* GameModeClass()
	{
		static UClass* const Class = []
		{
			FScriptClassBuilder Builder(TEXT("BP_BenchScrapGameMode"), APaperGamemode::StaticClass());
			Builder.SetDefault(TEXT("DefaultPawnClass"), APaperPawn::StaticClass());
			Builder.SetDefault(TEXT("GameStateClass"), APaperGameState::StaticClass());
			return Builder.Build();
		}();
		return Class;
	}

	/** One frame of N active scraps around the player in a room with a floor and four tables. */
	void ScrapsFollowingFrame(benchmark::State& State)
	{
		const int32 Count = static_cast<int32>(State.range(0));
		FTestWorld Level(false);
		Level->GameModeClass = GameModeClass();
		// The floor's top lies at z = 0 (-5 + 5), so the tables, centred at 40 with half height
		// 40, stand on it and end at 80.
		PlaceBox(Level, FVector(0.f, 0.f, -5.f), FVector(1000.f, 1000.f, 5.f));
		for (const FVector& Table : { FVector(300.f, 0.f, 40.f), FVector(-300.f, 0.f, 40.f), FVector(0.f, 300.f, 40.f), FVector(0.f, -300.f, 40.f) })
		{
			PlaceBox(Level, Table, FVector(60.f, 40.f, 40.f));
		}
		Level.BeginPlay();
		// A fixed seed gives the scraps the same distances in repeated runs.
		FMath::RandInit(7);
		for (int32 Index = 0; Index < Count; ++Index)
		{
			// Rings inside the braking band and, for every fifth, too close to the player.
			const float Angle = 2.f * PI * Index / Count;
			// Of 50 scraps, 10 start at 20 cm and 40 between 130 and 190 cm, short of the nearest
			// table edge at 240 cm.
			const float Distance = Index % 5 == 0 ? 20.f : 130.f + 60.f * FMath::FRand();
			AScrap* Scrap = Level.Spawn<AScrap>(FVector(Distance * FMath::Cos(Angle), Distance * FMath::Sin(Angle), 80.f));
			Scrap->SetScrapActive(true);
		}
		for (auto _ : State)
		{
			Level.Tick(1.f / 90.f);
		}
		State.counters["scraps"] = Count;
	}
	BENCHMARK(ScrapsFollowingFrame)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

	/** One pressed frame of an eraser sweeping a sheet on which 50 strokes lie around it. */
	void ErasingFrame(benchmark::State& State)
	{
		FTestWorld Level;
		AStaticPaperActor* Sheet = PlaceBox(Level, FVector::ZeroVector, FVector(100.f, 100.f, 1.f));
		for (int32 Index = 0; Index < 50; ++Index)
		{
			const float Y = -98.f + 4.f * Index;
			// Leaves out indices 22 to 27 (Y from -10 to 10), so 44 strokes are drawn. The
			// nearest, at Y = -14 and 14, run 4 cm outside the sweep box, which reaches 10 cm to
			// each side; a stroke beneath it could be erased and change the work of later frames.
			if (FMath::Abs(Y) < 12.f)
			{
				continue;
			}
			AStroke* Stroke = Level.Spawn<AStroke>();
			Stroke->BeginStroke(Sheet, FVector(-90.f, Y, 1.f), Up);
			for (float X = -84.f; X <= 90.f; X += 6.f)
			{
				Stroke->UpdateStroke(FVector(X, Y, 1.f), Up);
			}
			Stroke->EndStroke();
		}
		AEraser* Eraser = Level.Spawn<AEraser>(FVector(0.f, 0.f, 100.f));
		Eraser->SetIsDynamic(false);
		Eraser->SweepBox->SetBoxExtent(FVector(10.f, 10.f, 4.f));
		Eraser->SweepBox->SetWorldLocation(FVector(0.f, 0.f, 1.f));
		ICarryable::Execute_Press(Eraser, nullptr);
		for (auto _ : State)
		{
			ICarryable::Execute_PressedTick(Eraser, 1.f / 90.f);
		}
	}
	BENCHMARK(ErasingFrame)->Unit(benchmark::kMicrosecond);

	/** One frame of a walker riding a stroke of 1,000 points across a large sheet. */
	void StrokeWalkerFrame(benchmark::State& State)
	{
		FTestWorld Level;
		AStaticPaperActor* Sheet = PlaceBox(Level, FVector::ZeroVector, FVector(1000.f, 1000.f, 1.f));
		AStroke* Stroke = Level.Spawn<AStroke>();
		Stroke->ProceduralMesh->SetCollisionResponseToChannel(ECC_WorldStatic, ECR_Overlap);
		Stroke->BeginStroke(Sheet, FVector(-900.f, -900.f, 1.f), Up);
		for (int32 Index = 1; Index < 1000; ++Index)
		{
			// Rows of 300 points, 10 cm apart: index 299 lies at (894, -900), index 300 back at
			// (-900, -890), and the last, 999, at (-306, -870). Index 0 was given to BeginStroke.
			Stroke->UpdateStroke(FVector(-900.f + 6.f * (Index % 300), -900.f + 10.f * (Index / 300), 1.f), Up);
		}
		Stroke->EndStroke();
		AActor* Walker = Level.Spawn<AActor>();
		// A plain actor has no root component, and without one SetActorLocation could not place
		// it.
		USceneComponent* Root = NewObject<USceneComponent>(Walker, USceneComponent::StaticClass(), TEXT("Root"));
		Walker->SetRootComponent(Root);
		Root->RegisterComponent();
		Walker->SetActorLocation(FVector(-897.f, -900.f, 1.f));
		UStrokeFollowMovementComponent* Follow = NewObject<UStrokeFollowMovementComponent>(Walker, UStrokeFollowMovementComponent::StaticClass(), TEXT("Follow"));
		Follow->RegisterComponent();
		Follow->WalkSpeed = 1.f;
		// These untimed ticks give the walker time to attach to the sheet; the check below keeps a
		// walker that found no stroke from being timed.
		for (int32 Frame = 0; Frame < 3; ++Frame)
		{
			Follow->TickComponent(1.f / 90.f, LEVELTICK_All, nullptr);
		}
		if (Walker->GetAttachParentActor() != Sheet)
		{
			State.SkipWithError("the walker does not ride the sheet");
			return;
		}
		for (auto _ : State)
		{
			Follow->TickComponent(1.f / 90.f, LEVELTICK_All, nullptr);
		}
	}
	BENCHMARK(StrokeWalkerFrame)->Unit(benchmark::kMicrosecond);
}

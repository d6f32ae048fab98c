#include "Actors/Paper/VegetationActor.h"
#include "Actors/Player/HMDLocomotionPawn.h"
#include "Camera/CameraComponent.h"
#include "ContentKit/LevelBlocks.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "Engine/StaticMesh.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "Materials/Material.h"
#include "PaperTestMeshes.h"
#include "SimulatedHMD.h"
#include "StaticMeshBuilder.h"
#include "UObject/Package.h"
#include "UObject/ScriptClassBuilder.h"
#include "UObject/ScriptContext.h"
#include "UObject/UObjectGlobals.h"

#include <benchmark/benchmark.h>

namespace
{
	constexpr int32 NumPlants = 1000;
	constexpr float RoomHalfSize = 1000.f;

	UClass* MakeClass(const TCHAR* Base, UClass* Parent, TFunctionRef<void(FScriptClassBuilder&)> Configure)
	{
		static int32 Made = 0;
		FScriptClassBuilder Builder(*FString::Printf(TEXT("%s_%d"), Base, Made++), Parent);
		Configure(Builder);
		return Builder.Build();
	}

	/** A 20 m by 20 m walled room with a floor at height 0, four tables, two shelves and a few crates. */
	void FurnishRoom(FTestWorld& Level)
	{
		LevelBlocks::SpawnFloor(Level, 0.f, RoomHalfSize);
		for (const FVector& Side : { FVector(1.f, 0.f, 0.f), FVector(-1.f, 0.f, 0.f), FVector(0.f, 1.f, 0.f), FVector(0.f, -1.f, 0.f) })
		{
			const FVector HalfExtent = Side.X != 0.f ? FVector(10.f, RoomHalfSize, 150.f) : FVector(RoomHalfSize, 10.f, 150.f);
			LevelBlocks::SpawnBlock(Level, Side * (RoomHalfSize - 10.f) + FVector(0.f, 0.f, 150.f), HalfExtent);
		}
		for (const FVector& Table : { FVector(-500.f, -500.f, 0.f), FVector(500.f, -500.f, 0.f), FVector(-500.f, 500.f, 0.f), FVector(500.f, 500.f, 0.f) })
		{
			LevelBlocks::SpawnBlock(Level, Table + FVector(0.f, 0.f, 72.f), FVector(120.f, 60.f, 3.f));
		}
		LevelBlocks::SpawnBlock(Level, FVector(0.f, -900.f, 100.f), FVector(300.f, 30.f, 2.f));
		LevelBlocks::SpawnBlock(Level, FVector(0.f, 900.f, 140.f), FVector(300.f, 30.f, 2.f));
		for (int32 Crate = 0; Crate < 8; ++Crate)
		{
			LevelBlocks::SpawnBlock(Level, FVector(-700.f + 200.f * Crate, 0.f, 25.f), FVector(25.f), FRotator(0.f, 15.f * Crate, 0.f));
		}
	}

	/** A plant class that turns, scales and settles at construction, with a 10 cm box for a mesh. */
	UClass* PlantClass()
	{
		static UClass* Class = []()
		{
			UStaticMesh* Mesh = PaperTestMeshes::MakeBox(GetTransientPackage(), FVector(5.f));
			Mesh->AddToRoot();
			return MakeClass(TEXT("BP_BenchPlant"), AVegetationActor::StaticClass(), [Mesh](FScriptClassBuilder& Builder)
			{
				Builder.SetSubobjectDefault(TEXT("STATIC_MESH"), TEXT("StaticMesh"), Mesh);
				Builder.SetDefault(TEXT("bRandomTransformation"), true);
				Builder.SetDefault(TEXT("MinimumScale"), FVector(0.8f));
				Builder.SetDefault(TEXT("MaximumScale"), FVector(1.2f));
			});
		}();
		return Class;
	}

	/** Where plant Index stands: a 32 by 32 grid over the room, sunk up to 30 cm into floor, tables or crates. */
	FVector PlantLocation(int32 Index)
	{
		const float X = -900.f + 1800.f * static_cast<float>(Index % 32) / 31.f;
		const float Y = -900.f + 1800.f * static_cast<float>(Index / 32) / 31.f;
		return FVector(X, Y, -10.f * static_cast<float>(Index % 4));
	}

	/** Spawning 1,000 plants into a furnished room: construction with its draws and settling trace, registration, play. */
	void SpawnVegetationInFurnishedRoom(benchmark::State& State)
	{
		UClass* Class = PlantClass();
		for (auto _ : State)
		{
			State.PauseTiming();
			{
				FTestWorld Level;
				FurnishRoom(Level);
				FMath::RandInit(11);
				State.ResumeTiming();
				for (int32 Index = 0; Index < NumPlants; ++Index)
				{
					benchmark::DoNotOptimize(Level.Spawn<AVegetationActor>(Class, FTransform(PlantLocation(Index))));
				}
				State.PauseTiming();
			}
			State.ResumeTiming();
		}
		State.SetItemsProcessed(State.iterations() * NumPlants);
	}
	BENCHMARK(SpawnVegetationInFurnishedRoom)->Unit(benchmark::kMillisecond);

	/** The construction step alone of 1,000 placed plants, as a level runs it again: draws, turn, scale, settling trace. */
	void ConstructVegetationInFurnishedRoom(benchmark::State& State)
	{
		FTestWorld Level;
		FurnishRoom(Level);
		TArray<AVegetationActor*> Plants;
		for (int32 Index = 0; Index < NumPlants; ++Index)
		{
			Plants.Add(Level.Spawn<AVegetationActor>(PlantClass(), FTransform(PlantLocation(Index))));
		}
		for (auto _ : State)
		{
			State.PauseTiming();
			for (int32 Index = 0; Index < NumPlants; ++Index)
			{
				Plants[Index]->SetActorLocation(PlantLocation(Index));
			}
			State.ResumeTiming();
			for (AVegetationActor* Plant : Plants)
			{
				Plant->OnConstruction(Plant->GetActorTransform());
			}
		}
		State.SetItemsProcessed(State.iterations() * NumPlants);
	}
	BENCHMARK(ConstructVegetationInFurnishedRoom)->Unit(benchmark::kMillisecond);

	/** A furnished room played with a gaze-teleport pawn whose pin glows, the player looking at the floor ahead. */
	class FGazeRoom
	{
	public:
		explicit FGazeRoom(bool bGamepad)
		{
			FSimulatedHMD::Get().Reset();
			FSimulatedHMD::Get().SetHeadPose(FRotator(-45.f, 0.f, 0.f), FVector(0.f, 0.f, 170.f));
			FurnishRoom(Level);
			UMaterial* Glow = NewObject<UMaterial>(GetTransientPackage());
			FStaticMeshBuilder Builder;
			Builder.AddMaterialSlot(Glow, TEXT("Glow"));
			Builder.AddBox(FVector::ZeroVector, FVector(5.f, 5.f, 1.f));
			UStaticMesh* PinMesh = Builder.Build(GetTransientPackage());
			UClass* PawnClass = MakeClass(TEXT("BP_BenchGazePawn"), AHMDLocomotionPawn::StaticClass(), [&](FScriptClassBuilder& Pawn)
			{
				Pawn.SetSubobjectDefault(TEXT("TELEPORT_PIN"), TEXT("StaticMesh"), PinMesh);
				Pawn.SetDefault(TEXT("bUseGamepad"), bGamepad);
			});
			Level->GameModeClass = MakeClass(TEXT("BP_BenchGazeMode"), AGameModeBase::StaticClass(),
				[PawnClass](FScriptClassBuilder& Mode) { Mode.SetDefault(TEXT("DefaultPawnClass"), PawnClass); });
			Level.BeginPlay();
			Controller = Level->GetFirstPlayerController();
			Pawn = Cast<AHMDLocomotionPawn>(Controller->GetPawn());
			check(Pawn != nullptr);
			Camera = Cast<UCameraComponent>(FScriptContext(TEXT("Bench")).GetProperty<UObject*>(Pawn, TEXT("Camera")).Get(nullptr));
			check(Camera != nullptr);
			Level.Tick();
		}

		~FGazeRoom()
		{
			FSimulatedHMD::Get().Reset();
		}

		FTestWorld Level{ false };
		APlayerController* Controller = nullptr;
		AHMDLocomotionPawn* Pawn = nullptr;
		UCameraComponent* Camera = nullptr;
	};

	/**
	 * One frame of the pawn: the gaze sweep, the pin (following the gaze, or the facing while pinned), the arrow and
	 * the glow. The head turns by a few degrees each frame so that the gaze lands somewhere new.
	 */
	void GazePawnFrame(benchmark::State& State)
	{
		const bool bPinned = State.range(0) != 0;
		const bool bGamepad = State.range(1) != 0;
		FGazeRoom Room(bGamepad);
		if (bPinned)
		{
			Room.Controller->InputAction(TEXT("HMDTeleport"), IE_Pressed);
			Room.Level.Tick();
		}
		const float DeltaSeconds = FTestWorld::DefaultDeltaSeconds;
		int32 Frame = 0;
		for (auto _ : State)
		{
			Room.Camera->SetRelativeRotation(FRotator(-45.f, (Frame++ & 7) * 15.f, 0.f));
			Room.Pawn->Tick(DeltaSeconds);
		}
		State.SetItemsProcessed(State.iterations());
		State.SetLabel(bPinned ? (bGamepad ? "pinned, gamepad" : "pinned, gaze") : (bGamepad ? "following, gamepad" : "following, gaze"));
	}
	BENCHMARK(GazePawnFrame)->Args({ 0, 0 })->Args({ 1, 0 })->Args({ 1, 1 })->Unit(benchmark::kMicrosecond);
}

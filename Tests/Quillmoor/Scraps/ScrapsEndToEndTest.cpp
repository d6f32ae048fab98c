#include "Actors/Paper/PaperProceduralMeshComponent.h"
#include "Actors/Paper/StaticPaperActor.h"
#include "Actors/Player/NativeMotionController.h"
#include "Actors/Player/PaperPawn.h"
#include "Actors/Scraps/ToolScrap.h"
#include "Actors/Strokes/Stroke.h"
#include "Actors/Tools/Pencil.h"
#include "Camera/CameraComponent.h"
#include "Components/ArrowComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Components/StrokeFollowMovementComponent.h"
#include "ContentKit/NavigationFloor.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "DrawingLevel.h"
#include "Engine/StaticMesh.h"
#include "GameFramework/PlayerController.h"
#include "Interfaces/Grabable.h"
#include "PaperGameState.h"
#include "PaperGamemode.h"
#include "PaperTestMeshes.h"
#include "SimulatedHMD.h"
#include "TestColorStroke.h"
#include "TestPlayerHand.h"
#include "TestStrokeWalker.h"
#include "UObject/Package.h"
#include "UObject/ScriptClassBuilder.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	/** The level's game mode: the VR pawn with test hands, and the paper game state. */
	UClass* RoomGameModeClass()
	{
		static UClass* const Class = []
		{
			FScriptClassBuilder PawnBuilder(TEXT("BP_ScrapRoomPawn"), APaperPawn::StaticClass());
			PawnBuilder.SetDefault(TEXT("MotionControllerClass"), TSubclassOf<ANativeMotionController>(ATestPlayerHand::StaticClass()));
			UClass* PawnClass = PawnBuilder.Build();
			FScriptClassBuilder Builder(TEXT("BP_ScrapRoomGameMode"), APaperGamemode::StaticClass());
			Builder.SetDefault(TEXT("DefaultPawnClass"), PawnClass);
			Builder.SetDefault(TEXT("GameStateClass"), APaperGameState::StaticClass());
			return Builder.Build();
		}();
		return Class;
	}

	/** A pencil asset: a 12 cm stick whose tip points down from its lower end, drawing plain coloured strokes. */
	UClass* PencilClass()
	{
		static UClass* const Class = []
		{
			FScriptClassBuilder Builder(TEXT("BP_RoomPencil"), APencil::StaticClass());
			Builder.SetDefault(TEXT("StrokeClass"), ATestColorStroke::StaticClass());
			Builder.SetSubobjectDefault(TEXT("STATIC_MESH"), TEXT("StaticMesh"),
				PaperTestMeshes::MakeBox(GetTransientPackage(), FVector(1.f, 1.f, 6.f)));
			Builder.SetSubobjectDefault(TEXT("TRACE_DIRECTION_ARROW"), TEXT("RelativeLocation"), FVector(0.f, 0.f, -6.f));
			Builder.SetSubobjectDefault(TEXT("TRACE_DIRECTION_ARROW"), TEXT("RelativeRotation"), FRotator(-90.f, 0.f, 0.f));
			return Builder.Build();
		}();
		return Class;
	}

	/** A tool scrap that carries the level's pencil and follows the player from the start. */
	UClass* PencilScrapClass()
	{
		static UClass* const Class = []
		{
			FScriptClassBuilder Builder(TEXT("BP_PencilScrap"), AToolScrap::StaticClass());
			Builder.SetDefault(TEXT("ToolClass"), TSubclassOf<ATool>(PencilClass()));
			Builder.SetDefault(TEXT("bActiveByDefault"), true);
			return Builder.Build();
		}();
		return Class;
	}
}

/*
 * A room with a navigable floor and a table with a sheet of paper on it. A line is drawn across the sheet and a
 * small walker stands on it; a tool scrap carries the pencil next to the player. The player takes the pencil from
 * the scrap, draws on the sheet, and drops the pencil far away; the scrap fetches it and brings it back.
 */
TEST(ScrapsInARoom, ThePlayerTakesThePencilDrawsAndTheScrapFetchesItBack)
{
	FSimulatedHMD::Get().Reset();
	FTestWorld Level(false);
	Level->GameModeClass = RoomGameModeClass();
	NavigationFloor::SpawnNavigableFloor(Level, FVector2D(-600.f, -600.f), FVector2D(600.f, 600.f));
	NavigationFloor::SpawnBlock(Level, FBox(FVector(60.f, -60.f, 0.f), FVector(180.f, 60.f, 74.f)));
	AStaticPaperActor* Sheet = DrawingLevel::PlaceSheet(Level.GetWorld(), FTransform(FVector(120.f, 0.f, 75.f)), FVector(50.f, 50.f, 1.f));
	AStroke* Line = Level.Spawn<AStroke>();
	Line->ProceduralMesh->SetCollisionResponseToChannel(ECC_WorldStatic, ECR_Overlap);
	ASSERT_TRUE(Line->BeginStroke(Sheet, FVector(90.f, 30.f, 76.f), FVector::UpVector));
	for (int32 Point = 1; Point <= 6; ++Point)
	{
		Line->UpdateStroke(FVector(90.f + 10.f * Point, 30.f, 76.f), FVector::UpVector);
	}
	Line->EndStroke();
	ATestStrokeWalker* Walker = Level.Spawn<ATestStrokeWalker>(FVector(101.f, 30.f, 76.f));
	FSimulatedHMD::Get().SetHeadPose(FRotator::ZeroRotator, FVector(0.f, 0.f, 170.f));
	Level.BeginPlay();

	APlayerController* Player = Level->GetFirstPlayerController();
	APaperPawn* Pawn = Cast<APaperPawn>(Player->GetPawn());
	ASSERT_NE(Pawn, nullptr);
	AToolScrap* Scrap = Level.Spawn<AToolScrap>(PencilScrapClass(), FTransform(FVector(-60.f, 130.f, 100.f)));
	ASSERT_NE(Scrap, nullptr);
	APencil* Pencil = Cast<APencil>(Scrap->GetAssociatedTool());
	ASSERT_NE(Pencil, nullptr);
	Level.RunFor(1.f);
	EXPECT_TRUE(Scrap->IsHoldingTool());
	EXPECT_EQ(Walker->Walker->GetCurrentTarget(), Line) << "the walker found the line it stands on";
	EXPECT_EQ(Walker->GetAttachParentActor(), Sheet);

	// The right hand reaches for the pencil and grabs it: the scrap lets go.
	auto PoseRightHand = [&](const FVector& World)
	{
		const FVector Local = Pawn->VROrigin->GetComponentTransform().InverseTransformPosition(World);
		FSimulatedHMD::Get().SetControllerPose(EControllerHand::Right, FRotator::ZeroRotator, Local);
	};
	PoseRightHand(Pencil->GetActorLocation());
	Level.Tick();
	Player->InputAction(TEXT("GrabRight"), IE_Pressed);
	Level.Tick();
	ASSERT_EQ(Pawn->RightController->GetHeldActor(), Pencil);
	EXPECT_FALSE(Scrap->IsHoldingTool());

	// Over the sheet, the trigger pressed, the hand draws a line towards the player and lets go of the trigger.
	const int32 StrokesBefore = Sheet->GetDrawStrokes().Num();
	const FVector DrawStart(150.f, -20.f, 86.f);
	for (int32 Step = 0; Step <= 60; ++Step)
	{
		PoseRightHand(FMath::Lerp(Pencil->GetActorLocation(), DrawStart, FMath::Min(1.f, Step / 30.f)));
		Level.Tick();
	}
	Player->InputAction(TEXT("ActivateRight"), IE_Pressed);
	for (int32 Step = 0; Step <= 60; ++Step)
	{
		PoseRightHand(DrawStart + FVector(-1.f * Step, 0.f, 0.f));
		Level.Tick();
	}
	Player->InputAction(TEXT("ActivateRight"), IE_Released);
	Level.Tick();
	EXPECT_GT(Sheet->GetDrawStrokes().Num(), StrokesBefore) << "the pencil drew on the sheet";

	// The pencil is dropped far from the player: the scrap fetches it and comes back with it.
	for (int32 Step = 0; Step <= 30; ++Step)
	{
		PoseRightHand(FMath::Lerp(DrawStart, FVector(-250.f, -250.f, 100.f), Step / 30.f));
		Level.Tick();
	}
	Player->InputAction(TEXT("GrabRight"), IE_Released);
	Level.Tick();
	ASSERT_EQ(IGrabable::Execute_GetHoldingActor(Pencil), nullptr);
	bool bFetched = false;
	for (int32 Frame = 0; Frame < 64 * 5 && !Scrap->IsHoldingTool(); ++Frame)
	{
		Level.Tick();
		bFetched |= Scrap->IsFetchingTool();
	}
	EXPECT_TRUE(bFetched);
	ASSERT_TRUE(Scrap->IsHoldingTool());
	Level.RunFor(3.f);
	const FVector Camera = Pawn->Camera->GetComponentLocation();
	EXPECT_LT(FVector::Dist2D(Scrap->GetActorLocation(), Camera), 200.f) << "the scrap is back with the player";
	EXPECT_LT(FVector::Dist(Pencil->GetActorLocation(), Scrap->GetActorLocation()), 30.f) << "and carries the pencil";
	FSimulatedHMD::Get().Reset();
}

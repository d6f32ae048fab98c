#include "Actors/Paper/PaperProceduralMeshComponent.h"
#include "Actors/Paper/StaticPaperActor.h"
#include "Actors/Puzzles/StrokeDetector.h"
#include "Actors/Strokes/Stroke.h"
#include "Actors/Tools/Drawer.h"
#include "Components/ArrowComponent.h"
#include "Components/StaticMeshComponent.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "DrawingLevel.h"
#include "GameFramework/GameModeBase.h"
#include "Interfaces/Carryable.h"
#include "PaperTestMeshes.h"
#include "PhysicsEngine/PhysicsHandleComponent.h"
#include "PuzzleLevel.h"
#include "TestMotionController.h"
#include "UObject/ScriptClassBuilder.h"
#include "UObject/ScriptContext.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	constexpr ECollisionChannel PuzzleChannel = ECC_GameTraceChannel1;

	/** What the door of the level heard from the puzzle, in order. */
	TArray<bool>& DoorLog()
	{
		static TArray<bool> Log;
		return Log;
	}

	/** A door asset that opens when the puzzle it is bound to says done. */
	UClass* DoorClass()
	{
		static UClass* Class = []
		{
			UFunction* Signature = FindObject<UFunction>(nullptr, TEXT("/Script/Quillmoor.OnDetectionStateChangedSignature__DelegateSignature"));
			check(Signature != nullptr);
			FScriptClassBuilder Builder(TEXT("BP_PuzzleDoor"), AActor::StaticClass());
			Builder.AddCustomEvent(TEXT("OnPuzzleStateChanged"), Signature, [](FScriptFrame& Frame)
			{
				DoorLog().Add(Frame.GetParam<bool>(TEXT("bIsDone")));
			});
			return static_cast<UClass*>(Builder.Build());
		}();
		return Class;
	}

	/** The line asset: a plain stroke that the puzzle's channel finds and the marker's own tip trace passes through. */
	UClass* LineClass()
	{
		static UClass* Class = []
		{
			FScriptClassBuilder Builder(TEXT("BP_PuzzleLine"), AStroke::StaticClass());
			Builder.Implement(TEXT("ReceiveBeginPlay"), [](FScriptFrame& Frame)
			{
				UPrimitiveComponent* Ribbon = Frame.GetSelf<AStroke>()->ProceduralMesh;
				Ribbon->SetCollisionResponseToAllChannels(ECR_Ignore);
				Ribbon->SetCollisionResponseToChannel(PuzzleChannel, ECR_Block);
			});
			return static_cast<UClass*>(Builder.Build());
		}();
		return Class;
	}

	/** A marker asset: a drawer drawing puzzle lines. */
	UClass* MarkerClass()
	{
		static UClass* Class = []
		{
			FScriptClassBuilder Builder(TEXT("BP_Marker"), ADrawer::StaticClass());
			Builder.SetDefault(TEXT("StrokeClass"), LineClass());
			return static_cast<UClass*>(Builder.Build());
		}();
		return Class;
	}
}

/*
 * The drawing puzzle, start to finish. A sheet of paper lies on the table; a detector watches it with three
 * samples in a row across the sheet and one anti-sample off to the side, and a door listens to the detector. The
 * player holds a marker in the right hand, presses the trigger over the left end of the row, draws across the
 * samples frame by frame and lets go. The door opens once, the debug panel says "GESCHAFFT!"; when the line is
 * erased the panel says "VERKACKT!" on the next timer tick.
 */
TEST(DrawingPuzzle, ALineAcrossTheSamplesSolvesThePuzzleAndErasingItUndoesIt)
{
	FTestWorld Level(false);
	Level->GameModeClass = DrawingLevel::RecordingGameModeClass();
	DoorLog().Reset();

	AStaticPaperActor* Sheet = PuzzleLevel::PlaceSheet(Level.GetWorld(), FVector::ZeroVector, FVector(60.f, 60.f, 1.f), PuzzleChannel);
	AStrokeDetector* Detector = Level.Spawn<AStrokeDetector>(FVector(0.f, 0.f, 2.f));
	const FScriptContext LevelFile(TEXT("DrawingPuzzleLevel"));
	ASSERT_TRUE(LevelFile.EditInstanceProperty(Detector, TEXT("UpdateActors"), TArray<APaperActor*>({ Sheet })));
	ASSERT_TRUE(LevelFile.EditInstanceProperty(Detector, TEXT("SampleLocations"),
		TArray<FVector>({ FVector(-30.f, 0.f, 0.f), FVector(0.f, 0.f, 0.f), FVector(30.f, 0.f, 0.f) })));
	ASSERT_TRUE(LevelFile.EditInstanceProperty(Detector, TEXT("AntiSampleLocations"), TArray<FVector>({ FVector(0.f, 40.f, 0.f) })));
	ASSERT_TRUE(LevelFile.EditInstanceProperty(Detector, TEXT("RequiredSamples"), 3));
	ASSERT_TRUE(LevelFile.EditInstanceProperty(Detector, TEXT("SampleSize"), 1.5f));
	ASSERT_TRUE(LevelFile.EditInstanceProperty(Detector, TEXT("SampleChannel"), TEnumAsByte<ECollisionChannel>(PuzzleChannel)));
	AActor* Door = Level.Spawn<AActor>(DoorClass(), FTransform(FVector(200.f, 0.f, 0.f)));
	Level.BeginPlay();
	ASSERT_TRUE(FScriptContext(TEXT("BP_PuzzleDoor")).BindDelegate(Detector, TEXT("OnDetectionStateChanged"), Door, TEXT("OnPuzzleStateChanged")));

	// The marker: a 20 cm stick whose tip points down from its lower end.
	const FVector Start(-45.f, 0.f, 25.f);
	ADrawer* Marker = Level.Spawn<ADrawer>(MarkerClass(), FTransform(Start));
	Marker->GetStaticMesh()->SetStaticMesh(PaperTestMeshes::MakeBox(Marker, FVector(1.f, 1.f, 10.f)));
	Marker->GetTraceDirectionArrow()->SetRelativeLocationAndRotation(FVector(0.f, 0.f, -10.f), FRotator(-90.f, 0.f, 0.f));
	ATestMotionController* RightHand = Level.Spawn<ATestMotionController>(Start);
	ASSERT_TRUE(RightHand->Hold(Marker));

	// Each frame the hand moves and its handle pulls the marker along, as the controller's hold does.
	auto MoveHand = [&](const FVector& Location)
	{
		RightHand->SetActorLocation(Location);
		RightHand->GetPhysicsHandle()->SetTargetLocationAndRotation(RightHand->Hand->GetComponentLocation(),
			RightHand->Hand->GetComponentRotation());
		Level.Tick();
	};
	MoveHand(Start);

	ICarryable::Execute_Press(Marker, RightHand);
	ASSERT_TRUE(ICarryable::Execute_IsPressed(Marker));
	// Across the row at a steady 1 cm a frame, then a moment at the far end while the marker catches up.
	for (int32 Frame = 1; Frame <= 120; ++Frame)
	{
		MoveHand(Start + FVector(static_cast<float>(FMath::Min(Frame, 90)), 0.f, 0.f));
	}
	EXPECT_TRUE(DoorLog().IsEmpty());
	ICarryable::Execute_Release(Marker, RightHand);
	EXPECT_FALSE(ICarryable::Execute_IsPressed(Marker));

	EXPECT_EQ(DoorLog(), TArray<bool>({ true }));
	EXPECT_TRUE(Detector->IsDone());
	// The press left a one-point stroke: the first drawn frame met the sheet at a new normal and began the line.
	AStroke* Line = nullptr;
	int32 Dots = 0;
	for (AStroke* Stroke : Sheet->GetDrawStrokes())
	{
		if (Stroke->GetLocations().Num() >= 10)
		{
			EXPECT_EQ(Line, nullptr);
			Line = Stroke;
		}
		Dots += Stroke->GetLocations().Num() == 1 ? 1 : 0;
	}
	ASSERT_NE(Line, nullptr);
	EXPECT_EQ(Dots, 1);
	EXPECT_EQ(Sheet->GetDrawStrokes().Num(), 2);
	Level.Tick();
	EXPECT_EQ(DrawingLevel::ShownLines(), TArray<FString>({ TEXT("GESCHAFFT!") }));

	// The eraser wipes the line away.
	Line->Destroy();
	EXPECT_TRUE(Detector->IsDone());
	Level.Tick();
	EXPECT_FALSE(Detector->IsDone());
	EXPECT_EQ(DoorLog(), TArray<bool>({ true, false }));
	EXPECT_EQ(DrawingLevel::ShownLines(), TArray<FString>({ TEXT("VERKACKT!"), TEXT("GESCHAFFT!") }));
}

#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"

class AActor;
class AEraser;
class AGenericScrap;
class AGlue;
class APaperPawn;
class APlayerController;
class ARoomActor;
class AScissors;
class AStaticPaperActor;
class AStrokeDetector;
class AToolScrap;
class AVegetationActor;
class FTestWorld;

/**
 * The demo room: a 10 by 6 m floor under navigation bounds, a room volume, the start where the player stands and
 * the puzzle table 4 m ahead. On the table lie the drawing puzzle's sheet (its detector wants a line across it),
 * two sheets that overlap for gluing, the glue tube, the eraser and the scissors; a tool scrap carries the pencil
 * beside the table, a generic scrap and a stroke walker roam, a plant grows by the wall.
 */
struct FDemoRoom
{
	/** The channel the puzzle samples on: lines block it, paper ignores it, the eraser sweeps it. */
	static constexpr ECollisionChannel PuzzleChannel = ECC_GameTraceChannel1;
	static constexpr float TableHeight = 75.f;

	/** The floor's corners (cm) and the table's box. */
	FVector2D FloorMin = FVector2D(-300.f, -300.f);
	FVector2D FloorMax = FVector2D(700.f, 300.f);
	FBox Table = FBox(FVector(380.f, -130.f, 0.f), FVector(580.f, 130.f, TableHeight));

	/** Where the player starts, and the spot before the table it teleports to. */
	FVector Start = FVector::ZeroVector;
	FVector TableStand = FVector(310.f, 0.f, 0.f);

	APlayerController* Player = nullptr;
	APaperPawn* Pawn = nullptr;
	ARoomActor* Room = nullptr;
	AStaticPaperActor* PuzzleSheet = nullptr;
	AStrokeDetector* Detector = nullptr;
	/** The sample row of the detector, in world space, from its first to its last sample. */
	FVector SampleRowStart = FVector::ZeroVector;
	FVector SampleRowEnd = FVector::ZeroVector;
	AStaticPaperActor* LowerSheet = nullptr;
	AStaticPaperActor* UpperSheet = nullptr;
	AToolScrap* PencilScrap = nullptr;
	AGlue* GlueTube = nullptr;
	AEraser* Eraser = nullptr;
	AScissors* Scissors = nullptr;
	AGenericScrap* Wanderer = nullptr;
	AActor* StrokeWalker = nullptr;
	AVegetationActor* Plant = nullptr;

	/** Lays the room out in Level, which has not begun play, and begins play. */
	void Build(FTestWorld& Level);
};

#pragma once

#include "CoreMinimal.h"

class ADrawer;
class AStaticPaperActor;
class UWorld;
class UClass;

/** Pieces of levels in which a drawer draws on paper. */
namespace DrawingLevel
{
	/** A sheet of paper lying still: a static paper object with a box mesh of HalfExtent (cm), not dynamic. */
	QUILLMOORCONTENT_API AStaticPaperActor* PlaceSheet(UWorld* World, const FTransform& Transform,
		const FVector& HalfExtent = FVector(50.f, 50.f, 1.f));

	/**
	 * A script class of Parent (a drawer class) as content makes it: it draws strokes of StrokeClass. Made once per
	 * name.
	 */
	QUILLMOORCONTENT_API UClass* DrawerClass(const TCHAR* Name, UClass* Parent, UClass* StrokeClass);

	/** A drawer of Class, held still in the air with its tip at Tip and the tip pointing straight down. */
	QUILLMOORCONTENT_API ADrawer* PlaceDrawer(UWorld* World, UClass* Class, const FVector& Tip);

	/** Moves the drawer so that its tip is at Tip. */
	QUILLMOORCONTENT_API void MoveTip(ADrawer* Drawer, const FVector& Tip);

	/** A paper game mode with the debug switch on and a panel that records what it shows. Made once. */
	QUILLMOORCONTENT_API UClass* RecordingGameModeClass();

	/** The lines the recording panel showed at its last tick, top first. */
	QUILLMOORCONTENT_API const TArray<FString>& ShownLines();
}

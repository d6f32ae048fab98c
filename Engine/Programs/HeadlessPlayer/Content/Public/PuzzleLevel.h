#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"

class AStaticPaperActor;
class AStroke;
class UWorld;

/** Helpers for drawing-puzzle levels, made in code. */
namespace PuzzleLevel
{
	/**
	 * A static sheet of paper of HalfExtent centred at Location, lying flat (top at Location.Z + HalfExtent.Z);
	 * it ignores IgnoredChannel, so that queries on it find only strokes.
	 */
	QUILLMOORCONTENT_API AStaticPaperActor* PlaceSheet(UWorld* World, const FVector& Location, const FVector& HalfExtent,
		ECollisionChannel IgnoredChannel);

	/**
	 * Draws a straight stroke on the top of Sheet from From to To (world points on the surface), one point every
	 * Step cm, and ends it: a coloured stroke when Color is given, a plain one otherwise.
	 */
	QUILLMOORCONTENT_API AStroke* DrawLine(AStaticPaperActor* Sheet, const FVector& From, const FVector& To,
		const FLinearColor* Color = nullptr, float Step = 6.f);
}

/*
 * Decides on which side of a cut a point lies.
 */
#include "QuillmoorTypes.h"

bool FCutEvent::IsOnFrontSide(const FVector& WorldPoint) const
{
	// Normal (0,0,1) through Z 10 puts Z 12 at +2, in front.
	return FVector::DotProduct(PlaneNormal, WorldPoint) - FVector::DotProduct(PlaneNormal, PlanePosition) >= 0.f;
}

AProceduralPaperActor* FCutEvent::GetPieceOnSide(const FVector& WorldPoint) const
{
	return IsOnFrontSide(WorldPoint) ? FrontHalf : BackHalf;
}

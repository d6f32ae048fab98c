/*
 * Takes a box's volume as eight times its scaled half extents' product.
 */
#include "PhysicsEngine/BoxElem.h"

float FKBoxElem::GetScaledVolume(const FVector& Scale3D) const
{
	const FVector HalfExtent = GetScaledHalfExtent(Scale3D);
	return 8.f * HalfExtent.X * HalfExtent.Y * HalfExtent.Z;
}

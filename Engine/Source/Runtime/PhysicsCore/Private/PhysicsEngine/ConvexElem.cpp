#include "PhysicsEngine/ConvexElem.h"

FKConvexElem FKConvexElem::MakeBox(const FVector& HalfExtent, const FVector& Center)
{
	FKConvexElem Elem;
	for (int32 Corner = 0; Corner < 8; ++Corner)
	{
		const FVector Sign((Corner & 1) ? 1.f : -1.f, (Corner & 2) ? 1.f : -1.f, (Corner & 4) ? 1.f : -1.f);
		Elem.VertexData.Add(Center + Sign * HalfExtent);
	}
	return Elem;
}

#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "PhysicsEngine/BoxElem.h"
#include "PhysicsEngine/ConvexElem.h"
#include "PhysicsEngine/SphereElem.h"
#include "PhysicsEngine/SphylElem.h"

/**
 * The simple collision of a body. Elements are numbered across the arrays in the order
 * spheres, boxes, capsules, convex hulls: that number is a hit's element index.
 */
struct FKAggregateGeom
{
	TArray<FKSphereElem> SphereElems;
	TArray<FKBoxElem> BoxElems;
	TArray<FKSphylElem> SphylElems;
	TArray<FKConvexElem> ConvexElems;

	int32 GetElementCount() const { return SphereElems.Num() + BoxElems.Num() + SphylElems.Num() + ConvexElems.Num(); }

	void EmptyElements()
	{
		SphereElems.Empty();
		BoxElems.Empty();
		SphylElems.Empty();
		ConvexElems.Empty();
	}
};

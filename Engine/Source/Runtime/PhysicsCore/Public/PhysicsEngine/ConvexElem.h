#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Math/Transform.h"
#include "Math/Vector.h"

/** A convex hull of simple collision: the hull of its vertices, placed by its transform in the body's local space. */
struct FKConvexElem
{
	/** Points whose convex hull is the element, in cm, in the element's space. */
	TArray<FVector> VertexData;

	FKConvexElem() = default;

	explicit FKConvexElem(const TArray<FVector>& InVertexData, const FTransform& InTransform = FTransform::Identity)
		: VertexData(InVertexData)
		, Transform(InTransform)
	{
	}

	const FTransform& GetTransform() const { return Transform; }
	void SetTransform(const FTransform& InTransform) { Transform = InTransform; }

	/** The element's eight box corners for a box of the given half extent around Center. */
	static FKConvexElem MakeBox(const FVector& HalfExtent, const FVector& Center = FVector(0.f));

private:
	/** Placement of the vertex data in the body's local space. */
	FTransform Transform;
};

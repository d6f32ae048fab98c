#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Math/Box.h"
#include "Math/Plane.h"
#include "Math/Transform.h"
#include "Math/Vector.h"

/** A convex hull of simple collision: the hull of its vertices, placed by its transform in the body's local space. */
struct FKConvexElem
{
	/** Points whose convex hull is the element, in cm, in the element's space. */
	TArray<FVector> VertexData;

	/** Bounds of VertexData, in the element's space; kept up to date by UpdateElemBox. */
	FBox ElemBox;

	FKConvexElem() = default;

	explicit FKConvexElem(const TArray<FVector>& InVertexData, const FTransform& InTransform = FTransform::Identity)
		: VertexData(InVertexData)
		, Transform(InTransform)
	{
		UpdateElemBox();
	}

	/** Sets ElemBox to the bounds of VertexData (empty without vertices). */
	PHYSICSCORE_API void UpdateElemBox();

	/**
	 * The planes of the hull's faces, in the element's space, normals pointing out: a point is inside when
	 * PlaneDot is at most 0 for every plane. Coplanar points make one face. Nothing for a hull without volume.
	 */
	PHYSICSCORE_API void GetPlanes(TArray<FPlane>& Planes) const;

	/**
	 * Replaces VertexData with the corners of the volume inside every plane (PlaneDot at most 0), each corner
	 * within a hundredth of a cm of one of SnapVerts taken as that vertex. Needs at least 4 planes bounding a
	 * volume; otherwise VertexData is left empty and the result is false.
	 */
	PHYSICSCORE_API bool HullFromPlanes(const TArray<FPlane>& InPlanes, const TArray<FVector>& SnapVerts);

	const FTransform& GetTransform() const { return Transform; }
	void SetTransform(const FTransform& InTransform) { Transform = InTransform; }

	/** The element's eight box corners for a box of the given half extent around Center. */
	static FKConvexElem MakeBox(const FVector& HalfExtent, const FVector& Center = FVector(0.f));

private:
	/** Placement of the vertex data in the body's local space. */
	FTransform Transform;
};

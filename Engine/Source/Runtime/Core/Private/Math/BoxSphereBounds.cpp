/*
 * Keeps a box and a sphere around one shared centre, Origin, for point sets, transforms and
 * unions. The transform overload taking FTransform ends in the matrix one, and operator+ ends in
 * Union, so a change of behaviour belongs in those two.
 */
#include "Math/BoxSphereBounds.h"

#include "Containers/UnrealString.h"
#include "Math/Matrix.h"
#include "Math/Transform.h"

FBoxSphereBounds::FBoxSphereBounds(const FVector* Points, uint32 NumPoints)
{
	FBox BoundingBox(ForceInit);
	for (uint32 PointIndex = 0; PointIndex < NumPoints; ++PointIndex)
	{
		BoundingBox += Points[PointIndex];
	}
	BoundingBox.GetCenterAndExtents(Origin, BoxExtent);

	// The sphere about the box's centre that holds every point.
	SphereRadius = 0.0f;
	// A second pass is needed because the radius is measured from Origin, which is known only once
	// every point is in the box. Points (1,0,0), (-1,0,0), (0,1,0) and (0,-1,0) give radius 1,
	// less than the extent's length of about 1.41.
	for (uint32 PointIndex = 0; PointIndex < NumPoints; ++PointIndex)
	{
		SphereRadius = FMath::Max(SphereRadius, (Points[PointIndex] - Origin).Size());
	}
}

FBoxSphereBounds FBoxSphereBounds::operator+(const FBoxSphereBounds& Other) const
{
	return Union(*this, Other);
}

FBoxSphereBounds FBoxSphereBounds::TransformBy(const FMatrix& M) const
{
	const FVector AxisX(M.M[0][0], M.M[0][1], M.M[0][2]);
	const FVector AxisY(M.M[1][0], M.M[1][1], M.M[1][2]);
	const FVector AxisZ(M.M[2][0], M.M[2][1], M.M[2][2]);

	FBoxSphereBounds Result;
	Result.Origin = M.GetOrigin() + Origin.X * AxisX + Origin.Y * AxisY + Origin.Z * AxisZ;
	Result.BoxExtent = (BoxExtent.X * AxisX).GetAbs() + (BoxExtent.Y * AxisY).GetAbs() + (BoxExtent.Z * AxisZ).GetAbs();

	// With perpendicular axes no direction stretches more than the longest one. Comparing squares
	// leaves a single square root.
	const float MaxAxisLength = FMath::Sqrt(FMath::Max3(AxisX.SizeSquared(), AxisY.SizeSquared(), AxisZ.SizeSquared()));
	// Under non-uniform scale the box's corners may be closer than the scaled sphere.
	Result.SphereRadius = FMath::Min(SphereRadius * MaxAxisLength, Result.BoxExtent.Size());
	return Result;
}

FBoxSphereBounds FBoxSphereBounds::TransformBy(const FTransform& M) const
{
	return TransformBy(M.ToMatrixWithScale());
}

FString FBoxSphereBounds::ToString() const
{
	return FString::Printf(TEXT("Origin=%s, BoxExtent=(%s), SphereRadius=(%f)"), *Origin.ToString(), *BoxExtent.ToString(), SphereRadius);
}

FBoxSphereBounds Union(const FBoxSphereBounds& A, const FBoxSphereBounds& B)
{
	FBox BoundingBox(ForceInit);
	BoundingBox += (A.Origin - A.BoxExtent);
	BoundingBox += (A.Origin + A.BoxExtent);
	BoundingBox += (B.Origin - B.BoxExtent);
	BoundingBox += (B.Origin + B.BoxExtent);

	// The sphere about the new centre, no larger than needed to hold both spheres.
	FBoxSphereBounds Result(BoundingBox);
	// Both candidates enclose everything, so the smaller wins. Unit spheres with extent (1,1,1) at
	// X = -1 and X = 1 give a box extent of (2,1,1), length about 2.45, but a reach of 1 + 1 = 2.
	Result.SphereRadius = FMath::Min(Result.SphereRadius, FMath::Max((A.Origin - Result.Origin).Size() + A.SphereRadius, (B.Origin - Result.Origin).Size() + B.SphereRadius));
	return Result;
}

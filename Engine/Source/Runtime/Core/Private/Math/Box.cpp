/*
 * Builds axis-aligned boxes from points, overlaps and transforms. Emptiness travels in IsValid:
 * the overlap and transform methods hand back a ForceInit box when there is nothing to enclose, so
 * test IsValid before relying on Min and Max.
 */
#include "Math/Box.h"

#include "Containers/UnrealString.h"
#include "Math/Matrix.h"
#include "Math/Transform.h"

// With Count at zero or below the loop never runs and IsValid stays 0, so Points may then be null.
FBox::FBox(const FVector* Points, int32 Count)
	: Min(0, 0, 0)
	, Max(0, 0, 0)
	, IsValid(0)
{
	for (int32 Index = 0; Index < Count; ++Index)
	{
		*this += Points[Index];
	}
}

FBox FBox::Overlap(const FBox& Other) const
{
	if (!Intersect(Other))
	{
		return FBox(ForceInit);
	}

	const FVector MinVector = Min.ComponentMax(Other.Min);
	const FVector MaxVector = Max.ComponentMin(Other.Max);
	return FBox(MinVector, MaxVector);
}

FBox FBox::TransformBy(const FMatrix& M) const
{
	if (!IsValid)
	{
		return FBox(ForceInit);
	}

	const FVector Origin = (Max + Min) * 0.5f;
	const FVector Extent = (Max - Min) * 0.5f;

	const FVector AxisX(M.M[0][0], M.M[0][1], M.M[0][2]);
	const FVector AxisY(M.M[1][0], M.M[1][1], M.M[1][2]);
	const FVector AxisZ(M.M[2][0], M.M[2][1], M.M[2][2]);

	const FVector NewOrigin = M.GetOrigin() + Origin.X * AxisX + Origin.Y * AxisY + Origin.Z * AxisZ;
	// Absolute values let every axis widen the box whatever its sign. A quarter turn with AxisX
	// (0,1,0) and AxisY (-1,0,0) takes extent (2,1,0) to (1,2,0).
	const FVector NewExtent = (Extent.X * AxisX).GetAbs() + (Extent.Y * AxisY).GetAbs() + (Extent.Z * AxisZ).GetAbs();

	return FBox(NewOrigin - NewExtent, NewOrigin + NewExtent);
}

FBox FBox::TransformBy(const FTransform& M) const
{
	return TransformBy(M.ToMatrixWithScale());
}

FBox FBox::InverseTransformBy(const FTransform& M) const
{
	if (!IsValid)
	{
		return FBox(ForceInit);
	}

	const FVector Vertices[8] = {
		FVector(Min),
		FVector(Min.X, Min.Y, Max.Z),
		FVector(Min.X, Max.Y, Min.Z),
		FVector(Max.X, Min.Y, Min.Z),
		FVector(Max.X, Max.Y, Min.Z),
		FVector(Max.X, Min.Y, Max.Z),
		FVector(Min.X, Max.Y, Max.Z),
		FVector(Max),
	};

	// Any of the eight corners can become the extreme one after a rotation, so all of them go in.
	FBox NewBox(ForceInit);
	for (const FVector& Vertex : Vertices)
	{
		NewBox += M.InverseTransformPosition(Vertex);
	}
	return NewBox;
}

FString FBox::ToString() const
{
	return FString::Printf(TEXT("IsValid=%s, Min=(%s), Max=(%s)"), IsValid ? TEXT("true") : TEXT("false"), *Min.ToString(), *Max.ToString());
}

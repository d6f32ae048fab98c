#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/Box.h"
#include "Math/MathFwd.h"
#include "Math/Sphere.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

// Bounds as a box (Origin, BoxExtent) and a sphere (Origin, SphereRadius) together.
struct FBoxSphereBounds
{
	FVector Origin;
	FVector BoxExtent;
	float SphereRadius;

	constexpr FORCEINLINE FBoxSphereBounds()
		: Origin(0.f, 0.f, 0.f)
		, BoxExtent(0.f, 0.f, 0.f)
		, SphereRadius(0.f)
	{
	}

	explicit constexpr FORCEINLINE FBoxSphereBounds(EForceInit)
		: Origin(ForceInit)
		, BoxExtent(ForceInit)
		, SphereRadius(0.f)
	{
	}

	constexpr FORCEINLINE FBoxSphereBounds(const FVector& InOrigin, const FVector& InBoxExtent, float InSphereRadius)
		: Origin(InOrigin)
		, BoxExtent(InBoxExtent)
		, SphereRadius(InSphereRadius)
	{
	}

	/** The box, with the sphere around it, no larger than Sphere reaches. */
	FORCEINLINE FBoxSphereBounds(const FBox& Box, const FSphere& Sphere)
	{
		Box.GetCenterAndExtents(Origin, BoxExtent);
		SphereRadius = FMath::Min(BoxExtent.Size(), (Sphere.Center - Origin).Size() + Sphere.W);
	}

	/** The box, with the sphere through its corners. */
	FORCEINLINE FBoxSphereBounds(const FBox& Box)
	{
		Box.GetCenterAndExtents(Origin, BoxExtent);
		SphereRadius = BoxExtent.Size();
	}

	/** The sphere, with the cube around it. */
	FORCEINLINE FBoxSphereBounds(const FSphere& Sphere)
		: Origin(Sphere.Center)
		, BoxExtent(Sphere.W, Sphere.W, Sphere.W)
		, SphereRadius(Sphere.W)
	{
	}

	/** The bounding box of the points, with the smallest sphere about its centre holding them. */
	CORE_API FBoxSphereBounds(const FVector* Points, uint32 NumPoints);

	/** The union of both bounds. */
	CORE_API FBoxSphereBounds operator+(const FBoxSphereBounds& Other) const;

	FORCEINLINE bool operator==(const FBoxSphereBounds& Other) const
	{
		return Origin == Other.Origin && BoxExtent == Other.BoxExtent && SphereRadius == Other.SphereRadius;
	}

	FORCEINLINE bool operator!=(const FBoxSphereBounds& Other) const { return !(*this == Other); }

	FORCEINLINE float ComputeSquaredDistanceFromBoxToPoint(const FVector& Point) const
	{
		return FMath::ComputeSquaredDistanceFromBoxToPoint(Origin - BoxExtent, Origin + BoxExtent, Point);
	}

	static FORCEINLINE bool SpheresIntersect(const FBoxSphereBounds& A, const FBoxSphereBounds& B, float Tolerance = KINDA_SMALL_NUMBER)
	{
		return (A.Origin - B.Origin).SizeSquared() <= FMath::Square(FMath::Max(0.f, A.SphereRadius + B.SphereRadius + Tolerance));
	}

	static FORCEINLINE bool BoxesIntersect(const FBoxSphereBounds& A, const FBoxSphereBounds& B)
	{
		return A.GetBox().Intersect(B.GetBox());
	}

	FORCEINLINE FBox GetBox() const { return FBox(Origin - BoxExtent, Origin + BoxExtent); }

	/** Max corner for a non-zero Extrema, else the min corner. */
	FORCEINLINE FVector GetBoxExtrema(uint32 Extrema) const
	{
		if (Extrema)
		{
			return Origin + BoxExtent;
		}
		return Origin - BoxExtent;
	}

	FORCEINLINE FSphere GetSphere() const { return FSphere(Origin, SphereRadius); }

	FORCEINLINE FBoxSphereBounds ExpandBy(float ExpandAmount) const
	{
		return FBoxSphereBounds(Origin, BoxExtent + ExpandAmount, SphereRadius + ExpandAmount);
	}

	/** The bounds under a matrix: the box's bounding box, the sphere scaled by the longest axis (and no larger than the box's corners). */
	CORE_API FBoxSphereBounds TransformBy(const FMatrix& M) const;

	CORE_API FBoxSphereBounds TransformBy(const FTransform& M) const;

	/** "Origin=..., BoxExtent=(...), SphereRadius=(...)". */
	CORE_API FString ToString() const;
};

/** The union of two bounds. */
CORE_API FBoxSphereBounds Union(const FBoxSphereBounds& A, const FBoxSphereBounds& B);

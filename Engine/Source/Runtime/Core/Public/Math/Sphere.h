#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

// A sphere: Center and radius W.
struct FSphere
{
	FVector Center;
	float W;

	constexpr FORCEINLINE FSphere()
		: Center(0.f, 0.f, 0.f)
		, W(0.f)
	{
	}

	constexpr FORCEINLINE FSphere(FVector InV, float InW)
		: Center(InV)
		, W(InW)
	{
	}

	explicit constexpr FORCEINLINE FSphere(EForceInit)
		: Center(ForceInit)
		, W(0.f)
	{
	}

	/** A sphere around the box of the points, its radius 0.1% larger than the farthest point. */
	CORE_API FSphere(const FVector* Pts, int32 Count);

	FORCEINLINE bool Equals(const FSphere& Sphere, float Tolerance = KINDA_SMALL_NUMBER) const
	{
		return Center.Equals(Sphere.Center, Tolerance) && FMath::Abs(W - Sphere.W) <= Tolerance;
	}

	/** True when this sphere lies inside Other, allowing Tolerance. */
	FORCEINLINE bool IsInside(const FSphere& Other, float Tolerance = KINDA_SMALL_NUMBER) const
	{
		if (W > Other.W + Tolerance)
		{
			return false;
		}
		return (Center - Other.Center).SizeSquared() <= FMath::Square(Other.W + Tolerance - W);
	}

	FORCEINLINE bool IsInside(const FVector& In, float Tolerance = KINDA_SMALL_NUMBER) const
	{
		return (Center - In).SizeSquared() <= FMath::Square(W + Tolerance);
	}

	FORCEINLINE bool Intersects(const FSphere& Other, float Tolerance = KINDA_SMALL_NUMBER) const
	{
		return (Center - Other.Center).SizeSquared() <= FMath::Square(FMath::Max(0.f, Other.W + W + Tolerance));
	}

	/** The sphere under a matrix: the centre transformed, the radius scaled by the longest axis. */
	CORE_API FSphere TransformBy(const FMatrix& M) const;

	/** The sphere under a transform: the centre transformed, the radius scaled by the largest scale. */
	CORE_API FSphere TransformBy(const FTransform& M) const;

	FORCEINLINE float GetVolume() const { return (4.f / 3.f) * PI * (W * W * W); }

	/** Grows to the smallest sphere holding both; a sphere of radius 0 is taken as empty. */
	CORE_API FSphere& operator+=(const FSphere& Other);

	FORCEINLINE FSphere operator+(const FSphere& Other) const { return FSphere(*this) += Other; }

	/** "Center=(X=... Y=... Z=...), W=...". */
	CORE_API FString ToString() const;
};

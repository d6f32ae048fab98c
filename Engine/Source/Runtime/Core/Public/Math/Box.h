#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"
#include "Misc/AssertionMacros.h"

// An axis-aligned box. IsValid is 0 for an empty box; adding a point to an empty box makes
// it that point.
struct FBox
{
	FVector Min;
	FVector Max;
	uint8 IsValid;

	/** Empty. */
	constexpr FORCEINLINE FBox()
		: Min(0.f, 0.f, 0.f)
		, Max(0.f, 0.f, 0.f)
		, IsValid(0)
	{
	}

	/** Empty. */
	explicit constexpr FORCEINLINE FBox(EForceInit)
		: Min(0.f, 0.f, 0.f)
		, Max(0.f, 0.f, 0.f)
		, IsValid(0)
	{
	}

	constexpr FORCEINLINE FBox(const FVector& InMin, const FVector& InMax)
		: Min(InMin)
		, Max(InMax)
		, IsValid(1)
	{
	}

	/** The bounding box of Count points; empty for none. */
	CORE_API FBox(const FVector* Points, int32 Count);

	FORCEINLINE bool operator==(const FBox& Other) const { return Min == Other.Min && Max == Other.Max; }
	FORCEINLINE bool operator!=(const FBox& Other) const { return !(*this == Other); }

	/** Grows to hold the point. */
	FORCEINLINE FBox& operator+=(const FVector& Other)
	{
		if (IsValid)
		{
			Min = Min.ComponentMin(Other);
			Max = Max.ComponentMax(Other);
		}
		else
		{
			Min = Max = Other;
			IsValid = 1;
		}
		return *this;
	}

	FORCEINLINE FBox operator+(const FVector& Other) const { return FBox(*this) += Other; }

	/** Grows to hold the box; an empty box adds nothing. */
	FORCEINLINE FBox& operator+=(const FBox& Other)
	{
		if (IsValid && Other.IsValid)
		{
			Min = Min.ComponentMin(Other.Min);
			Max = Max.ComponentMax(Other.Max);
		}
		else if (Other.IsValid)
		{
			*this = Other;
		}
		return *this;
	}

	FORCEINLINE FBox operator+(const FBox& Other) const { return FBox(*this) += Other; }

	/** Min for 0, Max for 1. */
	FORCEINLINE FVector& operator[](int32 Index)
	{
		check((Index >= 0) && (Index < 2));
		return Index == 0 ? Min : Max;
	}

	FORCEINLINE const FVector& operator[](int32 Index) const
	{
		check((Index >= 0) && (Index < 2));
		return Index == 0 ? Min : Max;
	}

	FORCEINLINE void Init()
	{
		Min = Max = FVector(0.f, 0.f, 0.f);
		IsValid = 0;
	}

	FORCEINLINE float ComputeSquaredDistanceToPoint(const FVector& Point) const
	{
		return FMath::ComputeSquaredDistanceFromBoxToPoint(Min, Max, Point);
	}

	FORCEINLINE FBox ExpandBy(float W) const { return FBox(Min - FVector(W, W, W), Max + FVector(W, W, W)); }
	FORCEINLINE FBox ExpandBy(const FVector& V) const { return FBox(Min - V, Max + V); }
	FORCEINLINE FBox ExpandBy(const FVector& Neg, const FVector& Pos) const { return FBox(Min - Neg, Max + Pos); }
	FORCEINLINE FBox ShiftBy(const FVector& Offset) const { return FBox(Min + Offset, Max + Offset); }

	/** The same box with its centre at Destination. */
	FORCEINLINE FBox MoveTo(const FVector& Destination) const
	{
		const FVector Offset = Destination - GetCenter();
		return FBox(Min + Offset, Max + Offset);
	}

	FORCEINLINE FVector GetCenter() const { return FVector((Min + Max) * 0.5f); }

	FORCEINLINE void GetCenterAndExtents(FVector& Center, FVector& Extents) const
	{
		Extents = GetExtent();
		Center = Min + Extents;
	}

	/** The point of the box closest to Point. */
	FORCEINLINE FVector GetClosestPointTo(const FVector& Point) const
	{
		return FVector(FMath::Clamp(Point.X, Min.X, Max.X), FMath::Clamp(Point.Y, Min.Y, Max.Y), FMath::Clamp(Point.Z, Min.Z, Max.Z));
	}

	/** Half the size. */
	FORCEINLINE FVector GetExtent() const { return 0.5f * (Max - Min); }

	FORCEINLINE FVector GetSize() const { return Max - Min; }

	FORCEINLINE float GetVolume() const { return (Max.X - Min.X) * (Max.Y - Min.Y) * (Max.Z - Min.Z); }

	/** True when the boxes overlap or touch. */
	FORCEINLINE bool Intersect(const FBox& Other) const
	{
		if ((Min.X > Other.Max.X) || (Other.Min.X > Max.X))
		{
			return false;
		}
		if ((Min.Y > Other.Max.Y) || (Other.Min.Y > Max.Y))
		{
			return false;
		}
		if ((Min.Z > Other.Max.Z) || (Other.Min.Z > Max.Z))
		{
			return false;
		}
		return true;
	}

	FORCEINLINE bool IntersectXY(const FBox& Other) const
	{
		if ((Min.X > Other.Max.X) || (Other.Min.X > Max.X))
		{
			return false;
		}
		if ((Min.Y > Other.Max.Y) || (Other.Min.Y > Max.Y))
		{
			return false;
		}
		return true;
	}

	/** The common part of the boxes; empty when they do not intersect. */
	CORE_API FBox Overlap(const FBox& Other) const;

	/** True when the point is strictly inside. */
	FORCEINLINE bool IsInside(const FVector& In) const
	{
		return (In.X > Min.X) && (In.X < Max.X) && (In.Y > Min.Y) && (In.Y < Max.Y) && (In.Z > Min.Z) && (In.Z < Max.Z);
	}

	/** True when the point is inside or on the surface. */
	FORCEINLINE bool IsInsideOrOn(const FVector& In) const
	{
		return (In.X >= Min.X) && (In.X <= Max.X) && (In.Y >= Min.Y) && (In.Y <= Max.Y) && (In.Z >= Min.Z) && (In.Z <= Max.Z);
	}

	/** True when Other is strictly inside. */
	FORCEINLINE bool IsInside(const FBox& Other) const { return IsInside(Other.Min) && IsInside(Other.Max); }

	FORCEINLINE bool IsInsideXY(const FVector& In) const
	{
		return (In.X > Min.X) && (In.X < Max.X) && (In.Y > Min.Y) && (In.Y < Max.Y);
	}

	FORCEINLINE bool IsInsideXY(const FBox& Other) const { return IsInsideXY(Other.Min) && IsInsideXY(Other.Max); }

	/** The bounding box of this box under a matrix; empty stays empty. */
	CORE_API FBox TransformBy(const FMatrix& M) const;

	/** The bounding box of this box under a transform; empty stays empty. */
	CORE_API FBox TransformBy(const FTransform& M) const;

	/** The bounding box of this box under the inverse of a transform. */
	CORE_API FBox InverseTransformBy(const FTransform& M) const;

	/** "IsValid=..., Min=(...), Max=(...)". */
	CORE_API FString ToString() const;

	/** The box from Origin - Extent to Origin + Extent. */
	static FORCEINLINE FBox BuildAABB(const FVector& Origin, const FVector& Extent)
	{
		return FBox(Origin - Extent, Origin + Extent);
	}
};

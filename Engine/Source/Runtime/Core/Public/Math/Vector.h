#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/IntPoint.h"
#include "Math/IntVector.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector2D.h"
#include "Misc/AssertionMacros.h"
#include "Templates/TypeHash.h"

// A vector in 3D space: X forward, Y right, Z up.
struct FVector
{
	float X;
	float Y;
	float Z;

	static CORE_API const FVector ZeroVector;
	static CORE_API const FVector OneVector;
	/** (0, 0, 1). */
	static CORE_API const FVector UpVector;
	/** (1, 0, 0). */
	static CORE_API const FVector ForwardVector;
	/** (0, 1, 0). */
	static CORE_API const FVector RightVector;

	constexpr FORCEINLINE FVector()
		: X(0.f)
		, Y(0.f)
		, Z(0.f)
	{
	}

	explicit constexpr FORCEINLINE FVector(float InF)
		: X(InF)
		, Y(InF)
		, Z(InF)
	{
	}

	constexpr FORCEINLINE FVector(float InX, float InY, float InZ)
		: X(InX)
		, Y(InY)
		, Z(InZ)
	{
	}

	constexpr FORCEINLINE FVector(const FVector2D V, float InZ)
		: X(V.X)
		, Y(V.Y)
		, Z(InZ)
	{
	}

	explicit constexpr FORCEINLINE FVector(FIntVector InVector)
		: X((float)InVector.X)
		, Y((float)InVector.Y)
		, Z((float)InVector.Z)
	{
	}

	explicit constexpr FORCEINLINE FVector(FIntPoint A)
		: X((float)A.X)
		, Y((float)A.Y)
		, Z(0.f)
	{
	}

	explicit constexpr FORCEINLINE FVector(EForceInit)
		: X(0.f)
		, Y(0.f)
		, Z(0.f)
	{
	}

	/** X, Y, Z of a 4D vector; defined with FVector4. */
	FORCEINLINE FVector(const FVector4& V);

	/** R, G, B of a colour. */
	explicit CORE_API FVector(const FLinearColor& InColor);

	// Arithmetic.

	/** Cross product. */
	FORCEINLINE FVector operator^(const FVector& V) const
	{
		return FVector(Y * V.Z - Z * V.Y, Z * V.X - X * V.Z, X * V.Y - Y * V.X);
	}

	static FORCEINLINE FVector CrossProduct(const FVector& A, const FVector& B) { return A ^ B; }

	/** Dot product. */
	FORCEINLINE float operator|(const FVector& V) const { return X * V.X + Y * V.Y + Z * V.Z; }

	static FORCEINLINE float DotProduct(const FVector& A, const FVector& B) { return A | B; }

	FORCEINLINE FVector operator+(const FVector& V) const { return FVector(X + V.X, Y + V.Y, Z + V.Z); }
	FORCEINLINE FVector operator-(const FVector& V) const { return FVector(X - V.X, Y - V.Y, Z - V.Z); }
	FORCEINLINE FVector operator-(float Bias) const { return FVector(X - Bias, Y - Bias, Z - Bias); }
	FORCEINLINE FVector operator+(float Bias) const { return FVector(X + Bias, Y + Bias, Z + Bias); }
	FORCEINLINE FVector operator*(float Scale) const { return FVector(X * Scale, Y * Scale, Z * Scale); }
	FORCEINLINE FVector operator/(float Scale) const
	{
		const float RScale = 1.f / Scale;
		return FVector(X * RScale, Y * RScale, Z * RScale);
	}
	FORCEINLINE FVector operator*(const FVector& V) const { return FVector(X * V.X, Y * V.Y, Z * V.Z); }
	FORCEINLINE FVector operator/(const FVector& V) const { return FVector(X / V.X, Y / V.Y, Z / V.Z); }

	FORCEINLINE bool operator==(const FVector& V) const { return X == V.X && Y == V.Y && Z == V.Z; }
	FORCEINLINE bool operator!=(const FVector& V) const { return X != V.X || Y != V.Y || Z != V.Z; }

	FORCEINLINE bool Equals(const FVector& V, float Tolerance = KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance && FMath::Abs(Z - V.Z) <= Tolerance;
	}

	FORCEINLINE bool AllComponentsEqual(float Tolerance = KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X - Y) <= Tolerance && FMath::Abs(X - Z) <= Tolerance && FMath::Abs(Y - Z) <= Tolerance;
	}

	FORCEINLINE FVector operator-() const { return FVector(-X, -Y, -Z); }

	FORCEINLINE FVector& operator+=(const FVector& V)
	{
		X += V.X;
		Y += V.Y;
		Z += V.Z;
		return *this;
	}

	FORCEINLINE FVector& operator-=(const FVector& V)
	{
		X -= V.X;
		Y -= V.Y;
		Z -= V.Z;
		return *this;
	}

	FORCEINLINE FVector& operator*=(float Scale)
	{
		X *= Scale;
		Y *= Scale;
		Z *= Scale;
		return *this;
	}

	FORCEINLINE FVector& operator/=(float V)
	{
		const float RV = 1.f / V;
		X *= RV;
		Y *= RV;
		Z *= RV;
		return *this;
	}

	FORCEINLINE FVector& operator*=(const FVector& V)
	{
		X *= V.X;
		Y *= V.Y;
		Z *= V.Z;
		return *this;
	}

	FORCEINLINE FVector& operator/=(const FVector& V)
	{
		X /= V.X;
		Y /= V.Y;
		Z /= V.Z;
		return *this;
	}

	FORCEINLINE float& operator[](int32 Index)
	{
		check(Index >= 0 && Index < 3);
		return Index == 0 ? X : (Index == 1 ? Y : Z);
	}

	FORCEINLINE float operator[](int32 Index) const
	{
		check(Index >= 0 && Index < 3);
		return Index == 0 ? X : (Index == 1 ? Y : Z);
	}

	FORCEINLINE float& Component(int32 Index) { return (*this)[Index]; }
	FORCEINLINE float Component(int32 Index) const { return (*this)[Index]; }

	FORCEINLINE void Set(float InX, float InY, float InZ)
	{
		X = InX;
		Y = InY;
		Z = InZ;
	}

	// Components and length.

	FORCEINLINE float GetMax() const { return FMath::Max(FMath::Max(X, Y), Z); }
	FORCEINLINE float GetAbsMax() const { return FMath::Max(FMath::Max(FMath::Abs(X), FMath::Abs(Y)), FMath::Abs(Z)); }
	FORCEINLINE float GetMin() const { return FMath::Min(FMath::Min(X, Y), Z); }
	FORCEINLINE float GetAbsMin() const { return FMath::Min(FMath::Min(FMath::Abs(X), FMath::Abs(Y)), FMath::Abs(Z)); }
	FORCEINLINE FVector ComponentMin(const FVector& Other) const { return FVector(FMath::Min(X, Other.X), FMath::Min(Y, Other.Y), FMath::Min(Z, Other.Z)); }
	FORCEINLINE FVector ComponentMax(const FVector& Other) const { return FVector(FMath::Max(X, Other.X), FMath::Max(Y, Other.Y), FMath::Max(Z, Other.Z)); }
	FORCEINLINE FVector GetAbs() const { return FVector(FMath::Abs(X), FMath::Abs(Y), FMath::Abs(Z)); }

	FORCEINLINE float Size() const { return FMath::Sqrt(X * X + Y * Y + Z * Z); }
	FORCEINLINE float SizeSquared() const { return X * X + Y * Y + Z * Z; }
	FORCEINLINE float Size2D() const { return FMath::Sqrt(X * X + Y * Y); }
	FORCEINLINE float SizeSquared2D() const { return X * X + Y * Y; }

	FORCEINLINE bool IsNearlyZero(float Tolerance = KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance && FMath::Abs(Z) <= Tolerance;
	}

	FORCEINLINE bool IsZero() const { return X == 0.f && Y == 0.f && Z == 0.f; }

	/** True when the squared length is within THRESH_VECTOR_NORMALIZED of 1. */
	FORCEINLINE bool IsNormalized() const { return FMath::Abs(1.f - SizeSquared()) < THRESH_VECTOR_NORMALIZED; }

	FORCEINLINE bool IsUnit(float LengthSquaredTolerance = KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(1.0f - SizeSquared()) < LengthSquaredTolerance;
	}

	FORCEINLINE bool IsUniform(float Tolerance = KINDA_SMALL_NUMBER) const { return AllComponentsEqual(Tolerance); }

	/** Normalizes in place when the squared length is above Tolerance; returns whether it did. */
	FORCEINLINE bool Normalize(float Tolerance = SMALL_NUMBER)
	{
		const float SquareSum = X * X + Y * Y + Z * Z;
		if (SquareSum > Tolerance)
		{
			const float Scale = FMath::InvSqrt(SquareSum);
			X *= Scale;
			Y *= Scale;
			Z *= Scale;
			return true;
		}
		return false;
	}

	/** Unit copy; the vector itself when its squared length is exactly 1; zero when the squared length is below Tolerance. */
	FORCEINLINE FVector GetSafeNormal(float Tolerance = SMALL_NUMBER) const
	{
		const float SquareSum = X * X + Y * Y + Z * Z;
		if (SquareSum == 1.f)
		{
			return *this;
		}
		else if (SquareSum < Tolerance)
		{
			return FVector(0.f, 0.f, 0.f);
		}
		const float Scale = FMath::InvSqrt(SquareSum);
		return FVector(X * Scale, Y * Scale, Z * Scale);
	}

	/** Unit copy of the XY part, with Z = 0; zero when the squared XY length is below Tolerance. */
	FORCEINLINE FVector GetSafeNormal2D(float Tolerance = SMALL_NUMBER) const
	{
		const float SquareSum = X * X + Y * Y;
		if (SquareSum == 1.f)
		{
			if (Z == 0.f)
			{
				return *this;
			}
			return FVector(X, Y, 0.f);
		}
		else if (SquareSum < Tolerance)
		{
			return FVector(0.f, 0.f, 0.f);
		}
		const float Scale = FMath::InvSqrt(SquareSum);
		return FVector(X * Scale, Y * Scale, 0.f);
	}

	/** Unit copy without a check for zero length. */
	FORCEINLINE FVector GetUnsafeNormal() const
	{
		const float Scale = FMath::InvSqrt(X * X + Y * Y + Z * Z);
		return FVector(X * Scale, Y * Scale, Z * Scale);
	}

	FORCEINLINE void ToDirectionAndLength(FVector& OutDir, float& OutLength) const
	{
		OutLength = Size();
		if (OutLength > SMALL_NUMBER)
		{
			const float OneOverLength = 1.0f / OutLength;
			OutDir = FVector(X * OneOverLength, Y * OneOverLength, Z * OneOverLength);
		}
		else
		{
			OutDir = FVector(0.f, 0.f, 0.f);
		}
	}

	/** 1 or -1 per component, by sign (0 counts as positive). */
	FORCEINLINE FVector GetSignVector() const
	{
		return FVector(FMath::FloatSelect(X, 1.f, -1.f), FMath::FloatSelect(Y, 1.f, -1.f), FMath::FloatSelect(Z, 1.f, -1.f));
	}

	/** Projection onto the plane Z = 1. */
	FORCEINLINE FVector Projection() const
	{
		const float RZ = 1.f / Z;
		return FVector(X * RZ, Y * RZ, 1);
	}

	FORCEINLINE FVector GridSnap(const float& GridSz) const
	{
		return FVector(FMath::GridSnap(X, GridSz), FMath::GridSnap(Y, GridSz), FMath::GridSnap(Z, GridSz));
	}

	/** Each component clamped to [-Radius, Radius]. */
	FORCEINLINE FVector BoundToCube(float Radius) const
	{
		return FVector(FMath::Clamp(X, -Radius, Radius), FMath::Clamp(Y, -Radius, Radius), FMath::Clamp(Z, -Radius, Radius));
	}

	/** Copy with its length clamped to [Min, Max]; a vector shorter than SMALL_NUMBER stays zero. */
	FORCEINLINE FVector GetClampedToSize(float Min, float Max) const
	{
		float VecSize = Size();
		const FVector VecDir = (VecSize > SMALL_NUMBER) ? (*this / VecSize) : FVector(0.f, 0.f, 0.f);
		VecSize = FMath::Clamp(VecSize, Min, Max);
		return VecDir * VecSize;
	}

	/** Copy with its XY length clamped to [Min, Max]; Z is kept. */
	FORCEINLINE FVector GetClampedToSize2D(float Min, float Max) const
	{
		float VecSize2D = Size2D();
		const FVector VecDir = (VecSize2D > SMALL_NUMBER) ? (*this / VecSize2D) : FVector(0.f, 0.f, 0.f);
		VecSize2D = FMath::Clamp(VecSize2D, Min, Max);
		return FVector(VecSize2D * VecDir.X, VecSize2D * VecDir.Y, Z);
	}

	/** Copy no longer than MaxSize; zero when MaxSize < KINDA_SMALL_NUMBER. */
	FORCEINLINE FVector GetClampedToMaxSize(float MaxSize) const
	{
		if (MaxSize < KINDA_SMALL_NUMBER)
		{
			return FVector(0.f, 0.f, 0.f);
		}
		const float VSq = SizeSquared();
		if (VSq > FMath::Square(MaxSize))
		{
			const float Scale = MaxSize * FMath::InvSqrt(VSq);
			return FVector(X * Scale, Y * Scale, Z * Scale);
		}
		return *this;
	}

	/** Copy whose XY part is no longer than MaxSize; Z is kept. */
	FORCEINLINE FVector GetClampedToMaxSize2D(float MaxSize) const
	{
		if (MaxSize < KINDA_SMALL_NUMBER)
		{
			return FVector(0.f, 0.f, Z);
		}
		const float VSq2D = SizeSquared2D();
		if (VSq2D > FMath::Square(MaxSize))
		{
			const float Scale = MaxSize * FMath::InvSqrt(VSq2D);
			return FVector(X * Scale, Y * Scale, Z);
		}
		return *this;
	}

	/** 1 / component, BIG_NUMBER for a zero component. */
	FORCEINLINE FVector Reciprocal() const
	{
		return FVector(X != 0.f ? 1.f / X : BIG_NUMBER, Y != 0.f ? 1.f / Y : BIG_NUMBER, Z != 0.f ? 1.f / Z : BIG_NUMBER);
	}

	// Directions and rotations.

	/** This vector mirrored by the plane through the origin with unit normal MirrorNormal. */
	FORCEINLINE FVector MirrorByVector(const FVector& MirrorNormal) const
	{
		return *this - MirrorNormal * (2.f * (*this | MirrorNormal));
	}

	/** This vector mirrored by a plane; defined with FPlane. */
	FORCEINLINE FVector MirrorByPlane(const FPlane& Plane) const;

	/** This vector turned by AngleDeg degrees about the unit Axis. */
	FORCEINLINE FVector RotateAngleAxis(const float AngleDeg, const FVector& Axis) const
	{
		float S, C;
		FMath::SinCos(&S, &C, FMath::DegreesToRadians(AngleDeg));

		const float XX = Axis.X * Axis.X;
		const float YY = Axis.Y * Axis.Y;
		const float ZZ = Axis.Z * Axis.Z;

		const float XY = Axis.X * Axis.Y;
		const float YZ = Axis.Y * Axis.Z;
		const float ZX = Axis.Z * Axis.X;

		const float XS = Axis.X * S;
		const float YS = Axis.Y * S;
		const float ZS = Axis.Z * S;

		const float OMC = 1.f - C;

		return FVector(
			(OMC * XX + C) * X + (OMC * XY - ZS) * Y + (OMC * ZX + YS) * Z,
			(OMC * XY + ZS) * X + (OMC * YY + C) * Y + (OMC * YZ - XS) * Z,
			(OMC * ZX - YS) * X + (OMC * YZ + XS) * Y + (OMC * ZZ + C) * Z);
	}

	/** Cosine of the angle between the XY parts of the two vectors. */
	FORCEINLINE float CosineAngle2D(FVector B) const
	{
		FVector A(*this);
		A.Z = 0.0f;
		B.Z = 0.0f;
		A.Normalize();
		B.Normalize();
		return A | B;
	}

	/** Projection onto A (any length). */
	FORCEINLINE FVector ProjectOnTo(const FVector& A) const { return A * ((*this | A) / (A | A)); }

	/** Projection onto a unit Normal. */
	FORCEINLINE FVector ProjectOnToNormal(const FVector& Normal) const { return Normal * (*this | Normal); }

	/** Rotator whose forward axis is this direction (roll 0). */
	CORE_API FRotator ToOrientationRotator() const;

	/** Quaternion whose forward axis is this direction (roll 0). */
	CORE_API FQuat ToOrientationQuat() const;

	/** Same as ToOrientationRotator. */
	CORE_API FRotator Rotation() const;

	/** Two unit axes orthogonal to this unit vector and to each other. */
	CORE_API void FindBestAxisVectors(FVector& Axis1, FVector& Axis2) const;

	/** Components read as Euler angles, each unwound into [-180, 180]. */
	CORE_API void UnwindEuler();

	/** Angle in radians of the XY direction from +X, in [-PI, PI]. */
	FORCEINLINE float HeadingAngle() const
	{
		FVector PlaneDir = *this;
		PlaneDir.Z = 0.f;
		PlaneDir = PlaneDir.GetSafeNormal();
		float Angle = FMath::Acos(PlaneDir.X);
		if (PlaneDir.Y < 0.0f)
		{
			Angle *= -1.0f;
		}
		return Angle;
	}

	FORCEINLINE bool ContainsNaN() const
	{
		return !FMath::IsFinite(X) || !FMath::IsFinite(Y) || !FMath::IsFinite(Z);
	}

	// Static helpers.

	/** Makes X and Y orthogonal to Z (replacing one parallel to Z by a cross product), then normalizes all three. */
	static CORE_API void CreateOrthonormalBasis(FVector& XAxis, FVector& YAxis, FVector& ZAxis);

	static FORCEINLINE bool PointsAreSame(const FVector& P, const FVector& Q)
	{
		float Temp = P.X - Q.X;
		if ((Temp > -THRESH_POINTS_ARE_SAME) && (Temp < THRESH_POINTS_ARE_SAME))
		{
			Temp = P.Y - Q.Y;
			if ((Temp > -THRESH_POINTS_ARE_SAME) && (Temp < THRESH_POINTS_ARE_SAME))
			{
				Temp = P.Z - Q.Z;
				if ((Temp > -THRESH_POINTS_ARE_SAME) && (Temp < THRESH_POINTS_ARE_SAME))
				{
					return true;
				}
			}
		}
		return false;
	}

	/** True when the points differ by less than Dist on each axis. */
	static FORCEINLINE bool PointsAreNear(const FVector& Point1, const FVector& Point2, float Dist)
	{
		return FMath::Abs(Point1.X - Point2.X) < Dist && FMath::Abs(Point1.Y - Point2.Y) < Dist && FMath::Abs(Point1.Z - Point2.Z) < Dist;
	}

	/** Signed distance of Point from the plane through PlaneBase with unit PlaneNormal. */
	static FORCEINLINE float PointPlaneDist(const FVector& Point, const FVector& PlaneBase, const FVector& PlaneNormal)
	{
		return (Point - PlaneBase) | PlaneNormal;
	}

	/** Point projected onto a plane; defined with FPlane. */
	static FORCEINLINE FVector PointPlaneProject(const FVector& Point, const FPlane& Plane);

	/** Point projected onto the plane through A, B and C; defined with FPlane. */
	static FORCEINLINE FVector PointPlaneProject(const FVector& Point, const FVector& A, const FVector& B, const FVector& C);

	/** Point projected onto the plane through PlaneBase with unit PlaneNormal. */
	static FORCEINLINE FVector PointPlaneProject(const FVector& Point, const FVector& PlaneBase, const FVector& PlaneNormal)
	{
		return Point - PlaneNormal * PointPlaneDist(Point, PlaneBase, PlaneNormal);
	}

	/** V without its component along the unit PlaneNormal. */
	static FORCEINLINE FVector VectorPlaneProject(const FVector& V, const FVector& PlaneNormal)
	{
		return V - V.ProjectOnToNormal(PlaneNormal);
	}

	static FORCEINLINE float Dist(const FVector& V1, const FVector& V2) { return FMath::Sqrt(DistSquared(V1, V2)); }
	static FORCEINLINE float Distance(const FVector& V1, const FVector& V2) { return Dist(V1, V2); }
	static FORCEINLINE float DistXY(const FVector& V1, const FVector& V2) { return FMath::Sqrt(DistSquaredXY(V1, V2)); }
	static FORCEINLINE float Dist2D(const FVector& V1, const FVector& V2) { return DistXY(V1, V2); }

	static FORCEINLINE float DistSquared(const FVector& V1, const FVector& V2)
	{
		return FMath::Square(V2.X - V1.X) + FMath::Square(V2.Y - V1.Y) + FMath::Square(V2.Z - V1.Z);
	}

	static FORCEINLINE float DistSquaredXY(const FVector& V1, const FVector& V2)
	{
		return FMath::Square(V2.X - V1.X) + FMath::Square(V2.Y - V1.Y);
	}

	static FORCEINLINE float DistSquared2D(const FVector& V1, const FVector& V2) { return DistSquaredXY(V1, V2); }

	/** Half-extent of a box of half-size Size along Normal. */
	static FORCEINLINE float BoxPushOut(const FVector& Normal, const FVector& Size)
	{
		return FMath::Abs(Normal.X * Size.X) + FMath::Abs(Normal.Y * Size.Y) + FMath::Abs(Normal.Z * Size.Z);
	}

	/** True when the unit normals are parallel or opposite. */
	static FORCEINLINE bool Parallel(const FVector& Normal1, const FVector& Normal2, float ParallelCosineThreshold = THRESH_NORMALS_ARE_PARALLEL)
	{
		return FMath::Abs(Normal1 | Normal2) >= ParallelCosineThreshold;
	}

	/** True when the unit normals point the same way. */
	static FORCEINLINE bool Coincident(const FVector& Normal1, const FVector& Normal2, float ParallelCosineThreshold = THRESH_NORMALS_ARE_PARALLEL)
	{
		return (Normal1 | Normal2) >= ParallelCosineThreshold;
	}

	static FORCEINLINE bool Orthogonal(const FVector& Normal1, const FVector& Normal2, float OrthogonalCosineThreshold = THRESH_NORMALS_ARE_ORTHOGONAL)
	{
		return FMath::Abs(Normal1 | Normal2) <= OrthogonalCosineThreshold;
	}

	/** True when the two planes (base and unit normal each) are the same plane. */
	static FORCEINLINE bool Coplanar(const FVector& Base1, const FVector& Normal1, const FVector& Base2, const FVector& Normal2, float ParallelCosineThreshold = THRESH_NORMALS_ARE_PARALLEL)
	{
		if (!Parallel(Normal1, Normal2, ParallelCosineThreshold))
		{
			return false;
		}
		return FMath::Abs(PointPlaneDist(Base2, Base1, Normal1)) <= THRESH_POINT_ON_PLANE;
	}

	/** X | (Y ^ Z). */
	static FORCEINLINE float Triple(const FVector& X, const FVector& Y, const FVector& Z)
	{
		return (X.X * (Y.Y * Z.Z - Y.Z * Z.Y)) + (X.Y * (Y.Z * Z.X - Y.X * Z.Z)) + (X.Z * (Y.X * Z.Y - Y.Y * Z.X));
	}

	static FORCEINLINE FVector RadiansToDegrees(const FVector& RadVector) { return RadVector * (180.f / PI); }
	static FORCEINLINE FVector DegreesToRadians(const FVector& DegVector) { return DegVector * (PI / 180.f); }

	// Text.

	/** "X=... Y=... Z=..." with three decimals. */
	CORE_API FString ToString() const;

	/** "V(0)" for a nearly zero vector, else "V(X=..., Y=..., Z=...)" listing the non-zero components. */
	CORE_API FString ToCompactString() const;
};

FORCEINLINE FVector operator*(float Scale, const FVector& V)
{
	return V.operator*(Scale);
}

FORCEINLINE uint32 GetTypeHash(const FVector& Vector)
{
	// +0 and -0 compare equal, so they hash the same.
	const float HashX = Vector.X == 0.f ? 0.f : Vector.X;
	const float HashY = Vector.Y == 0.f ? 0.f : Vector.Y;
	const float HashZ = Vector.Z == 0.f ? 0.f : Vector.Z;
	return HashCombine(HashCombine(GetTypeHash(HashX), GetTypeHash(HashY)), GetTypeHash(HashZ));
}

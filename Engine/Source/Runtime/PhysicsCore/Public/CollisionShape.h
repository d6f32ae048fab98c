#pragma once

#include "CoreTypes.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

namespace ECollisionShape
{
	enum Type
	{
		Line,
		Box,
		Sphere,
		Capsule
	};
}

/** The shape of a sweep or an overlap query: a line, a box (half extents), a sphere or a Z-aligned capsule. */
struct PHYSICSCORE_API FCollisionShape
{
	ECollisionShape::Type ShapeType;

	union
	{
		struct
		{
			float HalfExtentX;
			float HalfExtentY;
			float HalfExtentZ;
		} Box;

		struct
		{
			float Radius;
		} Sphere;

		struct
		{
			float Radius;
			float HalfHeight;
		} Capsule;
	};

	/** A line: queries with it are ray traces. */
	FCollisionShape()
		: ShapeType(ECollisionShape::Line)
	{
		Box.HalfExtentX = 0.f;
		Box.HalfExtentY = 0.f;
		Box.HalfExtentZ = 0.f;
	}

	static FCollisionShape MakeBox(const FVector& BoxHalfExtent)
	{
		FCollisionShape Shape;
		Shape.SetBox(BoxHalfExtent);
		return Shape;
	}

	static FCollisionShape MakeSphere(float SphereRadius)
	{
		FCollisionShape Shape;
		Shape.SetSphere(SphereRadius);
		return Shape;
	}

	/** HalfHeight runs from the centre to the tip of a cap; it is at least the radius. */
	static FCollisionShape MakeCapsule(float CapsuleRadius, float CapsuleHalfHeight)
	{
		FCollisionShape Shape;
		Shape.SetCapsule(CapsuleRadius, CapsuleHalfHeight);
		return Shape;
	}

	/** Extent.X is the radius, Extent.Z the half height. */
	static FCollisionShape MakeCapsule(const FVector& Extent) { return MakeCapsule(Extent.X, Extent.Z); }

	void SetBox(const FVector& HalfExtent)
	{
		ShapeType = ECollisionShape::Box;
		Box.HalfExtentX = HalfExtent.X;
		Box.HalfExtentY = HalfExtent.Y;
		Box.HalfExtentZ = HalfExtent.Z;
	}

	void SetSphere(float Radius)
	{
		ShapeType = ECollisionShape::Sphere;
		Sphere.Radius = Radius;
	}

	void SetCapsule(float Radius, float HalfHeight)
	{
		ShapeType = ECollisionShape::Capsule;
		Capsule.Radius = Radius;
		Capsule.HalfHeight = FMath::Max(HalfHeight, Radius);
	}

	void SetCapsule(const FVector& Extent) { SetCapsule(Extent.X, Extent.Z); }

	bool IsLine() const { return ShapeType == ECollisionShape::Line; }
	bool IsBox() const { return ShapeType == ECollisionShape::Box; }
	bool IsSphere() const { return ShapeType == ECollisionShape::Sphere; }
	bool IsCapsule() const { return ShapeType == ECollisionShape::Capsule; }

	/** True for a line and for a shape too small to be anything but a line. */
	bool IsNearlyZero() const
	{
		switch (ShapeType)
		{
		case ECollisionShape::Box:
			return Box.HalfExtentX <= KINDA_SMALL_NUMBER && Box.HalfExtentY <= KINDA_SMALL_NUMBER && Box.HalfExtentZ <= KINDA_SMALL_NUMBER;
		case ECollisionShape::Sphere:
			return Sphere.Radius <= KINDA_SMALL_NUMBER;
		case ECollisionShape::Capsule:
			return Capsule.Radius <= KINDA_SMALL_NUMBER;
		default:
			return true;
		}
	}

	/** Half extents of the shape's bounding box. */
	FVector GetExtent() const
	{
		switch (ShapeType)
		{
		case ECollisionShape::Box:
			return FVector(Box.HalfExtentX, Box.HalfExtentY, Box.HalfExtentZ);
		case ECollisionShape::Sphere:
			return FVector(Sphere.Radius, Sphere.Radius, Sphere.Radius);
		case ECollisionShape::Capsule:
			return FVector(Capsule.Radius, Capsule.Radius, Capsule.HalfHeight);
		default:
			return FVector(0.f);
		}
	}

	FVector GetBox() const { return FVector(Box.HalfExtentX, Box.HalfExtentY, Box.HalfExtentZ); }
	float GetSphereRadius() const { return Sphere.Radius; }
	float GetCapsuleRadius() const { return Capsule.Radius; }
	float GetCapsuleHalfHeight() const { return Capsule.HalfHeight; }

	/** Distance from the centre to a cap's centre. */
	float GetCapsuleAxisHalfLength() const { return FMath::Max(Capsule.HalfHeight - Capsule.Radius, 0.f); }

	static const FCollisionShape LineShape;
};

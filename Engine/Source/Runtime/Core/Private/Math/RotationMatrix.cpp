/*
 * Builds rotation matrices from a quaternion or from one or two directions. In the MakeFrom
 * methods the first named axis keeps its direction exactly; a second one only fixes the plane and
 * is bent until perpendicular. The cross products follow X ^ Y = Z, Y ^ Z = X and Z ^ X = Y, and
 * swapping operands would mirror the frame. Directions must be non-zero, because GetSafeNormal
 * turns a zero vector into a zero axis.
 */
#include "Math/RotationMatrix.h"

#include "Math/QuatRotationTranslationMatrix.h"

namespace
{
	// The reference used to complete a frame around Axis: world up, or +X when Axis is nearly vertical.
	FVector GetReferenceAxis(const FVector& UnitAxis)
	{
		return (FMath::Abs(UnitAxis.Z) < (1.f - KINDA_SMALL_NUMBER)) ? FVector(0, 0, 1.f) : FVector(1.f, 0, 0);
	}

	// Norm, unless it is (nearly) parallel to UnitAxis; then the reference axis for UnitAxis.
	FVector GetSecondAxis(const FVector& UnitAxis, const FVector& Norm)
	{
		// Parallel inputs have a zero cross product and define no plane. The absolute value
		// catches opposite directions too: (0,0,1) with (0,0,-1) falls back to +X.
		if (FMath::IsNearlyEqual(FMath::Abs(UnitAxis | Norm), 1.f))
		{
			return GetReferenceAxis(UnitAxis);
		}
		return Norm;
	}
}

FMatrix FRotationMatrix::Make(const FQuat& Rot)
{
	return FQuatRotationTranslationMatrix(Rot, FVector(0.f, 0.f, 0.f));
}

FMatrix FRotationMatrix::MakeFromX(const FVector& XAxis)
{
	const FVector NewX = XAxis.GetSafeNormal();
	// The cross of two unit vectors that are not perpendicular is shorter than 1, so it needs
	// normalizing. NewZ does not, as its operands are perpendicular unit vectors.
	const FVector NewY = (GetReferenceAxis(NewX) ^ NewX).GetSafeNormal();
	const FVector NewZ = NewX ^ NewY;
	return FMatrix(NewX, NewY, NewZ, FVector(0.f));
}

FMatrix FRotationMatrix::MakeFromY(const FVector& YAxis)
{
	const FVector NewY = YAxis.GetSafeNormal();
	// For YAxis (1,0,0) this gives NewX (0,-1,0) and NewZ (0,0,1), so Z leans toward world up.
	const FVector NewX = (NewY ^ GetReferenceAxis(NewY)).GetSafeNormal();
	const FVector NewZ = NewX ^ NewY;
	return FMatrix(NewX, NewY, NewZ, FVector(0.f));
}

FMatrix FRotationMatrix::MakeFromZ(const FVector& ZAxis)
{
	const FVector NewZ = ZAxis.GetSafeNormal();
	// A ZAxis straight up uses +X as reference and gives NewX (0,-1,0) and NewY (1,0,0), so the
	// result is not the identity.
	const FVector NewX = (GetReferenceAxis(NewZ) ^ NewZ).GetSafeNormal();
	const FVector NewY = NewZ ^ NewX;
	return FMatrix(NewX, NewY, NewZ, FVector(0.f));
}

FMatrix FRotationMatrix::MakeFromXY(const FVector& XAxis, const FVector& YAxis)
{
	const FVector NewX = XAxis.GetSafeNormal();
	const FVector Norm = GetSecondAxis(NewX, YAxis.GetSafeNormal());
	// X (1,0,0) with Y (1,1,0) gives Z (0,0,1), and NewY then becomes (0,1,0).
	const FVector NewZ = (NewX ^ Norm).GetSafeNormal();
	const FVector NewY = NewZ ^ NewX;
	return FMatrix(NewX, NewY, NewZ, FVector(0.f));
}

FMatrix FRotationMatrix::MakeFromXZ(const FVector& XAxis, const FVector& ZAxis)
{
	const FVector NewX = XAxis.GetSafeNormal();
	const FVector Norm = GetSecondAxis(NewX, ZAxis.GetSafeNormal());
	const FVector NewY = (Norm ^ NewX).GetSafeNormal();
	const FVector NewZ = NewX ^ NewY;
	return FMatrix(NewX, NewY, NewZ, FVector(0.f));
}

// Y stays exact and X gives way, the reverse of MakeFromXY, so the two differ unless the inputs
// are perpendicular.
FMatrix FRotationMatrix::MakeFromYX(const FVector& YAxis, const FVector& XAxis)
{
	const FVector NewY = YAxis.GetSafeNormal();
	const FVector Norm = GetSecondAxis(NewY, XAxis.GetSafeNormal());
	const FVector NewZ = (Norm ^ NewY).GetSafeNormal();
	const FVector NewX = NewY ^ NewZ;
	return FMatrix(NewX, NewY, NewZ, FVector(0.f));
}

FMatrix FRotationMatrix::MakeFromYZ(const FVector& YAxis, const FVector& ZAxis)
{
	const FVector NewY = YAxis.GetSafeNormal();
	const FVector Norm = GetSecondAxis(NewY, ZAxis.GetSafeNormal());
	const FVector NewX = (NewY ^ Norm).GetSafeNormal();
	const FVector NewZ = NewX ^ NewY;
	return FMatrix(NewX, NewY, NewZ, FVector(0.f));
}

FMatrix FRotationMatrix::MakeFromZX(const FVector& ZAxis, const FVector& XAxis)
{
	const FVector NewZ = ZAxis.GetSafeNormal();
	const FVector Norm = GetSecondAxis(NewZ, XAxis.GetSafeNormal());
	// Z (0,0,1) with X (1,0,1) gives NewY (0,1,0), and NewX then straightens to (1,0,0).
	const FVector NewY = (NewZ ^ Norm).GetSafeNormal();
	const FVector NewX = NewY ^ NewZ;
	return FMatrix(NewX, NewY, NewZ, FVector(0.f));
}

FMatrix FRotationMatrix::MakeFromZY(const FVector& ZAxis, const FVector& YAxis)
{
	const FVector NewZ = ZAxis.GetSafeNormal();
	const FVector Norm = GetSecondAxis(NewZ, YAxis.GetSafeNormal());
	// Norm stands in for Y here, so Norm ^ NewZ yields X.
	const FVector NewX = (Norm ^ NewZ).GetSafeNormal();
	const FVector NewY = NewZ ^ NewX;
	return FMatrix(NewX, NewY, NewZ, FVector(0.f));
}

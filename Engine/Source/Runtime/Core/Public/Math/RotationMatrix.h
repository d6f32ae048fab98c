#pragma once

#include "CoreTypes.h"
#include "Math/Matrix.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/RotationTranslationMatrix.h"
#include "Math/Vector.h"

// The rotation of a rotator, and rotation frames built from given axes.
class FRotationMatrix : public FRotationTranslationMatrix
{
public:
	FORCEINLINE explicit FRotationMatrix(const FRotator& Rot)
		: FRotationTranslationMatrix(Rot, FVector(0.f, 0.f, 0.f))
	{
	}

	static FORCEINLINE FMatrix Make(const FRotator& Rot) { return FRotationMatrix(Rot); }

	static CORE_API FMatrix Make(const FQuat& Rot);

	// Frames from one axis: the other axes are chosen with world up (+Z) as the reference,
	// or +X when the given axis is nearly vertical.

	static CORE_API FMatrix MakeFromX(const FVector& XAxis);
	static CORE_API FMatrix MakeFromY(const FVector& YAxis);
	static CORE_API FMatrix MakeFromZ(const FVector& ZAxis);

	// Frames from two axes: the first is kept exactly, the second fixes the plane of the
	// first two and is made orthogonal to the first.

	static CORE_API FMatrix MakeFromXY(const FVector& XAxis, const FVector& YAxis);
	static CORE_API FMatrix MakeFromXZ(const FVector& XAxis, const FVector& ZAxis);
	static CORE_API FMatrix MakeFromYX(const FVector& YAxis, const FVector& XAxis);
	static CORE_API FMatrix MakeFromYZ(const FVector& YAxis, const FVector& ZAxis);
	static CORE_API FMatrix MakeFromZX(const FVector& ZAxis, const FVector& XAxis);
	static CORE_API FMatrix MakeFromZY(const FVector& ZAxis, const FVector& YAxis);
};

/*
 * Builds a pure rotation matrix by handing a zero origin to the rotation-and-translation base,
 * whose constructor fills all sixteen entries.
 */
#pragma once

#include "CoreTypes.h"
#include "Math/Quat.h"
#include "Math/QuatRotationTranslationMatrix.h"
#include "Math/Vector.h"

// The rotation of a quaternion.
class FQuatRotationMatrix : public FQuatRotationTranslationMatrix
{
public:
	FORCEINLINE explicit FQuatRotationMatrix(const FQuat& Q)
		: FQuatRotationTranslationMatrix(Q, FVector(0.f, 0.f, 0.f))
	{
	}

	static FORCEINLINE FMatrix Make(const FQuat& Q) { return FQuatRotationMatrix(Q); }
};

/*
 * Expands a quaternion into a matrix for row vectors: rows 0 to 2 are the rotated X, Y and Z axes,
 * and row 3 is the origin.
 */
#pragma once

#include "CoreTypes.h"
#include "Math/Matrix.h"
#include "Math/Quat.h"
#include "Math/Vector.h"

// The rotation of a quaternion followed by a translation.
class FQuatRotationTranslationMatrix : public FMatrix
{
public:
	FORCEINLINE FQuatRotationTranslationMatrix(const FQuat& Q, const FVector& Origin)
	{
		// Q must be of unit length: it is not normalized here, and other lengths give axes that
		// are not orthonormal. For 90 degrees about Z, Z = W = 0.7071, so ZZ = WZ = 1 and row 0
		// becomes (0, 1, 0).
		const float X2 = Q.X + Q.X;
		const float Y2 = Q.Y + Q.Y;
		const float Z2 = Q.Z + Q.Z;
		const float XX = Q.X * X2;
		const float XY = Q.X * Y2;
		const float XZ = Q.X * Z2;
		const float YY = Q.Y * Y2;
		const float YZ = Q.Y * Z2;
		const float ZZ = Q.Z * Z2;
		const float WX = Q.W * X2;
		const float WY = Q.W * Y2;
		const float WZ = Q.W * Z2;

		M[0][0] = 1.0f - (YY + ZZ);
		M[0][1] = XY + WZ;
		M[0][2] = XZ - WY;
		M[0][3] = 0.0f;

		M[1][0] = XY - WZ;
		M[1][1] = 1.0f - (XX + ZZ);
		M[1][2] = YZ + WX;
		M[1][3] = 0.0f;

		M[2][0] = XZ + WY;
		M[2][1] = YZ - WX;
		M[2][2] = 1.0f - (XX + YY);
		M[2][3] = 0.0f;

		M[3][0] = Origin.X;
		M[3][1] = Origin.Y;
		M[3][2] = Origin.Z;
		M[3][3] = 1.0f;
	}

	static FORCEINLINE FMatrix Make(const FQuat& Q, const FVector& Origin)
	{
		return FQuatRotationTranslationMatrix(Q, Origin);
	}
};

/*
 * Transforms planes held as a normal and a distance W, and formats them. TransformBy computes the
 * determinant and adjoint itself; code moving many planes by one matrix can compute them once and
 * call TransformByUsingAdjointT.
 */
#include "Math/Plane.h"

#include "Containers/UnrealString.h"
#include "Math/Matrix.h"

FPlane FPlane::TransformBy(const FMatrix& M) const
{
	const FMatrix TA = M.TransposeAdjoint();
	const float DetM = M.Determinant();
	return TransformByUsingAdjointT(M, DetM, TA);
}

FPlane FPlane::TransformByUsingAdjointT(const FMatrix& M, float DetM, const FMatrix& TA) const
{
	FVector NewNorm = FVector(TA.TransformVector(*this)).GetSafeNormal();
	// A mirroring matrix flips the side the normal faces.
	if (DetM < 0.f)
	{
		NewNorm *= -1.0f;
	}
	// For a unit normal, normal * W is a point on the plane; moving it and pairing it with the new
	// normal yields the new W.
	return FPlane(FVector(M.TransformPosition(static_cast<const FVector&>(*this) * W)), NewNorm);
}

FString FPlane::ToString() const
{
	return FString::Printf(TEXT("X=%3.3f Y=%3.3f Z=%3.3f W=%3.3f"), X, Y, Z, W);
}

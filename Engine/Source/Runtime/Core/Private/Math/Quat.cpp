/*
 * Converts quaternions to and from matrices, rotators and Euler angles, splits them into swing and
 * twist, finds arcs between directions and interpolates. Rotator() and FRotator::Quaternion() rely
 * on the same sign conventions, so they must change together. The two slerps leave their result
 * unnormalized, which is left to the caller.
 */
#include "Math/Quat.h"

#include "Containers/UnrealString.h"
#include "Math/Matrix.h"
#include "Math/Rotator.h"

const FQuat FQuat::Identity(0.f, 0.f, 0.f, 1.f);

FQuat::FQuat(const FMatrix& M)
{
	// A zero axis leaves no rotation to recover.
	if (M.GetScaledAxis(EAxis::X).IsNearlyZero() || M.GetScaledAxis(EAxis::Y).IsNearlyZero() || M.GetScaledAxis(EAxis::Z).IsNearlyZero())
	{
		*this = FQuat(0.f, 0.f, 0.f, 1.f);
		return;
	}

	// For a pure rotation the trace is 4 * W * W - 1, so a positive trace means W is above 0.5 in
	// size and good to divide by. The formulas assume unit axes, so scale has to be removed
	// beforehand. The identity has trace 3, InvS 0.5 and W 1.
	const float Trace = M.M[0][0] + M.M[1][1] + M.M[2][2];
	if (Trace > 0.0f)
	{
		const float InvS = FMath::InvSqrt(Trace + 1.f);
		const float S = 0.5f * InvS;
		W = 0.5f * (1.f / InvS);
		X = (M.M[1][2] - M.M[2][1]) * S;
		Y = (M.M[2][0] - M.M[0][2]) * S;
		Z = (M.M[0][1] - M.M[1][0]) * S;
		return;
	}

	// Start from the largest diagonal entry for precision.
	int32 I = 0;
	if (M.M[1][1] > M.M[0][0])
	{
		I = 1;
	}
	if (M.M[2][2] > M.M[I][I])
	{
		I = 2;
	}
	// The cyclic order X, Y, Z, X keeps the signs of the differences below right for whichever
	// entry was picked.
	static constexpr int32 Next[3] = { 1, 2, 0 };
	const int32 J = Next[I];
	const int32 K = Next[J];

	const float InvS = FMath::InvSqrt(M.M[I][I] - M.M[J][J] - M.M[K][K] + 1.0f);
	const float S = 0.5f * InvS;
	float Qt[4];
	Qt[I] = 0.5f * (1.f / InvS);
	Qt[3] = (M.M[J][K] - M.M[K][J]) * S;
	Qt[J] = (M.M[I][J] + M.M[J][I]) * S;
	Qt[K] = (M.M[I][K] + M.M[K][I]) * S;

	X = Qt[0];
	Y = Qt[1];
	Z = Qt[2];
	W = Qt[3];
}

FQuat::FQuat(const FRotator& R)
{
	*this = R.Quaternion();
}

// InTwistAxis must be of unit length, since the projection multiplies by it twice. The results
// satisfy *this = OutSwing * OutTwist, in that order.
void FQuat::ToSwingTwist(const FVector& InTwistAxis, FQuat& OutSwing, FQuat& OutTwist) const
{
	// The vector part projected onto the twist axis.
	const FVector Projection = FVector::DotProduct(InTwistAxis, FVector(X, Y, Z)) * InTwistAxis;

	OutTwist = FQuat(Projection.X, Projection.Y, Projection.Z, W);

	// A half turn about an axis orthogonal to the twist axis has no twist.
	if (OutTwist.SizeSquared() == 0.0f)
	{
		OutTwist = FQuat(0.f, 0.f, 0.f, 1.f);
	}
	else
	{
		OutTwist.Normalize();
	}

	OutSwing = *this * OutTwist.Inverse();
}

FRotator FQuat::Rotator() const
{
	// This is half the sine of the pitch, so for a unit quaternion it lies between -0.5 and 0.5.
	const float SingularityTest = Z * X - W * Y;
	const float YawY = 2.f * (W * Z + X * Y);
	const float YawX = (1.f - 2.f * (FMath::Square(Y) + FMath::Square(Z)));

	// Beyond this, pitch is taken as exactly +-90 and the remaining turn goes to yaw and roll.
	constexpr float SingularityThreshold = 0.4999995f;
	constexpr float RadToDeg = (180.f) / PI;
	FRotator Result;

	// The threshold corresponds to a pitch of about 89.92 degrees. At 90, yaw and roll turn about
	// the same line, so only their combination is defined.
	if (SingularityTest < -SingularityThreshold)
	{
		Result.Pitch = -90.f;
		Result.Yaw = FMath::Atan2(YawY, YawX) * RadToDeg;
		Result.Roll = FRotator::NormalizeAxis(-Result.Yaw - (2.f * FMath::Atan2(X, W) * RadToDeg));
	}
	else if (SingularityTest > SingularityThreshold)
	{
		Result.Pitch = 90.f;
		Result.Yaw = FMath::Atan2(YawY, YawX) * RadToDeg;
		Result.Roll = FRotator::NormalizeAxis(Result.Yaw - (2.f * FMath::Atan2(X, W) * RadToDeg));
	}
	else
	{
		Result.Pitch = FMath::FastAsin(2.f * SingularityTest) * RadToDeg;
		Result.Yaw = FMath::Atan2(YawY, YawX) * RadToDeg;
		Result.Roll = FMath::Atan2(-2.f * (W * X + Y * Z), (1.f - 2.f * (FMath::Square(X) + FMath::Square(Y)))) * RadToDeg;
	}
	return Result;
}

FVector FQuat::Euler() const
{
	return Rotator().Euler();
}

FQuat FQuat::MakeFromEuler(const FVector& Euler)
{
	return FRotator::MakeFromEuler(Euler).Quaternion();
}

namespace
{
	// Shortest arc from A to B, NormAB being |A| * |B|.
	FQuat FindBetweenHelper(const FVector& A, const FVector& B, float NormAB)
	{
		// W is |A||B|(1 + cos) and the cross product has length |A||B| sin, so normalizing yields
		// the half-angle quaternion without trigonometry. From +X to +Y this gives (0,0,1,1), then
		// about (0,0,0.707,0.707): 90 degrees about Z.
		float W = NormAB + FVector::DotProduct(A, B);
		FQuat Result;
		if (W >= 1e-6f * NormAB)
		{
			const FVector Axis = FVector::CrossProduct(A, B);
			Result = FQuat(Axis.X, Axis.Y, Axis.Z, W);
		}
		else
		{
			// Opposite directions: a half turn about any axis orthogonal to A.
			W = 0.f;
			// Using the larger of X and Y keeps the axis from being zero; if both are zero, A.Z
			// supplies the length.
			Result = FMath::Abs(A.X) > FMath::Abs(A.Y) ? FQuat(-A.Z, 0.f, A.X, W) : FQuat(0.f, -A.Z, A.Y, W);
		}
		Result.Normalize();
		return Result;
	}
}

FQuat FQuat::FindBetweenNormals(const FVector& Normal1, const FVector& Normal2)
{
	// The 1 stands for the product of the lengths, so both inputs must be unit vectors;
	// FindBetweenVectors takes other lengths.
	return FindBetweenHelper(Normal1, Normal2, 1.f);
}

FQuat FQuat::FindBetweenVectors(const FVector& Vector1, const FVector& Vector2)
{
	const float NormAB = FMath::Sqrt(Vector1.SizeSquared() * Vector2.SizeSquared());
	return FindBetweenHelper(Vector1, Vector2, NormAB);
}

FQuat FQuat::Slerp_NotNormalized(const FQuat& Quat1, const FQuat& Quat2, float Slerp)
{
	const float RawCosom = Quat1.X * Quat2.X + Quat1.Y * Quat2.Y + Quat1.Z * Quat2.Z + Quat1.W * Quat2.W;
	// Opposite hemispheres: go the short way by flipping Quat2.
	const float Cosom = FMath::FloatSelect(RawCosom, RawCosom, -RawCosom);

	float Scale0;
	float Scale1;
	// Staying below this limit keeps Sin(Omega) away from zero before it is divided by.
	if (Cosom < 0.9999f)
	{
		const float Omega = FMath::Acos(Cosom);
		const float InvSin = 1.f / FMath::Sin(Omega);
		Scale0 = FMath::Sin((1.f - Slerp) * Omega) * InvSin;
		Scale1 = FMath::Sin(Slerp * Omega) * InvSin;
	}
	else
	{
		// Nearly the same rotation: a linear blend is exact enough.
		Scale0 = 1.0f - Slerp;
		Scale1 = Slerp;
	}

	// Carries the flip into the blend: a dot of -0.8 uses the angle for 0.8 and subtracts Quat2,
	// as q and -q are the same rotation.
	Scale1 = FMath::FloatSelect(RawCosom, Scale1, -Scale1);

	return FQuat(
		Scale0 * Quat1.X + Scale1 * Quat2.X,
		Scale0 * Quat1.Y + Scale1 * Quat2.Y,
		Scale0 * Quat1.Z + Scale1 * Quat2.Z,
		Scale0 * Quat1.W + Scale1 * Quat2.W);
}

// Unlike Slerp_NotNormalized it never flips Quat2, so with a negative dot the blend takes the long
// way round.
FQuat FQuat::SlerpFullPath_NotNormalized(const FQuat& Quat1, const FQuat& Quat2, float Alpha)
{
	// Rounding can push the dot of unit quaternions slightly past 1, where Acos has no valid
	// result.
	const float CosAngle = FMath::Clamp(Quat1 | Quat2, -1.f, 1.f);
	const float Angle = FMath::Acos(CosAngle);
	if (FMath::Abs(Angle) < KINDA_SMALL_NUMBER)
	{
		return Quat1;
	}

	const float InvSinAngle = 1.f / FMath::Sin(Angle);
	const float Scale0 = FMath::Sin((1.0f - Alpha) * Angle) * InvSinAngle;
	const float Scale1 = FMath::Sin(Alpha * Angle) * InvSinAngle;
	return Quat1 * Scale0 + Quat2 * Scale1;
}

FString FQuat::ToString() const
{
	return FString::Printf(TEXT("X=%.9f Y=%.9f Z=%.9f W=%.9f"), X, Y, Z, W);
}

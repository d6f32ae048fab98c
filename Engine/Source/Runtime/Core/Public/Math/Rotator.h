#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/Axis.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

// An orientation in degrees: Pitch about Y (positive noses up), Yaw about Z (positive
// turns +X towards +Y), Roll about X. Applied as roll, then pitch, then yaw.
struct FRotator
{
	float Pitch;
	float Yaw;
	float Roll;

	static CORE_API const FRotator ZeroRotator;

	constexpr FORCEINLINE FRotator()
		: Pitch(0.f)
		, Yaw(0.f)
		, Roll(0.f)
	{
	}

	explicit constexpr FORCEINLINE FRotator(float InF)
		: Pitch(InF)
		, Yaw(InF)
		, Roll(InF)
	{
	}

	constexpr FORCEINLINE FRotator(float InPitch, float InYaw, float InRoll)
		: Pitch(InPitch)
		, Yaw(InYaw)
		, Roll(InRoll)
	{
	}

	explicit constexpr FORCEINLINE FRotator(EForceInit)
		: Pitch(0.f)
		, Yaw(0.f)
		, Roll(0.f)
	{
	}

	/** Same as Quat.Rotator(). */
	explicit CORE_API FRotator(const FQuat& Quat);

	FORCEINLINE FRotator operator+(const FRotator& R) const { return FRotator(Pitch + R.Pitch, Yaw + R.Yaw, Roll + R.Roll); }
	FORCEINLINE FRotator operator-(const FRotator& R) const { return FRotator(Pitch - R.Pitch, Yaw - R.Yaw, Roll - R.Roll); }
	FORCEINLINE FRotator operator-() const { return FRotator(-Pitch, -Yaw, -Roll); }
	FORCEINLINE FRotator operator*(float Scale) const { return FRotator(Pitch * Scale, Yaw * Scale, Roll * Scale); }

	FORCEINLINE FRotator& operator*=(float Scale)
	{
		Pitch *= Scale;
		Yaw *= Scale;
		Roll *= Scale;
		return *this;
	}

	FORCEINLINE FRotator& operator+=(const FRotator& R)
	{
		Pitch += R.Pitch;
		Yaw += R.Yaw;
		Roll += R.Roll;
		return *this;
	}

	FORCEINLINE FRotator& operator-=(const FRotator& R)
	{
		Pitch -= R.Pitch;
		Yaw -= R.Yaw;
		Roll -= R.Roll;
		return *this;
	}

	/** Exact comparison of the stored angles. */
	FORCEINLINE bool operator==(const FRotator& R) const { return Pitch == R.Pitch && Yaw == R.Yaw && Roll == R.Roll; }
	FORCEINLINE bool operator!=(const FRotator& R) const { return Pitch != R.Pitch || Yaw != R.Yaw || Roll != R.Roll; }

	/** True when every angle is within Tolerance of zero modulo 360. */
	FORCEINLINE bool IsNearlyZero(float Tolerance = KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(NormalizeAxis(Pitch)) <= Tolerance && FMath::Abs(NormalizeAxis(Yaw)) <= Tolerance && FMath::Abs(NormalizeAxis(Roll)) <= Tolerance;
	}

	/** True when every angle is zero modulo 360. */
	FORCEINLINE bool IsZero() const { return ClampAxis(Pitch) == 0.f && ClampAxis(Yaw) == 0.f && ClampAxis(Roll) == 0.f; }

	/** True when the angles differ by at most Tolerance modulo 360. */
	FORCEINLINE bool Equals(const FRotator& R, float Tolerance = KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(NormalizeAxis(Pitch - R.Pitch)) <= Tolerance && FMath::Abs(NormalizeAxis(Yaw - R.Yaw)) <= Tolerance && FMath::Abs(NormalizeAxis(Roll - R.Roll)) <= Tolerance;
	}

	FORCEINLINE FRotator Add(float DeltaPitch, float DeltaYaw, float DeltaRoll)
	{
		Yaw += DeltaYaw;
		Pitch += DeltaPitch;
		Roll += DeltaRoll;
		return *this;
	}

	/** The rotation that undoes this one. */
	CORE_API FRotator GetInverse() const;

	FORCEINLINE FRotator GridSnap(const FRotator& RotGrid) const
	{
		return FRotator(FMath::GridSnap(Pitch, RotGrid.Pitch), FMath::GridSnap(Yaw, RotGrid.Yaw), FMath::GridSnap(Roll, RotGrid.Roll));
	}

	/** The forward (X) axis of this rotation. */
	CORE_API FVector Vector() const;

	CORE_API FQuat Quaternion() const;

	/** (Roll, Pitch, Yaw) as (X, Y, Z). */
	FORCEINLINE FVector Euler() const { return FVector(Roll, Pitch, Yaw); }

	/** V turned by this rotation. */
	CORE_API FVector RotateVector(const FVector& V) const;

	/** V turned by the inverse of this rotation. */
	CORE_API FVector UnrotateVector(const FVector& V) const;

	/** Copy with every angle in [0, 360). */
	FORCEINLINE FRotator Clamp() const { return FRotator(ClampAxis(Pitch), ClampAxis(Yaw), ClampAxis(Roll)); }

	/** Copy with every angle in (-180, 180]. */
	FORCEINLINE FRotator GetNormalized() const
	{
		FRotator Rot = *this;
		Rot.Normalize();
		return Rot;
	}

	/** Copy with every angle in [0, 360). */
	FORCEINLINE FRotator GetDenormalized() const { return Clamp(); }

	/** Brings every angle into (-180, 180]. */
	FORCEINLINE void Normalize()
	{
		Pitch = NormalizeAxis(Pitch);
		Yaw = NormalizeAxis(Yaw);
		Roll = NormalizeAxis(Roll);
	}

	FORCEINLINE float GetComponentForAxis(EAxis::Type Axis) const
	{
		switch (Axis)
		{
		case EAxis::X:
			return Roll;
		case EAxis::Y:
			return Pitch;
		case EAxis::Z:
			return Yaw;
		default:
			return 0.f;
		}
	}

	FORCEINLINE void SetComponentForAxis(EAxis::Type Axis, float Component)
	{
		switch (Axis)
		{
		case EAxis::X:
			Roll = Component;
			break;
		case EAxis::Y:
			Pitch = Component;
			break;
		case EAxis::Z:
			Yaw = Component;
			break;
		default:
			break;
		}
	}

	/** Splits into whole turns (Winding, multiples of 360) and the rest (Remainder, in (-180, 180]). */
	CORE_API void GetWindingAndRemainder(FRotator& Winding, FRotator& Remainder) const;

	FORCEINLINE float GetManhattanDistance(const FRotator& Rotator) const
	{
		return FMath::Abs(Yaw - Rotator.Yaw) + FMath::Abs(Pitch - Rotator.Pitch) + FMath::Abs(Roll - Rotator.Roll);
	}

	/** The other set of angles describing the same orientation. */
	FORCEINLINE FRotator GetEquivalentRotator() const { return FRotator(180.0f - Pitch, Yaw + 180.0f, Roll + 180.0f); }

	/** Replaces MakeClosest by its equivalent rotator when that is nearer to this one (Manhattan distance of the angles). */
	CORE_API void SetClosestToMe(FRotator& MakeClosest) const;

	FORCEINLINE bool ContainsNaN() const
	{
		return !FMath::IsFinite(Pitch) || !FMath::IsFinite(Yaw) || !FMath::IsFinite(Roll);
	}

	/** "P=... Y=... R=...". */
	CORE_API FString ToString() const;

	/** "R(0)" when nearly zero, else "R(P=..., Y=..., R=...)" listing the non-zero angles. */
	CORE_API FString ToCompactString() const;

	/** Angle in [0, 360). */
	static FORCEINLINE float ClampAxis(float Angle)
	{
		// Fmod gives (-360, 360).
		Angle = FMath::Fmod(Angle, 360.f);
		if (Angle < 0.f)
		{
			Angle += 360.f;
		}
		return Angle;
	}

	/** Angle in (-180, 180]. */
	static FORCEINLINE float NormalizeAxis(float Angle)
	{
		Angle = ClampAxis(Angle);
		if (Angle > 180.f)
		{
			Angle -= 360.f;
		}
		return Angle;
	}

	static FORCEINLINE uint8 CompressAxisToByte(float Angle) { return (uint8)(FMath::RoundToInt(Angle * 256.f / 360.f) & 0xFF); }
	static FORCEINLINE float DecompressAxisFromByte(uint16 Angle) { return (Angle * 360.f / 256.f); }
	static FORCEINLINE uint16 CompressAxisToShort(float Angle) { return (uint16)(FMath::RoundToInt(Angle * 65536.f / 360.f) & 0xFFFF); }
	static FORCEINLINE float DecompressAxisFromShort(uint16 Angle) { return (Angle * 360.f / 65536.f); }

	/** From (Roll, Pitch, Yaw) as (X, Y, Z). */
	static FORCEINLINE FRotator MakeFromEuler(const FVector& Euler) { return FRotator(Euler.Y, Euler.Z, Euler.X); }
};

FORCEINLINE FRotator operator*(float Scale, const FRotator& R)
{
	return R.operator*(Scale);
}

/** Lerp of rotators goes the short way round on each axis. */
template<>
FORCEINLINE FRotator FMath::Lerp(const FRotator& A, const FRotator& B, const float& Alpha)
{
	return A + (B - A).GetNormalized() * Alpha;
}

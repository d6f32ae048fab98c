#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/Axis.h"
#include "Math/Matrix.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

// Scale, then rotation, then translation. A * B applies A first, then B: a child's
// world transform is ChildToParent * ParentToWorld.
struct alignas(16) FTransform
{
protected:
	FQuat Rotation;
	FVector Translation;
	FVector Scale3D;

public:
	static CORE_API const FTransform Identity;

	/** The identity. */
	constexpr FORCEINLINE FTransform()
		: Rotation(0.f, 0.f, 0.f, 1.f)
		, Translation(0.f)
		, Scale3D(1.f)
	{
	}

	explicit constexpr FORCEINLINE FTransform(const FVector& InTranslation)
		: Rotation(0.f, 0.f, 0.f, 1.f)
		, Translation(InTranslation)
		, Scale3D(1.f)
	{
	}

	explicit constexpr FORCEINLINE FTransform(const FQuat& InRotation)
		: Rotation(InRotation)
		, Translation(0.f)
		, Scale3D(1.f)
	{
	}

	explicit FORCEINLINE FTransform(const FRotator& InRotation)
		: Rotation(InRotation)
		, Translation(0.f)
		, Scale3D(1.f)
	{
	}

	constexpr FORCEINLINE FTransform(const FQuat& InRotation, const FVector& InTranslation, const FVector& InScale3D = FVector(1.f))
		: Rotation(InRotation)
		, Translation(InTranslation)
		, Scale3D(InScale3D)
	{
	}

	FORCEINLINE FTransform(const FRotator& InRotation, const FVector& InTranslation, const FVector& InScale3D = FVector(1.f))
		: Rotation(InRotation)
		, Translation(InTranslation)
		, Scale3D(InScale3D)
	{
	}

	explicit FORCEINLINE FTransform(const FMatrix& InMatrix)
	{
		SetFromMatrix(InMatrix);
	}

	/** From the axes and origin of a matrix. */
	FORCEINLINE FTransform(const FVector& InX, const FVector& InY, const FVector& InZ, const FVector& InTranslation)
	{
		SetFromMatrix(FMatrix(InX, InY, InZ, InTranslation));
	}

	// Conversion to and from matrices.

	CORE_API FMatrix ToMatrixWithScale() const;
	CORE_API FMatrix ToMatrixNoScale() const;
	CORE_API FMatrix ToInverseMatrixWithScale() const;

	/** Takes scale, rotation and translation from a matrix; a mirroring matrix gives a negative X scale. */
	CORE_API void SetFromMatrix(const FMatrix& InMatrix);

	// Composition.

	/** This transform followed by Other. */
	CORE_API FTransform operator*(const FTransform& Other) const;

	FORCEINLINE FTransform& operator*=(const FTransform& Other)
	{
		*this = *this * Other;
		return *this;
	}

	/** This transform followed by the rotation Other. */
	CORE_API FTransform operator*(const FQuat& Other) const;

	FORCEINLINE FTransform& operator*=(const FQuat& Other)
	{
		*this = *this * Other;
		return *this;
	}

	/** OutTransform = A * B. */
	static CORE_API void Multiply(FTransform* OutTransform, const FTransform* A, const FTransform* B);

	/** The inverse, with the reciprocal of the scale (a zero scale axis stays zero). */
	CORE_API FTransform Inverse() const;

	/** This transform relative to Other: the R with R * Other == this. */
	CORE_API FTransform GetRelativeTransform(const FTransform& Other) const;

	/** Other relative to this transform. */
	CORE_API FTransform GetRelativeTransformReverse(const FTransform& Other) const;

	/** Makes this transform relative to ParentTransform. */
	CORE_API void SetToRelativeTransform(const FTransform& ParentTransform);

	// Transforming points, directions and rotations.

	FORCEINLINE FVector TransformPosition(const FVector& V) const { return Rotation.RotateVector(Scale3D * V) + Translation; }
	FORCEINLINE FVector TransformPositionNoScale(const FVector& V) const { return Rotation.RotateVector(V) + Translation; }
	FORCEINLINE FVector TransformVector(const FVector& V) const { return Rotation.RotateVector(Scale3D * V); }
	FORCEINLINE FVector TransformVectorNoScale(const FVector& V) const { return Rotation.RotateVector(V); }

	FORCEINLINE FVector InverseTransformPosition(const FVector& V) const
	{
		return Rotation.UnrotateVector(V - Translation) * GetSafeScaleReciprocal(Scale3D);
	}

	FORCEINLINE FVector InverseTransformPositionNoScale(const FVector& V) const { return Rotation.UnrotateVector(V - Translation); }

	FORCEINLINE FVector InverseTransformVector(const FVector& V) const
	{
		return Rotation.UnrotateVector(V) * GetSafeScaleReciprocal(Scale3D);
	}

	FORCEINLINE FVector InverseTransformVectorNoScale(const FVector& V) const { return Rotation.UnrotateVector(V); }

	/** Q followed by this transform's rotation. */
	FORCEINLINE FQuat TransformRotation(const FQuat& Q) const { return Rotation * Q; }

	/** Q followed by the inverse of this transform's rotation. */
	FORCEINLINE FQuat InverseTransformRotation(const FQuat& Q) const { return Rotation.Inverse() * Q; }

	// Components.

	FORCEINLINE FVector GetLocation() const { return Translation; }
	FORCEINLINE FVector GetTranslation() const { return Translation; }
	FORCEINLINE FQuat GetRotation() const { return Rotation; }
	FORCEINLINE FVector GetScale3D() const { return Scale3D; }
	FORCEINLINE FRotator Rotator() const { return Rotation.Rotator(); }

	FORCEINLINE void SetLocation(const FVector& Origin) { Translation = Origin; }
	FORCEINLINE void SetTranslation(const FVector& NewTranslation) { Translation = NewTranslation; }
	FORCEINLINE void SetRotation(const FQuat& NewRotation) { Rotation = NewRotation; }
	FORCEINLINE void SetScale3D(const FVector& NewScale3D) { Scale3D = NewScale3D; }

	FORCEINLINE void SetComponents(const FQuat& InRotation, const FVector& InTranslation, const FVector& InScale3D)
	{
		Rotation = InRotation;
		Translation = InTranslation;
		Scale3D = InScale3D;
	}

	FORCEINLINE void SetIdentity()
	{
		Rotation = FQuat(0.f, 0.f, 0.f, 1.f);
		Translation = FVector(0.f);
		Scale3D = FVector(1.f);
	}

	FORCEINLINE void SetTranslationAndScale3D(const FVector& NewTranslation, const FVector& NewScale3D)
	{
		Translation = NewTranslation;
		Scale3D = NewScale3D;
	}

	FORCEINLINE void AddToTranslation(const FVector& DeltaTranslation) { Translation += DeltaTranslation; }
	FORCEINLINE void MultiplyScale3D(const FVector& Scale3DMultiplier) { Scale3D *= Scale3DMultiplier; }

	/** Rotation = Rotation * DeltaRotation: DeltaRotation applies first. */
	FORCEINLINE void ConcatenateRotation(const FQuat& DeltaRotation) { Rotation = Rotation * DeltaRotation; }

	FORCEINLINE void NormalizeRotation() { Rotation.Normalize(); }
	FORCEINLINE bool IsRotationNormalized() const { return Rotation.IsNormalized(); }

	/** Sets the scale to 1 and normalizes the rotation. */
	FORCEINLINE void RemoveScaling(float Tolerance = SMALL_NUMBER)
	{
		Scale3D = FVector(1.f);
		Rotation.Normalize(Tolerance);
	}

	/** The axis turned by the rotation, without scale. */
	FORCEINLINE FVector GetUnitAxis(EAxis::Type InAxis) const
	{
		if (InAxis == EAxis::X)
		{
			return TransformVectorNoScale(FVector(1.f, 0.f, 0.f));
		}
		else if (InAxis == EAxis::Y)
		{
			return TransformVectorNoScale(FVector(0.f, 1.f, 0.f));
		}
		return TransformVectorNoScale(FVector(0.f, 0.f, 1.f));
	}

	/** The axis scaled and turned. */
	FORCEINLINE FVector GetScaledAxis(EAxis::Type InAxis) const
	{
		if (InAxis == EAxis::X)
		{
			return TransformVector(FVector(1.f, 0.f, 0.f));
		}
		else if (InAxis == EAxis::Y)
		{
			return TransformVector(FVector(0.f, 1.f, 0.f));
		}
		return TransformVector(FVector(0.f, 0.f, 1.f));
	}

	/** Product of the scale components. */
	FORCEINLINE float GetDeterminant() const { return Scale3D.X * Scale3D.Y * Scale3D.Z; }

	FORCEINLINE float GetMaximumAxisScale() const { return Scale3D.GetAbsMax(); }
	FORCEINLINE float GetMinimumAxisScale() const { return Scale3D.GetAbsMin(); }

	/** Copy with the scale multiplied. */
	FORCEINLINE FTransform GetScaled(float Scale) const
	{
		FTransform Result(*this);
		Result.Scale3D *= Scale;
		return Result;
	}

	FORCEINLINE FTransform GetScaled(const FVector& Scale) const
	{
		FTransform Result(*this);
		Result.Scale3D *= Scale;
		return Result;
	}

	// Comparison.

	FORCEINLINE bool RotationEquals(const FTransform& Other, float Tolerance = KINDA_SMALL_NUMBER) const { return Rotation.Equals(Other.Rotation, Tolerance); }
	FORCEINLINE bool TranslationEquals(const FTransform& Other, float Tolerance = KINDA_SMALL_NUMBER) const { return Translation.Equals(Other.Translation, Tolerance); }
	FORCEINLINE bool Scale3DEquals(const FTransform& Other, float Tolerance = KINDA_SMALL_NUMBER) const { return Scale3D.Equals(Other.Scale3D, Tolerance); }

	/** True when rotation (as a rotation, q or -q), translation and scale are each within Tolerance. */
	FORCEINLINE bool Equals(const FTransform& Other, float Tolerance = KINDA_SMALL_NUMBER) const
	{
		return RotationEquals(Other, Tolerance) && TranslationEquals(Other, Tolerance) && Scale3DEquals(Other, Tolerance);
	}

	FORCEINLINE bool EqualsNoScale(const FTransform& Other, float Tolerance = KINDA_SMALL_NUMBER) const
	{
		return RotationEquals(Other, Tolerance) && TranslationEquals(Other, Tolerance);
	}

	FORCEINLINE bool ContainsNaN() const { return Rotation.ContainsNaN() || Translation.ContainsNaN() || Scale3D.ContainsNaN(); }
	FORCEINLINE bool IsValid() const { return !ContainsNaN() && Rotation.IsNormalized(); }

	// Text.

	/** "tx,ty,tz|pitch,yaw,roll|sx,sy,sz". */
	CORE_API FString ToString() const;

	/** Translation, rotation and scale on three labelled lines. */
	CORE_API FString ToHumanReadableString() const;

	/** 1 / scale per axis, 0 for an axis whose magnitude is at most Tolerance. */
	static FORCEINLINE FVector GetSafeScaleReciprocal(const FVector& InScale, float Tolerance = SMALL_NUMBER)
	{
		FVector SafeReciprocalScale;
		SafeReciprocalScale.X = FMath::Abs(InScale.X) <= Tolerance ? 0.f : 1.f / InScale.X;
		SafeReciprocalScale.Y = FMath::Abs(InScale.Y) <= Tolerance ? 0.f : 1.f / InScale.Y;
		SafeReciprocalScale.Z = FMath::Abs(InScale.Z) <= Tolerance ? 0.f : 1.f / InScale.Z;
		return SafeReciprocalScale;
	}

	static FORCEINLINE bool AnyHasNegativeScale(const FVector& InScale3D, const FVector& InOtherScale3D)
	{
		return InScale3D.X < 0.f || InScale3D.Y < 0.f || InScale3D.Z < 0.f || InOtherScale3D.X < 0.f || InOtherScale3D.Y < 0.f || InOtherScale3D.Z < 0.f;
	}

private:
	static void MultiplyUsingMatrixWithScale(FTransform* OutTransform, const FTransform* A, const FTransform* B);
	static void GetRelativeTransformUsingMatrixWithScale(FTransform* OutTransform, const FTransform* Base, const FTransform* Relative);
	static void ConstructTransformFromMatrixWithDesiredScale(const FMatrix& AMatrix, const FMatrix& BMatrix, const FVector& DesiredScale, FTransform& OutTransform);
};

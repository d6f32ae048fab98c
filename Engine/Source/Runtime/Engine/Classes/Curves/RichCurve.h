#pragma once

#include "CoreMinimal.h"
#include "Curves/KeyHandle.h"
#include "UObject/ObjectMacros.h"

#include "RichCurve.generated.h"

/** How a curve moves from one key to the next. */
UENUM(BlueprintType)
enum ERichCurveInterpMode
{
	/** A straight line to the next key. */
	RCIM_Linear UMETA(DisplayName = "Linear"),
	/** The key's value until the next key. */
	RCIM_Constant UMETA(DisplayName = "Constant"),
	/** A cubic through the key's leave tangent and the next key's arrive tangent. */
	RCIM_Cubic UMETA(DisplayName = "Cubic"),
	RCIM_None UMETA(Hidden),
};

/** How a cubic key's tangents are found. */
UENUM(BlueprintType)
enum ERichCurveTangentMode
{
	/** Computed from the neighbouring keys; arrive and leave are the same. */
	RCTM_Auto UMETA(DisplayName = "Auto"),
	/** Set by the author; arrive and leave are the same. */
	RCTM_User UMETA(DisplayName = "User"),
	/** Set by the author; arrive and leave differ. */
	RCTM_Break UMETA(DisplayName = "Break"),
	RCTM_None UMETA(Hidden),
};

/** What a curve answers before its first key or after its last. */
UENUM(BlueprintType)
enum ERichCurveExtrapolation
{
	/** The keys repeat. */
	RCCE_Cycle UMETA(DisplayName = "Cycle"),
	/** The keys repeat, each repetition offset by the change over one. */
	RCCE_CycleWithOffset UMETA(DisplayName = "CycleWithOffset"),
	/** The keys repeat, every other repetition backwards. */
	RCCE_Oscillate UMETA(DisplayName = "Oscillate"),
	/** The slope between the two outermost keys continues. */
	RCCE_Linear UMETA(DisplayName = "Linear"),
	/** The outermost key's value. */
	RCCE_Constant UMETA(DisplayName = "Constant"),
	/** No extrapolation: the outermost key's value. */
	RCCE_None UMETA(DisplayName = "None"),
};

/** One key of a curve. */
USTRUCT(BlueprintType)
struct ENGINE_API FRichCurveKey
{
	GENERATED_BODY()

	FRichCurveKey() = default;

	FRichCurveKey(float InTime, float InValue)
		: Time(InTime)
		, Value(InValue)
	{
	}

	FRichCurveKey(float InTime, float InValue, float InArriveTangent, float InLeaveTangent, ERichCurveInterpMode InInterpMode)
		: InterpMode(InInterpMode)
		, TangentMode(RCTM_User)
		, Time(InTime)
		, Value(InValue)
		, ArriveTangent(InArriveTangent)
		, LeaveTangent(InLeaveTangent)
	{
	}

	/** How the curve moves from this key to the next. */
	UPROPERTY(EditAnywhere, Category = "Key")
	TEnumAsByte<ERichCurveInterpMode> InterpMode = RCIM_Linear;

	/** How the tangents of a cubic key are found. */
	UPROPERTY(EditAnywhere, Category = "Key")
	TEnumAsByte<ERichCurveTangentMode> TangentMode = RCTM_Auto;

	/** Where the key sits, in the curve's time unit (seconds, cm ...). */
	UPROPERTY(EditAnywhere, Category = "Key")
	float Time = 0.f;

	/** The curve's value at the key. */
	UPROPERTY(EditAnywhere, Category = "Key")
	float Value = 0.f;

	/** Slope arriving at the key, in value per time unit. */
	UPROPERTY(EditAnywhere, Category = "Key")
	float ArriveTangent = 0.f;

	/** Slope leaving the key, in value per time unit. */
	UPROPERTY(EditAnywhere, Category = "Key")
	float LeaveTangent = 0.f;
};

/** A curve of floats through keys, with linear, constant and cubic pieces. */
USTRUCT()
struct ENGINE_API FRichCurve
{
	GENERATED_BODY()

	FRichCurve();

	// Keys.

	/** Adds a key, before any key at the same time; returns its handle. */
	FKeyHandle AddKey(float InTime, float InValue, bool bUnwindRotation = false, FKeyHandle KeyHandle = FKeyHandle());

	/** Sets the value of the key at InTime (within the tolerance), or adds one. */
	FKeyHandle UpdateOrAddKey(float InTime, float InValue, bool bUnwindRotation = false, float KeyTimeTolerance = KINDA_SMALL_NUMBER);

	/** Removes a key; an unknown handle does nothing. */
	void DeleteKey(FKeyHandle KeyHandle);

	/** The key at KeyTime within the tolerance, or the invalid handle. */
	FKeyHandle FindKey(float KeyTime, float KeyTimeTolerance = KINDA_SMALL_NUMBER) const;

	/** Whether the handle names a key of this curve. */
	bool IsKeyHandleValid(FKeyHandle KeyHandle) const;

	/** The key a handle names (fatal when it names none). */
	FRichCurveKey& GetKey(FKeyHandle KeyHandle);
	const FRichCurveKey& GetKey(FKeyHandle KeyHandle) const;

	/** The handle of the key at an index. */
	FKeyHandle GetKeyHandle(int32 KeyIndex) const;

	float GetKeyTime(FKeyHandle KeyHandle) const;
	float GetKeyValue(FKeyHandle KeyHandle) const;

	/** Sets a key's value, then recomputes the automatic tangents when asked. */
	void SetKeyValue(FKeyHandle KeyHandle, float NewValue, bool bAutoSetTangents = true);

	/** Sets how the curve leaves a key, then recomputes the automatic tangents. */
	void SetKeyInterpMode(FKeyHandle KeyHandle, ERichCurveInterpMode NewInterpMode);

	/** Sets how a key's tangents are found, then recomputes the automatic tangents. */
	void SetKeyTangentMode(FKeyHandle KeyHandle, ERichCurveTangentMode NewTangentMode);

	/** Replaces every key (sorted by time) and recomputes the automatic tangents. */
	void SetKeys(const TArray<FRichCurveKey>& InKeys);

	const TArray<FRichCurveKey>& GetConstRefOfKeys() const
	{
		return Keys;
	}

	int32 GetNumKeys() const
	{
		return Keys.Num();
	}

	/** Whether the curve has keys or a default value. */
	bool HasAnyData() const;

	/** Removes every key. */
	void Reset();

	// Shape.

	/**
	 * Computes the tangents of automatic cubic keys from their neighbours (the slope between them, scaled by
	 * 1 - Tension); the end keys get flat tangents.
	 */
	void AutoSetTangents(float Tension = 0.f);

	/** The times of the first and last keys; both 0 without keys. */
	void GetTimeRange(float& MinTime, float& MaxTime) const;

	/** The smallest and largest key values; both 0 without keys. */
	void GetValueRange(float& MinValue, float& MaxValue) const;

	/**
	 * The value at InTime. Outside the keys the extrapolation modes apply (the outermost key's value by default).
	 * Without keys: DefaultValue when set, else InDefaultValue.
	 */
	float Eval(float InTime, float InDefaultValue = 0.f) const;

public:
	/** The keys, sorted by time. */
	UPROPERTY(EditAnywhere, Category = "Curve")
	TArray<FRichCurveKey> Keys;

	/** The value of a curve without keys; the largest float means "none, use the caller's". */
	UPROPERTY(EditAnywhere, Category = "Curve")
	float DefaultValue;

	/** What the curve answers before its first key. */
	UPROPERTY(EditAnywhere, Category = "Curve")
	TEnumAsByte<ERichCurveExtrapolation> PreInfinityExtrap;

	/** What the curve answers after its last key. */
	UPROPERTY(EditAnywhere, Category = "Curve")
	TEnumAsByte<ERichCurveExtrapolation> PostInfinityExtrap;

private:
	/** Gives keys added straight to Keys a handle, and drops handles of keys removed that way. */
	void EnsureAllIndicesHaveHandles() const;

	/** The index of the key a handle names, or INDEX_NONE. */
	int32 GetIndex(FKeyHandle KeyHandle) const;

	/** Maps InTime into the key range for cycling modes; CycleValueOffset is the offset of CycleWithOffset. */
	void RemapTimeValue(float& InTime, float& CycleValueOffset) const;

	/** The value between two neighbouring keys. */
	static float EvalForTwoKeys(const FRichCurveKey& Key1, const FRichCurveKey& Key2, float InTime);

	/** One handle per key, in key order. */
	mutable TArray<FKeyHandle> KeyHandles;
};

/*
 * Stores keys sorted by time and evaluates a value at any time, inside or outside the key range.
 * Keys and KeyHandles are parallel arrays: a handle's position is its key's index, so every
 * insertion or removal has to touch both. Edits go through handles, which stay attached to their
 * key when indices shift, and most edits then rebuild the automatic tangents. Eval first folds the
 * time into the key range if the curve cycles or oscillates, then interpolates between two
 * neighbouring keys or extrapolates from an end.
 */
#include "Curves/RichCurve.h"

#include <cfloat>

namespace
{
	/** The automatic slope at a key from its neighbours' values and times. */
	float ComputeAutoTangent(float PrevTime, float PrevValue, float CurValue, float NextTime, float NextValue, float Tension)
	{
		// The floor on the time span avoids a division by zero when both neighbours share a time.
		const float TimeSpan = FMath::Max(KINDA_SMALL_NUMBER, NextTime - PrevTime);
		// CurValue cancels out, leaving the slope from the previous key to the next. With tension
		// 0, keys (0, 0), (1, 5) and (4, 8) give the middle one 8 / 4 = 2. Tension 1 flattens the
		// slope to 0.
		return (1.f - Tension) * ((CurValue - PrevValue) + (NextValue - CurValue)) / TimeSpan;
	}

	// Evaluates a cubic Bezier by repeated interpolation, from four control values to three, two
	// and finally one.
	float BezierInterp(float P0, float P1, float P2, float P3, float Alpha)
	{
		const float P01 = FMath::Lerp(P0, P1, Alpha);
		const float P12 = FMath::Lerp(P1, P2, Alpha);
		const float P23 = FMath::Lerp(P2, P3, Alpha);
		const float P012 = FMath::Lerp(P01, P12, Alpha);
		const float P123 = FMath::Lerp(P12, P23, Alpha);
		return FMath::Lerp(P012, P123, Alpha);
	}

	/** Brings InTime into [MinTime, MaxTime] by whole key ranges; CycleCount is how many were taken off. */
	void CycleTime(float MinTime, float MaxTime, float& InTime, int32& CycleCount)
	{
		const float InitTime = InTime;
		const float Duration = MaxTime - MinTime;
		if (InTime > MaxTime)
		{
			// The floor is of a negative number, so the count is negative until the Abs at the
			// end. For the range 0 to 10, time 25 gives floor(-1.5) = -2, which moves it to 25 -
			// 20 = 5, two cycles off.
			CycleCount = FMath::FloorToInt((MaxTime - InTime) / Duration);
			InTime = InTime + Duration * CycleCount;
		}
		else if (InTime < MinTime)
		{
			// Below the range the count is negative too: for 0 to 10, time -3 gives floor(-0.3) =
			// -1 and moves to 7, one cycle off.
			CycleCount = FMath::FloorToInt((InTime - MinTime) / Duration);
			InTime = InTime - Duration * CycleCount;
		}
		// Times that land exactly on an end are settled on the side they came from: from below on
		// MinTime, from above on MaxTime. Otherwise a whole cycle could show the value of the
		// opposite end.
		if (InTime == MaxTime && InitTime < MinTime)
		{
			InTime = MinTime;
		}
		if (InTime == MinTime && InitTime > MaxTime)
		{
			InTime = MaxTime;
		}
		CycleCount = FMath::Abs(CycleCount);
	}
}

FRichCurve::FRichCurve()
	: DefaultValue(FLT_MAX)
	, PreInfinityExtrap(RCCE_Constant)
	, PostInfinityExtrap(RCCE_Constant)
{
}

FKeyHandle FRichCurve::AddKey(float InTime, float InValue, bool bUnwindRotation, FKeyHandle KeyHandle)
{
	// Handles must be complete before the insertion, or the new handle could not go in at the same
	// index as its key.
	EnsureAllIndicesHaveHandles();
	int32 InsertIndex = 0;
	// Stops at the first key that is not earlier, so a key with an equal time goes in front of the
	// existing one.
	while (InsertIndex < Keys.Num() && Keys[InsertIndex].Time < InTime)
	{
		++InsertIndex;
	}

	float Value = InValue;
	// Shifts the value by full turns until it is within 180 degrees of the previous key, so
	// interpolation takes the short way round. After a key at 170, -170 is stored as 190.
	if (bUnwindRotation && InsertIndex > 0)
	{
		const float PreviousValue = Keys[InsertIndex - 1].Value;
		while (Value - PreviousValue > 180.f)
		{
			Value -= 360.f;
		}
		while (Value - PreviousValue < -180.f)
		{
			Value += 360.f;
		}
	}

	Keys.Insert(FRichCurveKey(InTime, Value), InsertIndex);
	KeyHandles.Insert(KeyHandle, InsertIndex);
	return KeyHandle;
}

// Overwrites the first key within the tolerance, or adds a new one. Unwinding applies only to an
// added key; an updated key takes InValue as it is.
FKeyHandle FRichCurve::UpdateOrAddKey(float InTime, float InValue, bool bUnwindRotation, float KeyTimeTolerance)
{
	const FKeyHandle Existing = FindKey(InTime, KeyTimeTolerance);
	if (IsKeyHandleValid(Existing))
	{
		SetKeyValue(Existing, InValue);
		return Existing;
	}
	return AddKey(InTime, InValue, bUnwindRotation);
}

void FRichCurve::DeleteKey(FKeyHandle KeyHandle)
{
	const int32 Index = GetIndex(KeyHandle);
	if (Index == INDEX_NONE)
	{
		return;
	}
	Keys.RemoveAt(Index);
	KeyHandles.RemoveAt(Index);
	// The neighbours of the removed key now have each other as neighbours, so their automatic
	// slopes change.
	AutoSetTangents();
}

FKeyHandle FRichCurve::FindKey(float KeyTime, float KeyTimeTolerance) const
{
	EnsureAllIndicesHaveHandles();
	for (int32 Index = 0; Index < Keys.Num(); ++Index)
	{
		if (FMath::IsNearlyEqual(Keys[Index].Time, KeyTime, KeyTimeTolerance))
		{
			return KeyHandles[Index];
		}
	}
	return FKeyHandle::Invalid();
}

bool FRichCurve::IsKeyHandleValid(FKeyHandle KeyHandle) const
{
	return GetIndex(KeyHandle) != INDEX_NONE;
}

// The handle must be valid, as a failed lookup is a check failure. The reference points into the
// Keys array, so do not hold it across adding or deleting keys.
FRichCurveKey& FRichCurve::GetKey(FKeyHandle KeyHandle)
{
	const int32 Index = GetIndex(KeyHandle);
	checkf(Index != INDEX_NONE, TEXT("The key handle names no key of this curve"));
	return Keys[Index];
}

const FRichCurveKey& FRichCurve::GetKey(FKeyHandle KeyHandle) const
{
	const int32 Index = GetIndex(KeyHandle);
	checkf(Index != INDEX_NONE, TEXT("The key handle names no key of this curve"));
	return Keys[Index];
}

FKeyHandle FRichCurve::GetKeyHandle(int32 KeyIndex) const
{
	EnsureAllIndicesHaveHandles();
	return KeyHandles.IsValidIndex(KeyIndex) ? KeyHandles[KeyIndex] : FKeyHandle::Invalid();
}

// An unknown handle gives 0, which looks the same as a key at time 0; use IsKeyHandleValid to tell
// them apart.
float FRichCurve::GetKeyTime(FKeyHandle KeyHandle) const
{
	return IsKeyHandleValid(KeyHandle) ? GetKey(KeyHandle).Time : 0.f;
}

float FRichCurve::GetKeyValue(FKeyHandle KeyHandle) const
{
	return IsKeyHandleValid(KeyHandle) ? GetKey(KeyHandle).Value : 0.f;
}

void FRichCurve::SetKeyValue(FKeyHandle KeyHandle, float NewValue, bool bAutoSetTangents)
{
	if (!IsKeyHandleValid(KeyHandle))
	{
		return;
	}
	GetKey(KeyHandle).Value = NewValue;
	if (bAutoSetTangents)
	{
		AutoSetTangents();
	}
}

void FRichCurve::SetKeyInterpMode(FKeyHandle KeyHandle, ERichCurveInterpMode NewInterpMode)
{
	if (!IsKeyHandleValid(KeyHandle))
	{
		return;
	}
	GetKey(KeyHandle).InterpMode = NewInterpMode;
	// The interpolation mode decides whether this key, and the one after it, get automatic or flat
	// tangents.
	AutoSetTangents();
}

void FRichCurve::SetKeyTangentMode(FKeyHandle KeyHandle, ERichCurveTangentMode NewTangentMode)
{
	if (!IsKeyHandleValid(KeyHandle))
	{
		return;
	}
	GetKey(KeyHandle).TangentMode = NewTangentMode;
	AutoSetTangents();
}

// Replaces all keys, sorting them because lookup and evaluation rely on time order; keys with
// equal times keep their given order. All handles are renewed, so those obtained earlier no longer
// match a key.
void FRichCurve::SetKeys(const TArray<FRichCurveKey>& InKeys)
{
	Keys = InKeys;
	Keys.StableSort([](const FRichCurveKey& A, const FRichCurveKey& B) { return A.Time < B.Time; });
	KeyHandles.Reset();
	EnsureAllIndicesHaveHandles();
	AutoSetTangents();
}

bool FRichCurve::HasAnyData() const
{
	return DefaultValue != FLT_MAX || Keys.Num() > 0;
}

// Drops the keys only. DefaultValue and the extrapolation modes remain, so HasAnyData still
// returns true if a default was set.
void FRichCurve::Reset()
{
	Keys.Empty();
	KeyHandles.Empty();
}

// Recomputes tangents from the neighbouring keys. Values that no branch assigns are written back
// unchanged, which preserves tangents set by hand on cubic keys between cubic neighbours.
void FRichCurve::AutoSetTangents(float Tension)
{
	for (int32 KeyIndex = 0; KeyIndex < Keys.Num(); ++KeyIndex)
	{
		FRichCurveKey& Key = Keys[KeyIndex];
		float ArriveTangent = Key.ArriveTangent;
		float LeaveTangent = Key.LeaveTangent;
		const bool bLastKey = KeyIndex == Keys.Num() - 1;

		if (KeyIndex == 0)
		{
			if (!bLastKey && Key.TangentMode == RCTM_Auto)
			{
				LeaveTangent = 0.f;
			}
		}
		else if (!bLastKey)
		{
			const FRichCurveKey& PrevKey = Keys[KeyIndex - 1];
			const FRichCurveKey& NextKey = Keys[KeyIndex + 1];
			if (Key.InterpMode == RCIM_Cubic && Key.TangentMode == RCTM_Auto)
			{
				ArriveTangent = ComputeAutoTangent(PrevKey.Time, PrevKey.Value, Key.Value, NextKey.Time, NextKey.Value, Tension);
				LeaveTangent = ArriveTangent;
			}
			else if (PrevKey.InterpMode == RCIM_Constant || Key.InterpMode == RCIM_Constant)
			{
				// A cubic segment leading into this key still uses its arrive tangent, so that is
				// flattened only if the previous key is not cubic.
				if (PrevKey.InterpMode != RCIM_Cubic)
				{
					ArriveTangent = 0.f;
				}
				LeaveTangent = 0.f;
			}
		}
		else if (Key.InterpMode == RCIM_Cubic && Key.TangentMode == RCTM_Auto)
		{
			ArriveTangent = 0.f;
		}

		Key.ArriveTangent = ArriveTangent;
		Key.LeaveTangent = LeaveTangent;
	}
}

void FRichCurve::GetTimeRange(float& MinTime, float& MaxTime) const
{
	if (Keys.Num() == 0)
	{
		MinTime = 0.f;
		MaxTime = 0.f;
		return;
	}
	// Relies on the keys being sorted by time; the value range below has to scan them all.
	MinTime = Keys[0].Time;
	MaxTime = Keys.Last().Time;
}

void FRichCurve::GetValueRange(float& MinValue, float& MaxValue) const
{
	if (Keys.Num() == 0)
	{
		MinValue = 0.f;
		MaxValue = 0.f;
		return;
	}
	MinValue = Keys[0].Value;
	MaxValue = Keys[0].Value;
	for (const FRichCurveKey& Key : Keys)
	{
		MinValue = FMath::Min(MinValue, Key.Value);
		MaxValue = FMath::Max(MaxValue, Key.Value);
	}
}

float FRichCurve::Eval(float InTime, float InDefaultValue) const
{
	float CycleValueOffset = 0.f;
	RemapTimeValue(InTime, CycleValueOffset);

	const int32 NumKeys = Keys.Num();
	// The curve's own default takes precedence over the caller's. Either is used only when there
	// are no keys.
	float InterpValue = DefaultValue == FLT_MAX ? InDefaultValue : DefaultValue;
	if (NumKeys == 0)
	{
		return InterpValue;
	}

	if (NumKeys < 2 || InTime <= Keys[0].Time)
	{
		if (PreInfinityExtrap == RCCE_Linear && NumKeys > 1)
		{
			// Extends the line through the first two keys backwards: keys (0, 0) and (2, 4) give
			// slope 2, so time -1 yields -2. If the two times nearly coincide, the first value is
			// held instead.
			const float DeltaTime = Keys[1].Time - Keys[0].Time;
			if (FMath::IsNearlyZero(DeltaTime))
			{
				InterpValue = Keys[0].Value;
			}
			else
			{
				const float Slope = (Keys[1].Value - Keys[0].Value) / DeltaTime;
				InterpValue = Slope * (InTime - Keys[0].Time) + Keys[0].Value;
			}
		}
		else
		{
			InterpValue = Keys[0].Value;
		}
	}
	else if (InTime < Keys[NumKeys - 1].Time)
	{
		// The first key after InTime, by binary search over keys 1 .. N-1.
		int32 First = 1;
		// The last key is left out of the count because it is known to lie after InTime; First
		// ends there if no earlier key does. For times 0, 1, 2, 3, 4 and InTime 2.5, First goes
		// from 1 to 3 and the segment is keys 2 to 3.
		int32 Count = NumKeys - 1 - First;
		while (Count > 0)
		{
			const int32 Step = Count / 2;
			const int32 Middle = First + Step;
			if (InTime >= Keys[Middle].Time)
			{
				First = Middle + 1;
				Count -= Step + 1;
			}
			else
			{
				Count = Step;
			}
		}
		InterpValue = EvalForTwoKeys(Keys[First - 1], Keys[First], InTime);
	}
	else
	{
		if (PostInfinityExtrap == RCCE_Linear)
		{
			const float DeltaTime = Keys[NumKeys - 2].Time - Keys[NumKeys - 1].Time;
			if (FMath::IsNearlyZero(DeltaTime))
			{
				InterpValue = Keys[NumKeys - 1].Value;
			}
			else
			{
				const float Slope = (Keys[NumKeys - 2].Value - Keys[NumKeys - 1].Value) / DeltaTime;
				InterpValue = Slope * (InTime - Keys[NumKeys - 1].Time) + Keys[NumKeys - 1].Value;
			}
		}
		else
		{
			InterpValue = Keys[NumKeys - 1].Value;
		}
	}
	// The offset is non-zero only for cycling with offset, where each repetition starts from the
	// value at which the last one ended.
	return InterpValue + CycleValueOffset;
}

// Brings KeyHandles to the length of Keys, giving fresh handles to keys without one. The const
// lookups call this too, so they can change KeyHandles.
void FRichCurve::EnsureAllIndicesHaveHandles() const
{
	if (KeyHandles.Num() > Keys.Num())
	{
		KeyHandles.SetNum(Keys.Num());
	}
	while (KeyHandles.Num() < Keys.Num())
	{
		KeyHandles.Add(FKeyHandle());
	}
}

int32 FRichCurve::GetIndex(FKeyHandle KeyHandle) const
{
	EnsureAllIndicesHaveHandles();
	return KeyHandles.Find(KeyHandle);
}

// Folds a time outside the key range back into it for the cycling modes. Linear, constant and none
// leave the time alone, for Eval to extrapolate. With fewer than two keys there is no range to
// repeat.
void FRichCurve::RemapTimeValue(float& InTime, float& CycleValueOffset) const
{
	const int32 NumKeys = Keys.Num();
	if (NumKeys < 2)
	{
		return;
	}

	const float MinTime = Keys[0].Time;
	const float MaxTime = Keys[NumKeys - 1].Time;
	if (InTime <= MinTime)
	{
		if (PreInfinityExtrap != RCCE_Linear && PreInfinityExtrap != RCCE_Constant && PreInfinityExtrap != RCCE_None)
		{
			int32 CycleCount = 0;
			CycleTime(MinTime, MaxTime, InTime, CycleCount);
			if (PreInfinityExtrap == RCCE_CycleWithOffset)
			{
				// The sign is the reverse of the upper side, as the curve is continued backwards.
				// With first value 0 and last value 4, one cycle before the start adds -4.
				CycleValueOffset = (Keys[0].Value - Keys[NumKeys - 1].Value) * CycleCount;
			}
			else if (PreInfinityExtrap == RCCE_Oscillate && CycleCount % 2 == 1)
			{
				InTime = MinTime + (MaxTime - InTime);
			}
		}
	}
	else if (InTime >= MaxTime)
	{
		if (PostInfinityExtrap != RCCE_Linear && PostInfinityExtrap != RCCE_Constant && PostInfinityExtrap != RCCE_None)
		{
			int32 CycleCount = 0;
			CycleTime(MinTime, MaxTime, InTime, CycleCount);
			if (PostInfinityExtrap == RCCE_CycleWithOffset)
			{
				CycleValueOffset = (Keys[NumKeys - 1].Value - Keys[0].Value) * CycleCount;
			}
			else if (PostInfinityExtrap == RCCE_Oscillate && CycleCount % 2 == 1)
			{
				// Odd cycles run backwards. For the range 0 to 10, time 13 folds to 3 in cycle 1
				// and is mirrored to 7.
				InTime = MinTime + (MaxTime - InTime);
			}
		}
	}
}

// The mode of the earlier key governs the whole segment. Keys at the same time return the first
// value, which also avoids dividing by zero.
float FRichCurve::EvalForTwoKeys(const FRichCurveKey& Key1, const FRichCurveKey& Key2, float InTime)
{
	const float Diff = Key2.Time - Key1.Time;
	if (Diff <= 0.f || Key1.InterpMode == RCIM_Constant)
	{
		return Key1.Value;
	}

	const float Alpha = (InTime - Key1.Time) / Diff;
	if (Key1.InterpMode == RCIM_Linear)
	{
		return FMath::Lerp(Key1.Value, Key2.Value, Alpha);
	}

	const float OneThird = 1.f / 3.f;
	const float P0 = Key1.Value;
	const float P3 = Key2.Value;
	// The inner control values lie a third of the segment along each tangent. From (0, 0) to (2,
	// 6) with both tangents 3 they are 2 and 4, which gives a straight line.
	const float P1 = P0 + Key1.LeaveTangent * Diff * OneThird;
	const float P2 = P3 - Key2.ArriveTangent * Diff * OneThird;
	return BezierInterp(P0, P1, P2, P3, Alpha);
}

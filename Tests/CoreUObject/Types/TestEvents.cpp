/*
 * Gives each native body its own arithmetic, so a result or an entry in Seen tells which one ran.
 * Compute, for example, returns Value + 1 in the base class and Value + 2 in the derived one.
 */
#include "TestEvents.h"

int32 UTestEventObject::Compute_Implementation(int32 Value, FTestPayload& Payload)
{
	Payload.Count += Value;
	return Value + 1;
}

int32 UTestEventObject::Twice(int32 Value)
{
	return Value * 2;
}

void UTestEventObject::OnSignal(UTestListener*, const FTestPayload& Payload)
{
	Seen.Add(Payload.Count);
	LastHidden = Payload.Hidden;
	// Called after the payload is recorded, so whatever it does to the bindings cannot lose this
	// entry.
	if (DuringSignal)
	{
		DuringSignal();
	}
}

void UTestEventObject::OnCountChanged(int32& Count)
{
	Count += 10;
}

int32 UTestEventObject::Answer(int32 Input)
{
	return Input * 3;
}

void UTestEventObject::Note(int32 Value)
{
	// The sign tells this handler from Virtual: 5 is stored as -5.
	Seen.Add(-Value);
}

void UTestEventObject::Virtual(int32 Value)
{
	Seen.Add(Value);
}

int32 UTestEventObject::Use_Implementation(UTestEventObject*, int32 Times)
{
	return Times;
}

FName UTestEventObject::GetUseName_Implementation() const
{
	return FName(TEXT("Native"));
}

int32 UTestEventDerived::Compute_Implementation(int32 Value, FTestPayload& Payload)
{
	Payload.Count += 100;
	return Value + 2;
}

int32 UTestEventDerived::Use_Implementation(UTestEventObject*, int32 Times)
{
	return Times * 10;
}

void UTestEventDerived::Virtual(int32 Value)
{
	Seen.Add(Value + 1);
}

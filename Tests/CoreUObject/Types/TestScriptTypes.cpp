/*
 * Implements the native side of the script tests: the tool's functions log their names before they
 * answer, and the listener collects what it hears.
 */
#include "TestScriptTypes.h"

#include "UObject/ObjectInitializer.h"

UTestTool::UTestTool(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, bSharp(false)
{
	Mesh = CreateDefaultSubobject<UTestMeshComponent>(TEXT("Mesh"));
	// Differs from the component's own default of 10, so an inherited value can be told from the
	// class default.
	Mesh->Radius = 25.f;
}

float UTestTool::Press_Implementation(float Pressure)
{
	Log.Add(TEXT("Press"));
	return Pressure * TraceLength;
}

bool UTestTool::Drop_Implementation()
{
	Log.Add(TEXT("Drop"));
	return true;
}

bool UTestTool::CanPick_Implementation(UObject* By)
{
	Log.Add(TEXT("CanPick"));
	return By != nullptr;
}

int32 UTestTool::Sharpen(int32 Times)
{
	Log.Add(TEXT("Sharpen"));
	// There is no lower limit: Sharpen(5) on 3 charges returns -2.
	Charges -= Times;
	return Charges;
}

float UTestTool::GetReach() const
{
	return TraceLength * 2.f;
}

void UTestTool::Internal()
{
	Log.Add(TEXT("Internal"));
}

int32 UTestToolLibrary::AddCharges(int32 A, int32 B)
{
	return A + B;
}

int32 UTestToolLibrary::HiddenCharges()
{
	return 99;
}

void UTestToolListener::OnToolSignal(int32 Strength)
{
	Heard.Add(Strength);
}

void UTestToolListener::OnText(const FString&)
{
	Heard.Add(-1);
}

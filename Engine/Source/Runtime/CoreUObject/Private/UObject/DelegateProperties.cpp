/*
 * Names and prints single and multicast delegate values: each property reads the raw value as its
 * script delegate type and appends that type's own text.
 */
#include "UObject/UnrealType.h"

#include "UObject/ScriptDelegates.h"

IMPLEMENT_FIELD(FDelegateProperty, FProperty, "DelegateProperty")
IMPLEMENT_FIELD(FMulticastDelegateProperty, FProperty, "MulticastDelegateProperty")

void FDelegateProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void*, UObject*, int32, UObject*) const
{
	ValueStr += static_cast<const FScriptDelegate*>(PropertyValue)->ToString();
}

FString FDelegateProperty::GetCPPType() const
{
	// Cuts the last 19 characters from the signature function's name and puts F in front: a
	// 25-character name leaves 6 characters after the F.
	return FString(TEXT("F")) + SignatureFunction->GetName().Left(SignatureFunction->GetName().Len() - 19);
}

void FMulticastDelegateProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void*, UObject*, int32,
	UObject*) const
{
	ValueStr += static_cast<const FMulticastScriptDelegate*>(PropertyValue)->ToString();
}

FString FMulticastDelegateProperty::GetCPPType() const
{
	return FString(TEXT("F")) + SignatureFunction->GetName().Left(SignatureFunction->GetName().Len() - 19);
}

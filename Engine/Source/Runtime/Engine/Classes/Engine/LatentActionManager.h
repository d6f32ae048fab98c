#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include "LatentActionManager.generated.h"

/** Identifies a call that finishes later: whom to call back, and which of its calls this is. */
USTRUCT(BlueprintType)
struct ENGINE_API FLatentActionInfo
{
	GENERATED_BODY()

	/** No callback: the call is not tracked. */
	FLatentActionInfo()
		: Linkage(INDEX_NONE)
		, UUID(INDEX_NONE)
		, ExecutionFunction(NAME_None)
		, CallbackTarget(nullptr)
	{
	}

	FLatentActionInfo(int32 InLinkage, int32 InUUID, const TCHAR* InFunctionName, UObject* InCallbackTarget)
		: Linkage(InLinkage)
		, UUID(InUUID)
		, ExecutionFunction(InFunctionName)
		, CallbackTarget(InCallbackTarget)
	{
	}

	/** Where the callback resumes; INDEX_NONE for none. */
	UPROPERTY()
	int32 Linkage;

	/** Tells the calls of one callback target apart; INDEX_NONE for an untracked call. */
	UPROPERTY()
	int32 UUID;

	/** The function called back. */
	UPROPERTY()
	FName ExecutionFunction;

	/** The object called back. */
	UPROPERTY()
	UObject* CallbackTarget;
};

#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "UObject/Object.h"
#include "TestTypes.h"
#include "TestEvents.generated.h"

class UTestEventObject;

UINTERFACE(MinimalAPI)
class UTestUsable : public UInterface
{
	GENERATED_BODY()
};

/** An interface with a native event, a const one and a script-only one. */
class ITestUsable
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Use")
	int32 Use(UTestEventObject* User, int32 Times);

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, BlueprintPure)
	FName GetUseName() const;

	UFUNCTION(BlueprintImplementableEvent)
	void Used();
};

/** Events, handlers bound by name, and an implemented interface. */
UCLASS()
class UTestEventObject : public UObject, public ITestUsable
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintNativeEvent)
	int32 Compute(int32 Value, UPARAM(ref) FTestPayload& Payload);
	virtual int32 Compute_Implementation(int32 Value, FTestPayload& Payload);

	UFUNCTION(BlueprintImplementableEvent)
	FVector Locate(float Scale) const;

	UFUNCTION(BlueprintCallable)
	static int32 Twice(int32 Value);

	UFUNCTION()
	void OnSignal(UTestListener* Sender, const FTestPayload& Payload);

	UFUNCTION()
	void OnCountChanged(int32& Count);

	UFUNCTION()
	int32 Answer(int32 Input);

	UFUNCTION()
	void Note(int32 Value);

	virtual void Virtual(int32 Value);

	int32 Use_Implementation(UTestEventObject* User, int32 Times) override;
	FName GetUseName_Implementation() const override;

	/** What the handlers saw. */
	TArray<int32> Seen;
	FVector LastHidden = FVector::ZeroVector;
	/** Run inside OnSignal, to change bindings while a broadcast is running. */
	TFunction<void()> DuringSignal;
};

/** Overrides the native implementations. */
UCLASS()
class UTestEventDerived : public UTestEventObject
{
	GENERATED_BODY()

public:
	int32 Compute_Implementation(int32 Value, FTestPayload& Payload) override;
	int32 Use_Implementation(UTestEventObject* User, int32 Times) override;
	void Virtual(int32 Value) override;
};

/** Sends signals. */
UCLASS()
class UTestListener : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(BlueprintAssignable)
	FTestSignal Signal;

	UPROPERTY()
	FTestCountChanged CountChanged;

	UPROPERTY()
	FTestQuery Query;
};

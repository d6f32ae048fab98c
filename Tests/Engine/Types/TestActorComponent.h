#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "TestActorComponent.generated.h"

/** A ticking component that logs "<Owner>.<Name>.<Event>" for registration, play and ticks. */
UCLASS(Blueprintable)
class ENGINETESTTYPES_API UTestActorComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UTestActorComponent();

	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	/** Runs inside TickComponent, after the log entry. */
	TFunction<void(UTestActorComponent&)> OnTick;

	int32 NumTicks = 0;

protected:
	void OnRegister() override;

	void Log(const TCHAR* Event) const;
};

#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "TestActor.generated.h"

class UTestActorComponent;
class UTestSceneComponent;

/**
 * A ticking actor that logs "<Name>.<Event>" for its construction, initialization, play, ticks and timer calls.
 * Its root "Root" has a socket; "First" and "Second" are ticking components, in that order.
 */
UCLASS(Blueprintable)
class ENGINETESTTYPES_API ATestActor : public AActor
{
	GENERATED_BODY()

public:
	ATestActor();

	void OnConstruction(const FTransform& Transform) override;
	void PostInitializeComponents() override;
	void Tick(float DeltaSeconds) override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	/** Logs "<Name>.Timer" and runs OnTimer; bound to timers by member function or by name. */
	UFUNCTION()
	void TimerCallback();

	/** The root: a scene component with the socket "Tip". */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Test")
	UTestSceneComponent* Root;

	/** The first ticking component. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Test")
	UTestActorComponent* First;

	/** The second ticking component. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Test")
	UTestActorComponent* Second;

	/** A number content may set. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Test")
	int32 Score = 0;

	/** Runs inside Tick, after the log entry. */
	TFunction<void(ATestActor&)> OnTick;

	/** Runs inside TimerCallback, after the log entry. */
	TFunction<void(ATestActor&)> OnTimer;

	int32 NumTicks = 0;
	int32 NumTimerCalls = 0;
	FTransform ConstructionTransform;
	bool bRootRegisteredAtConstruction = false;
	bool bComponentsBegunAtBeginPlay = false;
	TArray<EEndPlayReason::Type> EndPlayReasons;

protected:
	void BeginPlay() override;

	void Log(const TCHAR* Event) const;
};

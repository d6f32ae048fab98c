#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "UObject/Object.h"

#include "CollisionEventRecorder.generated.h"

class AActor;
class UPrimitiveComponent;

/** One overlap, hit, sleep or wake event as a component raised it. */
struct FRecordedCollisionEvent
{
	/** "BeginOverlap", "EndOverlap", "Hit", "Sleep" or "Wake". */
	FName Kind;
	UPrimitiveComponent* Component = nullptr;
	AActor* OtherActor = nullptr;
	UPrimitiveComponent* OtherComponent = nullptr;
	FVector NormalImpulse = FVector::ZeroVector;
	FHitResult Hit;
};

/** Listens to components' overlap, hit, sleep and wake events (bound by name) and keeps them in order. */
UCLASS()
class ENGINETESTTYPES_API UCollisionEventRecorder : public UObject
{
	GENERATED_BODY()

public:
	/** Binds to every collision event of the component. */
	void Watch(UPrimitiveComponent* Component);

	/** The number of events of a kind, raised by Component (by any when null). */
	int32 Count(const TCHAR* Kind, const UPrimitiveComponent* Component = nullptr) const;

	/** The events of a kind, raised by Component (by any when null), in order. */
	TArray<FRecordedCollisionEvent> Filter(const TCHAR* Kind, const UPrimitiveComponent* Component = nullptr) const;

	/** Records a begin of overlap. */
	UFUNCTION()
	void HandleBeginOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
		int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

	/** Records an end of overlap. */
	UFUNCTION()
	void HandleEndOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex);

	/** Records a rigid-body hit. */
	UFUNCTION()
	void HandleHit(UPrimitiveComponent* HitComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, FVector NormalImpulse,
		const FHitResult& Hit);

	/** Records a body falling asleep. */
	UFUNCTION()
	void HandleSleep(UPrimitiveComponent* SleepingComponent, FName BoneName);

	/** Records a body waking up. */
	UFUNCTION()
	void HandleWake(UPrimitiveComponent* WakingComponent, FName BoneName);

	/** Everything heard, in order. */
	TArray<FRecordedCollisionEvent> Events;

	/** Runs after each event is recorded (handlers that change collision or destroy actors). */
	TFunction<void(const FRecordedCollisionEvent&)> OnEvent;

private:
	void Record(FRecordedCollisionEvent&& Event);
};

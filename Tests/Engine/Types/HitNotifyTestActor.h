#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "HitNotifyTestActor.generated.h"

/** One NotifyHit call. */
struct FNotifiedHit
{
	UPrimitiveComponent* MyComp = nullptr;
	AActor* Other = nullptr;
	UPrimitiveComponent* OtherComp = nullptr;
	FVector HitNormal = FVector::ZeroVector;
	FVector NormalImpulse = FVector::ZeroVector;
};

/** An actor that keeps every NotifyHit it gets (then calls the base, which raises ReceiveHit). */
UCLASS()
class ENGINETESTTYPES_API AHitNotifyTestActor : public AActor
{
	GENERATED_BODY()

public:
	void NotifyHit(UPrimitiveComponent* MyComp, AActor* Other, UPrimitiveComponent* OtherComp, bool bSelfMoved, FVector HitLocation,
		FVector HitNormal, FVector NormalImpulse, const FHitResult& Hit) override;

	/** The hits, in order. */
	TArray<FNotifiedHit> Hits;
};

#pragma once

#include "CoreMinimal.h"
#include "TestActor.h"

#include "SpawningTestActor.generated.h"

/** A test actor that spawns another one in its BeginPlay and notes what the spawn had done by the time it returned. */
UCLASS()
class ENGINETESTTYPES_API ASpawningTestActor : public ATestActor
{
	GENERATED_BODY()

public:
	/** The actor spawned in BeginPlay. */
	UPROPERTY(VisibleAnywhere, Category = "Test")
	ATestActor* Spawned = nullptr;

	bool bSpawnedHadBegunPlay = false;

protected:
	void BeginPlay() override;
};

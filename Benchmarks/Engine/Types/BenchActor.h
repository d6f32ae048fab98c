#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "BenchActor.generated.h"

class UBenchComponent;

/** A ticking actor with an empty tick and two ticking components. */
UCLASS()
class BENCHENGINETYPES_API ABenchActor : public AActor
{
	GENERATED_BODY()

public:
	ABenchActor();

	void Tick(float DeltaSeconds) override;

	/** The root and first ticking component. */
	UPROPERTY()
	UBenchComponent* First;

	/** The second ticking component, attached to the first. */
	UPROPERTY()
	UBenchComponent* Second;
};

#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"

#include "BenchComponent.generated.h"

/** A ticking scene component with an empty tick. */
UCLASS()
class BENCHENGINETYPES_API UBenchComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UBenchComponent();

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
};

#pragma once

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"

#include "TestPrimitiveComponent.generated.h"

/** A primitive without geometry, for collision settings and welding. */
UCLASS()
class ENGINETESTTYPES_API UTestPrimitiveComponent : public UPrimitiveComponent
{
	GENERATED_BODY()
};

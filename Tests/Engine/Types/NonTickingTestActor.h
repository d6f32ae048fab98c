#pragma once

#include "CoreMinimal.h"
#include "TestActor.h"

#include "NonTickingTestActor.generated.h"

/** A test actor that can never tick itself; its components still can. */
UCLASS()
class ENGINETESTTYPES_API ANonTickingTestActor : public ATestActor
{
	GENERATED_BODY()

public:
	ANonTickingTestActor();
};

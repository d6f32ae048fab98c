#pragma once

#include "CoreMinimal.h"
#include "TestActorComponent.h"

#include "InactiveTestComponent.generated.h"

/** A ticking component that always answers that it is not active, as some content components do. */
UCLASS()
class ENGINETESTTYPES_API UInactiveTestComponent : public UTestActorComponent
{
	GENERATED_BODY()

public:
	bool IsActive() const override;
};

#pragma once

#include "Actors/Scraps/ToolScrap.h"
#include "CoreMinimal.h"

#include "TestToolScrap.generated.h"

/** A tool scrap whose sweep's ignore list tests can read. */
UCLASS()
class ATestToolScrap : public AToolScrap
{
	GENERATED_BODY()

public:
	const TArray<AActor*>& GetIgnoredActors() const
	{
		return IgnoredActors;
	}
};

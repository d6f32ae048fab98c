#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "Widget.generated.h"

/** A piece of the user interface. */
UCLASS(Abstract, DefaultToInstanced, BlueprintType)
class UMG_API UWidget : public UObject
{
	GENERATED_BODY()

public:
	/** Takes the widget off whatever shows it. */
	UFUNCTION(BlueprintCallable, Category = "Widget")
	virtual void RemoveFromParent();
};

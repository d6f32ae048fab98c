#pragma once

#include "CoreMinimal.h"
#include "GameFramework/PlayerController.h"

#include "FrameworkTestPlayerController.generated.h"

/** A player controller with bindings of its own: "Use" pressed (consumed) and "Look" pressed (passed on). */
UCLASS()
class ENGINEFRAMEWORKTESTTYPES_API AFrameworkTestPlayerController : public APlayerController
{
	GENERATED_BODY()

protected:
	void SetupInputComponent() override;

private:
	void Use();
	void Look();
};

#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "Controller.generated.h"

class APawn;

/** An actor that possesses a pawn and decides what it does. */
UCLASS(Abstract, NotPlaceable, config = Game)
class ENGINE_API AController : public AActor
{
	GENERATED_BODY()

public:
	AController();

	/** Takes control of a pawn, releasing the one controlled before; a pawn controlled by another controller is
	 * taken from it. A null or destroyed pawn is refused. */
	virtual void Possess(APawn* InPawn);

	/** Releases the controlled pawn. */
	virtual void UnPossess();

	/** The controlled pawn, or null. */
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	APawn* GetPawn() const
	{
		return Pawn;
	}

	template<class T>
	T* GetPawn() const
	{
		return Cast<T>(Pawn);
	}

	/** Whether this is the controller of a player. */
	bool IsPlayerController() const
	{
		return bIsPlayerController;
	}

	/** Whether this controller is the player's on this machine (every player controller is, headless). */
	virtual bool IsLocalController() const;

	/** Sets the controlled pawn without possession; Possess and UnPossess use it. */
	virtual void SetPawn(APawn* InPawn);

protected:
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	/** Whether this is the controller of a player. */
	uint8 bIsPlayerController : 1;

private:
	/** The controlled pawn. */
	UPROPERTY()
	APawn* Pawn;
};

#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "Pawn.generated.h"

class AController;
class APlayerController;
class UInputComponent;

/** Which local player possesses a placed pawn when the game starts. */
UENUM()
namespace EAutoReceiveInput
{
	enum Type
	{
		Disabled,
		Player0,
	};
}

/**
 * An actor a controller possesses. When a player controller possesses it, the pawn gets an input component and
 * sets up its bindings in SetupPlayerInputComponent.
 */
UCLASS(config = Game, BlueprintType, Blueprintable)
class ENGINE_API APawn : public AActor
{
	GENERATED_BODY()

public:
	APawn();

	/** Called when a controller possesses the pawn. */
	virtual void PossessedBy(AController* NewController);

	/** Called when the controller releases the pawn; the player input component goes with it. */
	virtual void UnPossessed();

	/** A player controller took the pawn: creates the input component and sets up its bindings. */
	virtual void PawnClientRestart();

	/** The controller possessing the pawn, or null. */
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	AController* GetController() const
	{
		return Controller;
	}

	template<class T>
	T* GetController() const
	{
		return Cast<T>(Controller);
	}

	/** Whether a controller possesses the pawn. */
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	bool IsControlled() const;

	/** Whether a player controller possesses the pawn. */
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	bool IsPlayerControlled() const;

	/** Whether the pawn is controlled by a player on this machine. */
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	bool IsLocallyControlled() const;

	/** The local player that possesses this pawn when the game starts, instead of a default pawn. */
	UPROPERTY(EditAnywhere, Category = "Pawn")
	TEnumAsByte<EAutoReceiveInput::Type> AutoPossessPlayer;

	/** The controller possessing the pawn. */
	UPROPERTY()
	AController* Controller;

protected:
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	/** The input component a player controller's possession gives the pawn; null for none. */
	virtual UInputComponent* CreatePlayerInputComponent();

	/** Destroys the player input component. */
	virtual void DestroyPlayerInputComponent();

	/** Binds the pawn's actions and axes; called on possession by a player controller. No bindings by default. */
	virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent);
};

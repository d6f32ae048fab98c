#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"

#include "FrameworkTestPawn.generated.h"

/**
 * A pawn that logs "Pawn.<Event>" for play, possession and its input: "Grab" pressed (two bindings, First then
 * Second) and released, "Use" and "Look" pressed, "Pause" pressed (also while paused), "Spawn" pressed (spawns a
 * test actor and logs "Pawn.Spawned.BegunPlay=<0|1>" once the spawn returns), the "Turn" axis polled
 * and the "MoveForward" axis with a handler ("Pawn.MoveForward=<value>"). Its root is a scene component.
 */
UCLASS()
class ENGINEFRAMEWORKTESTTYPES_API AFrameworkTestPawn : public APawn
{
	GENERATED_BODY()

public:
	AFrameworkTestPawn();

	void PossessedBy(AController* NewController) override;
	void UnPossessed() override;

	/** The controller and input component the pawn had when it began play. */
	AController* ControllerAtBeginPlay = nullptr;
	UInputComponent* InputComponentAtBeginPlay = nullptr;

protected:
	void BeginPlay() override;
	void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;

private:
	void GrabFirst();
	void GrabSecond();
	void GrabReleased();
	void Use();
	void Look();
	void Pause();
	void Spawn();
	void MoveForward(float Value);
};

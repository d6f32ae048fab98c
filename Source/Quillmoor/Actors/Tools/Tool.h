#pragma once

#include "CoreMinimal.h"
#include "Actors/Paper/StaticPaperActor.h"
#include "Engine/EngineTypes.h"
#include "Interfaces/Carryable.h"

#include "Tool.generated.h"

class ANativeMotionController;
class UPrimitiveComponent;
class USceneComponent;
class UStaticMeshComponent;

/**
 * Static paper object held in the hand and pressed with the activate action. It keeps the pressed state, runs
 * the pressed tick every frame while pressed, lets its meshes ignore chosen channels while held, and is picked up
 * even when it is not dynamic. Tools are never cut or glued.
 */
UCLASS()
class QUILLMOOR_API ATool : public AStaticPaperActor, public ICarryable
{
	GENERATED_BODY()

public:
	ATool();

	virtual void BeginPlay() override;
	virtual void Tick(float DeltaSeconds) override;

	/** Tools are never cut. */
	virtual bool CanBeCut() const override;

	/** Tools are never glued. */
	virtual bool CanBeGlued() const override;

	/** The component that stands for the tool's position; the base answers the paper object's mesh. */
	virtual UPrimitiveComponent* GetMainMesh() const;

	/** Where the tool is held: the base gives out the static mesh and the socket "Handle". */
	virtual void GetHandleTransform(USceneComponent*& OutComponent, FName& OutSocketName) const;

	/** Applies a collision profile to the tool's meshes; the base applies it to the static mesh. */
	virtual void SetMeshCollisionPreset(const FName& ProfileName);

	// Grab interface: held by the controller's physics handle, also when not dynamic.

	virtual bool Drop_Implementation(ANativeMotionController* InController) override;
	virtual bool Pickup_Implementation(ANativeMotionController* InController, USceneComponent* AttachPoint) override;

	// Carry interface.

	virtual bool IsPressed_Implementation() const override;
	virtual void PressedTick_Implementation(float DeltaSeconds) override;
	virtual void Release_Implementation(ANativeMotionController* Controller) override;
	virtual void Press_Implementation(ANativeMotionController* Controller) override;

	/** The static mesh components collected at begin play. */
	const TArray<UStaticMeshComponent*>& GetToolMeshComponents() const;

protected:
	/** Sets every collected mesh's response to each channel of OnGrabIgnoreTypes. */
	void SetGrabIgnoreResponses(ECollisionResponse Response);

	/** Channels that the tool's meshes ignore while it is held and block again when it is dropped. */
	UPROPERTY(EditDefaultsOnly, Category = "Tool")
	TArray<TEnumAsByte<ECollisionChannel>> OnGrabIgnoreTypes;

	/** The tool is pressed. */
	bool bPressed;

	/** Every static mesh component of the tool, collected at begin play; not owned. */
	TArray<UStaticMeshComponent*> ToolMeshComponents;
};

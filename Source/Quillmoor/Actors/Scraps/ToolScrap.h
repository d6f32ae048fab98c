#pragma once

#include "CoreMinimal.h"
#include "Actors/Scraps/Scrap.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "ToolScrap.generated.h"

class APaperActor;
class ATool;
class ANativeMotionController;
class UPhysicsHandleComponent;
class USceneComponent;

/**
 * A scrap that owns one tool: it spawns the tool, carries it on a physics handle of its own, lets go when the
 * player takes it and fetches it again when it lies too far from the player.
 */
UCLASS()
class QUILLMOOR_API AToolScrap : public AScrap
{
	GENERATED_BODY()

public:
	AToolScrap();

	virtual void BeginPlay() override;
	virtual void Tick(float DeltaSeconds) override;

	virtual bool InterceptTeleport(const FTeleportArguments& OldLocation, const FTeleportArguments& NewLocation,
		FVector& OutLocation, FRotator& OutRotation) override;
	virtual bool ShouldBrake(float HorizontalDistance) override;
	virtual bool ShouldCatchUp(float HorizontalDistance) override;
	virtual bool CanSkipAvoidance() override;
	virtual USceneComponent* GetFocusComponent() override;
	virtual void SetScrapActive(bool bActive) override;

	/** Flies to the scrap's own tool to take it again, unless a motion controller holds it. */
	UFUNCTION(BlueprintCallable, Category = "Scrap|Tool")
	void FetchAssociatedTool();

	/** Whether the scrap is on its way to its tool. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Scrap|Tool")
	bool IsFetchingTool() const;

	/** Whether the scrap carries a tool. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Scrap|Tool")
	bool IsHoldingTool() const;

	/** The tool the scrap carries now, or null. */
	ATool* GetGrabbedTool() const;

	/** The scrap's own tool, or null. */
	ATool* GetAssociatedTool() const;

protected:
	/** Takes hold of a tool on the scrap's physics handle. */
	UFUNCTION()
	void GrabTool(APaperActor* ReleasedActor, ANativeMotionController* ReleasingController);

	/** Lets go of the carried tool; bound to the tool's grab delegate. */
	UFUNCTION()
	void ReleaseTool(APaperActor* GrabbedActor, ANativeMotionController* GrabbingController);

	/** Raised when a fetch starts. */
	UFUNCTION(BlueprintImplementableEvent, Category = "Scrap|Tool")
	void OnFetch();

	/** Raised when the scrap has taken hold of a tool. */
	UFUNCTION(BlueprintImplementableEvent, Category = "Scrap|Tool")
	void OnGrab();

	/** Raised when the scrap has let go of its tool. */
	UFUNCTION(BlueprintImplementableEvent, Category = "Scrap|Tool")
	void OnRelease();

public:
	/** Where the tool is spawned. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Components")
	USceneComponent* ToolConstraintPosition;

	/** Holds the carried tool. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Components")
	UPhysicsHandleComponent* PhysicsHandle;

protected:
	/** Scale of the spawned tool. */
	UPROPERTY(EditAnywhere, Category = "Scrap|Tool")
	FVector ToolSpawnTransform;

	/** Class of the tool to spawn. */
	UPROPERTY(EditAnywhere, Category = "Scrap|Tool")
	TSubclassOf<ATool> ToolClass;

	/** Distance in cm between the player's camera and the loose tool at or beyond which the scrap fetches it. */
	UPROPERTY(EditAnywhere, Category = "Scrap|Tool")
	float MaximumDistanceToTool;

	/** Socket of the main mesh at which the carried tool is held. */
	UPROPERTY(EditAnywhere, Category = "Scrap|Tool")
	FName ToolGrabSocketName;

	/** Distance in cm between the player's camera and a fetched tool beyond which the scrap grabs it at once. */
	UPROPERTY(EditAnywhere, Category = "Scrap|Tool")
	float MaximumToolDistanceToPlayer;

	/** Distance in cm between the scrap and the fetched tool below which the scrap grabs it. */
	UPROPERTY(EditAnywhere, Category = "Scrap|Tool")
	float ToolPickupDistance;

	/** Collision profile of the tool while the scrap carries it. */
	UPROPERTY(EditAnywhere, Category = "Scrap|Tool")
	FName GrabbedToolCollisionPreset;

	/** Collision profile of the tool when the scrap lets go. */
	UPROPERTY(EditAnywhere, Category = "Scrap|Tool")
	FName UngrabbedToolCollisionPreset;

	/** The tool the scrap carries now; a destroyed tool counts as none. */
	UPROPERTY()
	TWeakObjectPtr<ATool> GrabbedTool;

	/** The scrap's own tool, spawned by it; a destroyed tool counts as none. */
	UPROPERTY()
	TWeakObjectPtr<ATool> AssociatedTool;

	/** The scrap is on its way to its tool. */
	bool bFetchingTool;

private:
	void SpawnTool();
	void UpdateHandleTarget();
	void UpdateFetch();
	void ForgetDestroyedTools();
	FVector GetCameraLocation() const;
};

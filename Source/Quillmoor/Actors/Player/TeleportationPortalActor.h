#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "QuillmoorDelegates.h"

#include "TeleportationPortalActor.generated.h"

class UStaticMeshComponent;

/** Teleport target that redirects an arc ending on it to a destination of its own. */
UCLASS()
class QUILLMOOR_API ATeleportationPortalActor : public AActor
{
	GENERATED_BODY()

public:
	ATeleportationPortalActor();

	/** Destination in world space: Destination through the root's world transform, or Destination itself without a root. */
	FVector GetDestinationLocation() const;

	/** Raised when the portal becomes the target of an arc. */
	UFUNCTION(BlueprintImplementableEvent, Category = "Teleport")
	void ReceiveActivate();

	/** Raised when the portal stops being the target of an arc. */
	UFUNCTION(BlueprintImplementableEvent, Category = "Teleport")
	void ReceiveDeactivate();

	/** Collision of the portal, for scripted assets. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Teleport")
	UStaticMeshComponent* CollisionObject;

	/** Broadcast with this portal and its destination in world space when aiming stops while it is targeted. */
	UPROPERTY(BlueprintAssignable, Category = "Teleport")
	FTeleportalSignature OnUse;

protected:
	/** Where an arc that hits the portal leads, in the portal's local space (cm). */
	UPROPERTY(EditAnywhere, Category = "Teleport")
	FVector Destination;
};

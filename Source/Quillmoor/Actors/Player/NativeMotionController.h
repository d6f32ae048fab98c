#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "QuillmoorDelegates.h"
#include "QuillmoorEnums.h"
#include "QuillmoorTypes.h"

#include "NativeMotionController.generated.h"

class APaperActor;
class ATeleportationPortalActor;
class UArrowComponent;
class UCapsuleComponent;
class UMaterialInterface;
class UMotionControllerComponent;
class UPhysicsHandleComponent;
class USkeletalMeshComponent;
class USplineComponent;
class USplineMeshComponent;
class UStaticMesh;
class UStaticMeshComponent;
class USteamVRChaperoneComponent;

/**
 * One tracked hand of the VR pawn: grabs paper objects near or remote and holds them with its physics handle,
 * presses carried tools, tears held objects off static ones, follows cuts of what it holds, and aims the teleport
 * arc with its target markers.
 */
UCLASS()
class QUILLMOOR_API ANativeMotionController : public AActor
{
	GENERATED_BODY()

public:
	ANativeMotionController();

	virtual void BeginPlay() override;
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	virtual void Tick(float DeltaSeconds) override;

	// Grabbing.

	/** The held cluster: the held object and every object glued to it, through objects relevant for holding. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Grab")
	TSet<APaperActor*> GetAllHeldActors(bool bIncludeStatic, int32& OutStaticCount) const;

	/** Mass in kg that a grabbed paper object takes while it is held. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Grab")
	float GetGrabbedObjectMass() const;

	/** The hand state the hand animation shows. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Grab")
	EGrip GetGripState() const;

	/** The object stashed across a teleport when there is one, else the held object; a destroyed one is none. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Grab")
	APaperActor* GetHeldActor() const;

	/** Picks ToGrab up with this hand; bGrabRemote keeps no grab offset. */
	UFUNCTION(BlueprintCallable, Category = "Grab")
	void GrabActor(APaperActor* ToGrab, bool bGrabRemote);

	/** Picks ToGrab up and takes OffsetOverride as the grab offset. */
	UFUNCTION(BlueprintCallable, Category = "Grab")
	void GrabActorWithOffset(APaperActor* ToGrab, FVector OffsetOverride);

	/** Lets go of the held object: it is dropped when it names this controller as its holder. */
	UFUNCTION(BlueprintCallable, Category = "Grab")
	void ReleaseActor();

	/** The handle that holds grabbed static and procedural paper objects and tools. */
	UPhysicsHandleComponent* GetPhysicsHandle() const;

	/** The dynamic paper object in reach to grab: near first, then remote; bOutRemote tells the remote search ran. */
	APaperActor* GetActorToGrab(bool& bOutRemote) const;

	/** Presses a held carried tool that is not pressed. */
	void ActivateHeldActor();

	/** Releases a held carried tool that is pressed. */
	void DeactivateHeldActor();

	/** Steers the physics handle to the hand and computes the grip state. */
	void UpdatePhysicsHandle();

	/** Tears the held object off the static object it is glued to once it is pulled far enough. */
	void CheckStaticGlueTear();

	/** A haptic pulse of Intensity on this hand. */
	void Rumble(float Intensity) const;

	/** Stashes the held object and its grab offset, then releases it. */
	void PreTeleport();

	/** Grabs the stashed object again with its grab offset. */
	void PostTeleport();

	/** The actor of Actors nearest Location; the first of equally near ones; null for none. */
	static APaperActor* FindNearestActor(const TArray<APaperActor*>& Actors, const FVector& Location);

	// Teleport aiming.

	/** Sizes the play-area outline from the chaperone's bounds. */
	void SetupRoomScaleMesh();

	/** Starts aiming with this hand. */
	void ActivateTeleportation();

	/** Stops aiming: hides the markers and the arc, and uses a targeted portal. */
	void DeactivateTeleportation();

	/** One tick of aiming: trace, markers, arc and the pulse on a change of validity. */
	void UpdateTeleportation();

	/** Predicts the arc and finds where it leads; returns whether the aim is valid. */
	bool TraceTeleportTarget(TArray<FVector>& OutPathPoints, FVector& OutNavMeshLocation, FVector& OutTraceLocation);

	/** Shows the arc along PathPoints (a short straight stub for an invalid aim) with the pooled segments. */
	void DrawTeleportArc(bool bValidDestination, const TArray<FVector>& PathPoints);

	/** Places the arc's end marker and turns the facing arrow and the play-area outline. */
	void PlaceTeleportMarkers(const FVector& TraceLocation, bool bValidDestination);

	/** Where the pawn must go so that the head ends above the target, and the facing. */
	void GetTeleportDestination(FVector& OutLocation, FRotator& OutRotation) const;

	/** How far the hand has turned since aiming last started. */
	FRotator GetAimRotationDelta() const;

	/** Keeps the visible play-area outline under the head. */
	void UpdateRoomScaleMeshLocation();

protected:
	/** Raised after a new object was grabbed. */
	UFUNCTION(BlueprintImplementableEvent, Category = "Grab")
	void ActorGrabbed(APaperActor* GrabbedActor);

	/** Raised after the held object was released. */
	UFUNCTION(BlueprintImplementableEvent, Category = "Grab")
	void ActorReleased(APaperActor* Released);

	/** Follows a cut of the held object to the piece on the hand's side of the plane. */
	UFUNCTION()
	void OnAttachedActorCut(APaperActor* CutActor, const FCutEvent& Event);

public:
	/** Follows the tracked hand. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Components")
	UMotionControllerComponent* Motion;

	/** The hand model. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Components")
	USkeletalMeshComponent* HandMesh;

	/** Start point and launch direction of the teleport arc. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Components")
	UArrowComponent* ArcDirection;

	/** The teleport arc as a spline. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Components")
	USplineComponent* ArcSpline;

	/** Objects overlapping it are in reach of a near grab. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Components")
	UCapsuleComponent* GrabCollision;

	/** Objects overlapping it are in reach of a remote grab. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Components")
	UCapsuleComponent* RemoteGrabCollision;

	/** Marker at the arc's hit point. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Components")
	UStaticMeshComponent* ArcEndPoint;

	/** The teleport target. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Components")
	UStaticMeshComponent* TeleportCylinder;

	/** Ring of the teleport target. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Components")
	UStaticMeshComponent* Ring;

	/** Arrow showing the facing after the teleport. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Components")
	UStaticMeshComponent* Arrow;

	/** Outline of the play area at the target. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Components")
	UStaticMeshComponent* RoomScaleMesh;

	/** Source of the play-area corners. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Components")
	USteamVRChaperoneComponent* SteamVRChaperone;

protected:
	/** Handle that holds grabbed static and procedural paper objects and tools. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Grab")
	UPhysicsHandleComponent* PhysicsHandle;

public:
	/** Broadcast with this controller and the object after a grab. */
	UPROPERTY(BlueprintAssignable, Category = "Grab")
	FGrabSignature OnActorGrabbed;

	/** Broadcast with this controller and the object after a release. */
	UPROPERTY(BlueprintAssignable, Category = "Grab")
	FGrabSignature OnActorReleased;

protected:
	/** Distance in cm between the held object's grab point and the hand beyond which the handle stops steering its rotation. */
	UPROPERTY(EditAnywhere, Category = "Grab")
	float TargetRotationSetDistance;

	/** Mass in kg given to a grabbed paper object while it is held. */
	UPROPERTY(EditAnywhere, Category = "Grab")
	float GrabbedObjectMass;

	/** Whether the remote capsule is searched when nothing is in near reach. */
	UPROPERTY(EditAnywhere, Category = "Grab")
	bool bGrabRemoteEnabled;

	/** The object held now. */
	UPROPERTY()
	APaperActor* HeldActor;

	/** Pull in cm beyond the grab distance that tears the glue to a static object. */
	UPROPERTY(EditAnywhere, Category = "Grab")
	float TearDistance;

	/** Launch speed of the teleport arc, in cm/s. */
	UPROPERTY(EditAnywhere, Category = "Teleport")
	float TeleporterLaunchVelocity;

	/** Channel of the arc trace and of the target placement trace. */
	UPROPERTY(EditAnywhere, Category = "Teleport")
	TEnumAsByte<ECollisionChannel> TeleporterTraceTypes;

	/** Half extent in cm, on each axis, of the box the arc's end is projected onto navigation in. */
	UPROPERTY(EditAnywhere, Category = "Teleport")
	float ProjectionNavigationExtends;

	/** Material of every arc segment. */
	UPROPERTY(EditAnywhere, Category = "Teleport")
	UMaterialInterface* TeleportationArcMaterial;

	/** Mesh of every arc segment. */
	UPROPERTY(EditAnywhere, Category = "Teleport")
	UStaticMesh* TeleportationArcMesh;

	/** Pool of arc segments, created on demand and kept. */
	UPROPERTY()
	TArray<USplineMeshComponent*> SplineMeshes;

	/** The portal the arc ends on. */
	UPROPERTY()
	ATeleportationPortalActor* TargetedPortal;

	/** The object stashed across a teleport. */
	UPROPERTY()
	APaperActor* TheoreticallyGrabbedActor;

	/** Height scale of the play-area outline. */
	UPROPERTY(EditAnywhere, Category = "Teleport")
	float ChaperoneMeshHeight;

	/** Pulse strength on a grab, 0 to 1. */
	UPROPERTY(EditAnywhere, Category = "Feedback")
	float GrabRumbleIntensity;

	/** Pulse strength on a release, 0 to 1. */
	UPROPERTY(EditAnywhere, Category = "Feedback")
	float ReleaseRumbleIntensity;

	/** Pulse strength when the aim turns valid or invalid, 0 to 1. */
	UPROPERTY(EditAnywhere, Category = "Feedback")
	float ValidTeleportationRumble;

	/** Length of every pulse, in seconds. */
	UPROPERTY(EditAnywhere, Category = "Feedback")
	float ForceFeedbackDuration;

public:
	/** 0 left, 1 right; set by the pawn right after spawning. */
	uint8 Hand;

	/** World vector from the held object's location to the grab collision at grab time; zero for a remote grab. */
	FVector GrabOffset;

	/** Distance from the held object's location to the grab collision at grab time. */
	float GrabDistance;

	/** Hand state computed every tick. */
	EGrip GripState;

	/** The grab action is held down. */
	bool bGripPressed;

	/** GrabOffset stashed with TheoreticallyGrabbedActor. */
	FVector TheoreticallyGrabbedOffset;

	/** Facing for the teleport; written by the pawn. */
	FRotator TeleportRotation;

	/** World rotation of Motion when aiming last started. */
	FRotator AimStartRotation;

	/** This hand aims. */
	bool bIsTeleportActive;

	/** The current aim is valid. */
	bool bIsValidTeleportDestination;

	/** The validity of the previous aiming tick. */
	bool bWasValidTeleportDestination;

	/** The chaperone rectangle was applied to RoomScaleMesh. */
	bool bRoomScaleMeshValid;

protected:
	/** HeldActor, unless it is missing or destroyed. */
	APaperActor* GetLiveHeldActor() const;

	/** Clears HeldActor, unbinding the cut handler from it. */
	void ClearHeldActor();

private:
	/** The dynamic paper objects overlapping Collision. */
	void GetDynamicOverlaps(const UCapsuleComponent* Collision, TArray<APaperActor*>& OutActors) const;

	/** Sets GrabDistance and GrabOffset from Object's place relative to the grab collision. */
	void MeasureGrab(const APaperActor* Object, bool bGrabRemote);

	/** Binds the cut handler to Object once. */
	void BindCutHandler(APaperActor* Object);

	/** Raises ReceiveDeactivate on the targeted portal and forgets it. */
	void DeactivateTargetedPortal();

	/** Projects Point onto the navigation; OutProjected stays as it was when nothing is found. */
	bool ProjectToNavigation(const FVector& Point, FVector& OutProjected) const;
};

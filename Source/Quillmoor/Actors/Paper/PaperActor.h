#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Interfaces/Grabable.h"
#include "QuillmoorDelegates.h"
#include "QuillmoorTypes.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "PaperActor.generated.h"

class AGlueBlop;
class ANativeMotionController;
class APaperGamemode;
class AStroke;
class UAkComponent;
class UMeshComponent;
class UPrimitiveComponent;
class USceneComponent;

/**
 * Base of everything that can be grabbed, drawn on, cut and glued: weight and hit sound, the strokes drawn on it,
 * the glue blobs joining it to other paper objects, anchor points and cut settings, and the grab state. The
 * concrete kinds create the mesh and answer pickup and drop.
 */
UCLASS(Abstract)
class QUILLMOOR_API APaperActor : public AActor, public IGrabable
{
	GENERATED_BODY()

public:
	APaperActor();

	virtual void BeginPlay() override;
	virtual void NotifyHit(UPrimitiveComponent* MyComp, AActor* Other, UPrimitiveComponent* OtherComp, bool bSelfMoved,
		FVector HitLocation, FVector HitNormal, FVector NormalImpulse, const FHitResult& Hit) override;

	// Native defaults of the events.

	/** Restores the teleport trace block and the mass that the grab changed. */
	virtual void Released_Implementation(ANativeMotionController* GrabbingController);

	/** Lets the teleport arc pass through the object and gives it the controller's grab mass. */
	virtual void Grabbed_Implementation(ANativeMotionController* GrabbingController);

	/** Removes the ending glue blob from the glue connections. */
	virtual void OnTornApart_Implementation(FTornEvent& Event);

	/** Adds the joining glue blob to the glue connections. */
	virtual void OnGlued_Implementation(FGlueEvent& Event);

	/** Broadcasts OnCutEvent with this object and the record. */
	virtual void OnCut_Implementation(FCutEvent& Event);

	/** Does nothing. */
	virtual void OnErased_Implementation(FErasedEvent& Event);

	/** Does nothing. */
	virtual void OnDrawn_Implementation(FDrawEvent& Event);

	// Overridable state.

	/** Sets whether the object moves under physics and can be picked up with a physics handle. */
	UFUNCTION(BlueprintCallable, Category = "Paper")
	virtual void SetIsDynamic(bool NewDynamic);

	/** Whether the object belongs to a held cluster: it is dynamic, or static objects count. */
	virtual bool IsRelevantForHold(bool bIncludeStatic) const;

	/** Whether strokes may be drawn on the object now. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Paper")
	virtual bool CanBeDrawnOn() const;

	/** Whether the object may be cut now. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Paper")
	virtual bool CanBeCut() const;

	/** Whether the object may be glued now. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Paper")
	virtual bool CanBeGlued() const;

	/** Whether a grab gives the object the controller's grab mass. */
	virtual bool ShouldOverrideGrabMass() const;

	// Grab interface: the base refuses pickup and drop.

	virtual ANativeMotionController* GetHoldingActor_Implementation() const override;
	virtual bool Drop_Implementation(ANativeMotionController* InController) override;
	virtual bool Pickup_Implementation(ANativeMotionController* InController, USceneComponent* AttachPoint) override;

	// Weight and hit sound.

	/** Weight class input of the hit sound. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Paper|Weight")
	int32 GetWeight() const;

	/** Sets the weight class. */
	UFUNCTION(BlueprintCallable, Category = "Paper|Weight")
	void SetWeight(int32 NewWeight);

	/** Factor applied to the mesh's bounding-sphere radius to give the weight. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Paper|Weight")
	float GetWeightMultiplier() const;

	/** Sets the weight factor; with bRecalculate and a mesh the weight is computed again from it. */
	UFUNCTION(BlueprintCallable, Category = "Paper|Weight")
	void SetWeightMultiplier(float NewMultiplier, bool bRecalculate);

	/** Computes the weight from the mesh's bounding-sphere radius and the weight factor. */
	UFUNCTION(BlueprintCallable, Category = "Paper|Weight")
	void RecalculateWeight();

	/** Plays the drop sound for a hit by HitActor, unless too soon after its last one or too near the last sound. */
	UFUNCTION(BlueprintCallable, Category = "Paper|Sound")
	void PlayHitSound(AActor* HitActor);

	// Physics and state.

	/** Whether the object moves under physics and can be picked up with a physics handle. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Paper")
	bool IsDynamic() const;

	/** Whether the object is untouchable: it cannot be cut, drawn on or glued. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Paper")
	bool IsUntouchable() const;

	/** Makes the object untouchable or touchable again. */
	UFUNCTION(BlueprintCallable, Category = "Paper")
	void SetIsUntouchable(bool bUntouchable);

	/** The kind's mesh component. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Paper")
	UMeshComponent* GetMesh() const;

	// Cut settings.

	/** The anchor points, in the object's own space. */
	UFUNCTION(BlueprintCallable, Category = "Paper|Cut")
	TArray<FVector> GetAnchorPoints();

	/** Replaces the anchor points, given in the object's own space. */
	void SetAnchorPoints(const TArray<FVector>& InAnchorPoints);

	/** Material slot whose material the cut's cap faces get. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Paper|Cut")
	int32 GetCutCapMaterialIndex() const;

	/** Channel responses applied in order to the halves of a cut that become dynamic. */
	UFUNCTION(BlueprintCallable, Category = "Paper|Cut")
	TArray<FCollisionOverride> GetCutOverrideCollisionResponses();

	/** Whether the halves of a cut affect navigation. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Paper|Cut")
	bool GetCutPiecesAffectNavigation() const;

	/** Sets whether the halves of a cut affect navigation. */
	UFUNCTION(BlueprintCallable, Category = "Paper|Cut")
	void SetCutPiecesAffectNavigation(bool bAffect);

	/** Whether a half of a cut that becomes dynamic takes the override collision responses. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Paper|Cut")
	bool GetOverrideCutChildCollision() const;

	/** The colour the vertices of an unpainted copy of the object's mesh get. */
	const FLinearColor& GetUniformVertexColor() const
	{
		return UniformVertexColor;
	}

	// Strokes.

	/** The strokes drawn on the object. */
	UFUNCTION(BlueprintCallable, Category = "Paper|Strokes")
	TSet<AStroke*> GetDrawStrokes();

	/** Lists a stroke as drawn on the object (once). */
	void AddDrawStroke(AStroke* Stroke);

	/** Forgets a stroke drawn on the object; nothing when it is not listed. */
	void RemoveDrawStroke(AStroke* Stroke);

	// Glue.

	/** The glue blobs joining the object to other paper objects. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Paper|Glue")
	TSet<AGlueBlop*> GetGlueConnections() const;

	/** The glue blobs joining the object to OtherActor, in the order they joined. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Paper|Glue")
	TArray<AGlueBlop*> GetGlueConnectionsTo(APaperActor* OtherActor) const;

	/** Whether some glue blob joins the object to OtherActor. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Paper|Glue")
	bool IsGluedTo(APaperActor* OtherActor) const;

	/** The first glue blob joining the object to one that is not dynamic, or null. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Paper|Glue")
	AGlueBlop* GetStaticGlueConnection() const;

	/** Lists a glue blob as joining the object to another (once). */
	void AddGlueConnection(AGlueBlop* Connection);

	/** Forgets a glue blob; nothing when it is not listed. */
	void RemoveGlueConnection(AGlueBlop* Connection);

	/**
	 * One step of the walk over a held cluster: when the object is relevant for holding, queues every object glued
	 * to it that is neither visited nor queued, then marks itself visited.
	 */
	void CollectGluedActors(TArray<APaperActor*>& WorkList, TSet<APaperActor*>& Visited, bool bIncludeStatic);

	// Events raised by the rest of the game.

	/** Raised by a motion controller after it picked the object up. */
	UFUNCTION(BlueprintNativeEvent, Category = "Paper|Grab")
	void Grabbed(ANativeMotionController* GrabbingController);

	/** Raised by a motion controller after it dropped the object. */
	UFUNCTION(BlueprintNativeEvent, Category = "Paper|Grab")
	void Released(ANativeMotionController* GrabbingController);

	/** Raised on the object when it is cut. */
	UFUNCTION(BlueprintNativeEvent, Category = "Paper|Cut")
	void OnCut(FCutEvent& Event);

	/** Raised when a drawer draws on the object. */
	UFUNCTION(BlueprintNativeEvent, Category = "Paper|Strokes")
	void OnDrawn(FDrawEvent& Event);

	/** Raised when the eraser wipes a stroke on the object. */
	UFUNCTION(BlueprintNativeEvent, Category = "Paper|Strokes")
	void OnErased(FErasedEvent& Event);

	/** Raised when a glue blob joins the object to another. */
	UFUNCTION(BlueprintNativeEvent, Category = "Paper|Glue")
	void OnGlued(FGlueEvent& Event);

	/** Raised when a glue blob joining the object to another ends. */
	UFUNCTION(BlueprintNativeEvent, Category = "Paper|Glue")
	void OnTornApart(FTornEvent& Event);

protected:
	/**
	 * Holds the object with Controller's physics handle at AttachPoint, after its earlier holder let go; names
	 * Controller as holder and broadcasts OnGrab; every other handle lets go of Component. Returns false, changing
	 * nothing, without a live controller, a handle that can grab, or an attach point.
	 */
	bool ConnectToPhysicsHandle(UPrimitiveComponent* Component, ANativeMotionController* Controller, USceneComponent* AttachPoint);

	/**
	 * Lets the holder's physics handle go of Component, broadcasts OnRelease and clears the holder. Without a holder
	 * nothing happens; with a destroyed one, every handle lets go of Component.
	 */
	void DisconnectFromPhysicsHandle(UPrimitiveComponent* Component);

	/** The holder, unless it is missing or destroyed. */
	ANativeMotionController* GetValidHolder() const;

	/** Whether Controller exists and is not being destroyed: a hand that may take hold of something. */
	static bool IsLiveController(const ANativeMotionController* Controller);

	/** Emitter of the hit sound. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Sound")
	UAkComponent* SoundComponent;

	/** The kind's mesh component: static, procedural or skeletal. */
	UPROPERTY()
	UMeshComponent* Mesh;

	/** The object moves under physics and can be picked up with a physics handle. */
	UPROPERTY(EditAnywhere, Category = "Paper")
	uint8 bIsDynamic : 1;

	/** Weight class of the hit sound (compared with the game mode's thresholds); recomputed at begin play. */
	UPROPERTY(EditAnywhere, Category = "Paper|Weight")
	int32 Weight;

	/** Weight per cm of the mesh's bounding-sphere radius. */
	UPROPERTY(EditAnywhere, Category = "Paper|Weight")
	float WeightMultiplier;

	/** Points in the object's own space, in cm, that pin it; a half of a cut without any becomes dynamic. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Paper|Cut")
	TArray<FVector> AnchorPoints;

	/** Colour of every vertex of a procedural copy of the object's mesh when the instance was never painted. */
	UPROPERTY(EditAnywhere, Category = "Paper")
	FLinearColor UniformVertexColor;

public:
	/** Broadcast by a stroke on this object when it ends. */
	UPROPERTY(BlueprintAssignable, Category = "Paper|Strokes")
	FOnDrawingEnded OnDrawingEnded;

protected:
	/** The strokes drawn on this object; not owned. */
	UPROPERTY()
	TSet<TWeakObjectPtr<AStroke>> DrawStrokes;

	/** Strokes may be drawn on the object. */
	UPROPERTY(EditAnywhere, Category = "Paper|Strokes")
	bool bCanBeDrawnOn;

	/** Seconds that must pass before the same other actor makes the object sound again. */
	UPROPERTY(EditAnywhere, Category = "Paper|Sound")
	float HitGracePeriod;

	/** Distance in cm the object must have moved since its last hit sound to sound again. */
	UPROPERTY(EditAnywhere, Category = "Paper|Sound")
	float MinimumHitSoundDistance;

	/** Game time in seconds of the last hit sound per other actor. */
	UPROPERTY()
	TMap<TWeakObjectPtr<AActor>, float> LastHitTimeMap;

public:
	/** Broadcast when the object is cut. */
	UPROPERTY(BlueprintAssignable, Category = "Paper|Cut")
	FOnCut OnCutEvent;

	/** The cut makes no cap faces on the halves of this object. */
	UPROPERTY(EditAnywhere, Category = "Paper|Cut")
	bool bPreventCapGeometry;

protected:
	/** The object may be cut. */
	UPROPERTY(EditAnywhere, Category = "Paper|Cut")
	bool bCanBeCut;

	/** Material slot whose material the cut's cap faces get. */
	UPROPERTY(EditAnywhere, Category = "Paper|Cut")
	int32 CutCapMaterialIndex;

	/** The halves of a cut affect navigation. */
	UPROPERTY(EditAnywhere, Category = "Paper|Cut")
	bool bCutPiecesAffectNavigation;

	/** A half of a cut that becomes dynamic takes the override collision responses. */
	UPROPERTY(EditAnywhere, Category = "Paper|Cut")
	bool bOverrideCutChildCollision;

	/** Channel responses applied in order to halves of a cut that become dynamic; a later entry for a channel wins. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Paper|Cut")
	TArray<FCollisionOverride> CutOverrideCollisionResponses;

	/** The object may be glued. */
	UPROPERTY(EditAnywhere, Category = "Paper|Glue")
	bool bCanBeGlued;

	/** The glue blobs joining this object to other paper objects; not owned. */
	UPROPERTY()
	TSet<TWeakObjectPtr<AGlueBlop>> GlueConnections;

public:
	/** Broadcast when the holding controller lets go. */
	UPROPERTY(BlueprintAssignable, Category = "Paper|Grab")
	FOnRelease OnRelease;

	/** Broadcast when a controller's physics handle takes the object. */
	UPROPERTY(BlueprintAssignable, Category = "Paper|Grab")
	FOnGrab OnGrab;

protected:
	/** The physics handle holds the object's rotation as well as its position. */
	UPROPERTY(EditAnywhere, Category = "Paper|Grab")
	uint8 bGrabRotation : 1;

	/** The motion controller that holds the object. */
	UPROPERTY()
	ANativeMotionController* Holder;

	/** The mesh blocked the game mode's teleport trace channel when the object was grabbed. */
	UPROPERTY(BlueprintReadOnly, Category = "Paper|Grab")
	uint8 bBlockedTeleportTraceChannel : 1;

	/** The actor location at the last hit sound. */
	FVector LastHitLocation;

private:
	/** The world's game mode when it is the paper game mode, else null. */
	APaperGamemode* GetPaperGamemode() const;

	/** Attaches the sound component to the mesh when the constructor left it unattached. */
	void AttachSoundComponent();

	/** The weight that the mesh's bounding-sphere radius gives with a multiplier. */
	int32 ComputeWeight(float Multiplier) const;

	/** The other paper object of a glue blob in the connections, or null when it is gone. */
	APaperActor* GetGluedPartner(const TWeakObjectPtr<AGlueBlop>& Connection) const;

	/** The object cannot be cut, drawn on or glued. */
	bool bIsUntouchable;

	/** A grab read the mesh's teleport trace response; the release gives it back. */
	bool bTeleportTraceResponseRecorded;
};

#pragma once

#include "CoreMinimal.h"
#include "GameFramework/GameStateBase.h"
#include "QuillmoorDelegates.h"
#include "Templates/SubclassOf.h"

#include "PaperGameState.generated.h"

class AFogAnimator;
class ARoomActor;
class AScrap;
class ASkyLightAnimator;
class AVegetationActor;

/** Game state of the levels: the default and current room, the animators, the active scraps. */
UCLASS()
class QUILLMOOR_API APaperGameState : public AGameStateBase
{
	GENERATED_BODY()

public:
	virtual void BeginPlay() override;

	/** The room the player is in, or null. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Rooms")
	ARoomActor* GetRoom() const;

	/** The room that is current when the player is in no other room, or null. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Rooms")
	ARoomActor* GetDefaultRoom() const;

	/** The sky-light animator spawned at begin play, or null. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Rooms")
	ASkyLightAnimator* GetSkyLightAnimator() const;

	/** The fog animator spawned at begin play, or null. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Rooms")
	AFogAnimator* GetFogAnimator() const;

	/** Sets the default room; it becomes current when no room is. */
	UFUNCTION(BlueprintCallable, Category = "Rooms")
	void SetDefaultRoom(ARoomActor* NewDefaultRoom);

	/** Makes a room current; null leaves the current room for the default room. */
	void SetRoom(ARoomActor* Room);

	/** A room leaves play (destroyed or removed): when it is current it is left as if the player walked out of it. */
	void LeaveRoomLeavingPlay(ARoomActor* Room);

	void AddActiveScrap(AScrap* Scrap);
	void RemoveActiveScrap(AScrap* Scrap);
	const TSet<AScrap*>& GetActiveScraps() const;

	void AddVegetation(AVegetationActor* Vegetation);
	void RemoveVegetation(AVegetationActor* Vegetation);
	const TSet<AVegetationActor*>& GetVegetation() const;

protected:
	/** Raised after OnRoomEnter with the room that became current. */
	UFUNCTION(BlueprintImplementableEvent, Category = "Rooms")
	void ReceiveRoomEntered(ARoomActor* Room);

	/** Raised after OnRoomExit with the room that is being left. */
	UFUNCTION(BlueprintImplementableEvent, Category = "Rooms")
	void ReceiveRoomExit(ARoomActor* Room);

private:
	/** Every vegetation actor in play; kept by the vegetation actors. */
	TSet<AVegetationActor*> Vegetation;

public:
	/** Broadcast with the room that became current. */
	UPROPERTY(BlueprintAssignable, Category = "Rooms")
	FOnRoomChangedSignature OnRoomEnter;

	/** Broadcast with the room that is being left. */
	UPROPERTY(BlueprintAssignable, Category = "Rooms")
	FOnRoomChangedSignature OnRoomExit;

protected:
	/** Class of the sky-light animator spawned at begin play. */
	UPROPERTY(EditAnywhere, Category = "Rooms")
	TSubclassOf<ASkyLightAnimator> SkyLightAnimatorClass;

	/** Class of the fog animator spawned at begin play. */
	UPROPERTY(EditAnywhere, Category = "Rooms")
	TSubclassOf<AFogAnimator> FogAnimatorClass;

	/** The spawned sky-light animator. */
	UPROPERTY()
	ASkyLightAnimator* SkyLightAnimator = nullptr;

	/** The spawned fog animator. */
	UPROPERTY()
	AFogAnimator* FogAnimator = nullptr;

	/** The room that is current when the player is in no other room. */
	UPROPERTY()
	ARoomActor* DefaultRoom = nullptr;

	/** The room the player is in. */
	UPROPERTY()
	ARoomActor* CurrentRoom = nullptr;

private:
	/** Every scrap whose movement is active. */
	TSet<AScrap*> ActiveScraps;

	/** Spawns an actor of Class at the origin, whatever is in the way; null without a class. */
	AActor* SpawnAnimator(UClass* Class);

	void RaiseRoomExit(ARoomActor* Room);
	void RaiseRoomEntered(ARoomActor* Room);
};

#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "GameFramework/Actor.h"
#include "QuillmoorDelegates.h"

#include "RoomActor.generated.h"

class UAkAudioEvent;
class UAkComponent;
class UBoxComponent;
class UPrimitiveComponent;

/** A room of the level: its volume decides the current room; its look and sound settings are for scripts. */
UCLASS()
class QUILLMOOR_API ARoomActor : public AActor
{
	GENERATED_BODY()

public:
	ARoomActor();

	virtual void BeginPlay() override;

	/** A current room that leaves play is left as if the player had walked out of it (its volume reports no end of overlap). */
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	/** The room's colour. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Room")
	FLinearColor GetRoomColor() const;

	/** The fog colour of the room. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Room")
	FLinearColor GetFogColor() const;

	/** Value of the ambience's "Volume" parameter. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Room")
	float GetAmbientVolume() const;

	/** The room's ambience sound event. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Room")
	UAkAudioEvent* GetAmbientEvent() const;

	/** The room's music event. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Room")
	UAkAudioEvent* GetMusicEvent() const;

	/** Stores a new ambience event; plays nothing. */
	UFUNCTION(BlueprintCallable, Category = "Room")
	void SetRoomAmbient(UAkAudioEvent* Event);

protected:
	/** Handler of the volume's begin-overlap event. */
	UFUNCTION()
	void OnComponentOverlapEnter(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
		int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

	/** Handler of the volume's end-overlap event. */
	UFUNCTION()
	void OnComponentOverlapExit(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
		int32 OtherBodyIndex);

	/** The room's volume; its overlaps with the player's pawn decide the current room. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Room")
	UBoxComponent* RoomVolume;

	/** The sound component of the room. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Room")
	UAkComponent* AmbientComponent;

public:
	/** Never broadcast by native code; for scripts. */
	UPROPERTY(BlueprintAssignable, Category = "Room")
	FRoomSignature OnRoomEntered;

	/** Never broadcast by native code; for scripts. */
	UPROPERTY(BlueprintAssignable, Category = "Room")
	FRoomSignature OnRoomLeft;

protected:
	/** The room's colour, for scripts through GetRoomColor. */
	UPROPERTY(EditAnywhere, Category = "Room")
	FLinearColor RoomColor;

	/** The fog colour of the room, for scripts through GetFogColor. */
	UPROPERTY(EditAnywhere, Category = "Room")
	FLinearColor FogColor;

	/** Value of the "Volume" game parameter on the ambience component, set once at begin play. */
	UPROPERTY(EditAnywhere, Category = "Room")
	float AmbientVolume;

	/** The room's ambience sound event. */
	UPROPERTY(EditAnywhere, Category = "Room")
	UAkAudioEvent* AmbienceEvent;

	/** The room's music event. */
	UPROPERTY(EditAnywhere, Category = "Room")
	UAkAudioEvent* MusicEvent;

private:
	/** Whether OtherActor is the pawn of the world's first player controller. */
	bool IsPlayerPawn(const AActor* OtherActor) const;
};

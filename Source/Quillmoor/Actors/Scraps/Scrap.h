#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "GameFramework/Actor.h"
#include "QuillmoorTypes.h"

#include "Scrap.generated.h"

class APaperGameState;
class APaperPawn;
class UAkComponent;
class UScrapMovementComponent;
class USceneComponent;
class USkeletalMeshComponent;

/**
 * A small paper creature that keeps the player company: once active it follows the VR pawn at a distance, backs
 * away when the player comes too close, brakes near other active scraps, faces the player and moves along with
 * teleports. Its movement component does the moving.
 */
UCLASS()
class QUILLMOOR_API AScrap : public AActor
{
	GENERATED_BODY()

public:
	AScrap();

	virtual void BeginPlay() override;
	virtual void Tick(float DeltaSeconds) override;
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	/** Where the scrap lands after the player's teleport; false leaves it where it is. */
	virtual bool InterceptTeleport(const FTeleportArguments& OldLocation, const FTeleportArguments& NewLocation,
		FVector& OutLocation, FRotator& OutRotation);

	/** Whether the scrap stops, at a horizontal distance in cm from the player's camera. */
	virtual bool ShouldBrake(float HorizontalDistance);

	/** Whether the scrap catches up, at a horizontal distance in cm from the player's camera. */
	virtual bool ShouldCatchUp(float HorizontalDistance);

	/** Whether the scrap does not back away from the player this frame. */
	virtual bool CanSkipAvoidance();

	/** The component the scrap turns to face. */
	virtual USceneComponent* GetFocusComponent();

	/** Starts or stops following the player. */
	UFUNCTION(BlueprintCallable, Category = "Scrap")
	virtual void SetScrapActive(bool bActive);

	/** Gives the scrap one of its voices at random. */
	UFUNCTION(BlueprintCallable, Category = "Scrap|Voice")
	void GiveRandomVoice();

	/** Gives the scrap the voice at Index of VoiceNames on every switch group of VoiceSwitchNames. */
	UFUNCTION(BlueprintCallable, Category = "Scrap|Voice")
	void GiveVoice(int32 Index);

	/** Whether the scrap follows the player. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Scrap")
	bool IsActive() const;

	/** Whether the scrap's voice is enabled. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Scrap|Voice")
	bool IsVoiceActive() const;

	/** Enables or disables the scrap's voice. */
	UFUNCTION(BlueprintCallable, Category = "Scrap|Voice")
	void SetVoiceEnabled(bool bVoiceActive);

protected:
	/** Raised when the scrap sets out to get out of the player's way. */
	UFUNCTION(BlueprintImplementableEvent, Category = "Scrap")
	void OnAvoid();

	/** Raised on every tick on which the scrap catches up with the player. */
	UFUNCTION(BlueprintImplementableEvent, Category = "Scrap")
	void OnFollow();

	/** Moves the scrap along with the player's teleport; bound to the pawn's teleport delegate. */
	UFUNCTION()
	void TeleportWithPlayer(const FTeleportArguments& OldLocation, const FTeleportArguments& NewLocation);

public:
	/** The voice; its switches select the scrap's voice. */
	UPROPERTY(VisibleDefaultsOnly, BlueprintReadOnly, Category = "Components")
	UAkComponent* ScrappyVoice;

	/** Root of the scrap. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Components")
	USceneComponent* Root;

	/** The scrap's body mesh. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Components")
	USkeletalMeshComponent* MainMesh;

	/** Moves the scrap and wanders it when idle. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Components")
	UScrapMovementComponent* Movement;

	/** Half height in cm of the capsule swept when the scrap backs away. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Scrap|Avoidance")
	float TraceCapsuleHalfHeight;

	/** Radius in cm of the capsule swept when the scrap backs away. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Scrap|Avoidance")
	float TraceCapsuleRadius;

	/** Channel of the back-away sweep. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Scrap|Avoidance")
	TEnumAsByte<ECollisionChannel> AvoidanceTraceChannel;

	/** Horizontal distance in cm to the player's camera below which the scrap backs away. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Scrap|Avoidance")
	float AvoidanceRadius;

	/** Distance in cm beyond the camera, on the far side, to which a scrap that cannot back away moves. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Scrap|Avoidance")
	float StuckDistance;

	/** Horizontal distance in cm from the camera at which a catching-up scrap aims; lower bound of braking. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Scrap|Following")
	float MinDistanceToPlayer;

	/** Horizontal distance in cm from the camera at or beyond which the scrap catches up; upper bound of braking. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Scrap|Following")
	float LeashDistance;

	/** Distance in cm to another active scrap below which the scrap brakes. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Scrap|Following")
	float MinDistanceToOtherScraps;

protected:
	/** The player pawn, looked up at begin play. */
	UPROPERTY()
	APaperPawn* PaperPawn;

	/** Actors that the back-away sweep ignores. */
	UPROPERTY()
	TArray<AActor*> IgnoredActors;

	/** The game state, looked up at begin play. */
	UPROPERTY()
	APaperGameState* PaperState;

public:
	/** Rate of the turn towards the focus: interpolation factor per second. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Scrap|Following")
	float RotationSpeed;

protected:
	/** Activates the scrap at begin play. */
	UPROPERTY(EditAnywhere, Category = "Scrap")
	bool bActiveByDefault;

	/** Sound switch groups that all carry the scrap's voice. */
	UPROPERTY(EditAnywhere, Category = "Scrap|Voice")
	TArray<FString> VoiceSwitchNames;

	/** Sound switch states, one per voice. */
	UPROPERTY(EditAnywhere, Category = "Scrap|Voice")
	TArray<FString> VoiceNames;

	/** The scrap follows the player. */
	bool bActive;

	/** Set at begin play; scripts read and set it, no native code acts on it. */
	bool bVoiceActive;

private:
	void FollowAndAvoid(float DeltaSeconds);
	void BackAway(const FVector& ScrapLocation, const FVector& CameraLocation, const FVector& Direction, float Distance);
	void TurnToFocus(const FVector& ScrapLocation, float DeltaSeconds);
};

#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "GameFramework/GameModeBase.h"
#include "Templates/SubclassOf.h"

#include "PaperGamemode.generated.h"

class APaperPawn;
class UAkAudioEvent;
class UDebugWidget;

/** Game mode of the levels: game-wide settings, the debug panel and the registered VR pawn. */
UCLASS()
class QUILLMOOR_API APaperGamemode : public AGameModeBase
{
	GENERATED_BODY()

public:
	APaperGamemode();

	virtual void BeginPlay() override;

	/** The debug panel created at begin play, or null. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Debug")
	UDebugWidget* GetDebugWidget() const;

	/** Whether the debug print shows text. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Debug")
	bool GetPrintDebugVR() const;

	/** World height in cm at which scraps fly: above the VR pawn when one is registered. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Scraps")
	float GetScrapSwarmHeight() const;

	/** Further height in cm that generic scraps add to the swarm height. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Scraps")
	float GetGenericScrapSwarmHeightOffset() const;

	/** Channel that a held paper object stops blocking. */
	ECollisionChannel GetTeleportTraceChannel() const;

	/** Height in cm added to a teleport destination on the navigation mesh. */
	float GetNavigationMeshOffset() const;

	/** The VR pawn registered at its begin play, or null; a destroyed pawn counts as none. */
	APaperPawn* GetPaperPawn() const;

	/** Called by the VR pawn at the end of its begin play. */
	void RegisterPaperPawn(APaperPawn* Pawn);

protected:
	/** Class of the debug panel created at begin play. */
	UPROPERTY(EditDefaultsOnly, Category = "Debug")
	TSubclassOf<UDebugWidget> DebugWidgetClass;

	/** Debug switch: the debug print shows text only when set. */
	UPROPERTY(EditDefaultsOnly, Category = "Debug")
	bool bPrintDebugVR;

	/** The debug panel created at begin play. */
	UPROPERTY()
	UDebugWidget* DebugWidget;

	/** Height in cm added to a teleport destination on the navigation mesh. */
	UPROPERTY(EditDefaultsOnly, Category = "Teleport")
	float NavigationMeshOffset;

public:
	/** Weight from which a paper object sounds medium when it hits something. */
	UPROPERTY(EditDefaultsOnly, Category = "Sound")
	float MediumThreshold;

	/** Weight from which a paper object sounds heavy when it hits something. */
	UPROPERTY(EditDefaultsOnly, Category = "Sound")
	float HeavyThreshold;

protected:
	/** Channel that a held paper object stops blocking, so the teleport arc passes through it. */
	UPROPERTY(EditDefaultsOnly, Category = "Teleport")
	TEnumAsByte<ECollisionChannel> TeleportTraceChannel;

public:
	/** State of the "ItemDrop" switch group for light hits. */
	UPROPERTY(EditDefaultsOnly, Category = "Sound")
	FString LightItemDropName;

	/** State of the "ItemDrop" switch group for medium hits. */
	UPROPERTY(EditDefaultsOnly, Category = "Sound")
	FString MediumItemDropName;

	/** State of the "ItemDrop" switch group for heavy hits. */
	UPROPERTY(EditDefaultsOnly, Category = "Sound")
	FString HeavyItemDropName;

	/** Sound event a paper object posts when it hits something. */
	UPROPERTY(EditDefaultsOnly, Category = "Sound")
	UAkAudioEvent* HitSoundEvent;

protected:
	/** Height in cm of the scraps' flight above the VR pawn. */
	UPROPERTY(EditDefaultsOnly, Category = "Scraps")
	float ScrapSwarmHeight;

	/** Further height in cm that generic scraps add to the swarm height. */
	UPROPERTY(EditDefaultsOnly, Category = "Scraps")
	float GenericScrapSwarmHeightOffset;

	/** The VR pawn, set by the pawn at its begin play. */
	UPROPERTY()
	APaperPawn* PaperPawn;

private:
	/** Creates the debug panel from DebugWidgetClass and adds it to the viewport. */
	void CreateDebugWidget();
};

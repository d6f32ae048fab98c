#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "PlayerStart.generated.h"

/** Where the game mode spawns a player's pawn when the game starts. */
UCLASS(Blueprintable, ClassGroup = Common)
class ENGINE_API APlayerStart : public AActor
{
	GENERATED_BODY()

public:
	APlayerStart();

	/** Tells player starts apart for content that picks one by name. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Object")
	FName PlayerStartTag;
};

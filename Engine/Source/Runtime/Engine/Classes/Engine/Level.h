#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "Level.generated.h"

class AActor;
class UWorld;

/** The actors of a world, in spawn order. */
UCLASS(MinimalAPI)
class ENGINE_API ULevel : public UObject
{
	GENERATED_BODY()

public:
	ULevel();

	UWorld* GetWorld() const override;

	/** Appends a spawned actor. */
	void AddActor(AActor* Actor);

	/** Empties the slot of a destroyed actor; the others keep their order. */
	void RemoveActor(AActor* Actor);

	/** Closes the gaps destroyed actors left; only while nothing iterates the actors. */
	void CompactActors();

	/** The number of actors in the level, destroyed ones excluded. */
	int32 GetNumActors() const
	{
		return Actors.Num() - NumRemovedActors;
	}

	/** The actors in spawn order; a destroyed actor leaves a null until the list is compacted. */
	TArray<AActor*> Actors;

	/** The world this level belongs to. */
	UPROPERTY(Transient)
	UWorld* OwningWorld;

private:
	int32 NumRemovedActors;

	/** The lowest slot emptied since the last compaction; the slots before it are kept as they are. */
	int32 FirstRemovedIndex;
};

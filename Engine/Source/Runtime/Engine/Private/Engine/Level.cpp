/*
 * Stores a level's actors so that each knows its own slot. Removal only empties the slot, which
 * keeps other indices steady until CompactActors closes the gaps.
 */
#include "Engine/Level.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"

ULevel::ULevel()
	: OwningWorld(nullptr)
	, NumRemovedActors(0)
	, FirstRemovedIndex(0)
{
}

UWorld* ULevel::GetWorld() const
{
	return OwningWorld;
}

void ULevel::AddActor(AActor* Actor)
{
	check(Actor != nullptr && Actor->LevelIndex == INDEX_NONE);
	Actor->LevelIndex = Actors.Add(Actor);
}

void ULevel::RemoveActor(AActor* Actor)
{
	if (Actor == nullptr || !Actors.IsValidIndex(Actor->LevelIndex) || Actors[Actor->LevelIndex] != Actor)
	{
		return;
	}
	FirstRemovedIndex = NumRemovedActors == 0 ? Actor->LevelIndex : FMath::Min(FirstRemovedIndex, Actor->LevelIndex);
	Actors[Actor->LevelIndex] = nullptr;
	Actor->LevelIndex = INDEX_NONE;
	++NumRemovedActors;
}

void ULevel::CompactActors()
{
	if (NumRemovedActors == 0)
	{
		return;
	}
	// Slots before the first gap are already right. With [A, null, C, null, E], work starts at 1,
	// C moves to 1, E to 2, and the array shrinks to 3.
	int32 WriteIndex = FirstRemovedIndex;
	for (int32 ReadIndex = FirstRemovedIndex; ReadIndex < Actors.Num(); ++ReadIndex)
	{
		if (AActor* Actor = Actors[ReadIndex])
		{
			Actor->LevelIndex = WriteIndex;
			Actors[WriteIndex++] = Actor;
		}
	}
	Actors.SetNum(WriteIndex, false);
	NumRemovedActors = 0;
}

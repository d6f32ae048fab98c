#include "Engine/Level.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"

ULevel::ULevel()
	: OwningWorld(nullptr)
	, NumRemovedActors(0)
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
	int32 WriteIndex = 0;
	for (int32 ReadIndex = 0; ReadIndex < Actors.Num(); ++ReadIndex)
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

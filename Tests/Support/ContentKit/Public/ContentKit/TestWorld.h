#pragma once

#include "CoreMinimal.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Templates/SubclassOf.h"

class UGameInstance;

/**
 * A game world for a test, built like a level: actors are spawned into it, play begins, frames run. The world
 * runs in the process's game engine with a game instance of its own; the destructor tears it down and frees
 * every destroyed object, so no pointer into the level survives the test.
 */
class QMCONTENTKIT_API FTestWorld
{
public:
	/** A frame of 1/64 s: sums of such frames are exact in float. */
	static constexpr float DefaultDeltaSeconds = 1.f / 64.f;

	/** A world in play (bBeginPlay) or one whose actors wait for BeginPlay, as a level being loaded. */
	explicit FTestWorld(bool bBeginPlay = true, TSubclassOf<UGameInstance> GameInstanceClass = nullptr);
	~FTestWorld();
	FTestWorld(const FTestWorld&) = delete;
	FTestWorld& operator=(const FTestWorld&) = delete;

	UWorld* GetWorld() const
	{
		return World;
	}

	UWorld* operator->() const
	{
		return World;
	}

	UGameInstance* GetGameInstance() const
	{
		return GameInstance;
	}

	/** Spawns an actor of class T (or of Class, a T) at a transform. */
	template<class T = AActor>
	T* Spawn(const FTransform& Transform = FTransform::Identity, const FActorSpawnParameters& Parameters = FActorSpawnParameters())
	{
		return Spawn<T>(T::StaticClass(), Transform, Parameters);
	}

	template<class T = AActor>
	T* Spawn(UClass* Class, const FTransform& Transform = FTransform::Identity, const FActorSpawnParameters& Parameters = FActorSpawnParameters())
	{
		return Cast<T>(World->SpawnActor(Class, &Transform, Parameters));
	}

	/** Spawns an actor of class T at a location and rotation. */
	template<class T = AActor>
	T* Spawn(const FVector& Location, const FRotator& Rotation = FRotator::ZeroRotator,
		const FActorSpawnParameters& Parameters = FActorSpawnParameters())
	{
		return Spawn<T>(FTransform(Rotation, Location), Parameters);
	}

	/** Spawns an actor of class T with a name (unique in the level). */
	template<class T = AActor>
	T* SpawnNamed(const TCHAR* Name, const FTransform& Transform = FTransform::Identity)
	{
		FActorSpawnParameters Parameters;
		Parameters.Name = FName(Name);
		return Spawn<T>(Transform, Parameters);
	}

	/** Begins play in the world. */
	void BeginPlay();

	/** Runs Frames frames of DeltaSeconds each. */
	void Tick(float DeltaSeconds = DefaultDeltaSeconds, int32 Frames = 1);

	/** Runs frames of DeltaSeconds until at least Seconds of game time passed; returns the number of frames. */
	int32 RunFor(float Seconds, float DeltaSeconds = DefaultDeltaSeconds);

	/** Game seconds since play began. */
	float GetTimeSeconds() const;

private:
	UGameInstance* GameInstance;
	UWorld* World;
};

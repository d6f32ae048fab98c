#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "UObject/Object.h"

#include "Engine.generated.h"

class UGameInstance;
class UWorld;

/** What GetWorldFromContextObject does when the object has no world. */
enum class EGetWorldErrorMode
{
	/** Returns null. */
	ReturnNull,
	/** Returns null (nothing is logged). */
	LogAndReturnNull,
	/** Fails the check. */
	Assert,
};

/** A world the engine runs, with the game instance playing in it. */
struct ENGINE_API FWorldContext
{
	FWorldContext();

	/** The world of this context. */
	UWorld* World() const
	{
		return ThisCurrentWorld;
	}

	void SetCurrentWorld(UWorld* World);

	/** What the world is for. */
	EWorldType::Type WorldType;

	/** A name for the context, unique in the engine. */
	FName ContextHandle;

	/** The game instance playing in the world, or null. */
	UGameInstance* OwningGameInstance;

private:
	UWorld* ThisCurrentWorld;
};

/** The engine: the worlds it runs and their contexts. */
UCLASS(Abstract, config = Engine, Transient)
class ENGINE_API UEngine : public UObject
{
	GENERATED_BODY()

public:
	UEngine();

	/** Sets the engine up. */
	virtual void Init();

	/** Starts the game. */
	virtual void Start();

	/** Runs one frame of every world the engine runs. */
	virtual void Tick(float DeltaSeconds, bool bIdleMode);

	/** Shuts the game down and frees its worlds. */
	virtual void PreExit();

	/** The world of an object, or null (or a failed check, as asked) when it has none. */
	UWorld* GetWorldFromContextObject(const UObject* Object, EGetWorldErrorMode ErrorMode) const;

	/** The world of an object; the object must have one. */
	UWorld* GetWorldFromContextObjectChecked(const UObject* Object) const
	{
		return GetWorldFromContextObject(Object, EGetWorldErrorMode::Assert);
	}

	/** Adds a world context. */
	FWorldContext& CreateNewWorldContext(EWorldType::Type WorldType);

	/** The context of a world, or null. */
	FWorldContext* GetWorldContextFromWorld(const UWorld* InWorld);

	/** Removes the context of a world. */
	void DestroyWorldContext(UWorld* InWorld);

	/** The contexts of the worlds the engine runs. */
	const TArray<TUniquePtr<FWorldContext>>& GetWorldContexts() const
	{
		return WorldList;
	}

	/** A world was created and is to be run by the engine. */
	virtual void WorldAdded(UWorld* World);

	/** A world is being destroyed. */
	virtual void WorldDestroyed(UWorld* InWorld);

protected:
	TArray<TUniquePtr<FWorldContext>> WorldList;
	int32 NextWorldContextHandle;
};

/** The running engine, or null. */
extern ENGINE_API UEngine* GEngine;

#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "GameInstance.generated.h"

class UEngine;
class UGameViewportClient;
class UWorld;
struct FWorldContext;

/** The running game: created once, it owns the world it plays in. */
UCLASS(config = Game, Transient, BlueprintType, Blueprintable)
class ENGINE_API UGameInstance : public UObject
{
	GENERATED_BODY()

public:
	UGameInstance();

	UWorld* GetWorld() const override;

	/** Creates the game's world and its world context in the engine, then calls Init. */
	virtual void InitializeStandalone();

	/** Called once the game's world exists; raises the script event ReceiveInit. */
	virtual void Init();

	/** Called when the game ends; raises the script event ReceiveShutdown. */
	virtual void Shutdown();

	/** Starts the game: its world begins play. */
	virtual void StartGameInstance();

	/** The world context of the game's world, or null. */
	FWorldContext* GetWorldContext() const
	{
		return WorldContext;
	}

	/** The engine running the game. */
	UEngine* GetEngine() const;

	/** The viewport the game shows its widgets in; made on first use. */
	UGameViewportClient* GetGameViewportClient() const;

protected:
	/** Script event raised when the game instance is initialized. */
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Init"))
	void ReceiveInit();

	/** Script event raised when the game instance shuts down. */
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Shutdown"))
	void ReceiveShutdown();

	FWorldContext* WorldContext;

private:
	mutable UGameViewportClient* GameViewportClient = nullptr;
};

#pragma once

#include "CoreMinimal.h"
#include "Engine/Engine.h"
#include "Templates/SubclassOf.h"

#include "GameEngine.generated.h"

class UGameInstance;

/** The engine of the game program: one game instance playing in one world. */
UCLASS(config = Engine, Transient)
class ENGINE_API UGameEngine : public UEngine
{
	GENERATED_BODY()

public:
	UGameEngine();

	/** Creates the game instance of GameInstanceClass and its world. */
	void Init() override;

	/** Begins play in the game's world. */
	void Start() override;

	/** Runs one frame of the game's world. */
	void Tick(float DeltaSeconds, bool bIdleMode) override;

	/** Ends play, shuts the game instance down and frees the world. */
	void PreExit() override;

	/** The class of the game instance Init creates. */
	UPROPERTY(Config)
	TSubclassOf<UGameInstance> GameInstanceClass;

	/** The game instance. */
	UPROPERTY(Transient)
	UGameInstance* GameInstance;
};

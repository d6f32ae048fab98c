/*
 * Drives one game instance through its life: Init creates it with its world, Start begins play,
 * and PreExit shuts down both.
 */
#include "Engine/GameEngine.h"

#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "UObject/UObjectGlobals.h"

UGameEngine::UGameEngine()
	: GameInstanceClass(UGameInstance::StaticClass())
	, GameInstance(nullptr)
{
}

void UGameEngine::Init()
{
	Super::Init();
	UClass* Class = GameInstanceClass.Get() != nullptr ? GameInstanceClass.Get() : UGameInstance::StaticClass();
	GameInstance = NewObject<UGameInstance>(this, Class);
	GameInstance->InitializeStandalone();
}

void UGameEngine::Start()
{
	if (GameInstance != nullptr)
	{
		GameInstance->StartGameInstance();
	}
}

void UGameEngine::Tick(float DeltaSeconds, bool bIdleMode)
{
	Super::Tick(DeltaSeconds, bIdleMode);
}

void UGameEngine::PreExit()
{
	if (GameInstance == nullptr)
	{
		return;
	}
	// Fetched while the instance still exists, since the world is reached through it; the instance
	// is released before DestroyWorld collects garbage.
	UWorld* World = GameInstance->GetWorld();
	GameInstance->Shutdown();
	GameInstance->MarkPendingKill();
	GameInstance = nullptr;
	if (World != nullptr)
	{
		World->DestroyWorld(true);
	}
}

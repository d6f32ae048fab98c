/*
 * Links a game to a world context held by the engine. InitializeStandalone must run first, because
 * it creates the context and world that GetWorld and StartGameInstance rely on.
 */
#include "Engine/GameInstance.h"

#include "Engine/Engine.h"
#include "Engine/GameViewportClient.h"
#include "Engine/World.h"
#include "UObject/UObjectGlobals.h"

UGameInstance::UGameInstance()
	: WorldContext(nullptr)
{
}

UWorld* UGameInstance::GetWorld() const
{
	return WorldContext != nullptr ? WorldContext->World() : nullptr;
}

UEngine* UGameInstance::GetEngine() const
{
	return GEngine;
}

UGameViewportClient* UGameInstance::GetGameViewportClient() const
{
	if (GameViewportClient == nullptr)
	{
		GameViewportClient = NewObject<UGameViewportClient>(const_cast<UGameInstance*>(this), TEXT("GameViewportClient"));
	}
	return GameViewportClient;
}

void UGameInstance::InitializeStandalone()
{
	checkf(GEngine != nullptr, TEXT("A game instance runs in an engine"));
	WorldContext = &GEngine->CreateNewWorldContext(EWorldType::Game);
	WorldContext->OwningGameInstance = this;
	// Passing false skips GEngine->WorldAdded; the context receives the world directly on the next
	// line.
	UWorld* World = UWorld::CreateWorld(EWorldType::Game, false);
	WorldContext->SetCurrentWorld(World);
	// Runs last, so ReceiveInit can already reach the world.
	Init();
}

void UGameInstance::Init()
{
	ReceiveInit();
}

void UGameInstance::Shutdown()
{
	ReceiveShutdown();
}

void UGameInstance::StartGameInstance()
{
	if (UWorld* World = GetWorld())
	{
		World->BeginPlay();
	}
}

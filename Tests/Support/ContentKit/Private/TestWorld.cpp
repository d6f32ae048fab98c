/*
 * Runs a standalone game world by hand for tests. All worlds share one engine object, rooted so
 * that garbage collection leaves it alive between them, while each FTestWorld makes its own game
 * instance and shuts it down in its destructor. Play starts in the constructor or through a later
 * BeginPlay call.
 */
#include "ContentKit/TestWorld.h"

#include "Engine/GameEngine.h"
#include "Engine/GameInstance.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	/** The process's engine, made on first use and kept. */
	UEngine* EnsureEngine()
	{
		if (GEngine == nullptr)
		{
			GEngine = NewObject<UGameEngine>(GetTransientPackage(), FName(TEXT("TestEngine")));
			GEngine->AddToRoot();
		}
		return GEngine;
	}
}

FTestWorld::FTestWorld(bool bBeginPlay, TSubclassOf<UGameInstance> GameInstanceClass)
{
	UEngine* Engine = EnsureEngine();
	UClass* Class = GameInstanceClass.Get() != nullptr ? GameInstanceClass.Get() : UGameInstance::StaticClass();
	GameInstance = NewObject<UGameInstance>(Engine, Class);
	GameInstance->InitializeStandalone();
	World = GameInstance->GetWorld();
	check(World != nullptr);
	if (bBeginPlay)
	{
		BeginPlay();
	}
}

FTestWorld::~FTestWorld()
{
	GameInstance->Shutdown();
	GameInstance->MarkPendingKill();
	World->DestroyWorld(true);
}

void FTestWorld::BeginPlay()
{
	GameInstance->StartGameInstance();
}

void FTestWorld::Tick(float DeltaSeconds, int32 Frames)
{
	for (int32 Frame = 0; Frame < Frames; ++Frame)
	{
		World->Tick(LEVELTICK_All, DeltaSeconds);
	}
}

int32 FTestWorld::RunFor(float Seconds, float DeltaSeconds)
{
	check(DeltaSeconds > 0.f);
	const float EndTime = World->GetTimeSeconds() + Seconds;
	int32 Frames = 0;
	// Leaves the loop on pause, since a paused world's game time stands still and EndTime would
	// not be reached. From time 0, 0.25 s in frames of 1/64 s takes 16 frames; zero or negative
	// Seconds runs none.
	while (World->GetTimeSeconds() < EndTime && !World->IsPaused())
	{
		World->Tick(LEVELTICK_All, DeltaSeconds);
		++Frames;
	}
	return Frames;
}

float FTestWorld::GetTimeSeconds() const
{
	return World->GetTimeSeconds();
}

/*
 * Tracks the live worlds, each in a context owned by WorldList, and ticks them. WorldAdded and
 * WorldDestroyed keep that list in step with the worlds.
 */
#include "Engine/Engine.h"

#include "Engine/GameInstance.h"
#include "Engine/World.h"

UEngine* GEngine = nullptr;

FWorldContext::FWorldContext()
	: WorldType(EWorldType::None)
	, OwningGameInstance(nullptr)
	, ThisCurrentWorld(nullptr)
{
}

void FWorldContext::SetCurrentWorld(UWorld* World)
{
	ThisCurrentWorld = World;
	// OwningGameInstance has to be set before this call, otherwise the world is not given its game
	// instance.
	if (World != nullptr && OwningGameInstance != nullptr)
	{
		World->SetGameInstance(OwningGameInstance);
	}
}

UEngine::UEngine()
	: NextWorldContextHandle(0)
{
}

void UEngine::Init()
{
}

void UEngine::Start()
{
}

void UEngine::Tick(float DeltaSeconds, bool)
{
	// Num is read again on each pass, so a context appended while a world ticks is itself ticked
	// in this same call.
	for (int32 Index = 0; Index < WorldList.Num(); ++Index)
	{
		if (UWorld* World = WorldList[Index]->World())
		{
			World->Tick(LEVELTICK_All, DeltaSeconds);
		}
	}
}

void UEngine::PreExit()
{
}

UWorld* UEngine::GetWorldFromContextObject(const UObject* Object, EGetWorldErrorMode ErrorMode) const
{
	UWorld* World = Object != nullptr ? Object->GetWorld() : nullptr;
	if (ErrorMode == EGetWorldErrorMode::Assert)
	{
		// Only Assert mode insists on a world; the other modes simply return null.
		checkf(World != nullptr, TEXT("No world was found for %s"), Object != nullptr ? *Object->GetFullName() : TEXT("a null object"));
	}
	return World;
}

FWorldContext& UEngine::CreateNewWorldContext(EWorldType::Type WorldType)
{
	TUniquePtr<FWorldContext> Context = MakeUnique<FWorldContext>();
	Context->WorldType = WorldType;
	// The counter only goes up, so a destroyed context's number is not given to the next:
	// Context_0, Context_1 and so on.
	Context->ContextHandle = FName(*FString::Printf(TEXT("Context_%d"), NextWorldContextHandle++));
	// Taken before the move, which empties Context. The object itself stays in place on the heap,
	// so the reference holds even when WorldList grows.
	FWorldContext& Result = *Context;
	WorldList.Add(MoveTemp(Context));
	return Result;
}

FWorldContext* UEngine::GetWorldContextFromWorld(const UWorld* InWorld)
{
	for (const TUniquePtr<FWorldContext>& Context : WorldList)
	{
		// A null InWorld matches the first context that has no current world.
		if (Context->World() == InWorld)
		{
			return Context.Get();
		}
	}
	return nullptr;
}

void UEngine::DestroyWorldContext(UWorld* InWorld)
{
	WorldList.RemoveAll([InWorld](const TUniquePtr<FWorldContext>& Context) { return Context->World() == InWorld; });
}

void UEngine::WorldAdded(UWorld* World)
{
	// A world that already has a context is skipped, so it is not ticked twice per frame.
	if (GetWorldContextFromWorld(World) == nullptr)
	{
		CreateNewWorldContext(World->WorldType).SetCurrentWorld(World);
	}
}

void UEngine::WorldDestroyed(UWorld* InWorld)
{
	DestroyWorldContext(InWorld);
}

/*
 * Tracks which room is current and announces each change, first through a delegate and then
 * through the matching script event. Rooms report the player's overlaps to SetRoom and their own
 * departure to LeaveRoomLeavingPlay; both fall back to the default room. Exit handlers run while
 * the old room is still stored and may change the default, so it is read again after them. The
 * rest holds two animators spawned at begin play and the sets of scraps and vegetation.
 */
#include "PaperGameState.h"

#include "Engine/World.h"
#include "FogAnimator.h"
#include "RoomActor.h"
#include "SkyLightAnimator.h"

namespace
{
	/** A destroyed room counts as none. */
	ARoomActor* ValidRoom(ARoomActor* Room)
	{
		return IsValid(Room) ? Room : nullptr;
	}
}

void APaperGameState::BeginPlay()
{
	Super::BeginPlay();
	SkyLightAnimator = Cast<ASkyLightAnimator>(SpawnAnimator(SkyLightAnimatorClass));
	FogAnimator = Cast<AFogAnimator>(SpawnAnimator(FogAnimatorClass));
}

AActor* APaperGameState::SpawnAnimator(UClass* Class)
{
	UWorld* World = GetWorld();
	if (Class == nullptr || World == nullptr)
	{
		return nullptr;
	}
	FActorSpawnParameters SpawnParameters;
	SpawnParameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
	const FTransform Origin = FTransform::Identity;
	return World->SpawnActor(Class, &Origin, SpawnParameters);
}

ARoomActor* APaperGameState::GetRoom() const
{
	return ValidRoom(CurrentRoom);
}

ARoomActor* APaperGameState::GetDefaultRoom() const
{
	return ValidRoom(DefaultRoom);
}

ASkyLightAnimator* APaperGameState::GetSkyLightAnimator() const
{
	return SkyLightAnimator;
}

AFogAnimator* APaperGameState::GetFogAnimator() const
{
	return FogAnimator;
}

void APaperGameState::SetDefaultRoom(ARoomActor* NewDefaultRoom)
{
	DefaultRoom = NewDefaultRoom;
	// A room that is already current stays so, even if it was the old default.
	if (GetRoom() == nullptr)
	{
		SetRoom(NewDefaultRoom);
	}
}

void APaperGameState::SetRoom(ARoomActor* Room)
{
	ARoomActor* ExitedRoom = nullptr;
	if (Room == nullptr)
	{
		if (GetDefaultRoom() == nullptr)
		{
			return;
		}
		ExitedRoom = GetRoom();
		// Exit is raised before CurrentRoom changes, so handlers calling GetRoom still get the
		// room being left.
		RaiseRoomExit(ExitedRoom);
		// Exit handlers may have chosen another default room.
		Room = GetDefaultRoom();
		if (Room == nullptr)
		{
			return;
		}
	}

	ARoomActor* Current = GetRoom();
	// Entering another room ends the default room here. The ExitedRoom test prevents a second exit
	// when null is passed while the default room D is current: D exits once, then is entered
	// again.
	if (Current != nullptr && Current == GetDefaultRoom() && Current != ExitedRoom)
	{
		RaiseRoomExit(Current);
	}

	CurrentRoom = Room;
	RaiseRoomEntered(Room);
}

void APaperGameState::LeaveRoomLeavingPlay(ARoomActor* Room)
{
	if (Room == nullptr || GetRoom() != Room)
	{
		return;
	}
	// SetRoom would fall back to the default, so a departing default room passed through it could
	// be entered again.
	if (Room != GetDefaultRoom())
	{
		SetRoom(nullptr);
		return;
	}
	// The default room itself leaves: there is no room to fall back to unless its exit handlers choose another default.
	RaiseRoomExit(Room);
	ARoomActor* NewDefaultRoom = GetDefaultRoom();
	if (NewDefaultRoom != nullptr && NewDefaultRoom != Room)
	{
		CurrentRoom = NewDefaultRoom;
		RaiseRoomEntered(NewDefaultRoom);
	}
}

void APaperGameState::RaiseRoomExit(ARoomActor* Room)
{
	// SetRoom passes null here when a default exists but no room was current.
	if (Room == nullptr)
	{
		return;
	}
	OnRoomExit.Broadcast(Room);
	ReceiveRoomExit(Room);
}

void APaperGameState::RaiseRoomEntered(ARoomActor* Room)
{
	OnRoomEnter.Broadcast(Room);
	ReceiveRoomEntered(Room);
}

void APaperGameState::AddActiveScrap(AScrap* Scrap)
{
	ActiveScraps.Add(Scrap);
}

void APaperGameState::RemoveActiveScrap(AScrap* Scrap)
{
	ActiveScraps.Remove(Scrap);
}

const TSet<AScrap*>& APaperGameState::GetActiveScraps() const
{
	return ActiveScraps;
}

void APaperGameState::AddVegetation(AVegetationActor* InVegetation)
{
	Vegetation.Add(InVegetation);
}

void APaperGameState::RemoveVegetation(AVegetationActor* InVegetation)
{
	Vegetation.Remove(InVegetation);
}

const TSet<AVegetationActor*>& APaperGameState::GetVegetation() const
{
	return Vegetation;
}

/*
 * Turns the player's movement through a box volume into room changes on the game state. Begin and
 * end overlaps are bound at begin play, filtered to the first player's pawn and passed on as
 * SetRoom with this room or with null. A room that leaves play during a running level reports that
 * itself from EndPlay. The colours and sound events are only stored here and handed out through
 * getters.
 */
#include "RoomActor.h"

#include "AkComponent.h"
#include "Components/BoxComponent.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "PaperGameState.h"

ARoomActor::ARoomActor()
	: RoomColor(0.f, 0.f, 0.f, 0.f)
	, FogColor(0.f, 0.f, 0.f, 0.f)
	, AmbientVolume(100.f)
	, AmbienceEvent(nullptr)
	, MusicEvent(nullptr)
{
	RoomVolume = CreateDefaultSubobject<UBoxComponent>(TEXT("ROOM_VOLUME"));
	// The volume is the root, so the attached sound component moves with it.
	SetRootComponent(RoomVolume);
	AmbientComponent = CreateDefaultSubobject<UAkComponent>(TEXT("AMBIENT"));
	AmbientComponent->SetupAttachment(RoomVolume);
}

void ARoomActor::BeginPlay()
{
	Super::BeginPlay();
	RoomVolume->OnComponentBeginOverlap.AddDynamic(this, &ARoomActor::OnComponentOverlapEnter);
	RoomVolume->OnComponentEndOverlap.AddDynamic(this, &ARoomActor::OnComponentOverlapExit);
	AmbientComponent->SetRTPCValue(TEXT("Volume"), AmbientVolume, 0);
}

void ARoomActor::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	// When the whole level ends there is nothing left to walk into.
	const bool bLevelEnds = EndPlayReason == EEndPlayReason::Quit || EndPlayReason == EEndPlayReason::EndPlayInEditor
		|| EndPlayReason == EEndPlayReason::LevelTransition;
	APaperGameState* GameState = GetWorld() != nullptr ? GetWorld()->GetGameState<APaperGameState>() : nullptr;
	if (!bLevelEnds && GameState != nullptr)
	{
		// This has no effect unless the room is current, so other rooms leave play without raising
		// room events.
		GameState->LeaveRoomLeavingPlay(this);
	}
	Super::EndPlay(EndPlayReason);
}

FLinearColor ARoomActor::GetRoomColor() const
{
	return RoomColor;
}

FLinearColor ARoomActor::GetFogColor() const
{
	return FogColor;
}

float ARoomActor::GetAmbientVolume() const
{
	return AmbientVolume;
}

UAkAudioEvent* ARoomActor::GetAmbientEvent() const
{
	return AmbienceEvent;
}

UAkAudioEvent* ARoomActor::GetMusicEvent() const
{
	return MusicEvent;
}

void ARoomActor::SetRoomAmbient(UAkAudioEvent* Event)
{
	AmbienceEvent = Event;
}

bool ARoomActor::IsPlayerPawn(const AActor* OtherActor) const
{
	const UWorld* World = GetWorld();
	const APlayerController* Player = World != nullptr ? World->GetFirstPlayerController() : nullptr;
	// Without the null test on OtherActor, a missing actor would match a controller that has no
	// pawn.
	return Player != nullptr && OtherActor != nullptr && OtherActor == Player->GetPawn();
}

void ARoomActor::OnComponentOverlapEnter(UPrimitiveComponent*, AActor* OtherActor, UPrimitiveComponent*, int32, bool,
	const FHitResult&)
{
	APaperGameState* GameState = GetWorld() != nullptr ? GetWorld()->GetGameState<APaperGameState>() : nullptr;
	if (GameState != nullptr && IsPlayerPawn(OtherActor))
	{
		GameState->SetRoom(this);
	}
}

void ARoomActor::OnComponentOverlapExit(UPrimitiveComponent*, AActor* OtherActor, UPrimitiveComponent*, int32)
{
	// A room being destroyed has left already (EndPlay).
	APaperGameState* GameState = GetWorld() != nullptr ? GetWorld()->GetGameState<APaperGameState>() : nullptr;
	// Where volumes overlap, the player may enter room B before leaving room A; A's late exit must
	// not replace B with the default. A departing default room without a successor can still be
	// stored as current, so the destruction test keeps its exit from being raised twice.
	if (GameState != nullptr && IsPlayerPawn(OtherActor) && GameState->GetRoom() == this && !IsActorBeingDestroyed())
	{
		GameState->SetRoom(nullptr);
	}
}

/*
 * Plays a sound chosen by weight when the actor hits something, with two limits on repeats: the
 * actor must have moved far enough since the last accepted hit, and each other actor has its own
 * grace period. Both records are written before the game mode and sound component are checked, so
 * a hit that finds either missing still counts.
 */
#include "Actors/Paper/PaperActor.h"

#include "AkComponent.h"
#include "Engine/World.h"
#include "PaperGamemode.h"

namespace
{
	/** The switch group the hit sound's weight class is set on. */
	const TCHAR* const ItemDropSwitchGroup = TEXT("ItemDrop");
}

void APaperActor::NotifyHit(UPrimitiveComponent* MyComp, AActor* Other, UPrimitiveComponent* OtherComp, bool bSelfMoved,
	FVector HitLocation, FVector HitNormal, FVector NormalImpulse, const FHitResult& Hit)
{
	Super::NotifyHit(MyComp, Other, OtherComp, bSelfMoved, HitLocation, HitNormal, NormalImpulse, Hit);
	PlayHitSound(Other);
}

void APaperActor::PlayHitSound(AActor* HitActor)
{
	const UWorld* World = GetWorld();
	if (World == nullptr)
	{
		return;
	}
	const float Now = World->GetTimeSeconds();
	const FVector Location = GetActorLocation();
	if (FVector::Dist(LastHitLocation, Location) < MinimumHitSoundDistance)
	{
		return;
	}

	const TWeakObjectPtr<AActor> Key(HitActor);
	if (float* LastHitTime = LastHitTimeMap.Find(Key))
	{
		// A rejected hit leaves the stored time alone. With a period of 0.5, a hit accepted at
		// 10.0 blocks one at 10.5 but not one at 10.6.
		if (Now - *LastHitTime <= HitGracePeriod)
		{
			return;
		}
		*LastHitTime = Now;
	}
	else
	{
		LastHitTimeMap.Add(Key, Now);
	}
	LastHitLocation = Location;

	APaperGamemode* GameMode = GetPaperGamemode();
	if (GameMode == nullptr || SoundComponent == nullptr)
	{
		return;
	}
	const float WeightClass = static_cast<float>(Weight);
	const FString* State = &GameMode->LightItemDropName;
	// Heavy is tested first, since a heavy weight may pass the medium threshold too; a weight
	// equal to a threshold belongs to the heavier class.
	if (WeightClass >= GameMode->HeavyThreshold)
	{
		State = &GameMode->HeavyItemDropName;
	}
	else if (WeightClass >= GameMode->MediumThreshold)
	{
		State = &GameMode->MediumItemDropName;
	}
	// The switch must be set before the event is posted, as it selects the sound that event plays.
	SoundComponent->SetSwitch(ItemDropSwitchGroup, *State);
	SoundComponent->PostAkEvent(GameMode->HitSoundEvent, FString());
}

/*
 * Checks when a paper object sounds as it is hit, and which calls its sound component then
 * receives. The tests place objects, start play, call PlayHitSound or let physics cause the hit,
 * and read the calls back from the audio device's record. Whether a hit sounds depends on the
 * hitter, the game mode, and the time and place of the last sound; the weight picks the switch
 * state. The record belongs to a device that outlives the fixture, so it is cleared before and
 * after each test.
 */
#include "Actors/Paper/StaticPaperActor.h"
#include "AkAudioDevice.h"
#include "AkAudioEvent.h"
#include "AkComponent.h"
#include "Components/StaticMeshComponent.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "GameFramework/GameModeBase.h"
#include "PaperGamemode.h"
#include "PaperTestMeshes.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <iterator>
#include <limits>

namespace
{
	/**
	 * A level with the paper game mode and its hit sound event, paper objects held still where
	 * they are placed, and actors that hit them.
	 */
	class FPaperHitSoundTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			Sliver = PaperTestMeshes::MakeUnitSliver(GetTransientPackage());
			HitSound = NewObject<UAkAudioEvent>();
			FAkAudioDevice::Get()->ClearRecordedCalls();
		}

		void TearDown() override
		{
			FAkAudioDevice::Get()->ClearRecordedCalls();
		}

		/** Places a still paper object whose bounding sphere has a radius of Radius cm. */
		AStaticPaperActor* Place(const FVector& Location, float Radius = 10.f)
		{
			// The unit sliver scaled by Radius gets a bounding sphere of that radius, from which
			// the weight is taken.
			AStaticPaperActor* Object = Level.Spawn<AStaticPaperActor>(FTransform(FRotator::ZeroRotator, Location, FVector(Radius)));
			check(Object != nullptr);
			Object->GetStaticMesh()->SetStaticMesh(Sliver);
			Object->SetIsDynamic(false);
			return Object;
		}

		/** Starts play with a game mode of GameModeClass. */
		void Play(UClass* GameModeClass = APaperGamemode::StaticClass())
		{
			// The class has to be set before BeginPlay, and the event after it, because the game
			// mode instance exists only then.
			Level->GameModeClass = GameModeClass;
			Level.BeginPlay();
			if (APaperGamemode* GameMode = Cast<APaperGamemode>(Level->GetAuthGameMode()))
			{
				GameMode->HitSoundEvent = HitSound;
			}
		}

		/** What Object's sound component was asked, in order: "ItemDrop=<state>", "Post:HitSound" or "Post:none". */
		TArray<FString> Sounds(const APaperActor* Object) const
		{
			TArray<FString> Calls;
			for (const FAkRecordedCall& Call : FAkAudioDevice::Get()->GetRecordedCalls(Object->FindComponentByClass<UAkComponent>()))
			{
				if (Call.Kind == EAkRecordedCallKind::SetSwitch)
				{
					Calls.Add(Call.Name + TEXT("=") + Call.State);
				}
				else if (Call.Kind == EAkRecordedCallKind::PostEvent)
				{
					Calls.Add(Call.Event == HitSound ? TEXT("Post:HitSound") : Call.Event == nullptr ? TEXT("Post:none") : TEXT("Post:other"));
				}
			}
			return Calls;
		}

		/** How many hit sounds Object posted. */
		int32 NumHitSounds(const APaperActor* Object) const
		{
			int32 Posted = 0;
			for (const FString& Call : Sounds(Object))
			{
				// Only the prefix is compared, so a post without an event counts too, while switch
				// calls do not.
				Posted += Call.StartsWith(TEXT("Post:")) ? 1 : 0;
			}
			return Posted;
		}

		FTestWorld Level{ false };
		UStaticMesh* Sliver = nullptr;
		UAkAudioEvent* HitSound = nullptr;
	};
}

// The weight is the sphere's radius with the fraction cut off, and the state changes at 50 and at
// 100. The rows sit on both sides of each limit: 49.9 becomes 49 and stays light, while 50 is
// medium.
TEST_F(FPaperHitSoundTest, WeightFromTheBoundingSphereChoosesTheSwitchState)
{
	struct FWeightRow
	{
		float Radius;
		int32 Weight;
		const TCHAR* State;
	};
	const FWeightRow Rows[] = {
		{ 10.f, 10, TEXT("ItemDrop_Light") },
		{ 49.9f, 49, TEXT("ItemDrop_Light") },
		{ 50.f, 50, TEXT("ItemDrop_Medium") },
		{ 99.9f, 99, TEXT("ItemDrop_Medium") },
		{ 100.f, 100, TEXT("ItemDrop_Heavy") },
	};
	TArray<AStaticPaperActor*> Objects;
	for (int32 Index = 0; Index < static_cast<int32>(std::size(Rows)); ++Index)
	{
		// Neighbours 300 cm apart cannot touch, as the two largest radii add up to 199.9 cm. X at
		// 500 keeps them far from the world origin, from which the distance for a first sound is
		// measured.
		Objects.Add(Place(FVector(500.f, 300.f * Index, 0.f), Rows[Index].Radius));
	}
	Play();
	AActor* Floor = Level.Spawn<AActor>();
	for (int32 Index = 0; Index < Objects.Num(); ++Index)
	{
		SCOPED_TRACE(Rows[Index].Radius);
		EXPECT_EQ(Objects[Index]->GetWeight(), Rows[Index].Weight);
		Objects[Index]->PlayHitSound(Floor);
		// The arrays are compared in order, so the switch has to be set before the event is
		// posted.
		const TArray<FString> Expected = { FString(TEXT("ItemDrop=")) + Rows[Index].State, TEXT("Post:HitSound") };
		EXPECT_EQ(Sounds(Objects[Index]), Expected);
	}
}

TEST_F(FPaperHitSoundTest, WeightFollowsTheMultiplierWhenAsked)
{
	AStaticPaperActor* Object = Place(FVector(500.f, 0.f, 0.f), 10.f);
	Play();
	EXPECT_EQ(Object->GetWeight(), 10);

	// With false the multiplier is only stored: the weight stays 10 until RecalculateWeight makes
	// it 10 * 2 = 20.
	Object->SetWeightMultiplier(2.f, false);
	EXPECT_EQ(Object->GetWeightMultiplier(), 2.f);
	EXPECT_EQ(Object->GetWeight(), 10);
	Object->RecalculateWeight();
	EXPECT_EQ(Object->GetWeight(), 20);

	// 10 * -0.05 is -0.5, which is cut toward zero; rounding down would give -1.
	Object->SetWeightMultiplier(-0.05f, true);
	EXPECT_EQ(Object->GetWeight(), 0);
	Object->SetWeight(120);
	Object->PlayHitSound(nullptr);
	EXPECT_EQ(Sounds(Object), TArray<FString>({ TEXT("ItemDrop=ItemDrop_Heavy"), TEXT("Post:HitSound") }));
}

TEST_F(FPaperHitSoundTest, HugeOrNonNumericMultipliersClampTheWeightToTheIntegerRange)
{
	struct FMultiplierRow
	{
		float Multiplier;
		int32 Weight;
	};
	// The product with the radius of 10 decides: 1e8 gives 1e9, which still fits in an int32,
	// while 1e30 gives 1e31 and is held at the maximum. NaN compares with nothing, so clamping
	// alone would not settle it; the expected weight is 0.
	const FMultiplierRow Rows[] = {
		{ 1e8f, 1000000000 },
		{ 1e30f, std::numeric_limits<int32>::max() },
		{ std::numeric_limits<float>::infinity(), std::numeric_limits<int32>::max() },
		{ -1e30f, std::numeric_limits<int32>::lowest() },
		{ -std::numeric_limits<float>::infinity(), std::numeric_limits<int32>::lowest() },
		{ std::numeric_limits<float>::quiet_NaN(), 0 },
	};
	AStaticPaperActor* Object = Place(FVector(500.f, 0.f, 0.f), 10.f);
	Play();
	for (const FMultiplierRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Multiplier);
		Object->SetWeightMultiplier(Row.Multiplier, true);
		EXPECT_EQ(Object->GetWeight(), Row.Weight);
	}
	Object->SetWeightMultiplier(1e30f, true);
	Object->PlayHitSound(nullptr);
	EXPECT_EQ(Sounds(Object), TArray<FString>({ TEXT("ItemDrop=ItemDrop_Heavy"), TEXT("Post:HitSound") }));
}

TEST_F(FPaperHitSoundTest, TheSameActorSoundsAgainOnlyAfterTheGracePeriod)
{
	AStaticPaperActor* Object = Place(FVector(500.f, 0.f, 0.f));
	Play();
	AActor* Hitter = Level.Spawn<AActor>();
	Object->PlayHitSound(Hitter);
	EXPECT_EQ(NumHitSounds(Object), 1);

	// A move of 30 cm satisfies the distance rule, so only the grace period can silence the next
	// hits.
	Object->SetActorLocation(FVector(500.f, 30.f, 0.f));
	Level.Tick(0.5f);
	Object->PlayHitSound(Hitter);
	EXPECT_EQ(NumHitSounds(Object), 1);

	Level.Tick(0.1f);
	ASSERT_EQ(Level.GetTimeSeconds(), 0.6f);
	Object->PlayHitSound(Hitter);
	EXPECT_EQ(NumHitSounds(Object), 1) << "0.6 s after the last sound is still within the grace period";

	// The silent hits changed neither the time nor the place of the last sound.
	Level.Tick(0.01f);
	// This is 0.61 s after the first sound. Had the silent hits at 0.5 s and 0.6 s restarted the
	// clock, it would be silent as well.
	Object->PlayHitSound(Hitter);
	EXPECT_EQ(NumHitSounds(Object), 2);
}

// The grace period does not hold back a different hitter. No time passes between these hits, so
// each sound is owed to the change of actor, and null counts as a change too.
TEST_F(FPaperHitSoundTest, AnotherActorSoundsAtOnce)
{
	AStaticPaperActor* Object = Place(FVector(500.f, 0.f, 0.f));
	Play();
	Object->PlayHitSound(Level.Spawn<AActor>());
	Object->SetActorLocation(FVector(500.f, 30.f, 0.f));
	Object->PlayHitSound(Level.Spawn<AActor>());
	Object->SetActorLocation(FVector(500.f, 60.f, 0.f));
	Object->PlayHitSound(nullptr);
	EXPECT_EQ(NumHitSounds(Object), 3);
}

TEST_F(FPaperHitSoundTest, TheObjectMustHaveMovedSinceItsLastSound)
{
	struct FMoveRow
	{
		FVector Location;
		int32 Sounds;
	};
	AStaticPaperActor* Object = Place(FVector(10.f, 0.f, 0.f));
	AStaticPaperActor* Away = Place(FVector(0.f, 0.f, 20.f));
	Play();
	// Before any sound the last place is the world origin.
	Away->PlayHitSound(nullptr);
	EXPECT_EQ(NumHitSounds(Away), 1);

	// The rows build on one another, because distance runs from the last sound and not from the
	// last hit. After the sound at 25, the place at 44.9 is 19.9 cm away and silent, and 45 is 20
	// cm away and sounds.
	const FMoveRow Rows[] = {
		{ FVector(10.f, 0.f, 0.f), 0 },
		{ FVector(25.f, 0.f, 0.f), 1 },
		{ FVector(44.9f, 0.f, 0.f), 1 },
		{ FVector(45.f, 0.f, 0.f), 2 },
		{ FVector(45.f, 0.f, 19.f), 2 },
		{ FVector(45.f, 0.f, -20.f), 3 },
	};
	for (const FMoveRow& Row : Rows)
	{
		SCOPED_TRACE(*Row.Location.ToString());
		Object->SetActorLocation(Row.Location);
		// A new hitter each time rules out the grace period, which leaves distance as the only
		// reason for silence.
		Object->PlayHitSound(Level.Spawn<AActor>());
		EXPECT_EQ(NumHitSounds(Object), Row.Sounds);
	}
}

TEST_F(FPaperHitSoundTest, ADestroyedActorsPlaceIsNotTakenOverByANewOne)
{
	AStaticPaperActor* Object = Place(FVector(500.f, 0.f, 0.f));
	Play();
	AActor* First = Level.Spawn<AActor>();
	Object->PlayHitSound(First);
	First->Destroy();
	// Frees First, so that the actor spawned below can be given its memory and must still count as
	// a different hitter.
	CollectGarbage();

	Object->SetActorLocation(FVector(500.f, 30.f, 0.f));
	Object->PlayHitSound(Level.Spawn<AActor>());
	EXPECT_EQ(NumHitSounds(Object), 2);
}

TEST_F(FPaperHitSoundTest, WithoutThePaperGameModeNothingIsPosted)
{
	AStaticPaperActor* Object = Place(FVector(500.f, 0.f, 0.f));
	Play(AGameModeBase::StaticClass());
	Object->PlayHitSound(Level.Spawn<AActor>());
	EXPECT_TRUE(Sounds(Object).IsEmpty());
}

TEST_F(FPaperHitSoundTest, WithoutAnEventTheSwitchIsSetAndNothingIsNamed)
{
	AStaticPaperActor* Object = Place(FVector(500.f, 0.f, 0.f));
	Play();
	// Play has assigned the event, so it can be cleared only afterwards. The post still goes out,
	// carrying null.
	Cast<APaperGamemode>(Level->GetAuthGameMode())->HitSoundEvent = nullptr;
	Object->PlayHitSound(nullptr);
	EXPECT_EQ(Sounds(Object), TArray<FString>({ TEXT("ItemDrop=ItemDrop_Light"), TEXT("Post:none") }));
}

TEST_F(FPaperHitSoundTest, APhysicsHitSoundsTheDrop)
{
	UStaticMesh* Slab = PaperTestMeshes::MakeBox(GetTransientPackage(), FVector(200.f, 200.f, 10.f));
	UStaticMesh* Box = PaperTestMeshes::MakeBox(GetTransientPackage(), FVector(10.f, 10.f, 10.f));
	// Box sizes are half extents, so the slab's top lies at -10 + 10 = 0 and the box placed at 60
	// falls 50 cm before it lands.
	AStaticPaperActor* Floor = Level.Spawn<AStaticPaperActor>(FVector(300.f, 0.f, -10.f));
	Floor->GetStaticMesh()->SetStaticMesh(Slab);
	Floor->SetIsDynamic(false);
	AStaticPaperActor* Dropped = Level.Spawn<AStaticPaperActor>(FVector(300.f, 0.f, 60.f));
	Dropped->GetStaticMesh()->SetStaticMesh(Box);
	Play();

	for (int32 Frame = 0; Frame < 128 && NumHitSounds(Dropped) == 0; ++Frame)
	{
		Level.Tick();
	}
	ASSERT_EQ(NumHitSounds(Dropped), 1);
	// A corner of the box is sqrt(3 * 10 * 10) = 17.3 cm from its centre, which is cut to 17.
	EXPECT_EQ(Dropped->GetWeight(), 17);
	EXPECT_EQ(Sounds(Dropped)[0], FString(TEXT("ItemDrop=ItemDrop_Light")));
}

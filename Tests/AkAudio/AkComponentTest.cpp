/*
 * Checks what sound components send to the audio device by reading back the calls the device
 * records. Each test starts with an emptied record, an actor placed in a test level and one
 * registered component on that actor. The test drives the component, then compares the kind, order
 * and arguments of the recorded calls. The record belongs to the device rather than to a test, so
 * it is cleared both before and after each one.
 */
#include "AkAudioDevice.h"
#include "AkAudioEvent.h"
#include "AkComponent.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	/** An actor in play with a sound component that is not its root and not attached. */
	class FAkComponentTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// Runs before anything is spawned, so that index 0 of the record is the first call the
			// test body causes.
			FAkAudioDevice::Get()->ClearRecordedCalls();
			Owner = Level.Spawn<AActor>(FVector(100.f, 0.f, 0.f));
			Sound = AddSoundComponent(TEXT("AUDIO_COMP"));
			HitEvent = NewObject<UAkAudioEvent>(Owner, FName(TEXT("Play_Hit")));
		}

		void TearDown() override
		{
			FAkAudioDevice::Get()->ClearRecordedCalls();
		}

		// Needs Owner to exist already. The component is registered but neither attached nor made
		// the root, so its link to the actor is only that of its outer object.
		UAkComponent* AddSoundComponent(const TCHAR* Name)
		{
			UAkComponent* Component = NewObject<UAkComponent>(Owner, Name);
			Component->RegisterComponent();
			return Component;
		}

		// Returns a reference to the device's own list, so later calls show up in it without
		// fetching it again.
		static const TArray<FAkRecordedCall>& Calls()
		{
			return FAkAudioDevice::Get()->GetRecordedCalls();
		}

		FTestWorld Level;
		AActor* Owner = nullptr;
		UAkComponent* Sound = nullptr;
		UAkAudioEvent* HitEvent = nullptr;
	};
}

TEST_F(FAkComponentTest, CallsAreRecordedInCallOrderWithTheirArguments)
{
	Sound->SetRTPCValue(TEXT("Volume"), 0.75f, 250);
	Sound->SetSwitch(TEXT("ItemDrop"), TEXT("Paper"));
	const int32 PlayingID = Sound->PostAkEvent(HitEvent, FString());
	Sound->Stop();

	// Asserted rather than expected, because the lines below index up to 3 and must not run on a
	// shorter list.
	ASSERT_EQ(Calls().Num(), 4);
	EXPECT_EQ(Calls()[0].Kind, EAkRecordedCallKind::SetRTPCValue);
	EXPECT_EQ(Calls()[0].Name, TEXT("Volume"));
	EXPECT_EQ(Calls()[0].Value, 0.75f);
	EXPECT_EQ(Calls()[0].InterpolationTimeMs, 250);
	EXPECT_EQ(Calls()[1].Kind, EAkRecordedCallKind::SetSwitch);
	EXPECT_EQ(Calls()[1].Name, TEXT("ItemDrop"));
	EXPECT_EQ(Calls()[1].State, TEXT("Paper"));
	EXPECT_EQ(Calls()[2].Kind, EAkRecordedCallKind::PostEvent);
	EXPECT_EQ(Calls()[2].Event, HitEvent);
	EXPECT_EQ(Calls()[2].Name, TEXT("Play_Hit"));
	EXPECT_NE(PlayingID, 0);
	// The component returns the ID as int32 while the record holds an AkPlayingID, hence the cast.
	EXPECT_EQ(Calls()[2].PlayingID, static_cast<AkPlayingID>(PlayingID));
	EXPECT_EQ(Calls()[3].Kind, EAkRecordedCallKind::Stop);
	for (const FAkRecordedCall& Call : Calls())
	{
		EXPECT_EQ(Call.Component, Sound);
	}
}

// With neither an asset nor a name the post still leaves one record, but it yields ID 0 and the
// record carries the invalid playing ID.
TEST_F(FAkComponentTest, ANullEventWithoutANameIsRecordedAndDoesNotPlay)
{
	const int32 PlayingID = Sound->PostAkEvent(nullptr, FString());

	EXPECT_EQ(PlayingID, 0);
	ASSERT_EQ(Calls().Num(), 1);
	EXPECT_EQ(Calls()[0].Kind, EAkRecordedCallKind::PostEvent);
	EXPECT_EQ(Calls()[0].Event, nullptr);
	EXPECT_TRUE(Calls()[0].Name.IsEmpty());
	EXPECT_EQ(Calls()[0].PlayingID, AK_INVALID_PLAYING_ID);
}

// Runs the ways of posting on one component. An asset takes precedence over a name: posting
// HitEvent together with Play_Other is recorded as Play_Hit.
TEST_F(FAkComponentTest, EventsPostedByNameOrByAssetGetNewPlayingIds)
{
	struct FCase
	{
		const char* What;
		TFunction<int32(UAkComponent&)> Post;
		const TCHAR* ExpectedName;
	};
	const FCase Cases[] = {
		{ "asset wins over the name", [this](UAkComponent& Component) { return Component.PostAkEvent(HitEvent, TEXT("Play_Other")); },
			TEXT("Play_Hit") },
		{ "by name", [](UAkComponent& Component) { return Component.PostAkEvent(nullptr, TEXT("Play_Voice")); }, TEXT("Play_Voice") },
		{ "by name only", [](UAkComponent& Component) { return Component.PostAkEventByName(TEXT("Play_Step")); }, TEXT("Play_Step") },
		{ "associated asset", [this](UAkComponent& Component)
			{
				Component.AkAudioEvent = HitEvent;
				return Component.PostAssociatedAkEvent();
			}, TEXT("Play_Hit") },
		{ "associated name", [](UAkComponent& Component)
			{
				// The case before this one left HitEvent on the same component, so it is cleared
				// here to make EventName the source of the event.
				Component.AkAudioEvent = nullptr;
				Component.EventName = TEXT("Play_Ambient");
				return Component.PostAssociatedAkEvent();
			}, TEXT("Play_Ambient") },
	};
	int32 PreviousID = 0;
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		const int32 PlayingID = Case.Post(*Sound);

		// Starting from 0, this demands a positive first ID and a strictly larger one from every
		// later post.
		EXPECT_GT(PlayingID, PreviousID);
		EXPECT_EQ(Calls().Last().Name, Case.ExpectedName);
		EXPECT_EQ(Calls().Last().PlayingID, static_cast<AkPlayingID>(PlayingID));
		PreviousID = PlayingID;
	}
}

TEST_F(FAkComponentTest, EachComponentsCallsCanBeReadApart)
{
	UAkComponent* Voice = AddSoundComponent(TEXT("VOICE_OF_SCRAPPY"));

	Sound->SetSwitch(TEXT("ItemDrop"), TEXT("Paper"));
	Voice->SetSwitch(TEXT("Voice"), TEXT("High"));
	Sound->PostAkEvent(nullptr, FString());
	Voice->PostAkEventByName(TEXT("Play_Voice"));

	// The overload taking a component picks out that component's calls in their original order.
	// The four interleaved calls split into two and two, while the full list still holds four.
	const TArray<FAkRecordedCall> SoundCalls = FAkAudioDevice::Get()->GetRecordedCalls(Sound);
	const TArray<FAkRecordedCall> VoiceCalls = FAkAudioDevice::Get()->GetRecordedCalls(Voice);
	ASSERT_EQ(SoundCalls.Num(), 2);
	ASSERT_EQ(VoiceCalls.Num(), 2);
	EXPECT_EQ(SoundCalls[0].Name, TEXT("ItemDrop"));
	EXPECT_EQ(SoundCalls[1].Kind, EAkRecordedCallKind::PostEvent);
	EXPECT_EQ(VoiceCalls[0].State, TEXT("High"));
	EXPECT_EQ(VoiceCalls[1].Name, TEXT("Play_Voice"));
	EXPECT_EQ(Calls().Num(), 4);
}

// Sound keeps its default setting and gets exactly one Stop when the actor is destroyed. Lingering
// has opted out, so nothing at all is recorded for it.
TEST_F(FAkComponentTest, DestroyingTheOwnerStopsTheSoundsOfComponentsThatAskIt)
{
	UAkComponent* Lingering = AddSoundComponent(TEXT("AMBIENT"));
	Lingering->SetStopWhenOwnerDestroyed(false);

	Owner->Destroy();

	const TArray<FAkRecordedCall> SoundCalls = FAkAudioDevice::Get()->GetRecordedCalls(Sound);
	ASSERT_EQ(SoundCalls.Num(), 1);
	EXPECT_EQ(SoundCalls[0].Kind, EAkRecordedCallKind::Stop);
	EXPECT_TRUE(FAkAudioDevice::Get()->GetRecordedCalls(Lingering).IsEmpty());
}

TEST_F(FAkComponentTest, AnUnattachedComponentIsNotTheRoot)
{
	EXPECT_TRUE(Sound->IsRegistered());
	EXPECT_EQ(Sound->GetAttachParent(), nullptr);
	EXPECT_NE(Owner->GetRootComponent(), Sound);
}

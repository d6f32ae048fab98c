/*
 * Checks how a scrap keeps its distance from the player's camera, brakes near other scraps, joins
 * and leaves the active set, follows teleports, turns and speaks. Except for the last test, all
 * run in the shared level, where the movement tests place a scrap at a known offset from the
 * camera, tick by hand and read back positions or event counters. Activation needs a VR pawn and
 * the paper game state, which the last test leaves out.
 */
#include "Actors/Paper/StaticPaperActor.h"
#include "Actors/Scraps/Scrap.h"
#include "AkAudioDevice.h"
#include "AkComponent.h"
#include "Components/ScrapMovementComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "PaperTestMeshes.h"
#include "ScrapTestLevel.h"

#include <cmath>

namespace
{
	/** Where a scrap that started at a horizontal distance from the camera ends up after one frame. */
	struct FFollowCase
	{
		// Becomes the suffix of the test's name, so it must be unique and made of letters, digits
		// or underscores.
		const char* Name;
		float StartDistance;
		bool bWallBehind;
		bool bAlreadyMoving;
		/** Expected horizontal distance from the camera; negative: on the far side of the camera. */
		float EndDistance;
		int32 Avoids;
		int32 Follows;
	};

	// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
	// FFollowCase.
	void PrintTo(const FFollowCase& Case, std::ostream* Out)
	{
		*Out << Case.Name;
	}

	class FScrapFollowTest : public FScrapTestLevel, public ::testing::WithParamInterface<FFollowCase>
	{
	};
}

TEST_F(FScrapTestLevel, ComponentsAreCreatedInOrderUnderTheirNames)
{
	AScrap* Scrap = PlaceScrap(FVector(300.f, 0.f, 0.f), false);
	TArray<UActorComponent*> Components;
	Scrap->GetComponents(Components);
	TArray<FString> Names;
	for (const UActorComponent* Component : Components)
	{
		Names.Add(Component->GetName());
	}
	EXPECT_EQ(Names, TArray<FString>({ TEXT("MAIN_MESH"), TEXT("SCRAP_MOVEMENT"), TEXT("ROOT_DUMMY"), TEXT("VOICE_OF_SCRAPPY") }));
	EXPECT_EQ(Scrap->GetRootComponent(), Scrap->Root);
	EXPECT_EQ(Scrap->MainMesh->GetAttachParent(), Scrap->Root);
	EXPECT_EQ(Scrap->ScrappyVoice->GetAttachParent(), Scrap->Root);
	EXPECT_FALSE(Scrap->Movement->IsActive());
	EXPECT_FALSE(Scrap->IsActive());
	EXPECT_TRUE(Scrap->IsVoiceActive());
	EXPECT_FALSE(GameState->GetActiveScraps().Contains(Scrap));
}

TEST_P(FScrapFollowTest, OneFrameOfFollowing)
{
	const FFollowCase& Case = GetParam();
	const FVector Camera = CameraLocation();
	AScrap* Scrap = PlaceScrap(FVector(Camera.X + Case.StartDistance, Camera.Y, 0.f));
	if (Case.bWallBehind)
	{
		// The box reaches 2 either way along X, so the wall spans 13 to 17 behind the scrap. A
		// scrap at 20 would back away to 40, and the wall at 33 to 37 stands across that path.
		AStaticPaperActor* Wall = Level.Spawn<AStaticPaperActor>(FVector(Camera.X + Case.StartDistance + 15.f, Camera.Y, 0.f));
		Wall->GetStaticMesh()->SetStaticMesh(PaperTestMeshes::MakeBox(Wall, FVector(2.f, 100.f, 100.f)));
	}
	if (Case.bAlreadyMoving)
	{
		Scrap->Movement->bMovingToTarget = true;
	}

	Level.Tick();

	const FVector Location = Scrap->GetActorLocation();
	// Distance alone cannot tell the sides apart: a scrap that ends 150 beyond the camera gives -1
	// * 150 = -150.
	const float Signed = FMath::Sign(Location.X - Camera.X) * HorizontalDistance(Scrap);
	if (Case.Avoids + Case.Follows > 0)
	{
		EXPECT_NEAR(Signed, Case.EndDistance, 1e-3f);
		EXPECT_NEAR(Location.Y, Camera.Y, 1e-3f);
		EXPECT_NEAR(Location.Z, Cast<APaperGamemode>(Level->GetAuthGameMode())->GetScrapSwarmHeight(), 1e-3f);
	}
	else
	{
		// No target: the scrap only wanders within its idle box.
		EXPECT_NEAR(Signed, Case.EndDistance, 25.f * 1.8f);
	}
	// In the idle cases the position may differ by 45, so a scrap that backed away from 20 to 40
	// would still pass there. The counters are what rule that out.
	EXPECT_EQ(AvoidCount, Case.Avoids);
	EXPECT_EQ(FollowCount, Case.Follows);
}

// Below 25 the scrap backs away, doubling its distance, or goes to 150 on the other side when
// blocked. From 200 on it catches up to 120. Both limits are tried at the edge: 25 itself stays
// and 200 itself follows.
INSTANTIATE_TEST_SUITE_P(Distances, FScrapFollowTest,
	::testing::Values(
		FFollowCase{ "TooCloseBacksAwayByItsDistance", 20.f, false, false, 40.f, 1, 0 },
		FFollowCase{ "TooCloseAgainstAWallGoesToTheFarSide", 20.f, true, false, -150.f, 1, 0 },
		FFollowCase{ "AgainstAWallWhileMovingDoesNothing", 20.f, true, true, 20.f, 0, 0 },
		FFollowCase{ "AtTheAvoidanceRadiusStays", 25.f, false, false, 25.f, 0, 0 },
		FFollowCase{ "JustInsideTheLeashStays", 199.f, false, false, 199.f, 0, 0 },
		FFollowCase{ "AtTheLeashCatchesUp", 200.f, false, false, 120.f, 0, 1 },
		FFollowCase{ "FarAwayCatchesUp", 900.f, false, false, 120.f, 0, 1 }),
	[](const ::testing::TestParamInfo<FFollowCase>& Info) { return std::string(Info.param.Name); });

// Each step doubles the distance: 5, 10, 20, 40. The third still starts inside the radius of 25,
// and 40 lies outside it.
TEST_F(FScrapTestLevel, TooCloseKeepsBackingAwayEveryFrameUntilOutOfTheRadius)
{
	const FVector Camera = CameraLocation();
	AScrap* Scrap = PlaceScrap(FVector(Camera.X + 5.f, Camera.Y, 0.f));
	Level.Tick();
	EXPECT_NEAR(HorizontalDistance(Scrap), 10.f, 1e-3f);
	Level.Tick();
	EXPECT_NEAR(HorizontalDistance(Scrap), 20.f, 1e-3f);
	Level.Tick();
	EXPECT_NEAR(HorizontalDistance(Scrap), 40.f, 1e-3f);
	EXPECT_EQ(AvoidCount, 3);
}

// The band is open at both ends: 120 and 200 do not brake, 120.5 and 199.5 do. A separation of 12
// counts as too close and 13 does not, and the neighbour has to be active.
TEST_F(FScrapTestLevel, BrakingNeedsTheBandAndAnotherActiveScrapCloserThanTheMinimum)
{
	struct FBrakeCase
	{
		float Distance;
		float Separation;
		bool bOtherActive;
		bool bBrakes;
	};
	const FBrakeCase Cases[] = {
		{ 150.f, 12.f, true, true },
		{ 150.f, 13.f, true, false },
		{ 150.f, 12.f, false, false },
		{ 120.f, 12.f, true, false },
		{ 120.5f, 12.f, true, true },
		{ 200.f, 12.f, true, false },
		{ 199.5f, 12.f, true, true },
	};
	for (const FBrakeCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << "distance " << Case.Distance << ", separation " << Case.Separation
											<< (Case.bOtherActive ? ", other active" : ", other inactive"));
		AScrap* Scrap = PlaceScrap(FVector(1000.f, 0.f, 0.f));
		AScrap* Other = PlaceScrap(FVector(1000.f, Case.Separation, 0.f), Case.bOtherActive);
		EXPECT_EQ(Scrap->ShouldBrake(Case.Distance), Case.bBrakes);
		// A leftover active scrap could count as the neighbour in a later case, so both go.
		Scrap->Destroy();
		Other->Destroy();
	}
}

TEST_F(FScrapTestLevel, TwoActiveScrapsTooCloseInTheBandBothStop)
{
	// Scraps that stand still when idle, so that the first to brake does not wander out of the second's way.
	FScriptClassBuilder Builder(TEXT("BP_StillScrap"), AScrap::StaticClass());
	Builder.SetSubobjectDefault(TEXT("SCRAP_MOVEMENT"), TEXT("IdleTargetMaximumDistance"), 0.f);
	UClass* StillScrap = Builder.Build();
	const FVector Camera = CameraLocation();
	// The two stand 12 apart, which is too close, and about 150 from the camera, inside the
	// braking band.
	AScrap* One = Level.Spawn<AScrap>(StillScrap, FTransform(FVector(Camera.X + 150.f, Camera.Y - 6.f, 50.f)));
	AScrap* Two = Level.Spawn<AScrap>(StillScrap, FTransform(FVector(Camera.X + 150.f, Camera.Y + 6.f, 50.f)));
	One->SetScrapActive(true);
	Two->SetScrapActive(true);
	One->Movement->MoveToLocation(FVector(Camera.X + 150.f, Camera.Y - 500.f, 0.f));
	Two->Movement->MoveToLocation(FVector(Camera.X + 150.f, Camera.Y + 500.f, 0.f));
	Level.Tick();
	EXPECT_LT(FMath::Abs(One->GetActorLocation().Y - Camera.Y), 50.f);
	EXPECT_LT(FMath::Abs(Two->GetActorLocation().Y - Camera.Y), 50.f);

	// An inactive neighbour no longer counts, so One now covers the full 500 in a single frame.
	// This shows that braking, not speed, held it back before.
	Two->SetScrapActive(false);
	One->Movement->MoveToLocation(FVector(Camera.X + 150.f, Camera.Y - 500.f, 0.f));
	Level.Tick();
	EXPECT_NEAR(One->GetActorLocation().Y, Camera.Y - 500.f, 1e-3f);
}

TEST_F(FScrapTestLevel, ActivationJoinsAndLeavesTheActiveSet)
{
	AScrap* Scrap = PlaceScrap(FVector(300.f, 0.f, 0.f), false);
	Scrap->SetScrapActive(true);
	EXPECT_TRUE(Scrap->IsActive());
	EXPECT_TRUE(Scrap->Movement->IsActive());
	EXPECT_TRUE(GameState->GetActiveScraps().Contains(Scrap));

	Scrap->SetScrapActive(false);
	EXPECT_FALSE(Scrap->IsActive());
	EXPECT_FALSE(Scrap->Movement->IsActive());
	EXPECT_FALSE(GameState->GetActiveScraps().Contains(Scrap));

	// Activated again so that Destroy starts from a scrap in the set; the check after it would
	// otherwise hold already.
	Scrap->SetScrapActive(true);
	Scrap->Destroy();
	EXPECT_FALSE(GameState->GetActiveScraps().Contains(Scrap));
}

TEST_F(FScrapTestLevel, ActiveByDefaultActivatesThroughTheVirtualOperation)
{
	FScriptClassBuilder Builder(TEXT("BP_ActiveScrap"), AScrap::StaticClass());
	Builder.SetDefault(TEXT("bActiveByDefault"), true);
	AScrap* Scrap = Level.Spawn<AScrap>(Builder.Build(), FTransform(FVector(300.f, 0.f, 0.f)));
	EXPECT_TRUE(Scrap->IsActive());
	EXPECT_TRUE(GameState->GetActiveScraps().Contains(Scrap));
}

TEST_F(FScrapTestLevel, TeleportsMoveTheScrapOnceKeepingItsOffsetFromTheIdleCentre)
{
	AScrap* Scrap = PlaceScrap(FVector(300.f, 0.f, 0.f));
	// PlaceScrap has already activated the scrap, so this is a second activation. Were it to react
	// to teleports twice, the scrap would move by 1000 instead of 500.
	Scrap->SetScrapActive(true);
	Scrap->Movement->IdleCenter = FVector(290.f, 0.f, 0.f);
	// A scrap that has been active once still follows teleports while inactive.
	Scrap->SetScrapActive(false);
	const FRotator Rotation = Scrap->GetActorRotation();

	FTeleportArguments Old;
	Old.ActorLocation = FVector(10.f, 20.f, 0.f);
	FTeleportArguments New;
	New.ActorLocation = FVector(510.f, 20.f, 0.f);
	Pawn->OnTeleport.Broadcast(Old, New);

	// The pawn moves by 510 - 10 = 500 along X, so the centre goes from 290 to 790 and the scrap
	// from 300 to 800, still 10 apart.
	EXPECT_EQ(Scrap->Movement->IdleCenter, FVector(790.f, 0.f, 0.f));
	EXPECT_EQ(Scrap->GetActorLocation(), FVector(800.f, 0.f, 0.f));
	EXPECT_EQ(Scrap->GetActorRotation(), Rotation);
}

TEST_F(FScrapTestLevel, AScrapNeverActivatedStaysBehindOnTeleports)
{
	AScrap* Scrap = PlaceScrap(FVector(300.f, 0.f, 0.f), false);
	FTeleportArguments Old;
	FTeleportArguments New;
	New.ActorLocation = FVector(500.f, 0.f, 0.f);
	Pawn->OnTeleport.Broadcast(Old, New);
	EXPECT_EQ(Scrap->GetActorLocation(), FVector(300.f, 0.f, 0.f));
}

TEST_F(FScrapTestLevel, TheScrapTurnsTowardsTheCameraWithoutOvershooting)
{
	const FVector Camera = CameraLocation();
	AScrap* Scrap = PlaceScrap(FVector(Camera.X + 60.f, Camera.Y + 60.f, 0.f));
	// Taken before the tick because the scrap may wander during the frame, while the expected yaw
	// is that from where it stood at the start.
	FVector Before = Scrap->GetActorLocation();
	Level.Tick(0.1f);
	const float PartialYaw = Scrap->GetActorRotation().Yaw;
	const float FacingYaw = FMath::RadiansToDegrees(std::atan2(Camera.Y - Before.Y, Camera.X - Before.X));
	EXPECT_GT(FMath::Abs(FRotator::NormalizeAxis(PartialYaw)), 0.f);
	EXPECT_LT(FMath::Abs(FRotator::NormalizeAxis(PartialYaw)), FMath::Abs(FacingYaw));

	// A long frame would give an interpolation factor of 2: it is held at 1, so the scrap faces the camera exactly.
	Before = Scrap->GetActorLocation();
	Level.Tick(1.f);
	const float ExpectedYaw = FMath::RadiansToDegrees(std::atan2(Camera.Y - Before.Y, Camera.X - Before.X));
	// The difference is normalised, so that yaws a full turn apart count as equal.
	EXPECT_NEAR(FRotator::NormalizeAxis(Scrap->GetActorRotation().Yaw - ExpectedYaw), 0.f, 1e-2f);
}

TEST_F(FScrapTestLevel, AScrapStraightAboveTheCameraKeepsItsRotation)
{
	const FVector Camera = CameraLocation();
	// Directly above, the horizontal offset to the camera is zero and has no direction; dividing
	// it by its length would give NaN. Movement is switched off below so that the scrap stays on
	// this vertical line.
	AScrap* Scrap = PlaceScrap(FVector(Camera.X, Camera.Y, Camera.Z + 40.f));
	Scrap->SetActorRotation(FRotator(0.f, 33.f, 0.f));
	Scrap->Movement->Deactivate();
	Level.Tick();
	const FRotator Rotation = Scrap->GetActorRotation();
	EXPECT_FALSE(Rotation.ContainsNaN());
	EXPECT_NEAR(Rotation.Yaw, 33.f, 1e-3f);
	EXPECT_FALSE(Scrap->GetActorLocation().ContainsNaN());
}

TEST_F(FScrapTestLevel, VoicesSetEveryVoiceSwitchGroup)
{
	FScriptClassBuilder Builder(TEXT("BP_VoicedScrap"), AScrap::StaticClass());
	Builder.SetDefault(TEXT("VoiceSwitchNames"), TArray<FString>({ TEXT("Voice"), TEXT("Mood") }));
	Builder.SetDefault(TEXT("VoiceNames"), TArray<FString>({ TEXT("High"), TEXT("Mid"), TEXT("Low") }));
	AScrap* Scrap = Level.Spawn<AScrap>(Builder.Build());
	FAkAudioDevice::Get()->ClearRecordedCalls();

	// Index 1 sets Mid in both groups, which makes two calls. Indexes 3 and -1 lie outside the
	// three voices and must add none.
	Scrap->GiveVoice(1);
	Scrap->GiveVoice(3);
	Scrap->GiveVoice(-1);
	TArray<FAkRecordedCall> Calls = FAkAudioDevice::Get()->GetRecordedCalls(Scrap->ScrappyVoice);
	ASSERT_EQ(Calls.Num(), 2);
	EXPECT_EQ(Calls[0].Name, TEXT("Voice"));
	EXPECT_EQ(Calls[0].State, TEXT("Mid"));
	EXPECT_EQ(Calls[1].Name, TEXT("Mood"));
	EXPECT_EQ(Calls[1].State, TEXT("Mid"));

	// A seed whose first draw is the largest one, 32767: the index is the last voice, not one past it.
	int32 Seed = 0;
	for (;; ++Seed)
	{
		FMath::RandInit(Seed);
		if (FMath::Rand() == 32767)
		{
			break;
		}
	}
	// The search has used up the draw, so the same seed is set again.
	FMath::RandInit(Seed);
	FAkAudioDevice::Get()->ClearRecordedCalls();
	// The largest draw gives a fraction of 1, and 1 * 3 voices is 3, which has to be held at 2,
	// the index of Low.
	Scrap->GiveRandomVoice();
	Calls = FAkAudioDevice::Get()->GetRecordedCalls(Scrap->ScrappyVoice);
	ASSERT_EQ(Calls.Num(), 2);
	EXPECT_EQ(Calls[0].State, TEXT("Low"));
}

TEST_F(FScrapTestLevel, WithoutVoicesNoRandomNumberIsDrawn)
{
	AScrap* Scrap = PlaceScrap(FVector(300.f, 0.f, 0.f), false);
	FMath::RandInit(7);
	const int32 Expected = FMath::Rand();
	FMath::RandInit(7);
	// The next number must still be the first of the sequence, which shows that the call consumed
	// nothing.
	Scrap->GiveRandomVoice();
	EXPECT_EQ(FMath::Rand(), Expected);
}

TEST(FScrapWithoutPlayer, ActivationDoesNothingWithoutAVRPawnOrPaperGameState)
{
	FTestWorld Level{ false };
	// Uses the plain game mode instead of the fixture's, which sets the pawn and the game state.
	// Activation must then leave the scrap idle, and the tick must cope with having no VR pawn to
	// follow.
	Level->GameModeClass = APaperGamemode::StaticClass();
	Level.BeginPlay();
	AScrap* Scrap = Level.Spawn<AScrap>(FVector(100.f, 0.f, 0.f));
	Scrap->SetScrapActive(true);
	EXPECT_FALSE(Scrap->IsActive());
	EXPECT_FALSE(Scrap->Movement->IsActive());
	Level.Tick();
	EXPECT_EQ(Scrap->GetActorLocation(), FVector(100.f, 0.f, 0.f));
}

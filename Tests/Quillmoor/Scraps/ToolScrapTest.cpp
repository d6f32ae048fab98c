/*
 * Runs tool scraps in a test level and checks how they spawn, carry, lose and refetch a tool, and
 * what a teleport or a destroyed tool does to that. The fetch tests place a scrap relative to the
 * camera, let the test hand take and drop the tool, tick the level and then read the scrap's
 * state. The script classes built here write their tool events to one static log, which is
 * compared in order. The log outlives a single test, so it is cleared in set-up and again wherever
 * earlier events would blur the result.
 */
#include "Actors/Scraps/ToolScrap.h"
#include "Actors/Scraps/ToolScrapAnimationInstance.h"
#include "Actors/Tools/Tool.h"
#include "Components/ScrapMovementComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMesh.h"
#include "EngineUtils.h"
#include "Interfaces/Grabable.h"
#include "PaperTestMeshes.h"
#include "PhysicsEngine/PhysicsHandleComponent.h"
#include "ScrapTestLevel.h"
#include "TestMotionController.h"
#include "TestToolScrap.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/ScriptContext.h"

namespace
{
	/** A level with the VR pawn, a hand, and a tool scrap carrying a small box tool that it spawned. */
	class FToolScrapTest : public FScrapTestLevel
	{
	protected:
		void SetUp() override
		{
			FScrapTestLevel::SetUp();
			// The log is static and would otherwise still hold the events of the test that ran
			// before.
			Events.Reset();
			Hand = Level.Spawn<ATestMotionController>(CameraLocation() + FVector(30.f, 0.f, 0.f));
		}

		static UClass* ToolClass()
		{
			// The lambda runs on the first call alone; later calls return the same class, so
			// BP_BoxTool is built once per run.
			static UClass* const Class = []
			{
				FScriptClassBuilder Builder(TEXT("BP_BoxTool"), ATool::StaticClass());
				Builder.SetSubobjectDefault(TEXT("STATIC_MESH"), TEXT("StaticMesh"),
					PaperTestMeshes::MakeBox(GetTransientPackage(), FVector(3.f, 3.f, 3.f)));
				return Builder.Build();
			}();
			return Class;
		}

		/** Tool scraps that log their tool events, with the voice state seen during each. */
		static UClass* ScrapClass(bool bWithTool = true)
		{
			auto Make = [](const TCHAR* Name, UClass* Tool)
			{
				FScriptClassBuilder Builder(Name, ATestToolScrap::StaticClass());
				Builder.SetDefault(TEXT("ToolClass"), Tool);
				Builder.SetDefault(TEXT("bActiveByDefault"), true);
				// Wraps an event name in a handler. The handler keeps the bare pointer, which
				// works because the names passed in are string literals and live as long as the
				// program.
				auto Log = [](const TCHAR* Event)
				{
					return [Event](FScriptFrame& Frame)
					{
						const AScrap* Self = Frame.GetSelf<AScrap>();
						// The voice state is sampled while the event runs: a grab made with the
						// voice off is logged as "Grab (silent)", one made with it on as "Grab".
						Events.Add(FString(Event) + (Self->IsVoiceActive() ? TEXT("") : TEXT(" (silent)")));
					};
				};
				Builder.Implement(TEXT("OnFetch"), Log(TEXT("Fetch")));
				Builder.Implement(TEXT("OnGrab"), Log(TEXT("Grab")));
				Builder.Implement(TEXT("OnRelease"), Log(TEXT("Release")));
				return Builder.Build();
			};
			// Both classes are built on the first call, whichever one is asked for, and are shared
			// by the tests after that.
			static UClass* const WithTool = Make(TEXT("BP_LoggingToolScrap"), ToolClass());
			static UClass* const WithoutTool = Make(TEXT("BP_LoggingEmptyToolScrap"), nullptr);
			return bWithTool ? WithTool : WithoutTool;
		}

		ATestToolScrap* PlaceToolScrap(const FVector& Offset = FVector(150.f, 0.f, 0.f), bool bWithTool = true)
		{
			ATestToolScrap* Scrap = Level.Spawn<ATestToolScrap>(ScrapClass(bWithTool), FTransform(CameraLocation() + Offset));
			// A failed spawn stops the run here, so the tests use the returned pointer without
			// checking it.
			check(Scrap != nullptr);
			return Scrap;
		}

		/** The player takes the scrap's tool and lets it fall at Offset from the camera. */
		ATool* TakeAndDrop(ATestToolScrap* Scrap, const FVector& Offset)
		{
			ATool* Tool = Scrap->GetAssociatedTool();
			// The order matters: Hold makes the scrap let go, Drop frees the tool from the hand,
			// and only then is it moved, so neither holder still has it when it lands at Offset.
			EXPECT_TRUE(Hand->Hold(Tool));
			EXPECT_TRUE(IGrabable::Execute_Drop(Tool, Hand));
			Tool->SetActorLocation(CameraLocation() + Offset);
			// Discards the Release that the hand-over logged, so the caller sees just what happens
			// from here on.
			Events.Reset();
			return Tool;
		}

		int32 CountTools() const
		{
			int32 Count = 0;
			// The iterator also visits subclasses of ATool, so tools of the built script class are
			// counted.
			for (TActorIterator<ATool> It(Level.GetWorld()); It; ++It)
			{
				++Count;
			}
			return Count;
		}

		// Static because the handlers live in classes that outlast a fixture object and so cannot
		// capture one.
		inline static TArray<FString> Events;
		ATestMotionController* Hand = nullptr;
	};
}

TEST_F(FToolScrapTest, BeginPlayLeavesExactlyOneCarriedTool)
{
	ATestToolScrap* Scrap = PlaceToolScrap();
	EXPECT_EQ(CountTools(), 1);
	ATool* Tool = Scrap->GetAssociatedTool();
	ASSERT_NE(Tool, nullptr);
	EXPECT_EQ(Scrap->GetGrabbedTool(), Tool);
	EXPECT_EQ(Scrap->PhysicsHandle->GetGrabbedComponent(), Tool->GetMainMesh());
	EXPECT_EQ(Tool->GetStaticMesh()->GetCollisionProfileName(), FName(TEXT("GrabbedTool")));
	EXPECT_EQ(Scrap->GetIgnoredActors(), TArray<AActor*>({ Tool }));
	// The test has not ticked the level yet: the grab belongs to the spawn itself and comes before
	// the voice is on.
	EXPECT_EQ(Events, TArray<FString>({ TEXT("Grab (silent)") }));
}

TEST_F(FToolScrapTest, WithoutAToolClassNothingIsSpawnedOrIgnored)
{
	ATestToolScrap* Scrap = PlaceToolScrap(FVector(150.f, 0.f, 0.f), false);
	EXPECT_EQ(CountTools(), 0);
	EXPECT_EQ(Scrap->GetAssociatedTool(), nullptr);
	EXPECT_TRUE(Scrap->GetIgnoredActors().IsEmpty());
	// An explicit fetch request with no tool must come to nothing, at once and after a tick.
	Scrap->FetchAssociatedTool();
	Level.Tick();
	EXPECT_FALSE(Scrap->IsFetchingTool());
}

TEST_F(FToolScrapTest, ThePlayerTakingTheToolMakesTheScrapLetGo)
{
	ATestToolScrap* Scrap = PlaceToolScrap();
	ATool* Tool = Scrap->GetAssociatedTool();
	Events.Reset();
	ASSERT_TRUE(Hand->Hold(Tool));
	EXPECT_EQ(Events, TArray<FString>({ TEXT("Release") }));
	EXPECT_FALSE(Scrap->IsHoldingTool());
	EXPECT_EQ(Scrap->PhysicsHandle->GetGrabbedComponent(), nullptr);
	EXPECT_EQ(Tool->GetStaticMesh()->GetCollisionProfileName(), FName(TEXT("BlockAllDynamic")));

	// Ten more ticks give the scrap time to take the tool back. A new carry would show as the
	// GrabbedTool profile, a new attempt as a running fetch.
	Level.Tick(FTestWorld::DefaultDeltaSeconds, 10);
	EXPECT_EQ(Tool->GetStaticMesh()->GetCollisionProfileName(), FName(TEXT("BlockAllDynamic")));
	EXPECT_FALSE(Scrap->IsFetchingTool());
}

TEST_F(FToolScrapTest, ALooseToolIsFetchedOnlyFromTheFetchDistanceOn)
{
	struct FCase
	{
		float Distance;
		bool bFetches;
	};
	// The limit is inclusive and measured from the camera, not from the scrap. With the scrap 100
	// behind on X and the tool 199 out on Y, the two are about 223 apart, yet no fetch starts; at
	// 200 from the camera it does.
	for (const FCase Case : { FCase{ 150.f, false }, FCase{ 199.f, false }, FCase{ 200.f, true } })
	{
		SCOPED_TRACE(testing::Message() << "tool " << Case.Distance << " from the camera");
		ATestToolScrap* Scrap = PlaceToolScrap(FVector(-100.f, 0.f, 0.f));
		TakeAndDrop(Scrap, FVector(0.f, Case.Distance, 0.f));
		Level.Tick();
		EXPECT_EQ(Scrap->IsFetchingTool(), Case.bFetches);
		EXPECT_EQ(Events, Case.bFetches ? TArray<FString>({ TEXT("Fetch") }) : TArray<FString>());
		// The tool goes first, while the scrap can still name it. Removing both keeps the next
		// case from meeting leftovers of this one.
		Scrap->GetAssociatedTool()->Destroy();
		Scrap->Destroy();
	}
}

TEST_F(FToolScrapTest, AFetchingScrapFliesToTheToolAndTakesItWithinPickupDistance)
{
	ATestToolScrap* Scrap = PlaceToolScrap(FVector(-100.f, 0.f, 0.f));
	ATool* Tool = TakeAndDrop(Scrap, FVector(0.f, 400.f, 0.f));
	Level.Tick();
	ASSERT_TRUE(Scrap->IsFetchingTool());
	EXPECT_FALSE(Scrap->IsHoldingTool());
	// The first tick only starts the fetch. The second has to cover the roughly 412 units between
	// scrap and tool and end in the grab.
	Level.Tick();
	EXPECT_LT(FVector::Dist(Scrap->GetActorLocation(), Tool->GetActorLocation()), 20.f);
	EXPECT_FALSE(Scrap->IsFetchingTool());
	EXPECT_EQ(Scrap->GetGrabbedTool(), Tool);
	EXPECT_EQ(Events, TArray<FString>({ TEXT("Fetch"), TEXT("Grab") }));
}

TEST_F(FToolScrapTest, AToolFarFromThePlayerIsGrabbedAtOnceAndPulledToTheScrap)
{
	ATestToolScrap* Scrap = PlaceToolScrap(FVector(-100.f, 0.f, 0.f));
	// A scrap that cannot fly: the grab happens wherever it is.
	Scrap->Movement->Deactivate();
	ATool* Tool = TakeAndDrop(Scrap, FVector(0.f, 3000.f, 0.f));
	Level.Tick();
	EXPECT_FALSE(Scrap->IsFetchingTool());
	EXPECT_EQ(Scrap->GetGrabbedTool(), Tool);
	// Both events fall within the single tick above, which is why the fetch already reads as
	// finished.
	EXPECT_EQ(Events, TArray<FString>({ TEXT("Fetch"), TEXT("Grab") }));

	// Measured after the grab, at about 3000 units; two seconds later the gap must be below a
	// quarter of that, about 750.
	const float Before = FVector::Dist(Scrap->GetActorLocation(), Tool->GetActorLocation());
	Level.RunFor(2.f);
	EXPECT_LT(FVector::Dist(Scrap->GetActorLocation(), Tool->GetActorLocation()), Before * 0.25f);
}

TEST_F(FToolScrapTest, ATeleportWhileCarryingBringsTheToolAlong)
{
	ATestToolScrap* Scrap = PlaceToolScrap();
	ATool* Tool = Scrap->GetAssociatedTool();
	Events.Reset();
	// The three positions are read before the broadcast, because its handlers move both actors.
	const FVector IdleCenter = Scrap->Movement->IdleCenter;
	const FVector ScrapLocation = Scrap->GetActorLocation();
	const FVector ToolLocation = Tool->GetActorLocation();
	FTeleportArguments Old;
	FTeleportArguments New;
	New.ActorLocation = FVector(500.f, 0.f, 0.f);
	Pawn->OnTeleport.Broadcast(Old, New);

	const FVector NewCenter = IdleCenter + FVector(500.f, 0.f, 0.f);
	// The carry is broken and renewed around the move with the voice off, so the player hears
	// neither event; the next line checks that the voice is back on.
	EXPECT_EQ(Events, TArray<FString>({ TEXT("Release (silent)"), TEXT("Grab (silent)") }));
	EXPECT_TRUE(Scrap->IsVoiceActive());
	EXPECT_EQ(Scrap->GetGrabbedTool(), Tool);
	EXPECT_TRUE(Scrap->GetActorLocation().Equals(NewCenter + (ScrapLocation - IdleCenter), 1e-3f));
	// The scrap keeps its offset from the idle center, while the tool is expected at the new
	// center plus its old offset from the scrap.
	EXPECT_TRUE(Tool->GetActorLocation().Equals(NewCenter + (ToolLocation - ScrapLocation), 1e-3f));
}

TEST_F(FToolScrapTest, ATeleportWhileFetchingLeavesTheScrapBehind)
{
	ATestToolScrap* Scrap = PlaceToolScrap(FVector(-100.f, 0.f, 0.f));
	// Without movement the scrap cannot reach the tool 400 units out, so the fetch stays open and
	// any change of location could only come from the teleport.
	Scrap->Movement->Deactivate();
	TakeAndDrop(Scrap, FVector(0.f, 400.f, 0.f));
	Level.Tick();
	ASSERT_TRUE(Scrap->IsFetchingTool());
	const FVector Location = Scrap->GetActorLocation();
	FTeleportArguments Old;
	FTeleportArguments New;
	New.ActorLocation = FVector(500.f, 0.f, 0.f);
	Pawn->OnTeleport.Broadcast(Old, New);
	EXPECT_EQ(Scrap->GetActorLocation(), Location);
}

TEST_F(FToolScrapTest, ADestroyedToolEndsTheCarryAndTheFetch)
{
	ATestToolScrap* Carrier = PlaceToolScrap();
	Carrier->GetAssociatedTool()->Destroy();
	// One tick passes between the destruction and the checks, here and in the fetching half below.
	Level.Tick();
	EXPECT_FALSE(Carrier->IsHoldingTool());
	EXPECT_EQ(Carrier->PhysicsHandle->GetGrabbedComponent(), nullptr);

	ATestToolScrap* Fetcher = PlaceToolScrap(FVector(-100.f, 50.f, 0.f));
	Fetcher->Movement->Deactivate();
	ATool* Tool = TakeAndDrop(Fetcher, FVector(0.f, 400.f, 0.f));
	Level.Tick();
	ASSERT_TRUE(Fetcher->IsFetchingTool());
	Tool->Destroy();
	Level.Tick();
	EXPECT_FALSE(Fetcher->IsFetchingTool());
	EXPECT_FALSE(Fetcher->IsHoldingTool());
}

TEST_F(FToolScrapTest, AFetchingScrapNeitherBacksAwayNorCatchesUpNorBrakes)
{
	ATestToolScrap* Scrap = PlaceToolScrap(FVector(-100.f, 0.f, 0.f));
	Scrap->Movement->Deactivate();
	ATool* Tool = TakeAndDrop(Scrap, FVector(0.f, 400.f, 0.f));
	Level.Tick();
	ASSERT_TRUE(Scrap->IsFetchingTool());
	// The distances passed in are ignored during a fetch: neither a large gap nor a near target
	// may turn the scrap from its tool, which is also its focus.
	EXPECT_TRUE(Scrap->CanSkipAvoidance());
	EXPECT_FALSE(Scrap->ShouldCatchUp(1000.f));
	EXPECT_FALSE(Scrap->ShouldBrake(150.f));
	EXPECT_EQ(Scrap->GetFocusComponent(), Tool->GetMainMesh());
}

TEST_F(FToolScrapTest, TheAnimationInstanceTellsWhetherItsOwnerHoldsTheTool)
{
	ATestToolScrap* Scrap = PlaceToolScrap();
	// An animation instance finds its component through its outer, so the mesh has to be the outer
	// for the owner lookup to work.
	UToolScrapAnimationInstance* Animation = NewObject<UToolScrapAnimationInstance>(Scrap->MainMesh);
	Animation->InitializeAnimation();
	EXPECT_EQ(Animation->GetToolScrapOwner(), Scrap);
	EXPECT_TRUE(Animation->IsOwnerHoldingTool());
	ASSERT_TRUE(Hand->Hold(Scrap->GetAssociatedTool()));
	// No animation update runs after the hand takes the tool, so the answer must follow the
	// scrap's state by itself.
	EXPECT_FALSE(Animation->IsOwnerHoldingTool());

	// On a scrap that is not a tool scrap the owner stays null, and the question about the tool
	// must answer false, not fail.
	UToolScrapAnimationInstance* Elsewhere = NewObject<UToolScrapAnimationInstance>(PlaceScrap(FVector(300.f, 0.f, 0.f))->MainMesh);
	Elsewhere->InitializeAnimation();
	EXPECT_EQ(Elsewhere->GetToolScrapOwner(), nullptr);
	EXPECT_FALSE(Elsewhere->IsOwnerHoldingTool());
}

/*
 * Checks what happens when motion controllers pick up, pass on and drop paper objects. Static and
 * procedural objects are held by the controller's physics handle and run through one shared set of
 * tests, while skeletal ones are attached to the hand and have their own. A further group calls
 * the grab and release events directly, without a pickup, to see their effect on the teleport
 * trace response and the mass. The fixtures share a level with two hands and a listener, whose log
 * shows which events were sent and in what order.
 */
#include "Actors/Paper/PaperProceduralMeshComponent.h"
#include "Actors/Paper/ProceduralPaperActor.h"
#include "Actors/Paper/SkeletalPaperActor.h"
#include "Actors/Paper/StaticPaperActor.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "Interfaces/Grabable.h"
#include "PaperEventListener.h"
#include "PaperGamemode.h"
#include "PaperTestMeshes.h"
#include "PhysicsEngine/PhysicsHandleComponent.h"
#include "TestMotionController.h"
#include "UObject/Package.h"
#include "UObject/ScriptClassBuilder.h"
#include "UObject/ScriptContext.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	/** The kinds held by a motion controller's physics handle. */
	enum class EHandleKind : uint8
	{
		Static,
		Procedural,
	};

	/** A level with the paper game mode and a left and a right hand. */
	class FPaperGrabLevel
	{
	public:
		FPaperGrabLevel()
		{
			// The game mode class is set before play begins, which is why Level is built with
			// false and started here by hand.
			Level->GameModeClass = APaperGamemode::StaticClass();
			Level.BeginPlay();
			Left = Level.SpawnNamed<ATestMotionController>(TEXT("Left"), FTransform(FVector(0.f, -50.f, 100.f)));
			Right = Level.SpawnNamed<ATestMotionController>(TEXT("Right"), FTransform(FVector(0.f, 50.f, 100.f)));
			Listener = NewObject<UPaperEventListener>();
		}

		/** A paper object of a handle kind resting at Location, listened to. */
		APaperActor* PlaceHandleKind(EHandleKind Kind, const FVector& Location, const TCHAR* Name = TEXT("Sheet"))
		{
			APaperActor* Object = nullptr;
			if (Kind == EHandleKind::Static)
			{
				AStaticPaperActor* Static = Level.SpawnNamed<AStaticPaperActor>(Name, FTransform(Location));
				Static->GetStaticMesh()->SetStaticMesh(PaperTestMeshes::MakeBox(Static, FVector(10.f, 10.f, 1.f)));
				Object = Static;
			}
			else
			{
				AProceduralPaperActor* Procedural = Level.SpawnNamed<AProceduralPaperActor>(Name, FTransform(Location));
				PaperTestMeshes::BuildBoxSection(Procedural->GetProceduralMesh(), FVector(10.f, 10.f, 1.f));
				// Procedural objects are made dynamic explicitly, since one that is not dynamic
				// refuses to be picked up. The static branch leaves its object as spawned.
				Procedural->SetIsDynamic(true);
				Object = Procedural;
			}
			Listener->Listen(Object);
			return Object;
		}

		// Asks the hand's physics handle what it holds. This is not the Grabbed event of a paper
		// object, which the tests further down call on the object itself.
		static UPrimitiveComponent* Grabbed(const ATestMotionController* Hand)
		{
			return Hand->GetPhysicsHandle()->GetGrabbedComponent();
		}

		FTestWorld Level{ false };
		ATestMotionController* Left = nullptr;
		ATestMotionController* Right = nullptr;
		UPaperEventListener* Listener = nullptr;
	};

	// Place reads the kind from the test parameter, so a test written once covers both kinds. The
	// level is a base class and is therefore built anew for each test.
	class FPhysicsHandleGrabTest : public ::testing::TestWithParam<EHandleKind>, protected FPaperGrabLevel
	{
	protected:
		APaperActor* Place(const FVector& Location = FVector(0.f, 0.f, 100.f), const TCHAR* Name = TEXT("Sheet"))
		{
			return PlaceHandleKind(GetParam(), Location, Name);
		}
	};
}

TEST_P(FPhysicsHandleGrabTest, PickupHoldsTheMeshWithTheHandle)
{
	APaperActor* Sheet = Place();
	EXPECT_TRUE(Left->Hold(Sheet));
	EXPECT_EQ(IGrabable::Execute_GetHoldingActor(Sheet), Left);
	EXPECT_EQ(Grabbed(Left), Sheet->GetMesh());
	// Log entries read event, object, hand.
	EXPECT_EQ(Listener->Log, TArray<FString>({ TEXT("Grab:Sheet:Left") }));
}

TEST_P(FPhysicsHandleGrabTest, DropLetsGoOfTheHandleAndTheHolder)
{
	APaperActor* Sheet = Place();
	ASSERT_TRUE(Left->Hold(Sheet));
	Left->ReleaseActor();
	EXPECT_EQ(Left->GetHeld(), nullptr);
	EXPECT_EQ(IGrabable::Execute_GetHoldingActor(Sheet), nullptr);
	EXPECT_EQ(Grabbed(Left), nullptr);

	// Dropping an object that nobody holds still reports success, but sends no second release: the
	// log keeps its single Release entry.
	EXPECT_TRUE(IGrabable::Execute_Drop(Sheet, Left));
	EXPECT_EQ(Listener->Log, TArray<FString>({ TEXT("Grab:Sheet:Left"), TEXT("Release:Sheet:Left") }));
}

TEST_P(FPhysicsHandleGrabTest, AnObjectThatIsNotDynamicIsNotPickedUp)
{
	APaperActor* Sheet = Place();
	Sheet->SetIsDynamic(false);
	// The dynamic flag also decides whether the body simulates, and switching it back restores
	// both the simulation and the pickup.
	EXPECT_FALSE(Sheet->GetMesh()->BodyInstance.ShouldInstanceSimulatingPhysics());
	EXPECT_FALSE(Left->Hold(Sheet));
	EXPECT_EQ(IGrabable::Execute_GetHoldingActor(Sheet), nullptr);
	EXPECT_EQ(Grabbed(Left), nullptr);
	// The drop succeeds here too, though the object was never held, and it logs nothing.
	EXPECT_TRUE(IGrabable::Execute_Drop(Sheet, Left));
	EXPECT_TRUE(Listener->Log.IsEmpty());

	Sheet->SetIsDynamic(true);
	EXPECT_TRUE(Sheet->GetMesh()->BodyInstance.ShouldInstanceSimulatingPhysics());
	EXPECT_TRUE(Left->Hold(Sheet));
}

TEST_P(FPhysicsHandleGrabTest, ASecondHandTakesTheObjectFromTheFirst)
{
	APaperActor* Sheet = Place();
	ASSERT_TRUE(Left->Hold(Sheet));
	EXPECT_TRUE(Right->Hold(Sheet));

	EXPECT_EQ(Left->GetHeld(), nullptr);
	EXPECT_EQ(Grabbed(Left), nullptr);
	EXPECT_EQ(Grabbed(Right), Sheet->GetMesh());
	EXPECT_EQ(IGrabable::Execute_GetHoldingActor(Sheet), Right);
	// The first hand's release must come before the second hand's grab, so a listener never sees
	// two holders at once.
	EXPECT_EQ(Listener->Log, TArray<FString>({ TEXT("Grab:Sheet:Left"), TEXT("Release:Sheet:Left"), TEXT("Grab:Sheet:Right") }));
}

TEST_P(FPhysicsHandleGrabTest, TheHolderGrabsAgainWithoutLettingGo)
{
	APaperActor* Sheet = Place();
	ASSERT_TRUE(Left->Hold(Sheet));
	EXPECT_TRUE(Left->Hold(Sheet));
	EXPECT_EQ(Grabbed(Left), Sheet->GetMesh());
	// Grabbing again with the same hand sends a second grab with no release in between, so grabs
	// and releases need not come in pairs.
	EXPECT_EQ(Listener->Log, TArray<FString>({ TEXT("Grab:Sheet:Left"), TEXT("Grab:Sheet:Left") }));
}

TEST_P(FPhysicsHandleGrabTest, AnObjectMadeStaticWhileHeldIsStillLetGo)
{
	APaperActor* Sheet = Place();
	ASSERT_TRUE(Left->Hold(Sheet));
	// The flag is checked on pickup but must not stop a drop, or the object would stay stuck to
	// the hand. Once let go, it can no longer be picked up, as the right hand finds.
	Sheet->SetIsDynamic(false);
	Left->ReleaseActor();

	EXPECT_EQ(Grabbed(Left), nullptr);
	EXPECT_EQ(IGrabable::Execute_GetHoldingActor(Sheet), nullptr);
	EXPECT_EQ(Listener->Log, TArray<FString>({ TEXT("Grab:Sheet:Left"), TEXT("Release:Sheet:Left") }));
	EXPECT_FALSE(Right->Hold(Sheet));
}

TEST_P(FPhysicsHandleGrabTest, DroppingOneObjectLeavesTheHandlesOtherGrab)
{
	APaperActor* First = Place(FVector(0.f, 0.f, 100.f), TEXT("First"));
	APaperActor* Second = Place(FVector(0.f, 100.f, 100.f), TEXT("Second"));
	ASSERT_TRUE(Left->Hold(First));
	// Pickup is called directly rather than through Hold, so the hand is not asked to let go of
	// First beforehand. The handle has a single grabbed component, which is now the mesh of
	// Second. Dropping First must clear its own holder without releasing that grab.
	ASSERT_TRUE(IGrabable::Execute_Pickup(Second, Left, Left->Hand));

	EXPECT_TRUE(IGrabable::Execute_Drop(First, Left));
	EXPECT_EQ(Grabbed(Left), Second->GetMesh());
	EXPECT_EQ(IGrabable::Execute_GetHoldingActor(First), nullptr);
	EXPECT_EQ(IGrabable::Execute_GetHoldingActor(Second), Left);
}

TEST_P(FPhysicsHandleGrabTest, PickupWithoutAHandOrControllerChangesNothing)
{
	APaperActor* Sheet = Place();
	// Either argument being null is enough to refuse the pickup, and it has to be refused before
	// the holder, the handle or the listener is touched.
	EXPECT_FALSE(IGrabable::Execute_Pickup(Sheet, Left, nullptr));
	EXPECT_FALSE(IGrabable::Execute_Pickup(Sheet, nullptr, Left->Hand));
	EXPECT_EQ(IGrabable::Execute_GetHoldingActor(Sheet), nullptr);
	EXPECT_EQ(Grabbed(Left), nullptr);
	EXPECT_TRUE(Listener->Log.IsEmpty());
}

// Runs the eight tests above once per kind, sixteen in all. The lambda gives each run a readable
// suffix; GoogleTest needs these to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(PaperKinds, FPhysicsHandleGrabTest, ::testing::Values(EHandleKind::Static, EHandleKind::Procedural),
	[](const ::testing::TestParamInfo<EHandleKind>& Info) { return Info.param == EHandleKind::Static ? "Static" : "Procedural"; });

namespace
{
	// Skeletal paper is held by attachment, so these tests look at the attach parent where the
	// others look at the physics handle.
	class FSkeletalGrabTest : public ::testing::Test, protected FPaperGrabLevel
	{
	protected:
		void SetUp() override
		{
			// The puppet is turned by 30 degrees and stands away from both hands, so snapping to a
			// hand on pickup would show in its location or rotation.
			Puppet = Level.SpawnNamed<ASkeletalPaperActor>(TEXT("Puppet"), FTransform(FRotator(0.f, 30.f, 0.f), FVector(20.f, 0.f, 90.f)));
			// A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
			// Puppet without checking it.
			ASSERT_NE(Puppet, nullptr);
			Listener->Listen(Puppet);
		}

		bool IsSimulating() const
		{
			return Puppet->GetSkeletalMesh()->BodyInstance.ShouldInstanceSimulatingPhysics();
		}

		ASkeletalPaperActor* Puppet = nullptr;
	};
}

TEST_F(FSkeletalGrabTest, PickupAttachesItToTheHandKeepingItsPlace)
{
	const FTransform Before = Puppet->GetActorTransform();
	EXPECT_TRUE(Left->Hold(Puppet));

	EXPECT_EQ(Puppet->GetRootComponent()->GetAttachParent(), Left->Hand);
	EXPECT_TRUE(Puppet->GetActorLocation().Equals(Before.GetLocation(), 1e-3f));
	EXPECT_TRUE(Puppet->GetActorQuat().Equals(Before.GetRotation(), 1e-4f));
	EXPECT_EQ(IGrabable::Execute_GetHoldingActor(Puppet), Left);
	// The handle stays empty and the listener hears nothing, unlike with the two handle kinds.
	EXPECT_EQ(Grabbed(Left), nullptr);
	EXPECT_TRUE(Listener->Log.IsEmpty());

	// Attached without welding, the puppet goes where the hand goes.
	Left->SetActorLocation(FVector(0.f, -50.f, 150.f));
	// The hand rises from 100 to 150, so the puppet must rise by the same 50, from 90 to 140.
	EXPECT_TRUE(Puppet->GetActorLocation().Equals(Before.GetLocation() + FVector(0.f, 0.f, 50.f), 1e-3f));
}

TEST_F(FSkeletalGrabTest, DropDetachesItAndLeavesItSimulating)
{
	ASSERT_TRUE(Left->Hold(Puppet));
	Left->SetActorLocation(FVector(0.f, -50.f, 150.f));
	// Read after the hand has moved, so the check below shows that the puppet stays where it was
	// let go and does not return to where it was picked up.
	const FVector Held = Puppet->GetActorLocation();
	Left->ReleaseActor();

	EXPECT_EQ(Puppet->GetAttachParentActor(), nullptr);
	EXPECT_TRUE(Puppet->GetActorLocation().Equals(Held, 1e-3f));
	EXPECT_TRUE(IsSimulating());
	EXPECT_EQ(IGrabable::Execute_GetHoldingActor(Puppet), nullptr);
	EXPECT_EQ(Left->GetHeld(), nullptr);
	EXPECT_TRUE(Listener->Log.IsEmpty());
}

TEST_F(FSkeletalGrabTest, ASecondHandTakesItAndTheFirstForgetsIt)
{
	ASSERT_TRUE(Left->Hold(Puppet));
	EXPECT_TRUE(Right->Hold(Puppet));
	EXPECT_EQ(Puppet->GetRootComponent()->GetAttachParent(), Right->Hand);
	EXPECT_EQ(IGrabable::Execute_GetHoldingActor(Puppet), Right);

	// The left hand lets go after the right one has taken over. This late release must not detach
	// the puppet or clear its new holder.
	Left->ReleaseActor();
	EXPECT_EQ(Left->GetHeld(), nullptr);
	EXPECT_EQ(Puppet->GetRootComponent()->GetAttachParent(), Right->Hand);
	EXPECT_EQ(IGrabable::Execute_GetHoldingActor(Puppet), Right);
}

namespace
{
	/** The teleport trace channel of the game mode (the world's static channel). */
	constexpr ECollisionChannel TeleportChannel = ECC_WorldStatic;

	// The tests here send Grabbed and Released themselves, so the hands hold nothing and only the
	// effects of the events are seen.
	class FGrabEventsTest : public ::testing::Test, protected FPaperGrabLevel
	{
	protected:
		void SetUp() override
		{
			Sheet = PlaceHandleKind(EHandleKind::Static, FVector(0.f, 0.f, 100.f));
			Mesh = Sheet->GetMesh();
		}

		bool BlockedTeleportTrace() const
		{
			// The property is looked up by name at run time, so renaming it breaks this read
			// without any compile error.
			return FScriptContext().GetProperty<bool>(Sheet, TEXT("bBlockedTeleportTraceChannel")).GetValue();
		}

		APaperActor* Sheet = nullptr;
		UMeshComponent* Mesh = nullptr;
	};
}

TEST_F(FGrabEventsTest, AHeldObjectLetsTheTeleportArcThroughUntilReleased)
{
	struct FResponseRow
	{
		ECollisionResponse Before;
		ECollisionResponse AfterRelease;
	};
	// Only a block is remembered. An object that overlapped the channel is set to ignore while
	// held and stays that way after the release, because nothing recorded the overlap. All rows
	// use the same object, so each sets its starting response first and relies on the release
	// before it to have cleared the flag.
	const FResponseRow Rows[] = { { ECR_Block, ECR_Block }, { ECR_Overlap, ECR_Ignore }, { ECR_Ignore, ECR_Ignore } };
	for (const FResponseRow& Row : Rows)
	{
		SCOPED_TRACE(static_cast<int32>(Row.Before));
		Mesh->SetCollisionResponseToChannel(TeleportChannel, Row.Before);
		Sheet->Grabbed(Left);
		EXPECT_EQ(Mesh->GetCollisionResponseToChannel(TeleportChannel), ECR_Ignore);
		EXPECT_EQ(BlockedTeleportTrace(), Row.Before == ECR_Block);
		Sheet->Released(Left);
		EXPECT_EQ(Mesh->GetCollisionResponseToChannel(TeleportChannel), Row.AfterRelease);
		EXPECT_FALSE(BlockedTeleportTrace());
	}
}

TEST_F(FGrabEventsTest, AReGrabKeepsTheBlockToGiveBack)
{
	ASSERT_EQ(Mesh->GetCollisionResponseToChannel(TeleportChannel), ECR_Block);
	Sheet->Grabbed(Left);
	// By now the mesh already ignores the channel. If this second grab simply recorded the
	// response again, it would find no block and the release would have nothing to give back.
	Sheet->Grabbed(Left);
	EXPECT_TRUE(BlockedTeleportTrace());
	Sheet->Released(Left);
	EXPECT_EQ(Mesh->GetCollisionResponseToChannel(TeleportChannel), ECR_Block);

	// The next grab reads the response afresh.
	Mesh->SetCollisionResponseToChannel(TeleportChannel, ECR_Overlap);
	Sheet->Grabbed(Right);
	Sheet->Released(Right);
	// Ignore rather than block shows that the earlier release cleared the remembered block.
	EXPECT_EQ(Mesh->GetCollisionResponseToChannel(TeleportChannel), ECR_Ignore);
}

TEST_F(FGrabEventsTest, AReleaseWithoutAGrabBlocksNothing)
{
	Mesh->SetCollisionResponseToChannel(TeleportChannel, ECR_Overlap);
	Sheet->Released(Left);
	// With no block remembered, the release leaves the response as it is and does not even turn
	// the overlap into ignore.
	EXPECT_EQ(Mesh->GetCollisionResponseToChannel(TeleportChannel), ECR_Overlap);
}

TEST_F(FGrabEventsTest, AHeldObjectWeighsWhatTheControllerGivesIt)
{
	// Taken before the grab, to show that the release brings back the object's own mass and not
	// just a cleared override flag.
	const float OwnMass = Mesh->CalculateMass();
	Sheet->Grabbed(Left);
	EXPECT_TRUE(Mesh->BodyInstance.bOverrideMass);
	EXPECT_FLOAT_EQ(Mesh->BodyInstance.GetMassOverride(), 0.00001f);
	Sheet->Released(Left);
	EXPECT_FALSE(Mesh->BodyInstance.bOverrideMass);
	EXPECT_FLOAT_EQ(Mesh->CalculateMass(), OwnMass);
}

TEST(PaperGrabEvents, WithoutThePaperGameModeTheResponseStays)
{
	// No paper game mode is set for this level. The trace response is then left alone and no block
	// is recorded, but the mass override is still put on by the grab and taken off by the release.
	FTestWorld Level;
	AStaticPaperActor* Sheet = Level.Spawn<AStaticPaperActor>(FVector(0.f, 0.f, 100.f));
	ATestMotionController* Hand = Level.Spawn<ATestMotionController>();
	Sheet->Grabbed(Hand);
	EXPECT_EQ(Sheet->GetMesh()->GetCollisionResponseToChannel(TeleportChannel), ECR_Block);
	EXPECT_TRUE(Sheet->GetMesh()->BodyInstance.bOverrideMass);
	Sheet->Released(Hand);
	EXPECT_FALSE(FScriptContext().GetProperty<bool>(Sheet, TEXT("bBlockedTeleportTraceChannel")).GetValue());
	EXPECT_FALSE(Sheet->GetMesh()->BodyInstance.bOverrideMass);
}

TEST(PaperGrabEvents, ScriptsMayOverrideTheEventsAndCallTheNativeDefault)
{
	FTestWorld Level;
	int32 ScriptGrabs = 0;
	FScriptClassBuilder Builder(TEXT("BP_GrabCountingSheet"), AStaticPaperActor::StaticClass());
	// The override counts the call and then passes it to the native event. The mass override
	// checked at the end comes from that native part, so it would be missing without CallParent.
	Builder.Implement(TEXT("Grabbed"), [&ScriptGrabs](FScriptFrame& Frame)
	{
		++ScriptGrabs;
		Frame.CallParent();
	});
	AStaticPaperActor* Sheet = Level.Spawn<AStaticPaperActor>(Builder.Build(), FTransform(FVector(0.f, 0.f, 100.f)));
	ATestMotionController* Hand = Level.Spawn<ATestMotionController>();
	// Called from C++ through the native class, the event must still reach the script override.
	Sheet->Grabbed(Hand);
	EXPECT_EQ(ScriptGrabs, 1);
	EXPECT_TRUE(Sheet->GetMesh()->BodyInstance.bOverrideMass);
}

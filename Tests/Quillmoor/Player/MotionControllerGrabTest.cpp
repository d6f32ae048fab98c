/*
 * Checks the hand actor through its grab cycle: finding a candidate, grabbing, following the hand,
 * tearing glue, pressing a carried tool, stashing for a teleport and moving the hold to a piece
 * after a cut. The grab fixture spawns a scripted hand at (300, 0, 100), beside the Left and Right
 * hands of the base fixture, and the tests place their objects around that point. Script events
 * and delegates write to one log, so their relative order can be compared. The cut tests broadcast
 * the cut event themselves with prepared pieces, so no mesh is really cut.
 */
#include "Actors/Paper/PaperProceduralMeshComponent.h"
#include "Actors/Paper/ProceduralPaperActor.h"
#include "Actors/Paper/SkeletalPaperActor.h"
#include "Components/ArrowComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/SplineComponent.h"
#include "Interfaces/Grabable.h"
#include "MotionControllerComponent.h"
#include "PaperTestMeshes.h"
#include "PhysicsEngine/PhysicsHandleComponent.h"
#include "PlayerTestLevel.h"
#include "SteamVRChaperoneComponent.h"
#include "TestCarriedSheet.h"
#include "UObject/ScriptClassBuilder.h"
#include "UObject/ScriptContext.h"
#include "UObject/UnrealType.h"

namespace
{
	struct FComponentRow
	{
		const TCHAR* Property;
		const TCHAR* Name;
		const TCHAR* Class;
		/** The parent component's name, or null for the root and components that are not scene components. */
		const TCHAR* Parent;
	};

	// The parents decide what moves with the hand: both grab capsules hang under the hand mesh,
	// while the arc's end point and the teleport cylinder hang under ROOT.
	const FComponentRow ComponentTable[] = {
		{ TEXT("Motion"), TEXT("MOTION"), TEXT("MotionControllerComponent"), TEXT("ROOT") },
		{ TEXT("HandMesh"), TEXT("HANDMESH_SKEL"), TEXT("SkeletalMeshComponent"), TEXT("MOTION") },
		{ TEXT("ArcDirection"), TEXT("ARCDIRECTION"), TEXT("ArrowComponent"), TEXT("HANDMESH_SKEL") },
		{ TEXT("ArcSpline"), TEXT("ARCSPLINE"), TEXT("SplineComponent"), TEXT("HANDMESH_SKEL") },
		{ TEXT("GrabCollision"), TEXT("GRABCOLLISION"), TEXT("CapsuleComponent"), TEXT("HANDMESH_SKEL") },
		{ TEXT("RemoteGrabCollision"), TEXT("REMOTEGRABCOLLISION"), TEXT("CapsuleComponent"), TEXT("HANDMESH_SKEL") },
		{ TEXT("ArcEndPoint"), TEXT("ARCENDPOINT"), TEXT("StaticMeshComponent"), TEXT("ROOT") },
		{ TEXT("TeleportCylinder"), TEXT("TELEPORTCYLINDER"), TEXT("StaticMeshComponent"), TEXT("ROOT") },
		{ TEXT("Ring"), TEXT("RING"), TEXT("StaticMeshComponent"), TEXT("TELEPORTCYLINDER") },
		{ TEXT("Arrow"), TEXT("ARROW"), TEXT("StaticMeshComponent"), TEXT("TELEPORTCYLINDER") },
		{ TEXT("RoomScaleMesh"), TEXT("ROOMSCALEMESH"), TEXT("StaticMeshComponent"), TEXT("ARROW") },
		{ TEXT("SteamVRChaperone"), TEXT("STEAMVRCHAPERONE"), TEXT("SteamVRChaperoneComponent"), nullptr },
		{ TEXT("PhysicsHandle"), TEXT("PHYSICSHANDLE"), TEXT("PhysicsHandleComponent"), nullptr },
	};

	/** A reflected property's value and whether it is edit-anywhere and hidden from scripts. */
	template<class T>
	T ReadEditOnlyProperty(const UObject* Object, const TCHAR* Name, bool& bOutEditOnly)
	{
		FProperty* Property = Object->GetClass()->FindPropertyByName(Name);
		check(Property != nullptr);
		// Edit-only means editable on class defaults and on placed instances, as neither disable
		// flag is set, and not visible to Blueprints.
		bOutEditOnly = Property->HasAllPropertyFlags(CPF_Edit) && !Property->HasAnyPropertyFlags(CPF_BlueprintVisible)
			&& !Property->HasAnyPropertyFlags(CPF_DisableEditOnInstance | CPF_DisableEditOnTemplate);
		// T has to be the property's stored type, as nothing here checks it. The const_cast only
		// yields a pointer to read from; the value is returned as a copy.
		return *Property->ContainerPtrToValuePtr<T>(const_cast<UObject*>(Object));
	}

	/** The script events of a scripted hand land here, in order with the delegates. */
	UPlayerEventLog* GScriptLog = nullptr;

	// Built once and shared by the tests of this file, since its name is fixed. The handlers
	// therefore cannot capture one test's log and go through GScriptLog, which SetUp points at the
	// current one.
	UClass* MakeScriptedHand()
	{
		static UClass* Class = nullptr;
		if (Class == nullptr)
		{
			FScriptClassBuilder Builder(TEXT("BP_LoggingHand"), ATestPlayerHand::StaticClass());
			Builder.Implement(TEXT("ActorGrabbed"), [](FScriptFrame& Frame)
			{
				const APaperActor* Actor = Frame.GetParam<APaperActor*>(TEXT("GrabbedActor"));
				GScriptLog->Add(FString(TEXT("ActorGrabbed:")) + Actor->GetName());
			});
			Builder.Implement(TEXT("ActorReleased"), [](FScriptFrame& Frame)
			{
				// The two events name their parameter differently, GrabbedActor and Released, and
				// GetParam looks it up by that name.
				const APaperActor* Actor = Frame.GetParam<APaperActor*>(TEXT("Released"));
				GScriptLog->Add(FString(TEXT("ActorReleased:")) + Actor->GetName());
			});
			Class = Builder.Build();
		}
		return Class;
	}

	class FMotionControllerGrabTest : public FPlayerTestLevel
	{
	protected:
		void SetUp() override
		{
			FPlayerTestLevel::SetUp();
			// Has to be set before a scripted hand can raise an event, as the handlers write
			// through this pointer.
			GScriptLog = Events;
			Hand = SpawnHand(TEXT("Scripted"), 0, FVector(300.f, 0.f, 100.f), MakeScriptedHand());
			Events->ListenToHand(Hand);
		}

		void TearDown() override
		{
			GScriptLog = nullptr;
			FPlayerTestLevel::TearDown();
		}

		/** Grabs what the hand finds, as the pawn's grab press does. */
		APaperActor* GrabCandidate(ANativeMotionController* Controller)
		{
			bool bRemote = false;
			APaperActor* Candidate = Controller->GetActorToGrab(bRemote);
			// The flag from the search goes on to the grab, so an object found by the remote
			// search is also grabbed as a remote one.
			Controller->GrabActor(Candidate, bRemote);
			return Candidate;
		}

		ATestPlayerHand* Hand = nullptr;
	};
}

TEST_F(FMotionControllerGrabTest, ComponentsAndDefaultsAreTheHands)
{
	ANativeMotionController* Controller = Level.Spawn<ANativeMotionController>();
	ASSERT_NE(Controller, nullptr);
	EXPECT_EQ(Controller->GetRootComponent()->GetName(), FString(TEXT("ROOT")));
	// Reading through a script context also shows that scripts can reach the components, not only
	// that they exist.
	const FScriptContext Script(TEXT("BP_Hand"));
	for (const FComponentRow& Row : ComponentTable)
	{
		SCOPED_TRACE(Row.Property);
		UActorComponent* Component = Script.GetProperty<UActorComponent*>(Controller, Row.Property).GetValue();
		ASSERT_NE(Component, nullptr);
		EXPECT_EQ(Component->GetName(), FString(Row.Name));
		EXPECT_EQ(Component->GetClass()->GetName(), FString(Row.Class));
		const USceneComponent* Scene = Cast<USceneComponent>(Component);
		// The chaperone and the physics handle are no scene components and cannot be attached, so
		// their rows carry no parent.
		if (Row.Parent != nullptr)
		{
			ASSERT_NE(Scene, nullptr);
			ASSERT_NE(Scene->GetAttachParent(), nullptr);
			EXPECT_EQ(Scene->GetAttachParent()->GetName(), FString(Row.Parent));
		}
	}
	EXPECT_TRUE(Controller->PrimaryActorTick.bCanEverTick);

	struct FFloatDefault
	{
		const TCHAR* Name;
		float Value;
	};
	const FFloatDefault Floats[] = {
		{ TEXT("TargetRotationSetDistance"), 50.f },
		{ TEXT("GrabbedObjectMass"), 0.00001f },
		{ TEXT("TearDistance"), 50.f },
		{ TEXT("TeleporterLaunchVelocity"), 900.f },
		{ TEXT("ProjectionNavigationExtends"), 500.f },
		{ TEXT("ChaperoneMeshHeight"), 100.f },
		{ TEXT("GrabRumbleIntensity"), 0.7f },
		{ TEXT("ReleaseRumbleIntensity"), 0.2f },
		{ TEXT("ValidTeleportationRumble"), 0.3f },
		{ TEXT("ForceFeedbackDuration"), 0.04f },
	};
	for (const FFloatDefault& Default : Floats)
	{
		SCOPED_TRACE(Default.Name);
		bool bEditOnly = false;
		EXPECT_FLOAT_EQ(ReadEditOnlyProperty<float>(Controller, Default.Name, bEditOnly), Default.Value);
		// Edit-anywhere properties are the level designer's, not the scripts'.
		EXPECT_TRUE(bEditOnly);
	}
	bool bEditOnly = false;
	EXPECT_TRUE(ReadEditOnlyProperty<bool>(Controller, TEXT("bGrabRemoteEnabled"), bEditOnly));
	EXPECT_TRUE(bEditOnly);
	// The property is stored as one byte, so it is read as TEnumAsByte and not as the plain enum,
	// which may be wider.
	EXPECT_EQ(ReadEditOnlyProperty<TEnumAsByte<ECollisionChannel>>(Controller, TEXT("TeleporterTraceTypes"), bEditOnly), ECC_WorldStatic);
	EXPECT_TRUE(bEditOnly);
	EXPECT_EQ(Controller->GetGripState(), EGrip::OPEN);
	EXPECT_EQ(Controller->GetHeldActor(), nullptr);
}

TEST_F(FMotionControllerGrabTest, TheNearestDynamicObjectInReachIsTheCandidate)
{
	PlaceSheet(TEXT("Far"), FVector(300.f, 8.f, 100.f));
	AStaticPaperActor* Near = PlaceSheet(TEXT("Near"), FVector(300.f, 3.f, 100.f));
	AStaticPaperActor* Pinned = PlaceSheet(TEXT("Pinned"), FVector(300.f, 0.f, 100.f));
	// The distances to the hand are 8 for Far, 3 for Near and 0 for Pinned. Pinned would win on
	// distance, so it shows that objects which are not dynamic are passed over.
	Pinned->SetIsDynamic(false);
	Level.Tick();

	// Starts at the wrong value, so the search has to write the flag to pass.
	bool bRemote = true;
	EXPECT_EQ(Hand->GetActorToGrab(bRemote), Near);
	EXPECT_FALSE(bRemote);
}

TEST_F(FMotionControllerGrabTest, EquallyNearObjectsGiveTheFirstListed)
{
	// All three lie 10 cm from the origin, so distance cannot decide between them.
	TArray<APaperActor*> Candidates = { PlaceSheet(TEXT("A"), FVector(0.f, 10.f, 0.f)), PlaceSheet(TEXT("B"), FVector(0.f, -10.f, 0.f)),
		PlaceSheet(TEXT("C"), FVector(10.f, 0.f, 0.f)) };
	EXPECT_EQ(ANativeMotionController::FindNearestActor(Candidates, FVector::ZeroVector), Candidates[0]);
	// With the ends swapped the winner changes too, so the place in the list breaks the tie and
	// not the object.
	Swap(Candidates[0], Candidates[2]);
	EXPECT_EQ(ANativeMotionController::FindNearestActor(Candidates, FVector::ZeroVector), Candidates[0]);
	// With nothing to choose from the result is null.
	EXPECT_EQ(ANativeMotionController::FindNearestActor({}, FVector::ZeroVector), nullptr);
}

TEST_F(FMotionControllerGrabTest, OnlyStaticObjectsNearMakeTheRemoteSearch)
{
	AStaticPaperActor* Pinned = PlaceSheet(TEXT("Pinned"), FVector(300.f, 0.f, 100.f));
	// A static object in reach does not count as a find, so the search goes on to the remote one
	// 150 cm above the hand.
	Pinned->SetIsDynamic(false);
	AStaticPaperActor* Remote = PlaceSheet(TEXT("Remote"), FVector(300.f, 0.f, 250.f));
	Level.Tick();

	bool bRemote = false;
	EXPECT_EQ(Hand->GetActorToGrab(bRemote), Remote);
	EXPECT_TRUE(bRemote);
	Hand->GrabActor(Remote, bRemote);
	EXPECT_EQ(Hand->GetHeldActor(), Remote);
	// A remote grab keeps no offset, unlike a near one, but the distance at the grab is still
	// recorded.
	EXPECT_EQ(Hand->GrabOffset, FVector::ZeroVector);
	EXPECT_NEAR(Hand->GrabDistance, 150.f, 1e-3f);

	Hand->ReleaseActor();
	Hand->SetGrabRemoteEnabled(false);
	// Set to true again, so the failed search has to reset it as well.
	bRemote = true;
	EXPECT_EQ(Hand->GetActorToGrab(bRemote), nullptr);
	EXPECT_FALSE(bRemote);
}

TEST_F(FMotionControllerGrabTest, AGrabRaisesItsEventsInOrderAndPulsesOnce)
{
	AStaticPaperActor* Sheet = PlaceSheet(TEXT("Sheet"), FVector(303.f, 4.f, 100.f));
	EXPECT_EQ(GrabCandidate(Hand), Sheet);

	EXPECT_EQ(Hand->GetHeldActor(), Sheet);
	EXPECT_EQ(IGrabable::Execute_GetHoldingActor(Sheet), Hand);
	EXPECT_EQ(Hand->GetPhysicsHandle()->GetGrabbedComponent(), Sheet->GetMesh());
	// The delegate fires before the script event.
	EXPECT_EQ(Events->Log, (TArray<FString>{ TEXT("Grabbed:Scripted:Sheet"), TEXT("ActorGrabbed:Sheet") }));
	// The offset is the hand's position less the sheet's: (300 - 303, 0 - 4, 0) = (-3, -4, 0),
	// whose length is the distance of 5.
	EXPECT_TRUE(Hand->GrabOffset.Equals(FVector(-3.f, -4.f, 0.f), 1e-3f));
	EXPECT_NEAR(Hand->GrabDistance, 5.f, 1e-3f);
	ASSERT_EQ(Pulses().Num(), 1);
	EXPECT_FLOAT_EQ(Pulses()[0].Intensity, 0.7f);
	EXPECT_FLOAT_EQ(Pulses()[0].Duration, 0.04f);
	EXPECT_TRUE(Pulses()[0].bAffectsLeftLarge && Pulses()[0].bAffectsLeftSmall);
	EXPECT_FALSE(Pulses()[0].AffectsRightHand());

	// Grabbing the held object again raises the grab again, without a pulse or the script event.
	Hand->GrabActor(Sheet, false);
	EXPECT_EQ(Events->Log.Last(), FString(TEXT("Grabbed:Scripted:Sheet")));
	EXPECT_EQ(Events->Log.Num(), 3);
	EXPECT_EQ(Pulses().Num(), 1);

	Hand->ReleaseActor();
	EXPECT_EQ(Events->Log, (TArray<FString>{ TEXT("Grabbed:Scripted:Sheet"), TEXT("ActorGrabbed:Sheet"), TEXT("Grabbed:Scripted:Sheet"),
		TEXT("Released:Scripted:Sheet"), TEXT("ActorReleased:Sheet") }));
	// The second pulse is the release's, weaker than the grab's 0.7; the repeated grab in between
	// added none.
	ASSERT_EQ(Pulses().Num(), 2);
	EXPECT_FLOAT_EQ(Pulses()[1].Intensity, 0.2f);
	EXPECT_EQ(Hand->GetHeldActor(), nullptr);
	EXPECT_EQ(Hand->GetPhysicsHandle()->GetGrabbedComponent(), nullptr);
}

TEST_F(FMotionControllerGrabTest, TheRightHandPulsesTheRightMotors)
{
	AStaticPaperActor* Sheet = PlaceSheet(TEXT("Sheet"), FVector(0.f, 50.f, 100.f));
	Right->GrabActor(Sheet, false);
	ASSERT_EQ(Pulses().Num(), 1);
	// The side of the motors follows the hand that grabs, so the same action on the other hand
	// must leave the left motors still.
	EXPECT_TRUE(Pulses()[0].bAffectsRightLarge && Pulses()[0].bAffectsRightSmall);
	EXPECT_FALSE(Pulses()[0].AffectsLeftHand());
}

TEST_F(FMotionControllerGrabTest, GrabbingAnotherObjectReleasesTheFirstBefore)
{
	AStaticPaperActor* First = PlaceSheet(TEXT("First"), FVector(300.f, 0.f, 100.f));
	AStaticPaperActor* Second = PlaceSheet(TEXT("Second"), FVector(300.f, 0.f, 130.f));
	Hand->GrabActor(First, false);
	Events->Log.Reset();
	Hand->GrabActor(Second, false);

	// The hand has one physics handle, so the first object is fully let go, events included,
	// before the second is taken.
	EXPECT_EQ(Events->Log, (TArray<FString>{ TEXT("Released:Scripted:First"), TEXT("ActorReleased:First"), TEXT("Grabbed:Scripted:Second"),
		TEXT("ActorGrabbed:Second") }));
	EXPECT_EQ(IGrabable::Execute_GetHoldingActor(First), nullptr);
	EXPECT_EQ(Hand->GetPhysicsHandle()->GetGrabbedComponent(), Second->GetMesh());
	// The pulses were not cleared with the log: one for the first grab, one for its release and
	// one for the second grab.
	EXPECT_EQ(Pulses().Num(), 3);
}

TEST_F(FMotionControllerGrabTest, APickupRefusedLeavesTheHandEmpty)
{
	AStaticPaperActor* Pinned = PlaceSheet(TEXT("Pinned"), FVector(300.f, 0.f, 100.f));
	Pinned->SetIsDynamic(false);
	Hand->GrabActor(Pinned, false);
	// A static object refuses the pickup, and the hand must then keep no trace of it: no held
	// object, no event and no pulse.
	EXPECT_EQ(Hand->GetHeldActor(), nullptr);
	EXPECT_TRUE(Events->Log.IsEmpty());
	EXPECT_TRUE(Pulses().IsEmpty());

	Hand->GrabActorWithOffset(Pinned, FVector(1.f, 2.f, 3.f));
	// GrabActorWithOffset stores the offset even when the pickup is refused.
	EXPECT_EQ(Hand->GrabOffset, FVector(1.f, 2.f, 3.f));
}

TEST_F(FMotionControllerGrabTest, ReleasingAnObjectAnotherHandTookForgetsItQuietly)
{
	AStaticPaperActor* Sheet = PlaceSheet(TEXT("Sheet"), FVector(0.f, 0.f, 100.f));
	Left->GrabActor(Sheet, false);
	// The sheet's holder, each hand's held object and each hand's physics handle are separate
	// records. Taking the sheet over has to bring all of them into line, including those of the
	// left hand, which is not called here.
	Right->GrabActor(Sheet, false);
	EXPECT_EQ(IGrabable::Execute_GetHoldingActor(Sheet), Right);
	EXPECT_EQ(Left->GetHeldActor(), nullptr);
	EXPECT_EQ(Left->GetPhysicsHandle()->GetGrabbedComponent(), nullptr);
	EXPECT_EQ(Right->GetPhysicsHandle()->GetGrabbedComponent(), Sheet->GetMesh());
}

TEST_F(FMotionControllerGrabTest, TheGripStateFollowsReachAndTheGrabAction)
{
	Hand->UpdatePhysicsHandle();
	EXPECT_EQ(Hand->GetGripState(), EGrip::OPEN);
	Hand->bGripPressed = true;
	Hand->UpdatePhysicsHandle();
	// The grab action alone closes the hand, even with nothing in reach.
	EXPECT_EQ(Hand->GetGripState(), EGrip::GRAB);
	Hand->ReleaseActor();
	// Releasing also clears the action, or the next update would show a closed hand again.
	EXPECT_FALSE(Hand->bGripPressed);

	PlaceSheet(TEXT("Sheet"), FVector(300.f, 0.f, 100.f));
	Level.Tick();
	// An object in reach without the action gives the state between open and closed.
	EXPECT_EQ(Hand->GetGripState(), EGrip::CAN_GRAB);
	GrabCandidate(Hand);
	Level.Tick();
	EXPECT_EQ(Hand->GetGripState(), EGrip::GRAB);
}

TEST_F(FMotionControllerGrabTest, TheHandleFollowsTheHandAndLetsTheRotationGoWhenPulledFar)
{
	AStaticPaperActor* Sheet = PlaceSheet(TEXT("Sheet"), FVector(300.f, 0.f, 100.f));
	Hand->GrabActor(Sheet, false);
	// Only the motion component is turned, so the handle has to take its rotation from there and
	// not from the actor.
	Hand->Motion->SetWorldRotation(FRotator(0.f, 40.f, 0.f));
	Hand->UpdatePhysicsHandle();
	FVector Target;
	FRotator TargetRotation;
	Hand->GetPhysicsHandle()->GetTargetLocationAndRotation(Target, TargetRotation);
	EXPECT_TRUE(TargetRotation.Equals(FRotator(0.f, 40.f, 0.f), 1e-3f));

	// Beyond 50 cm from the grab point the rotation stays as it was.
	Sheet->SetActorLocation(FVector(300.f, 0.f, 40.f), false, nullptr, ETeleportType::TeleportPhysics);
	Hand->Motion->SetWorldRotation(FRotator(0.f, 80.f, 0.f));
	Hand->SetActorLocation(FVector(300.f, 0.f, 110.f));
	// The sheet is now at height 40 and the hand at 110, so they are 70 cm apart and past the
	// limit of 50.
	Hand->UpdatePhysicsHandle();
	Hand->GetPhysicsHandle()->GetTargetLocationAndRotation(Target, TargetRotation);
	// The location goes on following the hand while the rotation keeps its 40 degrees, so a far
	// pull still draws the object in.
	EXPECT_TRUE(Target.Equals(FVector(300.f, 0.f, 110.f), 1e-3f));
	EXPECT_TRUE(TargetRotation.Equals(FRotator(0.f, 40.f, 0.f), 1e-3f));
}

namespace
{
	struct FTearCase
	{
		const char* Name;
		float Pull;
		bool bTorn;
	};

	// GoogleTest finds this by the argument's type and prints the name in its messages instead of
	// the raw bytes of the struct.
	void PrintTo(const FTearCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Name;
	}

	// WithParamInterface adds the parameter to an existing fixture, so the scripted hand and the
	// log are set up as before.
	class FStaticTearTest : public FMotionControllerGrabTest, public ::testing::WithParamInterface<FTearCase>
	{
	};
}

TEST_P(FStaticTearTest, PullingAHeldObjectOffAStaticOneTearsTheirGlue)
{
	const FTearCase& Case = GetParam();
	AStaticPaperActor* Sheet = PlaceSheet(TEXT("Sheet"), FVector(300.f, 0.f, 90.f));
	AStaticPaperActor* Wall = PlaceSheet(TEXT("Wall"), FVector(300.f, 0.f, 60.f));
	Wall->SetIsDynamic(false);
	AStaticPaperActor* Friend = PlaceSheet(TEXT("Friend"), FVector(300.f, 30.f, 90.f));
	AGlueBlop* First = Glue(Sheet, Wall);
	// Glued in both directions, because a blob can belong to either of the two objects; a tear has
	// to remove both.
	AGlueBlop* Second = Glue(Wall, Sheet);
	AGlueBlop* Other = Glue(Sheet, Friend);
	Hand->GrabActor(Sheet, false);
	// The hand is at height 100 and the sheet at 90. This starting distance is what the pull is
	// measured against.
	ASSERT_NEAR(Hand->GrabDistance, 10.f, 1e-3f);

	// The wall holds the sheet back while the hand moves up.
	Hand->SetActorLocation(FVector(300.f, 0.f, 100.f + Case.Pull));
	// The pull is the distance now less the distance at the grab. For the middle case that is 150
	// - 90 = 60, less 10, which is 50 and just enough; a pull of 49 leaves the glue.
	Hand->CheckStaticGlueTear();
	EXPECT_EQ(IsValid(First), !Case.bTorn);
	EXPECT_EQ(IsValid(Second), !Case.bTorn);
	// This blob joins two dynamic objects, so the pull off the wall leaves it alone.
	EXPECT_TRUE(IsValid(Other));
	EXPECT_EQ(Sheet->IsGluedTo(Wall), !Case.bTorn);
}

INSTANTIATE_TEST_SUITE_P(Pulls, FStaticTearTest,
	::testing::Values(FTearCase{ "ShortOfTheTearDistance", 49.f, false }, FTearCase{ "AtTheTearDistance", 50.f, true },
		FTearCase{ "BeyondIt", 120.f, true }));

TEST_F(FMotionControllerGrabTest, ATearNeedsAStaticPartner)
{
	AStaticPaperActor* Sheet = PlaceSheet(TEXT("Sheet"), FVector(300.f, 0.f, 90.f));
	AStaticPaperActor* Friend = PlaceSheet(TEXT("Friend"), FVector(300.f, 30.f, 90.f));
	AGlueBlop* Blob = Glue(Sheet, Friend);
	Hand->GrabActor(Sheet, false);
	// The hand moves 200 cm, four times the tear distance, so only the lack of a static partner
	// can keep the glue.
	Hand->SetActorLocation(FVector(300.f, 0.f, 300.f));
	Hand->CheckStaticGlueTear();
	EXPECT_TRUE(IsValid(Blob));
}

TEST_F(FMotionControllerGrabTest, ACarriedToolIsPressedAndReleasedThroughTheCarryInterface)
{
	ATestCarriedSheet* Tool = PlaceSheet<ATestCarriedSheet>(TEXT("Tool"), FVector(300.f, 0.f, 100.f));
	// With nothing held, the press reaches no one.
	Hand->ActivateHeldActor();
	EXPECT_TRUE(Tool->Log.IsEmpty());

	Hand->GrabActor(Tool, false);
	Hand->ActivateHeldActor();
	Hand->ActivateHeldActor();
	// The second press in a row adds no entry: a tool that is pressed has to be released before it
	// can be pressed again. The same goes for two releases.
	EXPECT_EQ(Tool->Log, (TArray<FString>{ TEXT("Press:Scripted") }));
	Hand->DeactivateHeldActor();
	Hand->DeactivateHeldActor();
	EXPECT_EQ(Tool->Log, (TArray<FString>{ TEXT("Press:Scripted"), TEXT("Release:Scripted") }));

	// A tool released while pressed is released before the released events.
	Hand->ActivateHeldActor();
	Events->Log.Reset();
	Hand->ReleaseActor();
	EXPECT_EQ(Tool->Log.Last(), FString(TEXT("Release:Scripted")));
	EXPECT_FALSE(Tool->bPressed);
	EXPECT_EQ(Events->Log, (TArray<FString>{ TEXT("Released:Scripted:Tool"), TEXT("ActorReleased:Tool") }));

	// A sheet that is no tool is not pressed.
	AStaticPaperActor* Sheet = PlaceSheet(TEXT("Sheet"), FVector(300.f, 0.f, 100.f));
	Hand->GrabActor(Sheet, false);
	Hand->ActivateHeldActor();
	Hand->DeactivateHeldActor();
	// The four entries are the tool's own two presses and two releases; the plain sheet added
	// none.
	EXPECT_EQ(Tool->Log.Num(), 4);
}

TEST_F(FMotionControllerGrabTest, ADestroyedHeldObjectCountsAsNone)
{
	ATestCarriedSheet* Tool = PlaceSheet<ATestCarriedSheet>(TEXT("Tool"), FVector(300.f, 0.f, 100.f));
	Hand->GrabActor(Tool, false);
	Tool->Destroy();

	// No release has run yet, so the hand has to notice for itself that the object is gone.
	EXPECT_EQ(Hand->GetHeldActor(), nullptr);
	// No count can be -1, so the 0 below proves that the call writes the count even with nothing
	// held.
	int32 StaticCount = -1;
	EXPECT_EQ(Hand->GetAllHeldActors(true, StaticCount).Num(), 0);
	EXPECT_EQ(StaticCount, 0);
	Hand->ActivateHeldActor();
	Hand->DeactivateHeldActor();
	Hand->CheckStaticGlueTear();
	Level.Tick();
	EXPECT_EQ(Hand->GetGripState(), EGrip::OPEN);
	// The release has to work without its object and clear the hand's own record, which GetHeld
	// reads.
	Hand->ReleaseActor();
	EXPECT_EQ(Hand->GetHeld(), nullptr);
}

TEST_F(FMotionControllerGrabTest, TheHeldClusterIsEverythingGluedThroughDynamicObjects)
{
	AStaticPaperActor* Sheet = PlaceSheet(TEXT("Sheet"), FVector(300.f, 0.f, 100.f));
	AStaticPaperActor* Second = PlaceSheet(TEXT("Second"), FVector(300.f, 30.f, 100.f));
	AStaticPaperActor* Third = PlaceSheet(TEXT("Third"), FVector(300.f, 60.f, 100.f));
	AStaticPaperActor* Wall = PlaceSheet(TEXT("Wall"), FVector(300.f, -30.f, 100.f));
	AStaticPaperActor* Behind = PlaceSheet(TEXT("Behind"), FVector(300.f, -60.f, 100.f));
	Wall->SetIsDynamic(false);
	Glue(Sheet, Second);
	Glue(Second, Third);
	Glue(Sheet, Wall);
	// The glue forms one chain: Third, Second, Sheet, Wall, Behind, with the grab in the middle.
	Glue(Wall, Behind);
	Hand->GrabActor(Sheet, false);

	int32 StaticCount = -1;
	const TSet<APaperActor*> Dynamic = Hand->GetAllHeldActors(false, StaticCount);
	// The walk stops at the static wall, so Behind is not reached. The wall is left out of the set
	// but is counted.
	EXPECT_EQ(Dynamic.Num(), 3);
	EXPECT_TRUE(Dynamic.Contains(Sheet) && Dynamic.Contains(Second) && Dynamic.Contains(Third));
	EXPECT_EQ(StaticCount, 1);

	const TSet<APaperActor*> All = Hand->GetAllHeldActors(true, StaticCount);
	// With static objects included the walk also passes through the wall, so the set holds the
	// whole chain, the wall being its one static member.
	EXPECT_EQ(All.Num(), 5);
	EXPECT_EQ(StaticCount, 1);
}

TEST_F(FMotionControllerGrabTest, ATeleportStashReleasesAndGrabsAgainWithTheOffset)
{
	AStaticPaperActor* Sheet = PlaceSheet(TEXT("Sheet"), FVector(300.f, 0.f, 100.f));
	Hand->GrabActorWithOffset(Sheet, FVector(0.f, 0.f, 7.f));
	Events->Log.Reset();

	Hand->PreTeleport();
	EXPECT_EQ(Hand->GetStashed(), Sheet);
	EXPECT_EQ(Hand->GetHeld(), nullptr);
	// While stashed, the sheet is no longer held but is still reported as the hand's object, so
	// callers see no gap during the teleport.
	EXPECT_EQ(Hand->GetHeldActor(), Sheet);
	EXPECT_EQ(IGrabable::Execute_GetHoldingActor(Sheet), nullptr);

	Hand->PostTeleport();
	EXPECT_EQ(Hand->GetStashed(), nullptr);
	EXPECT_EQ(Hand->GetHeld(), Sheet);
	EXPECT_EQ(IGrabable::Execute_GetHoldingActor(Sheet), Hand);
	// The offset has to survive the stash, or the sheet would sit differently in the hand after
	// the teleport.
	EXPECT_EQ(Hand->GrabOffset, FVector(0.f, 0.f, 7.f));
	// The grab after the teleport raises the delegate but not the script event, so a script hears
	// a release without a new ActorGrabbed.
	EXPECT_EQ(Events->Log, (TArray<FString>{ TEXT("Released:Scripted:Sheet"), TEXT("ActorReleased:Sheet"), TEXT("Grabbed:Scripted:Sheet") }));
}

// Following cuts.

namespace
{
	class FMotionControllerCutTest : public FMotionControllerGrabTest
	{
	protected:
		AProceduralPaperActor* PlacePiece(const TCHAR* Name, const FVector& Location)
		{
			FActorSpawnParameters Parameters;
			Parameters.Name = FName(Name);
			AProceduralPaperActor* Piece = Level.Spawn<AProceduralPaperActor>(FTransform(Location), Parameters);
			PaperTestMeshes::BuildBoxSection(Piece->GetProceduralMesh(), FVector(5.f, 10.f, 1.f));
			// Has to be dynamic, because a hand cannot pick up a static object and so could not
			// take the piece over.
			Piece->SetIsDynamic(true);
			return Piece;
		}

		/** A cut of Original along the plane x = PlaneX, normal +X. */
		static FCutEvent MakeCut(APaperActor* Original, AProceduralPaperActor* Front, AProceduralPaperActor* Back, float PlaneX)
		{
			// Either half may be null, which stands for a cut without a piece on that side.
			FCutEvent Event;
			Event.Original = Original;
			Event.FrontHalf = Front;
			Event.BackHalf = Back;
			Event.PlanePosition = FVector(PlaneX, 0.f, 0.f);
			Event.PlaneNormal = FVector(1.f, 0.f, 0.f);
			return Event;
		}
	};

	struct FCutSideCase
	{
		const char* Name;
		/** x of the cut plane; the hand is at x = 300. */
		float PlaneX;
		// True when the hand should end up with the front half, the one on the side the normal
		// points to.
		bool bFront;
	};

	void PrintTo(const FCutSideCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Name;
	}

	class FCutSideTest : public FMotionControllerCutTest, public ::testing::WithParamInterface<FCutSideCase>
	{
	};
}

TEST_P(FCutSideTest, TheHandTakesThePieceOnItsSide)
{
	const FCutSideCase& Case = GetParam();
	AStaticPaperActor* Sheet = PlaceSheet(TEXT("Sheet"), FVector(300.f, 0.f, 100.f));
	AProceduralPaperActor* Front = PlacePiece(TEXT("Front"), FVector(305.f, 0.f, 100.f));
	AProceduralPaperActor* Back = PlacePiece(TEXT("Back"), FVector(295.f, 0.f, 100.f));
	Hand->GrabActor(Sheet, false);
	// The side is the sign of the hand's distance along the normal: 300 - 290 = 10 is in front,
	// 300 - 310 = -10 is behind, and 0 on the plane counts as in front.
	Sheet->OnCutEvent.Broadcast(Sheet, MakeCut(Sheet, Front, Back, Case.PlaneX));

	APaperActor* Expected = Case.bFront ? static_cast<APaperActor*>(Front) : static_cast<APaperActor*>(Back);
	EXPECT_EQ(Hand->GetHeldActor(), Expected);
	EXPECT_EQ(IGrabable::Execute_GetHoldingActor(Expected), Hand);
	EXPECT_EQ(Hand->GetPhysicsHandle()->GetGrabbedComponent(), Expected->GetMesh());
	// The original has to lose its holder too, or it would still claim to be held while the hand
	// holds a piece.
	EXPECT_EQ(IGrabable::Execute_GetHoldingActor(Sheet), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Sides, FCutSideTest,
	::testing::Values(FCutSideCase{ "HandInFront", 290.f, true }, FCutSideCase{ "HandBehind", 310.f, false },
		FCutSideCase{ "HandOnThePlane", 300.f, true }));

TEST_F(FMotionControllerCutTest, ACutOfAnotherObjectIsIgnored)
{
	AStaticPaperActor* Sheet = PlaceSheet(TEXT("Sheet"), FVector(300.f, 0.f, 100.f));
	AStaticPaperActor* Other = PlaceSheet(TEXT("Other"), FVector(300.f, 0.f, 150.f));
	AProceduralPaperActor* Front = PlacePiece(TEXT("Front"), FVector(305.f, 0.f, 100.f));
	Hand->GrabActor(Sheet, false);
	// Bound by hand, so the other object's cut really reaches the handler. The handler then has to
	// compare the cut object with the held one instead of relying on the binding.
	Hand->BindCutOf(Other);
	Other->OnCutEvent.Broadcast(Other, MakeCut(Other, Front, nullptr, 0.f));
	EXPECT_EQ(Hand->GetHeldActor(), Sheet);
}

TEST_F(FMotionControllerCutTest, AReGrabbedObjectStillFollowsItsCut)
{
	AStaticPaperActor* Sheet = PlaceSheet(TEXT("Sheet"), FVector(300.f, 0.f, 100.f));
	AProceduralPaperActor* Front = PlacePiece(TEXT("Front"), FVector(305.f, 0.f, 100.f));
	Hand->GrabActor(Sheet, false);
	// The stash releases the sheet and with that ends the cut binding; the grab after the teleport
	// has to bind it again.
	Hand->PreTeleport();
	Hand->PostTeleport();
	ASSERT_EQ(Hand->GetHeld(), Sheet);

	Sheet->OnCutEvent.Broadcast(Sheet, MakeCut(Sheet, Front, nullptr, 0.f));
	EXPECT_EQ(Hand->GetHeldActor(), Front);
}

TEST_F(FMotionControllerCutTest, WithoutAPieceOnItsSideTheHandKeepsItselfOrLetsGo)
{
	// A procedural object keeps itself as the front half: a hand behind the plane, with no back half, holds on.
	AProceduralPaperActor* Sheet = PlacePiece(TEXT("Sheet"), FVector(300.f, 0.f, 100.f));
	Hand->GrabActor(Sheet, false);
	// Original and front half are the same object here, and the plane at 310 puts the hand, at
	// 300, behind it. With no back half to take, the hand must not drop what still exists.
	Sheet->OnCutEvent.Broadcast(Sheet, MakeCut(Sheet, Sheet, nullptr, 310.f));
	EXPECT_EQ(Hand->GetHeldActor(), Sheet);
	EXPECT_EQ(IGrabable::Execute_GetHoldingActor(Sheet), Hand);

	// A static object is destroyed by its cut: with no piece on its side the hand lets go.
	AStaticPaperActor* Card = PlaceSheet(TEXT("Card"), FVector(300.f, 0.f, 130.f));
	AProceduralPaperActor* Front = PlacePiece(TEXT("Front"), FVector(305.f, 0.f, 130.f));
	Hand->GrabActor(Card, false);
	Card->OnCutEvent.Broadcast(Card, MakeCut(Card, Front, nullptr, 310.f));
	// The front half exists but lies on the other side of the plane, so the hand ends up empty
	// rather than taking it.
	EXPECT_EQ(Hand->GetHeldActor(), nullptr);
	EXPECT_EQ(IGrabable::Execute_GetHoldingActor(Card), nullptr);
	EXPECT_EQ(IGrabable::Execute_GetHoldingActor(Front), nullptr);
}

TEST_F(FMotionControllerCutTest, TheCutHandlerIsBoundOnceAndOnlyWhileHeld)
{
	AStaticPaperActor* Sheet = PlaceSheet(TEXT("Sheet"), FVector(300.f, 0.f, 100.f));
	Hand->GrabActor(Sheet, false);
	Hand->GrabActor(Sheet, false);
	// A second binding would have the hand handle one cut twice.
	EXPECT_EQ(Sheet->OnCutEvent.NumBindings(), 1);
	Hand->ReleaseActor();
	EXPECT_EQ(Sheet->OnCutEvent.NumBindings(), 0);

	// Forgotten because another hand took it: unbound as well.
	Hand->GrabActor(Sheet, false);
	Right->GrabActor(Sheet, false);
	Hand->ReleaseActor();
	// The binding that is left is the right hand's, which still holds the sheet.
	EXPECT_EQ(Sheet->OnCutEvent.NumBindings(), 1);
}

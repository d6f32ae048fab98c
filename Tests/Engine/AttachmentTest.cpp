/*
 * Checks how scene components and actors behave once attached to each other in a test world: where
 * the child ends up, how it follows its parent, and which attachments are refused. The fixture
 * spawns two actors with different rotations and scales, so an error in the order of composing
 * transforms shows up in the result. Throughout, a child's world transform is its relative
 * transform times the transform of the parent or socket, with the left factor applied first.
 * Comparisons go through TransformsMatch, which allows for rounding and prints both transforms on
 * failure.
 */
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "Engine/World.h"
#include "TestActor.h"
#include "TestEventLog.h"
#include "TestPrimitiveComponent.h"
#include "TestSceneComponent.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	constexpr float Tolerance = 1e-3f;

	::testing::AssertionResult TransformsMatch(const FTransform& Actual, const FTransform& Expected)
	{
		// A quaternion and its negation describe the same rotation, so either sign is accepted;
		// comparing one sign alone would fail on equal transforms.
		if (Actual.GetTranslation().Equals(Expected.GetTranslation(), Tolerance) && Actual.GetScale3D().Equals(Expected.GetScale3D(), Tolerance)
			&& (Actual.GetRotation().Equals(Expected.GetRotation(), Tolerance) || Actual.GetRotation().Equals(Expected.GetRotation() * -1.f, Tolerance)))
		{
			return ::testing::AssertionSuccess();
		}
		return ::testing::AssertionFailure() << *Actual.ToString() << " is not " << *Expected.ToString();
	}

	/** A parent actor and a child actor in play, both placed away from the origin. */
	class FAttachmentTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			Parent = Level.Spawn<ATestActor>(ParentTransform);
			Child = Level.Spawn<ATestActor>(ChildTransform);
		}

		void TearDown() override
		{
			// The log is reached through a static call and does not belong to the fixture, so it
			// is cleared here to keep events from one test out of the next.
			FTestEventLog::Reset();
		}

		// The scales are uniform on purpose of the maths: composing a rotation with an uneven
		// scale can shear, which an FTransform cannot represent.
		const FTransform ParentTransform = FTransform(FRotator(0.f, 90.f, 0.f), FVector(100.f, 0.f, 0.f), FVector(2.f));
		const FTransform ChildTransform = FTransform(FRotator(30.f, 0.f, 0.f), FVector(0.f, 50.f, 10.f), FVector(1.5f));
		FTestWorld Level;
		ATestActor* Parent = nullptr;
		ATestActor* Child = nullptr;
	};
}

TEST_F(FAttachmentTest, AttachmentRulesDecideTheChildTransform)
{
	struct FCase
	{
		const char* What;
		FAttachmentTransformRules Rules;
		FName Socket;
		/** The child's world transform after attaching, from the parent's (or the socket's) and its own before. */
		TFunction<FTransform(const FTransform& Target, const FTransform& ChildBefore)> Expected;
	};
	const FCase Cases[] = {
		{ "keep world", FAttachmentTransformRules::KeepWorldTransform, NAME_None,
			[](const FTransform&, const FTransform& ChildBefore) { return ChildBefore; } },
		{ "keep relative", FAttachmentTransformRules::KeepRelativeTransform, NAME_None,
			[](const FTransform& Target, const FTransform& ChildBefore) { return ChildBefore * Target; } },
		{ "snap, keeping the world scale", FAttachmentTransformRules::SnapToTargetNotIncludingScale, NAME_None,
			[](const FTransform& Target, const FTransform& ChildBefore)
			{ return FTransform(Target.GetRotation(), Target.GetTranslation(), ChildBefore.GetScale3D()); } },
		{ "snap with scale", FAttachmentTransformRules::SnapToTargetIncludingScale, NAME_None,
			[](const FTransform& Target, const FTransform&) { return Target; } },
		{ "snap to a socket", FAttachmentTransformRules::SnapToTargetIncludingScale, UTestSceneComponent::TipSocket,
			[](const FTransform& Target, const FTransform&) { return Target; } },
	};

	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		// Detaching comes before the reset so that each case starts unattached and from the same
		// world transform; in the first case there is nothing to detach.
		Child->DetachFromActor(FDetachmentTransformRules::KeepRelativeTransform);
		Child->SetActorTransform(ChildTransform);
		// NAME_None gives the component's own transform, so one call serves the cases with and
		// without a socket.
		const FTransform Target = Parent->Root->GetSocketTransform(Case.Socket);

		ASSERT_TRUE(Child->AttachToComponent(Parent->Root, Case.Rules, Case.Socket));

		EXPECT_TRUE(TransformsMatch(Child->GetActorTransform(), Case.Expected(Target, ChildTransform)));
		EXPECT_EQ(Child->GetAttachParentActor(), Parent);
		EXPECT_EQ(Child->GetAttachParentSocketName(), Case.Socket);

		const FTransform Relative = Child->GetRootComponent()->GetRelativeTransform();
		// Moving the parent afterwards shows that the relative transform is what is kept,
		// whichever rule placed the child.
		Parent->SetActorLocationAndRotation(FVector(-40.f, 20.f, 5.f), FRotator(10.f, -30.f, 0.f));
		EXPECT_TRUE(TransformsMatch(Child->GetActorTransform(), Relative * Parent->Root->GetSocketTransform(Case.Socket)));
		// Puts the parent back, because the next case reads its target from it.
		Parent->SetActorTransform(ParentTransform);
	}
}

TEST_F(FAttachmentTest, WeldFlagIsRecordedOnTheAttachedPrimitive)
{
	UTestPrimitiveComponent* Welded = NewObject<UTestPrimitiveComponent>(Child, TEXT("Welded"));
	Welded->RegisterComponent();
	UTestPrimitiveComponent* Loose = NewObject<UTestPrimitiveComponent>(Child, TEXT("Loose"));
	Loose->RegisterComponent();

	// The second argument of the rules asks for welding. The two components differ in nothing else
	// that matters, so the flag alone explains the different results.
	ASSERT_TRUE(Welded->AttachToComponent(Parent->Root, FAttachmentTransformRules(EAttachmentRule::KeepWorld, true)));
	ASSERT_TRUE(Loose->AttachToComponent(Parent->Root, FAttachmentTransformRules(EAttachmentRule::KeepWorld, false)));

	EXPECT_TRUE(Welded->IsWelded());
	EXPECT_EQ(Welded->GetWeldParent(), Parent->Root);
	// Even while welded, the plain lookup answers the same body as the one that passes false.
	EXPECT_EQ(Welded->GetBodyInstance(), Welded->GetBodyInstance(NAME_None, false));
	EXPECT_FALSE(Loose->IsWelded());

	Welded->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
	EXPECT_FALSE(Welded->IsWelded());
}

TEST_F(FAttachmentTest, NegativeWorldScaleMirrorsUnderARotatedScaledParent)
{
	UTestSceneComponent* Hand = NewObject<UTestSceneComponent>(Child, TEXT("Hand"));
	Hand->SetupAttachment(Child->Root);
	Hand->RegisterComponent();
	// Turning the parent around two axes keeps the mirrored axis from lining up with a world axis,
	// where a misplaced sign could go unnoticed.
	Child->Root->SetWorldRotation(FRotator(0.f, 45.f, 20.f));

	Hand->SetWorldScale3D(FVector(1.f, 1.f, -1.f));

	EXPECT_TRUE(Hand->GetComponentScale().Equals(FVector(1.f, 1.f, -1.f), Tolerance)) << *Hand->GetComponentScale().ToString();
	// The scale getter alone cannot show that the mirroring sits on the right axis. Sending a
	// point with three different coordinates through the relative and then the parent transform
	// must agree with the component's own world transform.
	const FVector Point(3.f, -4.f, 10.f);
	const FVector ThroughParent = Child->Root->GetComponentTransform().TransformPosition(Hand->GetRelativeTransform().TransformPosition(Point));
	EXPECT_TRUE(Hand->GetComponentTransform().TransformPosition(Point).Equals(ThroughParent, Tolerance));
	// The parent's scale of 1.5 is divided out and the sign stays on Z, giving about (0.667,
	// 0.667, -0.667).
	EXPECT_TRUE(Hand->GetRelativeScale3D().Equals(FVector(1.f, 1.f, -1.f) / 1.5f, Tolerance)) << *Hand->GetRelativeScale3D().ToString();

	// Moving the parent makes the child's world transform be worked out again, and the negative
	// scale has to survive that.
	Child->SetActorLocation(FVector(0.f, 0.f, 300.f));
	EXPECT_TRUE(Hand->GetComponentScale().Equals(FVector(1.f, 1.f, -1.f), Tolerance));
}

TEST_F(FAttachmentTest, SetupAttachmentTakesEffectAtRegistrationAndANullParentLeavesTheComponentAlone)
{
	UTestSceneComponent* Attached = NewObject<UTestSceneComponent>(Child, TEXT("Attached"));
	Attached->SetupAttachment(Child->Root, UTestSceneComponent::TipSocket);
	Attached->SetRelativeLocation(FVector(5.f, 0.f, 0.f));
	UTestSceneComponent* Alone = NewObject<UTestSceneComponent>(Child, TEXT("Alone"));
	Alone->SetupAttachment(nullptr);
	// SetupAttachment only notes the parent; the parent's list of children changes when the
	// component is registered.
	EXPECT_FALSE(Child->Root->GetAttachChildren().Contains(Attached));

	Attached->RegisterComponent();
	Alone->RegisterComponent();

	EXPECT_TRUE(Child->Root->GetAttachChildren().Contains(Attached));
	EXPECT_TRUE(TransformsMatch(Attached->GetComponentTransform(),
		FTransform(FVector(5.f, 0.f, 0.f)) * Child->Root->GetSocketTransform(UTestSceneComponent::TipSocket)));
	EXPECT_EQ(Alone->GetAttachParent(), nullptr);
	// Registering a component without a parent must not displace the actor's root.
	EXPECT_EQ(Child->GetRootComponent(), Child->Root);
}

TEST_F(FAttachmentTest, AttachmentsThatWouldLoopOrReparentTheRootInsideItsActorAreRefused)
{
	UTestSceneComponent* Part = NewObject<UTestSceneComponent>(Child, TEXT("Part"));
	Part->SetupAttachment(Child->Root);
	Part->RegisterComponent();

	// Part hangs below the root, so this would form a loop. Attaching to itself or to null is
	// refused in the same way, by returning false.
	EXPECT_FALSE(Child->Root->AttachToComponent(Part, FAttachmentTransformRules::KeepWorldTransform));
	EXPECT_FALSE(Child->Root->AttachToComponent(Child->Root, FAttachmentTransformRules::KeepWorldTransform));
	EXPECT_FALSE(Child->Root->AttachToComponent(nullptr, FAttachmentTransformRules::KeepWorldTransform));
	ASSERT_TRUE(Child->AttachToActor(Parent, FAttachmentTransformRules::KeepWorldTransform));
	// Child already hangs from Parent, so the reverse attachment would loop across the two actors.
	// The refusal must also leave the first attachment intact.
	EXPECT_FALSE(Parent->AttachToActor(Child, FAttachmentTransformRules::KeepWorldTransform));
	EXPECT_EQ(Child->Root->GetAttachParent(), Parent->Root);
}

TEST_F(FAttachmentTest, AttachedActorsFollowTeleportsAndDetachKeepsTheWorldTransform)
{
	ASSERT_TRUE(Child->AttachToActor(Parent, FAttachmentTransformRules::KeepWorldTransform));
	TArray<AActor*> Attached;
	Parent->GetAttachedActors(Attached);
	EXPECT_EQ(Attached, TArray<AActor*>({ Child }));
	// Taken before the teleport, because the move must change the child's world transform and
	// leave this one as it was.
	const FTransform Relative = Child->GetRootComponent()->GetRelativeTransform();

	EXPECT_TRUE(Parent->TeleportTo(FVector(0.f, 0.f, 500.f), FRotator(0.f, 180.f, 0.f)));

	EXPECT_TRUE(Parent->GetActorLocation().Equals(FVector(0.f, 0.f, 500.f), Tolerance));
	EXPECT_TRUE(TransformsMatch(Child->GetActorTransform(), Relative * Parent->GetActorTransform()));
	// Read again after the teleport, since detaching has to preserve the current world transform
	// and not the one from before the move.
	const FTransform WorldBefore = Child->GetActorTransform();
	Child->DetachFromActor(FDetachmentTransformRules::KeepWorldTransform);
	EXPECT_EQ(Child->GetAttachParentActor(), nullptr);
	EXPECT_TRUE(TransformsMatch(Child->GetActorTransform(), WorldBefore));
}

TEST_F(FAttachmentTest, UnknownSocketsAndSocketlessComponentsGiveTheComponentTransform)
{
	USceneComponent* Plain = NewObject<USceneComponent>(Child, TEXT("Plain"));
	Plain->SetupAttachment(Child->Root);
	Plain->SetRelativeLocation(FVector(0.f, 0.f, 20.f));
	Plain->RegisterComponent();

	EXPECT_FALSE(Plain->DoesSocketExist(TEXT("Handle")));
	// A missing socket is no error: the lookup falls back to the component's transform, so callers
	// who must tell the difference ask DoesSocketExist first.
	EXPECT_TRUE(TransformsMatch(Plain->GetSocketTransform(TEXT("Handle")), Plain->GetComponentTransform()));
	EXPECT_TRUE(Plain->GetSocketLocation(TEXT("Handle")).Equals(Plain->GetComponentLocation()));
	EXPECT_TRUE(Child->Root->DoesSocketExist(UTestSceneComponent::TipSocket));
	EXPECT_TRUE(TransformsMatch(Child->Root->GetSocketTransform(TEXT("Unknown")), Child->Root->GetComponentTransform()));
	// In component space the parent's placement drops out and the socket's own offset remains.
	EXPECT_TRUE(TransformsMatch(Child->Root->GetSocketTransform(UTestSceneComponent::TipSocket, RTS_Component),
		Child->Root->TipRelativeTransform));
}

TEST_F(FAttachmentTest, VisibilityAndHiddenInGamePropagateWhenAsked)
{
	UTestSceneComponent* Part = NewObject<UTestSceneComponent>(Child, TEXT("Part"));
	Part->SetupAttachment(Child->Root);
	Part->RegisterComponent();

	// The second argument decides whether children change too. Without it the part stays visible
	// although its parent is not, so IsVisible does not look up the chain.
	Child->Root->SetVisibility(false, false);
	EXPECT_TRUE(Part->IsVisible());
	Child->Root->SetVisibility(false, true);
	EXPECT_FALSE(Part->IsVisible());
	Child->Root->SetVisibility(true, true);
	Child->Root->SetHiddenInGame(true, true);
	EXPECT_TRUE(Part->bHiddenInGame);
	// Hiding in game uses a flag of its own. bVisible stays true, and IsVisible is false because
	// it takes both flags into account.
	EXPECT_TRUE(Part->bVisible);
	EXPECT_FALSE(Part->IsVisible());

	const int32 MarksBefore = Part->GetRenderStateDirtyCount();
	// The part was already hidden in game, but hiding the actor must still mark its render state
	// dirty, and exactly once.
	Child->SetActorHiddenInGame(true);
	EXPECT_TRUE(Child->IsHidden());
	EXPECT_EQ(Part->GetRenderStateDirtyCount(), MarksBefore + 1);
}

TEST_F(FAttachmentTest, RelativeRotationsKeepTheGivenRotator)
{
	Child->Root->SetRelativeRotation(FRotator(0.f, 270.f, 0.f));
	// The location change recomputes the transform. Reading the rotator back from a quaternion
	// could turn 270 into -90, so the exact comparison below shows that the given angles are kept.
	Child->Root->AddRelativeLocation(FVector(1.f, 0.f, 0.f));

	EXPECT_EQ(Child->Root->GetRelativeRotation(), FRotator(0.f, 270.f, 0.f));
	// A yaw of 270 degrees points forward along (cos 270, sin 270) = (0, -1), which puts the right
	// vector on positive X.
	EXPECT_TRUE(Child->GetActorForwardVector().Equals(FVector(0.f, -1.f, 0.f), Tolerance));
	EXPECT_TRUE(Child->GetActorRightVector().Equals(FVector(1.f, 0.f, 0.f), Tolerance));
}

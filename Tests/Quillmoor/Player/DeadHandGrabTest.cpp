/*
 * Checks that picking up, handing over and dropping paper objects leaves no stale grip, also when
 * a hand or its physics handle has been destroyed. The tests go through the grab interface and
 * then compare the holder the object reports with the handles that really grip its mesh. The
 * handover tests run once for static and once for procedural objects, and a separate test covers a
 * skeletal one.
 */
#include "Actors/Paper/PaperProceduralMeshComponent.h"
#include "Actors/Paper/ProceduralPaperActor.h"
#include "Actors/Paper/SkeletalPaperActor.h"
#include "Components/SkeletalMeshComponent.h"
#include "Interfaces/Grabable.h"
#include "MotionControllerComponent.h"
#include "PhysicsEngine/PhysicsHandleComponent.h"
#include "PlayerTestLevel.h"
#include "UObject/UObjectIterator.h"

namespace
{
	enum class EHandleKind : uint8
	{
		Static,
		Procedural,
	};

	/** Objects held by a handle, passed between hands that pick up and drop through the grab interface only. */
	class FHandOverTest : public FPlayerTestLevel, public ::testing::WithParamInterface<EHandleKind>
	{
	protected:
		APaperActor* PlaceObject(const FVector& Location = FVector(0.f, 0.f, 100.f))
		{
			if (GetParam() == EHandleKind::Static)
			{
				return PlaceSheet(TEXT("Sheet"), Location);
			}
			AProceduralPaperActor* Procedural = Level.SpawnNamed<AProceduralPaperActor>(TEXT("Sheet"), FTransform(Location));
			PaperTestMeshes::BuildBoxSection(Procedural->GetProceduralMesh(), FVector(10.f, 10.f, 1.f));
			// Lets physics move the object, without which it could not fall after a drop.
			Procedural->SetIsDynamic(true);
			return Procedural;
		}

		/** Every handle in the process that grips Component. */
		static int32 CountGrips(const UPrimitiveComponent* Component)
		{
			int32 Grips = 0;
			// The iterator walks all handle objects in memory instead of asking the known hands,
			// so a grip left on a destroyed hand's handle can be found too.
			for (TObjectIterator<UPhysicsHandleComponent> It; It; ++It)
			{
				Grips += It->GetGrabbedComponent() == Component ? 1 : 0;
			}
			return Grips;
		}
	};
}

TEST_P(FHandOverTest, PassingFromHandToHandLeavesOneGripAndTheDropEndsIt)
{
	APaperActor* Sheet = PlaceObject();
	ASSERT_TRUE(IGrabable::Execute_Pickup(Sheet, Left, Left->Motion));
	// The left hand never drops the sheet, so the second pickup itself has to release the first
	// grip.
	ASSERT_TRUE(IGrabable::Execute_Pickup(Sheet, Right, Right->Motion));
	EXPECT_EQ(Left->GetPhysicsHandle()->GetGrabbedComponent(), nullptr);
	EXPECT_EQ(CountGrips(Sheet->GetMesh()), 1);

	ASSERT_TRUE(IGrabable::Execute_Drop(Sheet, Right));
	EXPECT_EQ(CountGrips(Sheet->GetMesh()), 0);
	const float Height = Sheet->GetActorLocation().Z;
	// In 0.25 s a free fall at 980 cm/s² covers about 30 cm, so the required 10 cm leaves room for
	// damping and step size, while a sheet still gripped would fail.
	Level.RunFor(0.25f);
	EXPECT_LT(Sheet->GetActorLocation().Z, Height - 10.f) << "the dropped sheet falls";
}

TEST_P(FHandOverTest, ADestroyedControllerPicksNothingUp)
{
	APaperActor* Sheet = PlaceObject();
	// A destroyed actor stays in memory until garbage collection, so the pointer is not null and a
	// null check alone would not refuse it.
	Left->Destroy();
	EXPECT_FALSE(IGrabable::Execute_Pickup(Sheet, Left, Left->Motion));
	EXPECT_EQ(IGrabable::Execute_GetHoldingActor(Sheet), nullptr);
	EXPECT_EQ(CountGrips(Sheet->GetMesh()), 0);
}

TEST_P(FHandOverTest, AControllerWithoutALiveHandlePicksNothingUp)
{
	APaperActor* Sheet = PlaceObject();
	Left->GetPhysicsHandle()->DestroyComponent();
	EXPECT_FALSE(IGrabable::Execute_Pickup(Sheet, Left, Left->Motion));
	EXPECT_EQ(IGrabable::Execute_GetHoldingActor(Sheet), nullptr);
	EXPECT_EQ(CountGrips(Sheet->GetMesh()), 0);

	// This handle still exists but is no longer registered, which has to be refused just like a
	// destroyed one.
	Right->GetPhysicsHandle()->UnregisterComponent();
	EXPECT_FALSE(IGrabable::Execute_Pickup(Sheet, Right, Right->Motion));
	EXPECT_EQ(IGrabable::Execute_GetHoldingActor(Sheet), nullptr);

	// Something that held it before keeps holding it.
	ATestPlayerHand* Third = SpawnHand(TEXT("Third"), 0, FVector(0.f, 0.f, 150.f));
	ASSERT_TRUE(IGrabable::Execute_Pickup(Sheet, Third, Third->Motion));
	// The refusal must come before the current holder is made to let go, or a failed pickup would
	// leave the sheet with nobody.
	EXPECT_FALSE(IGrabable::Execute_Pickup(Sheet, Left, Left->Motion));
	EXPECT_EQ(IGrabable::Execute_GetHoldingActor(Sheet), Third);
	EXPECT_EQ(Third->GetPhysicsHandle()->GetGrabbedComponent(), Sheet->GetMesh());
}

TEST_P(FHandOverTest, DroppingAnObjectWhoseHolderWasDestroyedLetsItFall)
{
	APaperActor* Sheet = PlaceObject();
	ASSERT_TRUE(IGrabable::Execute_Pickup(Sheet, Left, Left->Motion));
	Left->Destroy();
	// The object still accepts its former holder here, so that a grip can be ended after the hand
	// is gone.
	EXPECT_TRUE(IGrabable::Execute_Drop(Sheet, Left));
	EXPECT_EQ(CountGrips(Sheet->GetMesh()), 0);
	EXPECT_EQ(IGrabable::Execute_GetHoldingActor(Sheet), nullptr);
	const float Height = Sheet->GetActorLocation().Z;
	Level.RunFor(0.25f);
	EXPECT_LT(Sheet->GetActorLocation().Z, Height - 10.f);
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(PaperKinds, FHandOverTest, ::testing::Values(EHandleKind::Static, EHandleKind::Procedural),
	[](const ::testing::TestParamInfo<EHandleKind>& Info) { return Info.param == EHandleKind::Static ? "Static" : "Procedural"; });

TEST_F(FPlayerTestLevel, ASkeletalObjectIsNotPickedUpByADestroyedHand)
{
	ASkeletalPaperActor* Puppet = Level.SpawnNamed<ASkeletalPaperActor>(TEXT("Puppet"), FTransform(FVector(0.f, 0.f, 90.f)));
	Left->Destroy();
	EXPECT_FALSE(IGrabable::Execute_Pickup(Puppet, Left, Left->Motion));
	// For the puppet the test looks at the root's attachment instead of counting handle grips.
	EXPECT_EQ(Puppet->GetRootComponent()->GetAttachParent(), nullptr);
	EXPECT_EQ(IGrabable::Execute_GetHoldingActor(Puppet), nullptr);
}

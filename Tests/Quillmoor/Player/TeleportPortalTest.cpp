/*
 * Checks how the teleport blocker and the portal look right after spawning, and how a portal turns
 * its Destination property into a world location. PlacePortal writes the property through a script
 * context, as an edit on a placed instance would, and adds a root component on request. The tests
 * then compare GetDestinationLocation with positions worked out by hand.
 */
#include "Actors/Player/TeleportBlocker.h"
#include "Actors/Player/TeleportationPortalActor.h"
#include "Components/SceneComponent.h"
#include "PlayerTestLevel.h"
#include "UObject/ScriptContext.h"
#include "UObject/UnrealType.h"

namespace
{
	/** A portal leading to Destination, with a root at Transform when bWithRoot. */
	ATeleportationPortalActor* PlacePortal(FTestWorld& Level, const FVector& Destination, bool bWithRoot, const FTransform& Transform = FTransform::Identity)
	{
		ATeleportationPortalActor* Portal = Level.Spawn<ATeleportationPortalActor>();
		check(Portal != nullptr);
		EXPECT_TRUE(FScriptContext(TEXT("Level")).EditInstanceProperty(Portal, TEXT("Destination"), Destination));
		if (bWithRoot)
		{
			USceneComponent* Root = NewObject<USceneComponent>(Portal, TEXT("Root"));
			Root->RegisterComponent();
			Portal->SetRootComponent(Root);
			Root->SetWorldTransform(Transform);
		}
		return Portal;
	}
}

TEST(TeleportPortal, TheBlockerIsARootAndThePortalCarriesOnlyData)
{
	FTestWorld Level;
	ATeleportBlocker* Blocker = Level.Spawn<ATeleportBlocker>();
	ASSERT_NE(Blocker->GetRootComponent(), nullptr);
	EXPECT_EQ(Blocker->GetRootComponent()->GetName(), FString(TEXT("ROOT")));

	ATeleportationPortalActor* Portal = Level.Spawn<ATeleportationPortalActor>();
	// A portal has no root of its own, so PlacePortal has to make one before a transform can
	// count.
	EXPECT_EQ(Portal->GetRootComponent(), nullptr);
	EXPECT_EQ(Portal->CollisionObject, nullptr);
	const FProperty* Destination = ATeleportationPortalActor::StaticClass()->FindPropertyByName(TEXT("Destination"));
	ASSERT_NE(Destination, nullptr);
	EXPECT_TRUE(Destination->HasAnyPropertyFlags(CPF_Edit));
	// Editable on the actor but hidden from Blueprint graphs, so the flags are checked one by one.
	EXPECT_FALSE(Destination->HasAnyPropertyFlags(CPF_BlueprintVisible));
}

TEST(TeleportPortal, ThePortalLeadsThroughItsRootTransform)
{
	FTestWorld Level;
	// Without a root the destination is a world location.
	ATeleportationPortalActor* Bare = PlacePortal(Level, FVector(100.f, 0.f, 0.f), false);
	EXPECT_EQ(Bare->GetDestinationLocation(), FVector(100.f, 0.f, 0.f));

	ATeleportationPortalActor* Turned = PlacePortal(Level, FVector(100.f, 0.f, 0.f), true, FTransform(FRotator(0.f, 90.f, 0.f), FVector(500.f, 200.f, 10.f)));
	ASSERT_NE(Turned->GetRootComponent(), nullptr);
	// Yaw 90 turns (100, 0, 0) into (0, 100, 0); the root's position (500, 200, 10) is then added.
	// The tolerance absorbs the rotation's rounding.
	EXPECT_TRUE(Turned->GetDestinationLocation().Equals(FVector(500.f, 300.f, 10.f), 1e-3f));

	ATeleportationPortalActor* Scaled = PlacePortal(Level, FVector(100.f, 0.f, 0.f), true, FTransform(FRotator::ZeroRotator, FVector(0.f, 0.f, 0.f), FVector(2.f)));
	// The root's scale stretches the offset too: 100 * 2 = 200.
	EXPECT_TRUE(Scaled->GetDestinationLocation().Equals(FVector(200.f, 0.f, 0.f), 1e-3f));
}

/*
 * Checks when a physics handle may grab and how one component held by several handles is let go.
 * Both handles sit on actors of their own and share one box, so a test can change one handle and
 * see that the other keeps its grab.
 */
#include "PhysicsEngine/PhysicsHandleComponent.h"
#include "PhysicsTestLevel.h"

namespace
{
	/** Two hands with a registered handle each, and a 10 cm box resting on the floor. */
	class FPhysicsHandleGrabRulesTest : public FPhysicsTestLevel
	{
	protected:
		void SetUp() override
		{
			FPhysicsTestLevel::SetUp();
			First = MakeHandle(FVector(0.f, 0.f, 200.f));
			Second = MakeHandle(FVector(0.f, 50.f, 200.f));
			Box = SpawnBox(FVector(0.f, 0.f, 10.f), FVector(10.f), true);
		}

		UPhysicsHandleComponent* MakeHandle(const FVector& Location)
		{
			AActor* Hand = Level.Spawn<AActor>(Location);
			UPhysicsHandleComponent* Handle = NewObject<UPhysicsHandleComponent>(Hand);
			Handle->RegisterComponent();
			return Handle;
		}

		UPhysicsHandleComponent* First = nullptr;
		UPhysicsHandleComponent* Second = nullptr;
		UBoxComponent* Box = nullptr;
	};
}

TEST_F(FPhysicsHandleGrabRulesTest, AHandleThatIsNotRegisteredOrIsDestroyedGrabsNothing)
{
	EXPECT_TRUE(First->CanGrab());
	First->UnregisterComponent();
	EXPECT_FALSE(First->CanGrab());
	// A refused grab has to leave the handle empty, so the test tries it as well as asking
	// CanGrab.
	First->GrabComponentAtLocation(Box, NAME_None, Box->GetComponentLocation());
	EXPECT_EQ(First->GetGrabbedComponent(), nullptr);

	// Here the handle is lost through its owner, not by a direct call on the component.
	Second->GetOwner()->Destroy();
	EXPECT_FALSE(Second->CanGrab());
	Second->GrabComponentAtLocation(Box, NAME_None, Box->GetComponentLocation());
	EXPECT_EQ(Second->GetGrabbedComponent(), nullptr);

	UPhysicsHandleComponent* Unregistered = NewObject<UPhysicsHandleComponent>(Level.Spawn<AActor>());
	EXPECT_FALSE(Unregistered->CanGrab());
}

TEST_F(FPhysicsHandleGrabRulesTest, ReleasingAComponentFromAllHandlesKeepsTheOneExcepted)
{
	First->GrabComponentAtLocation(Box, NAME_None, Box->GetComponentLocation());
	// A second grab does not take the box from the first handle; both report it until they are
	// released.
	Second->GrabComponentAtLocation(Box, NAME_None, Box->GetComponentLocation());
	ASSERT_EQ(First->GetGrabbedComponent(), Box);
	ASSERT_EQ(Second->GetGrabbedComponent(), Box);

	UPhysicsHandleComponent::ReleaseComponentFromAllHandles(Box, Second);
	EXPECT_EQ(First->GetGrabbedComponent(), nullptr);
	EXPECT_EQ(Second->GetGrabbedComponent(), Box);

	// With no exception given, the handle spared above lets go too.
	UPhysicsHandleComponent::ReleaseComponentFromAllHandles(Box);
	EXPECT_EQ(Second->GetGrabbedComponent(), nullptr);
}

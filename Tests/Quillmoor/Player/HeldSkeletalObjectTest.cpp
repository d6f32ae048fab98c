/*
 * Checks that a grabbed skeletal paper object is attached to the hand while its body goes on
 * simulating, and that it falls once released. The fixture gives the puppet a one-bone mesh and
 * makes sure a physics body came of it, without which the simulation checks would mean nothing.
 */
#include "Actors/Paper/SkeletalPaperActor.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/SkeletalMesh.h"
#include "Interfaces/Grabable.h"
#include "MotionControllerComponent.h"
#include "PlayerTestLevel.h"

namespace
{
	/** A skeletal paper object with a 40 cm body, resting in the air beside the left hand. */
	class FHeldSkeletalObjectTest : public FPlayerTestLevel
	{
	protected:
		void SetUp() override
		{
			FPlayerTestLevel::SetUp();
			Puppet = Level.SpawnNamed<ASkeletalPaperActor>(TEXT("Puppet"), FTransform(FVector(20.f, -50.f, 100.f)));
			USkeletalMesh* Mesh = NewObject<USkeletalMesh>(Puppet);
			Mesh->RefSkeleton.AddBone(TEXT("Root"), INDEX_NONE, FTransform::Identity);
			// The half extents of 20 give the 40 cm body; the sphere radius of 35 encloses the
			// box's corners, which lie 34.6 cm out.
			Mesh->SetImportedBounds(FBoxSphereBounds(FVector::ZeroVector, FVector(20.f), 35.f));
			Puppet->GetSkeletalMesh()->SetSkeletalMesh(Mesh);
			ASSERT_TRUE(Puppet->GetSkeletalMesh()->BodyInstance.IsValidBodyInstance());
		}

		ASkeletalPaperActor* Puppet = nullptr;
	};
}

TEST_F(FHeldSkeletalObjectTest, AHeldSkeletalObjectFollowsTheHandSimulatingAndFallsWhenDropped)
{
	Left->GrabActor(Puppet, false);
	ASSERT_EQ(Left->GetHeldActor(), Puppet);
	USkeletalMeshComponent* Mesh = Puppet->GetSkeletalMesh();
	EXPECT_EQ(Mesh->GetAttachParent(), Left->Motion);
	EXPECT_TRUE(Mesh->IsSimulatingPhysics());

	// Held through physics steps, it goes where the hand goes and does not fall.
	Level.RunFor(0.25f);
	EXPECT_TRUE(Puppet->GetActorLocation().Equals(FVector(20.f, -50.f, 100.f), 0.01f)) << Puppet->GetActorLocation().ToString();
	Left->SetActorLocation(FVector(0.f, -50.f, 160.f));
	Level.Tick();
	EXPECT_TRUE(Puppet->GetActorLocation().Equals(FVector(20.f, -50.f, 160.f), 0.01f)) << Puppet->GetActorLocation().ToString();
	EXPECT_TRUE(Mesh->IsSimulatingPhysics());

	Left->ReleaseActor();
	EXPECT_EQ(Mesh->GetAttachParent(), nullptr);
	EXPECT_TRUE(Mesh->IsSimulatingPhysics());
	Level.RunFor(0.25f);
	// Free fall from 160 covers about 30 cm in a quarter of a second, so a limit of 150 leaves a
	// wide margin.
	EXPECT_LT(Puppet->GetActorLocation().Z, 150.f) << "the dropped object falls";
}

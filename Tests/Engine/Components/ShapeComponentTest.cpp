/*
 * These tests check the sizes of box, sphere and capsule components: their defaults, how the
 * owner's scale acts on them, how invalid capsule sizes are corrected, and what bounds follow. The
 * box is the root with the other two attached, so scaling the owner reaches all three. Unscaled
 * sizes have to stay as they were set, while scaled sizes and bounds are derived from them and the
 * transform. The owner's quarter turn shows up in the bounds as X and Y exchanged.
 */
#include "ComponentTestLevel.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SphereComponent.h"
#include "CoreMinimal.h"

#include <gtest/gtest.h>

namespace
{
	/** A box, a sphere and a capsule on one actor; the box is the root, the others are attached to it. */
	class FShapeComponentTest : public FComponentTestLevel
	{
	protected:
		void SetUp() override
		{
			FComponentTestLevel::SetUp();
			// The box has to come first to become the root. Added later, it would be attached to
			// another shape.
			Box = AddComponent<UBoxComponent>(TEXT("Box"));
			Sphere = AddComponent<USphereComponent>(TEXT("Sphere"));
			Capsule = AddComponent<UCapsuleComponent>(TEXT("Capsule"));
		}

		UBoxComponent* Box = nullptr;
		USphereComponent* Sphere = nullptr;
		UCapsuleComponent* Capsule = nullptr;
	};
}

TEST_F(FShapeComponentTest, ShapesStartWithTheEngineSizesAndOverlapDynamicObjects)
{
	EXPECT_EQ(Box->GetUnscaledBoxExtent(), FVector(32.f));
	EXPECT_EQ(Sphere->GetUnscaledSphereRadius(), 32.f);
	EXPECT_EQ(Capsule->GetUnscaledCapsuleRadius(), 22.f);
	EXPECT_EQ(Capsule->GetUnscaledCapsuleHalfHeight(), 44.f);
	for (const UPrimitiveComponent* Shape : { static_cast<UPrimitiveComponent*>(Box), static_cast<UPrimitiveComponent*>(Sphere),
		static_cast<UPrimitiveComponent*>(Capsule) })
	{
		SCOPED_TRACE(*Shape->GetName());
		EXPECT_EQ(Shape->GetCollisionProfileName(), FName(TEXT("OverlapAllDynamic")));
		EXPECT_TRUE(Shape->GetGenerateOverlapEvents());
		EXPECT_TRUE(Shape->bHiddenInGame);
	}
}

TEST_F(FShapeComponentTest, ScaledSizesFollowTheWorldScale)
{
	struct FCase
	{
		FVector Scale;
		/** The smallest absolute axis of Scale. */
		float UniformScale;
	};
	// A sphere or capsule cannot stretch along one axis, so it takes the smallest absolute scale.
	// For (-0.5, 2, 2) that is 0.5, which turns the sphere's radius of 8 into 4.
	const FCase Cases[] = {
		{ FVector(1.f), 1.f },
		{ FVector(2.f, 3.f, 4.f), 2.f },
		{ FVector(1.f, 1.f, -1.f), 1.f },
		{ FVector(-0.5f, 2.f, 2.f), 0.5f },
		{ FVector(3.f, 4.f, 0.25f), 0.25f },
	};
	Box->SetBoxExtent(FVector(10.f, 20.f, 30.f));
	Sphere->SetSphereRadius(8.f);
	Capsule->SetCapsuleSize(6.f, 12.f);
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*Case.Scale.ToString());
		Owner->SetActorScale3D(Case.Scale);

		// The box scales each axis by itself and keeps the sign, so an X scale of -0.5 gives an
		// extent of -5.
		EXPECT_TRUE(Box->GetScaledBoxExtent().Equals(FVector(10.f * Case.Scale.X, 20.f * Case.Scale.Y, 30.f * Case.Scale.Z)));
		EXPECT_FLOAT_EQ(Sphere->GetScaledSphereRadius(), 8.f * Case.UniformScale);
		EXPECT_FLOAT_EQ(Capsule->GetScaledCapsuleRadius(), 6.f * Case.UniformScale);
		EXPECT_FLOAT_EQ(Capsule->GetScaledCapsuleHalfHeight(), 12.f * Case.UniformScale);
		// The straight part is the half height less the radius, 12 - 6 = 6, before scaling.
		EXPECT_FLOAT_EQ(Capsule->GetScaledCapsuleHalfHeight_WithoutHemisphere(), 6.f * Case.UniformScale);
		EXPECT_EQ(Box->GetUnscaledBoxExtent(), FVector(10.f, 20.f, 30.f));
		EXPECT_EQ(Sphere->GetUnscaledSphereRadius(), 8.f);
		EXPECT_EQ(Capsule->GetUnscaledCapsuleRadius(), 6.f);
		EXPECT_EQ(Capsule->GetUnscaledCapsuleHalfHeight(), 12.f);
		// The collision shape needs positive sizes, so the sign that the scaled extent keeps is
		// dropped here.
		EXPECT_TRUE(Box->GetCollisionShape().GetBox().Equals(Box->GetScaledBoxExtent().GetAbs()));
	}
}

TEST_F(FShapeComponentTest, CapsuleSizesAreKeptConsistent)
{
	struct FCase
	{
		float Radius;
		float HalfHeight;
		float ExpectedRadius;
		float ExpectedHalfHeight;
	};
	// The half height includes the caps and so can't be less than the radius: (10, 5) becomes (10,
	// 10). A negative radius is raised to 0, which leaves the half height of 20 alone.
	const FCase Cases[] = {
		{ 10.f, 30.f, 10.f, 30.f },
		{ 10.f, 5.f, 10.f, 10.f },
		{ -5.f, 20.f, 0.f, 20.f },
		{ 0.f, 0.f, 0.f, 0.f },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << Case.Radius << ", " << Case.HalfHeight);
		Capsule->SetCapsuleSize(Case.Radius, Case.HalfHeight);

		EXPECT_EQ(Capsule->GetUnscaledCapsuleRadius(), Case.ExpectedRadius);
		EXPECT_EQ(Capsule->GetUnscaledCapsuleHalfHeight(), Case.ExpectedHalfHeight);
	}

	Capsule->SetCapsuleSize(10.f, 30.f);
	// A radius of 50 exceeds the half height of 30 and pulls it up to 50. Raising the half height
	// to 70 afterwards leaves the radius as it is.
	Capsule->SetCapsuleRadius(50.f);
	EXPECT_EQ(Capsule->GetUnscaledCapsuleHalfHeight(), 50.f);
	Capsule->SetCapsuleHalfHeight(70.f);
	EXPECT_EQ(Capsule->GetUnscaledCapsuleRadius(), 50.f);
	EXPECT_EQ(Capsule->GetUnscaledCapsuleHalfHeight(), 70.f);
}

TEST_F(FShapeComponentTest, BoundsFollowTheShapeAndItsTransform)
{
	Box->SetBoxExtent(FVector(10.f, 20.f, 30.f));
	Sphere->SetSphereRadius(5.f);
	Capsule->SetCapsuleSize(4.f, 9.f);
	Owner->SetActorScale3D(FVector(2.f));

	// The owner stands at (100, 0, 0), turned a quarter to the left: local X is world Y.
	EXPECT_TRUE(Box->Bounds.Origin.Equals(FVector(100.f, 0.f, 0.f), 1e-3f));
	// Scaling by 2 gives (20, 40, 60), and the quarter turn exchanges X and Y.
	EXPECT_TRUE(Box->Bounds.BoxExtent.Equals(FVector(40.f, 20.f, 60.f), 1e-3f));
	// The radius reaches the box's corner: the square root of 400 + 1600 + 3600, about 74.8.
	// Turning the box does not change it, so the order of the axes is of no matter here.
	EXPECT_NEAR(Box->Bounds.SphereRadius, FVector(20.f, 40.f, 60.f).Size(), 1e-2f);
	EXPECT_TRUE(Sphere->Bounds.BoxExtent.Equals(FVector(10.f), 1e-3f));
	EXPECT_NEAR(Sphere->Bounds.SphereRadius, 10.f, 1e-3f);
	// The capsule is round about Z, so the turn has no effect: radius 4 and half height 9 just
	// double.
	EXPECT_TRUE(Capsule->Bounds.BoxExtent.Equals(FVector(8.f, 8.f, 18.f), 1e-3f));
}

TEST_F(FShapeComponentTest, ResizingMarksTheRenderStateDirty)
{
	const int32 DirtyBefore = Sphere->GetRenderStateDirtyCount();

	Sphere->SetSphereRadius(12.f);
	Capsule->InitCapsuleSize(1.f, 2.f);

	EXPECT_EQ(Sphere->GetRenderStateDirtyCount(), DirtyBefore + 1);
	EXPECT_EQ(Capsule->GetUnscaledCapsuleHalfHeight(), 2.f);
	// The bounds are read without an explicit update, so the setter itself must have refreshed
	// them.
	EXPECT_TRUE(Sphere->Bounds.BoxExtent.Equals(FVector(12.f), 1e-3f));
}

/*
 * Tests a component that bends a static mesh along one curve segment, given by a position, a
 * tangent and a scale at each end. Slices are the link between mesh and curve: a place along the
 * mesh's X axis maps to a fraction of the segment, and that fraction gives a location, a direction
 * and a cross-section scale. The tests read the settings back, count how often the render state is
 * marked, and check the slices and the bounds against hand-worked values.
 */
#include "ComponentTestLevel.h"
#include "Components/SplineMeshComponent.h"
#include "CoreMinimal.h"
#include "Engine/StaticMesh.h"
#include "Materials/Material.h"
#include "StaticMeshBuilder.h"

#include <gtest/gtest.h>

namespace
{
	/** A spline mesh made as game code makes one (outer the owner, unattached), bending a 100 cm long box along X. */
	class FSplineMeshComponentTest : public FComponentTestLevel
	{
	protected:
		void SetUp() override
		{
			FComponentTestLevel::SetUp();
			FStaticMeshBuilder Builder;
			// Gives the mesh a slot 0, the one for which a test later sets a material.
			Builder.AddMaterialSlot(nullptr);
			// Centre 50 and half-length 50 make the box run from X = 0 to 100, with a
			// cross-section of ±10 in Y and ±5 in Z.
			Builder.AddBox(FVector(50.f, 0.f, 0.f), FVector(50.f, 10.f, 5.f));
			Mesh = Builder.Build(Owner);
			SplineMesh = NewObject<USplineMeshComponent>(Owner);
			SplineMesh->SetStaticMesh(Mesh);
			SplineMesh->RegisterComponent();
		}

		UStaticMesh* Mesh = nullptr;
		USplineMeshComponent* SplineMesh = nullptr;
	};
}

TEST_F(FSplineMeshComponentTest, SettingsAreKeptAsSet)
{
	UMaterial* Arc = NewObject<UMaterial>(Owner);

	SplineMesh->SetStartAndEnd(FVector(1.f, 2.f, 3.f), FVector(10.f, 0.f, 0.f), FVector(4.f, 5.f, 6.f), FVector(0.f, 10.f, 0.f));
	SplineMesh->SetStartScale(FVector2D(4.f, 4.f));
	SplineMesh->SetEndScale(FVector2D(2.f, 3.f));
	SplineMesh->SetBoundaryMax(25.f);
	SplineMesh->SetMaterial(0, Arc);
	SplineMesh->SetVisibility(false);

	EXPECT_EQ(SplineMesh->GetStartPosition(), FVector(1.f, 2.f, 3.f));
	EXPECT_EQ(SplineMesh->GetStartTangent(), FVector(10.f, 0.f, 0.f));
	EXPECT_EQ(SplineMesh->GetEndPosition(), FVector(4.f, 5.f, 6.f));
	EXPECT_EQ(SplineMesh->GetEndTangent(), FVector(0.f, 10.f, 0.f));
	EXPECT_EQ(SplineMesh->GetStartScale(), FVector2D(4.f, 4.f));
	EXPECT_EQ(SplineMesh->GetEndScale(), FVector2D(2.f, 3.f));
	EXPECT_EQ(SplineMesh->GetBoundaryMax(), 25.f);
	EXPECT_EQ(SplineMesh->GetBoundaryMin(), 0.f);
	EXPECT_EQ(SplineMesh->GetStaticMesh(), Mesh);
	EXPECT_EQ(SplineMesh->GetMaterial(0), Arc);
	EXPECT_FALSE(SplineMesh->IsVisible());
	EXPECT_EQ(SplineMesh->GetAttachParent(), nullptr);
}

TEST_F(FSplineMeshComponentTest, OnlyUpdatingSettersMarkTheRenderState)
{
	// Set-up may already have marked the state, so the test compares against this count and not
	// against zero.
	const int32 DirtyBefore = SplineMesh->GetRenderStateDirtyCount();

	// The last argument false stores the values without marking, which lets several settings share
	// one later UpdateMesh.
	SplineMesh->SetStartAndEnd(FVector::ZeroVector, FVector(1.f, 0.f, 0.f), FVector(1.f, 0.f, 0.f), FVector(1.f, 0.f, 0.f), false);
	SplineMesh->SetStartScale(FVector2D(2.f, 2.f), false);
	SplineMesh->SetBoundaryMax(10.f, false);
	EXPECT_EQ(SplineMesh->GetRenderStateDirtyCount(), DirtyBefore);

	SplineMesh->SetEndScale(FVector2D(2.f, 2.f));
	// A setter called without that argument marks the state exactly once, as does UpdateMesh.
	EXPECT_EQ(SplineMesh->GetRenderStateDirtyCount(), DirtyBefore + 1);
	SplineMesh->UpdateMesh();
	EXPECT_EQ(SplineMesh->GetRenderStateDirtyCount(), DirtyBefore + 2);
}

TEST_F(FSplineMeshComponentTest, SlicesRunFromStartToEnd)
{
	SplineMesh->SetStartAndEnd(FVector(0.f, 0.f, 0.f), FVector(0.f, 300.f, 0.f), FVector(200.f, 100.f, 0.f), FVector(300.f, 0.f, 0.f));
	SplineMesh->SetStartScale(FVector2D(2.f, 3.f));
	SplineMesh->SetEndScale(FVector2D(4.f, 5.f));

	const FTransform Start = SplineMesh->CalcSliceTransformAtSplineOffset(0.f);
	const FTransform End = SplineMesh->CalcSliceTransformAtSplineOffset(1.f);

	EXPECT_TRUE(Start.GetLocation().Equals(FVector::ZeroVector, 1e-3f));
	EXPECT_TRUE(End.GetLocation().Equals(FVector(200.f, 100.f, 0.f), 1e-3f));
	// A slice's X axis follows the curve's direction: the start tangent (0, 300, 0) gives Y, and
	// its length does not matter.
	EXPECT_TRUE(Start.GetUnitAxis(EAxis::X).Equals(FVector(0.f, 1.f, 0.f), 1e-3f));
	EXPECT_TRUE(End.GetUnitAxis(EAxis::X).Equals(FVector(1.f, 0.f, 0.f), 1e-3f));
	// The two scale values go to the slice's Y and Z. X stays at 1 because it runs along the
	// curve.
	EXPECT_TRUE(Start.GetScale3D().Equals(FVector(1.f, 2.f, 3.f), 1e-3f));
	EXPECT_TRUE(End.GetScale3D().Equals(FVector(1.f, 4.f, 5.f), 1e-3f));
	// The mesh runs from X = 0 to X = 100: its far end sits on the segment's end.
	EXPECT_TRUE(SplineMesh->CalcSliceTransform(100.f).GetLocation().Equals(End.GetLocation(), 1e-3f));

	SplineMesh->SetBoundaryMin(0.f);
	SplineMesh->SetBoundaryMax(50.f);
	// With the boundaries at 0 and 50, mesh X = 50 is (50 - 0) / (50 - 0) = 1 of the way and so
	// reaches the end that X = 100 reached before.
	EXPECT_TRUE(SplineMesh->CalcSliceTransform(50.f).GetLocation().Equals(End.GetLocation(), 1e-3f));
}

TEST_F(FSplineMeshComponentTest, BoundsFollowTheBentMesh)
{
	// A straight segment twice the mesh's length, with the cross-section doubled.
	SplineMesh->SetStartAndEnd(FVector(0.f, 0.f, 0.f), FVector(200.f, 0.f, 0.f), FVector(200.f, 0.f, 0.f), FVector(200.f, 0.f, 0.f));
	SplineMesh->SetStartScale(FVector2D(2.f, 2.f));
	SplineMesh->SetEndScale(FVector2D(2.f, 2.f));

	const FBox Box = SplineMesh->Bounds.GetBox();
	// The half-sizes 10 and 5 double to 20 and 10, and X covers the segment's 200 cm, not the
	// mesh's 100. The component is unattached and unmoved, so world and local values agree.
	EXPECT_TRUE(Box.Min.Equals(FVector(0.f, -20.f, -10.f), 1e-2f)) << *Box.ToString();
	EXPECT_TRUE(Box.Max.Equals(FVector(200.f, 20.f, 10.f), 1e-2f)) << *Box.ToString();
}

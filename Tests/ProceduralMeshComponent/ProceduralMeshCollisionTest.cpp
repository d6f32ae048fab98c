/*
 * Checks that a procedural mesh component keeps its physics collision in step with its sections
 * and convex hulls. The fixture builds a floor and a mesh actor 100 cm above it, and its helpers
 * create sections and then query the level by trace or sphere overlap. Tests cover sections with
 * and without collision, updates, clears and moves, the choice between triangles and hulls for
 * simple queries, and simulation on hulls. The last ones build thin ribbons, some welded to a
 * sheet, that change shape between queries.
 */
#include "CollisionQueryParams.h"
#include "CollisionShape.h"
#include "Components/BoxComponent.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "PhysicsEngine/BodySetup.h"
#include "ProceduralMeshComponent.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	/** The corners of an axis-aligned box. */
	TArray<FVector> MakeBoxPoints(const FVector& Center, const FVector& HalfExtent)
	{
		TArray<FVector> Points;
		for (int32 Corner = 0; Corner < 8; ++Corner)
		{
			// Bits 0, 1 and 2 of Corner choose the sign along X, Y and Z. Corner 5 is binary 101,
			// so it lies at +X, -Y, +Z: for centre (50, 0, 0) and half extent (10, 10, 20) that is
			// (60, -10, 20).
			Points.Add(Center + HalfExtent * FVector((Corner & 1) ? 1.f : -1.f, (Corner & 2) ? 1.f : -1.f, (Corner & 4) ? 1.f : -1.f));
		}
		return Points;
	}

	/** A flat square of two triangles, Size cm wide, centred on Center. */
	void MakeSquare(const FVector& Center, float Size, TArray<FVector>& OutVertices, TArray<int32>& OutTriangles)
	{
		const float Half = 0.5f * Size;
		OutVertices = {Center + FVector(-Half, -Half, 0.f), Center + FVector(-Half, Half, 0.f), Center + FVector(Half, Half, 0.f), Center + FVector(Half, -Half, 0.f)};
		// Both triangles share the diagonal from corner 0 to corner 2.
		OutTriangles = {0, 1, 2, 0, 2, 3};
	}

	/** A level with a floor (top at z = 0) and a procedural mesh actor standing at MeshLocation. */
	class FProceduralMeshCollisionTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			AActor* FloorActor = Level.Spawn<AActor>(FVector(0.f, 0.f, -50.f));
			UBoxComponent* Floor = NewObject<UBoxComponent>(FloorActor);
			Floor->InitBoxExtent(FVector(1000.f, 1000.f, 50.f));
			Floor->SetCollisionProfileName(TEXT("BlockAll"));
			FloorActor->SetRootComponent(Floor);
			Floor->RegisterComponent();
			// A plain actor has no root component when it is spawned, so there is nothing to hold
			// its location until the root is set; hence it is placed again here. Centre -50 plus
			// half height 50 puts the floor's top at 0.
			FloorActor->SetActorLocation(FVector(0.f, 0.f, -50.f));

			Owner = Level.Spawn<AActor>(MeshLocation);
			Mesh = NewObject<UProceduralMeshComponent>(Owner);
			Mesh->SetCollisionProfileName(TEXT("BlockAll"));
			Owner->SetRootComponent(Mesh);
			Mesh->RegisterComponent();
			Owner->SetActorLocation(MeshLocation);
		}

		void CreateSquare(int32 SectionIndex, const FVector& Center, float Size, bool bCreateCollision)
		{
			TArray<FVector> Vertices;
			TArray<int32> Triangles;
			MakeSquare(Center, Size, Vertices, Triangles);
			// Normals, UVs, colours and tangents are left empty, as these tests look only at
			// collision.
			Mesh->CreateMeshSection(SectionIndex, Vertices, Triangles, TArray<FVector>(), TArray<FVector2D>(), TArray<FColor>(),
				TArray<FProcMeshTangent>(), bCreateCollision);
		}

		/** The nearest blocking hit straight down (or up) through the mesh's local (X, Y), simple or complex. */
		bool TraceVertically(FHitResult& OutHit, float LocalX, float LocalY, bool bTraceComplex, bool bDownwards = true) const
		{
			// Offsets are measured from the fixed MeshLocation, not from where the component is
			// now. After a test moves the actor, it has to pass the new offset itself.
			const FVector Above = MeshLocation + FVector(LocalX, LocalY, 200.f);
			// This end is at world Z = 100 - 60 = 40, above the floor, so a trace that misses the
			// mesh cannot hit the floor instead.
			const FVector Below = MeshLocation + FVector(LocalX, LocalY, -60.f);
			FCollisionQueryParams Params(NAME_None, bTraceComplex);
			return Level->LineTraceSingleByChannel(OutHit, bDownwards ? Above : Below, bDownwards ? Below : Above, ECC_Visibility, Params);
		}

		/** Whether the mesh is the component hit straight down through local (X, Y). */
		bool IsMeshHit(float LocalX, float LocalY, bool bTraceComplex) const
		{
			FHitResult Hit;
			return TraceVertically(Hit, LocalX, LocalY, bTraceComplex) && Hit.GetComponent() == Mesh;
		}

		/** Whether a small sphere at local Location overlaps the mesh (a simple query). */
		bool SphereOverlapsMesh(const FVector& LocalLocation) const
		{
			TArray<FOverlapResult> Overlaps;
			Level->OverlapMultiByChannel(Overlaps, MeshLocation + LocalLocation, FQuat::Identity, ECC_Visibility, FCollisionShape::MakeSphere(2.f));
			// Other components may overlap the sphere as well, so the list is searched for the
			// mesh.
			return Overlaps.ContainsByPredicate([this](const FOverlapResult& Overlap) { return Overlap.GetComponent() == Mesh; });
		}

		const FVector MeshLocation = FVector(0.f, 0.f, 100.f);
		FTestWorld Level;
		AActor* Owner = nullptr;
		UProceduralMeshComponent* Mesh = nullptr;
	};
}

TEST_F(FProceduralMeshCollisionTest, TrianglesOfSectionsWithCollisionAnswerTracesFromBothSides)
{
	CreateSquare(0, FVector(0.f, 0.f, 10.f), 40.f, true);
	// Covers X = 80 to 120 without collision, so traces there must pass through it.
	CreateSquare(1, FVector(100.f, 0.f, 10.f), 40.f, false);

	for (const bool bTraceComplex : {false, true})
	{
		SCOPED_TRACE(bTraceComplex ? "complex" : "simple");
		FHitResult Hit;
		ASSERT_TRUE(TraceVertically(Hit, 5.f, -5.f, bTraceComplex));
		EXPECT_EQ(Hit.GetComponent(), Mesh);
		EXPECT_EQ(Hit.GetActor(), Owner);
		EXPECT_TRUE(Hit.ImpactPoint.Equals(MeshLocation + FVector(5.f, -5.f, 10.f), 1e-2f)) << *Hit.ImpactPoint.ToString();
		EXPECT_TRUE(Hit.ImpactNormal.Equals(FVector(0.f, 0.f, 1.f), 1e-4f));

		// The upward trace starts below the square. The expected normal points down, towards the
		// start of the trace, so it depends on the side that was hit.
		ASSERT_TRUE(TraceVertically(Hit, 5.f, -5.f, bTraceComplex, false));
		EXPECT_EQ(Hit.GetComponent(), Mesh) << "the section is hit from below too";
		EXPECT_TRUE(Hit.ImpactNormal.Equals(FVector(0.f, 0.f, -1.f), 1e-4f));

		EXPECT_FALSE(IsMeshHit(100.f, 0.f, bTraceComplex)) << "a section without collision";
		// X = 50 lies in the gap between the first square's edge at 20 and the second's at 80.
		EXPECT_FALSE(IsMeshHit(50.f, 0.f, bTraceComplex));
	}
}

TEST_F(FProceduralMeshCollisionTest, CollisionFollowsUpdatesClearsAndTheComponentsMove)
{
	CreateSquare(0, FVector::ZeroVector, 40.f, true);
	CreateSquare(1, FVector(100.f, 0.f, 0.f), 40.f, true);
	// Confirms that section 1 answers now, so that the miss after it is cleared means something.
	ASSERT_TRUE(IsMeshHit(100.f, 0.f, true));

	TArray<FVector> Raised;
	TArray<int32> Triangles;
	MakeSquare(FVector(0.f, 0.f, 30.f), 40.f, Raised, Triangles);
	// The update takes no triangle list: the section keeps the indices it was created with, so
	// Raised must hold the same four vertices in the same order. Triangles is filled only because
	// MakeSquare requires it.
	Mesh->UpdateMeshSection(0, Raised, TArray<FVector>(), TArray<FVector2D>(), TArray<FColor>(), TArray<FProcMeshTangent>());
	FHitResult Hit;
	ASSERT_TRUE(TraceVertically(Hit, 0.f, 0.f, true));
	EXPECT_NEAR(Hit.ImpactPoint.Z, MeshLocation.Z + 30.f, 1e-2f);

	Mesh->ClearMeshSection(1);
	EXPECT_FALSE(IsMeshHit(100.f, 0.f, true));
	// Clearing one section must leave the collision of the other in place.
	EXPECT_TRUE(IsMeshHit(0.f, 0.f, true));

	// Only the actor moves here and no section is rebuilt, so the existing collision has to follow
	// the component: the old spot misses and the spot 300 cm along Y hits.
	Owner->SetActorLocation(MeshLocation + FVector(0.f, 300.f, 0.f));
	EXPECT_FALSE(IsMeshHit(0.f, 0.f, true));
	EXPECT_TRUE(IsMeshHit(0.f, 300.f, true));

	Mesh->ClearAllMeshSections();
	EXPECT_FALSE(IsMeshHit(0.f, 300.f, true));
}

TEST_F(FProceduralMeshCollisionTest, ComplexAsSimpleByDefaultSoTheTrianglesAnswerSimpleQueries)
{
	EXPECT_TRUE(Mesh->bUseComplexAsSimpleCollision);
	CreateSquare(0, FVector::ZeroVector, 40.f, true);
	// The hull covers X = 90 to 110, well clear of the triangles, which end at X = 20. Anything
	// found near X = 100 could come only from the hull.
	Mesh->AddCollisionConvexMesh(MakeBoxPoints(FVector(100.f, 0.f, 0.f), FVector(10.f)));

	EXPECT_EQ(Mesh->GetBodySetup()->CollisionTraceFlag, CTF_UseComplexAsSimple);
	// The sphere has radius 2 and its centre is 1 cm above the square, so it cuts through the
	// triangles.
	EXPECT_TRUE(SphereOverlapsMesh(FVector(10.f, 10.f, 1.f)));
	EXPECT_FALSE(SphereOverlapsMesh(FVector(100.f, 0.f, 0.f))) << "the hull is not used";
	EXPECT_FALSE(IsMeshHit(100.f, 0.f, false));

	FHitResult Hit;
	EXPECT_TRUE(Level->SweepSingleByChannel(Hit, MeshLocation + FVector(0.f, 0.f, 50.f), MeshLocation - FVector(0.f, 0.f, 50.f), FQuat::Identity,
		ECC_Visibility, FCollisionShape::MakeBox(FVector(5.f, 5.f, 1.f)), FCollisionQueryParams()));
	EXPECT_EQ(Hit.GetComponent(), Mesh);
	// Location is the centre of the swept box, which stops its half height of 1 above the square.
	EXPECT_NEAR(Hit.Location.Z, MeshLocation.Z + 1.f, 0.1f);
}

TEST_F(FProceduralMeshCollisionTest, WithoutComplexAsSimpleTheHullsAreTheSimpleCollisionAndSimulate)
{
	// Changed before any geometry is added, so the section and the hull are both created under
	// this setting.
	Mesh->bUseComplexAsSimpleCollision = false;
	CreateSquare(0, FVector(0.f, 0.f, 10.f), 80.f, true);
	// The square reaches 40 cm either way at local Z = 10; the hull reaches only 10 and its top is
	// at 5. X = 30 therefore meets triangles alone, while at X = 0 the height of the hit tells the
	// two apart.
	Mesh->AddCollisionConvexMesh(MakeBoxPoints(FVector::ZeroVector, FVector(10.f, 10.f, 5.f)));

	EXPECT_NE(Mesh->GetBodySetup()->CollisionTraceFlag, CTF_UseComplexAsSimple);
	EXPECT_TRUE(IsMeshHit(30.f, 0.f, true)) << "complex queries meet the triangles";
	EXPECT_FALSE(IsMeshHit(30.f, 0.f, false)) << "simple ones do not";
	EXPECT_FALSE(SphereOverlapsMesh(FVector(30.f, 0.f, 10.f)));
	FHitResult Hit;
	// A simple trace must pass through the triangles at world Z = 110 and stop on the hull at 105.
	ASSERT_TRUE(TraceVertically(Hit, 0.f, 0.f, false));
	EXPECT_EQ(Hit.GetComponent(), Mesh);
	EXPECT_NEAR(Hit.ImpactPoint.Z, MeshLocation.Z + 5.f, 0.1f) << "the hull's top, under the triangles";

	Mesh->SetCollisionProfileName(TEXT("PhysicsActor"));
	Mesh->SetSimulatePhysics(true);
	EXPECT_TRUE(Mesh->IsSimulatingPhysics());
	Level.RunFor(2.f);
	// The hull extends 5 below the component's origin, so the origin comes to rest at Z = 5 after
	// falling from 100.
	EXPECT_NEAR(Mesh->GetComponentLocation().Z, 5.f, 0.5f) << "the hull rests on the floor";
}

TEST_F(FProceduralMeshCollisionTest, ConvexMeshesAreReplacedAddedAndCleared)
{
	Mesh->bUseComplexAsSimpleCollision = false;
	const TArray<FVector> Left = MakeBoxPoints(FVector(-50.f, 0.f, 0.f), FVector(10.f));
	const TArray<FVector> Right = MakeBoxPoints(FVector(50.f, 0.f, 0.f), FVector(10.f, 10.f, 20.f));

	Mesh->SetCollisionConvexMeshes({Left, Right});
	// This reference is used only until the next call changes the hulls; later checks fetch the
	// array again.
	const TArray<FKConvexElem>& Elems = Mesh->GetBodySetup()->AggGeom.ConvexElems;
	ASSERT_EQ(Elems.Num(), 2);
	EXPECT_EQ(Elems[1].VertexData, Right);
	// The bounds come from the points: 50 - 10 = 40 to 50 + 10 = 60 along X, and 20 either way
	// along Z.
	EXPECT_EQ(Elems[1].ElemBox.Min, FVector(40.f, -10.f, -20.f));
	EXPECT_EQ(Elems[1].ElemBox.Max, FVector(60.f, 10.f, 20.f));
	EXPECT_TRUE(IsMeshHit(-50.f, 0.f, false));
	EXPECT_TRUE(IsMeshHit(50.f, 0.f, false));

	// Setting replaces the whole list instead of adding to it, so Left must stop answering.
	Mesh->SetCollisionConvexMeshes({Right});
	EXPECT_EQ(Mesh->GetBodySetup()->AggGeom.ConvexElems.Num(), 1);
	EXPECT_FALSE(IsMeshHit(-50.f, 0.f, false));
	EXPECT_TRUE(IsMeshHit(50.f, 0.f, false));

	// Three points lie in one plane and enclose no volume; the call must leave the list as it was,
	// with Right still the only hull.
	Mesh->AddCollisionConvexMesh({FVector(0.f), FVector(1.f, 0.f, 0.f), FVector(0.f, 1.f, 0.f)});
	EXPECT_EQ(Mesh->GetBodySetup()->AggGeom.ConvexElems.Num(), 1) << "three points make no hull";
	Mesh->AddCollisionConvexMesh(Left);
	EXPECT_EQ(Mesh->GetBodySetup()->AggGeom.ConvexElems.Num(), 2);
	EXPECT_TRUE(IsMeshHit(-50.f, 0.f, false));

	// An empty list is a valid way to remove every hull, and the shapes must go from the scene as
	// well as from the body setup.
	Mesh->SetCollisionConvexMeshes({});
	EXPECT_EQ(Mesh->GetBodySetup()->AggGeom.ConvexElems.Num(), 0);
	EXPECT_FALSE(IsMeshHit(-50.f, 0.f, false));
	EXPECT_FALSE(IsMeshHit(50.f, 0.f, false));

	// Adds a hull again so that the explicit clear has something to remove.
	Mesh->AddCollisionConvexMesh(Left);
	Mesh->ClearCollisionConvexMeshes();
	EXPECT_EQ(Mesh->GetBodySetup()->AggGeom.ConvexElems.Num(), 0);
	EXPECT_FALSE(IsMeshHit(-50.f, 0.f, false));
}

TEST_F(FProceduralMeshCollisionTest, StrokeWithDegenerateFirstSegmentAndOneNormalPerPointCollides)
{
	// A ribbon drawn along X: two vertices per point, the first two at the same place, one normal per point.
	TArray<FVector> Vertices;
	TArray<FVector> Normals;
	TArray<int32> Triangles;
	for (int32 Point = 0; Point < 6; ++Point)
	{
		const float X = 10.f * Point;
		// With no width at point 0, vertices 0 and 1 coincide. The first triangle (0, 1, 3) has
		// zero area and must not cost the rest of the ribbon its collision.
		const float HalfWidth = Point == 0 ? 0.f : 1.f;
		Vertices.Add(FVector(X, -HalfWidth, 0.f));
		Vertices.Add(FVector(X, HalfWidth, 0.f));
		// Added once per point, so there are 6 normals for 12 vertices; the shorter array must be
		// accepted.
		Normals.Add(FVector(0.f, 0.f, 1.f));
		if (Point > 0)
		{
			// Base is the first vertex of the previous point. Point 3 gives Base 4, and its
			// segment is made of triangles (4, 5, 7) and (4, 7, 6).
			const int32 Base = 2 * (Point - 1);
			Triangles.Append({Base, Base + 1, Base + 3, Base, Base + 3, Base + 2});
		}
	}
	Mesh->CreateMeshSection(0, Vertices, Triangles, Normals, TArray<FVector2D>(), TArray<FColor>(), TArray<FProcMeshTangent>(), true);

	EXPECT_EQ(Mesh->GetProcMeshSection(0)->ProcVertexBuffer[0].Normal, FVector(0.f, 0.f, 1.f)) << "the default normal";
	EXPECT_TRUE(IsMeshHit(35.f, 0.5f, false));
	EXPECT_TRUE(IsMeshHit(35.f, 0.5f, true));
	EXPECT_TRUE(SphereOverlapsMesh(FVector(45.f, 0.f, 1.f)));
	// The ribbon reaches only 1 cm either side of its line, so Y = 3 misses.
	EXPECT_FALSE(IsMeshHit(35.f, 3.f, false));
}

TEST_F(FProceduralMeshCollisionTest, StrokeWeldedToASimulatingSheetIsStillFoundAsItselfWhileItGrows)
{
	// A sheet resting on the floor, and a stroke actor welded on top of it that grows a segment at a time.
	AActor* SheetActor = Level.Spawn<AActor>(FVector(300.f, 0.f, 1.f));
	UBoxComponent* Sheet = NewObject<UBoxComponent>(SheetActor);
	Sheet->InitBoxExtent(FVector(30.f, 20.f, 1.f));
	Sheet->SetCollisionProfileName(TEXT("PhysicsActor"));
	SheetActor->SetRootComponent(Sheet);
	Sheet->RegisterComponent();
	SheetActor->SetActorLocation(FVector(300.f, 0.f, 1.f));
	Sheet->SetSimulatePhysics(true);

	// The sheet's top is at Z = 2, so the stroke floats 0.5 above it, 1.5 above the sheet's
	// centre.
	Owner->SetActorLocation(FVector(300.f, 0.f, 2.5f));
	// The second argument asks for the bodies to be welded. The mesh has no section yet, so the
	// weld must last while collision is created and replaced again and again below.
	Mesh->AttachToComponent(Sheet, FAttachmentTransformRules(EAttachmentRule::KeepWorld, true));
	ASSERT_TRUE(Mesh->IsWelded());

	TArray<FVector> Vertices;
	TArray<int32> Triangles;
	for (int32 Point = 0; Point < 6; ++Point)
	{
		Vertices.Append({FVector(4.f * Point, -0.5f, 0.f), FVector(4.f * Point, 0.5f, 0.f)});
		if (Point > 0)
		{
			const int32 Base = 2 * (Point - 1);
			Triangles.Append({Base, Base + 1, Base + 3, Base, Base + 3, Base + 2});
		}
		// Each pass recreates section 0 from all the points so far. The first pass has two
		// vertices and no triangles, which must not break the weld either.
		Mesh->CreateMeshSection(0, Vertices, Triangles, TArray<FVector>{FVector(0.f, 0.f, 1.f)}, TArray<FVector2D>(), TArray<FColor>(),
			TArray<FProcMeshTangent>(), true);
		// Ticks between rebuilds, so the physics runs with every intermediate length of the
		// stroke.
		Level.Tick();
	}
	EXPECT_TRUE(Mesh->IsWelded());

	// Give the sheet a push: the stroke rides along, and queries still report the stroke itself.
	Sheet->SetPhysicsLinearVelocity(FVector(100.f, 0.f, 0.f));
	Level.RunFor(0.5f);
	// Taken relative to the sheet, the offset must still be 2.5 - 1 = 1.5 in height, however far
	// the push has carried the pair.
	const FTransform StrokeOnSheet = Mesh->GetComponentTransform().GetRelativeTransform(Sheet->GetComponentTransform());
	EXPECT_TRUE(StrokeOnSheet.GetTranslation().Equals(FVector(0.f, 0.f, 1.5f), 0.01f)) << *StrokeOnSheet.GetTranslation().ToString();
	EXPECT_GT(Sheet->GetComponentLocation().X, 305.f);

	TArray<FOverlapResult> Overlaps;
	// Local X = 14 falls in the segment between the points at 12 and 16. The component's transform
	// turns it into a world position, since the sheet has slid away from X = 300.
	const FVector OnStroke = Mesh->GetComponentTransform().TransformPosition(FVector(14.f, 0.f, 0.f));
	Level->OverlapMultiByChannel(Overlaps, OnStroke, FQuat::Identity, ECC_Visibility, FCollisionShape::MakeSphere(0.5f));
	ASSERT_EQ(Overlaps.Num(), 1);
	EXPECT_EQ(Overlaps[0].GetComponent(), Mesh);
	EXPECT_EQ(Overlaps[0].GetActor(), Owner);
}

TEST_F(FProceduralMeshCollisionTest, MovingTheOpenEndOfAStrokeIsSeenAtOnceAndBeginsAndEndsOverlaps)
{
	// A stroke on a sheet, its open end short of a trigger volume.
	AActor* SheetActor = Level.Spawn<AActor>(FVector(300.f, 0.f, 1.f));
	UBoxComponent* Sheet = NewObject<UBoxComponent>(SheetActor);
	Sheet->InitBoxExtent(FVector(60.f, 20.f, 1.f));
	Sheet->SetCollisionProfileName(TEXT("BlockAll"));
	SheetActor->SetRootComponent(Sheet);
	Sheet->RegisterComponent();
	SheetActor->SetActorLocation(FVector(300.f, 0.f, 1.f));
	AActor* TriggerActor = Level.Spawn<AActor>(FVector(340.f, 0.f, 2.5f));
	UBoxComponent* Trigger = NewObject<UBoxComponent>(TriggerActor);
	// The volume covers world X = 337 to 343. The stroke starts at X = 300, so its open end enters
	// once its local X passes 37, the threshold used below.
	Trigger->InitBoxExtent(FVector(3.f, 3.f, 3.f));
	Trigger->SetCollisionProfileName(TEXT("OverlapAllDynamic"));
	Trigger->SetGenerateOverlapEvents(true);
	TriggerActor->SetRootComponent(Trigger);
	Trigger->RegisterComponent();
	TriggerActor->SetActorLocation(FVector(340.f, 0.f, 2.5f));

	Owner->SetActorLocation(FVector(300.f, 0.f, 2.5f));
	Mesh->SetGenerateOverlapEvents(true);
	// Vertices 2 and 3 form the open end; the loop below moves the stroke's tip by writing to just
	// these two.
	TArray<FVector> Vertices = {FVector(0.f, -0.5f, 0.f), FVector(0.f, 0.5f, 0.f), FVector(20.f, -0.5f, 0.f), FVector(20.f, 0.5f, 0.f)};
	const TArray<int32> Triangles = {0, 1, 3, 0, 3, 2};
	Mesh->CreateMeshSection(0, Vertices, Triangles, TArray<FVector>(), TArray<FVector2D>(), TArray<FColor>(), TArray<FProcMeshTangent>(), true);
	Level.Tick();
	const auto IsStrokeHitAt = [this](float X)
	{
		FHitResult Hit;
		const FVector At = FVector(300.f + X, 0.f, 2.5f);
		// The trace runs from Z = 22.5 down to 2.1 and ends just above the sheet's top at 2, so
		// the sheet cannot be hit in place of the stroke.
		return Level->LineTraceSingleByChannel(Hit, At + FVector(0.f, 0.f, 20.f), At - FVector(0.f, 0.f, 0.4f), ECC_Visibility, FCollisionQueryParams(NAME_None, true)) &&
			Hit.GetComponent() == Mesh;
	};
	ASSERT_FALSE(IsStrokeHitAt(38.f));
	ASSERT_FALSE(Mesh->IsOverlappingComponent(Trigger));

	// The open end moves into the trigger, frame after frame, and back out; then the same welded to the sheet.
	for (const bool bWelded : {false, true})
	{
		// The first round leaves the open end back at X = 20, outside the trigger, so the welded
		// round starts from the same shape.
		if (bWelded)
		{
			Mesh->AttachToComponent(Sheet, FAttachmentTransformRules(EAttachmentRule::KeepWorld, true));
			ASSERT_TRUE(Mesh->IsWelded());
		}
		// The end goes from outside (30) to inside (39), moves on within the volume (41) and comes
		// back out (20), so the overlap has to begin, persist and end.
		for (const float EndX : {30.f, 39.f, 41.f, 20.f})
		{
			Vertices[2].X = Vertices[3].X = EndX;
			// The level is not ticked between this update and the checks, so the new shape must be
			// in the physics scene, and the overlaps brought up to date, by the time the call
			// returns.
			Mesh->UpdateMeshSection(0, Vertices, TArray<FVector>(), TArray<FVector2D>(), TArray<FColor>(), TArray<FProcMeshTangent>());
			// Probing 1 cm either side of the end catches a collision shape left at its previous
			// length, whether the stroke has grown or shrunk.
			EXPECT_TRUE(IsStrokeHitAt(EndX - 1.f)) << EndX << (bWelded ? " welded" : "");
			EXPECT_FALSE(IsStrokeHitAt(EndX + 1.f)) << EndX << (bWelded ? " welded" : "");
			EXPECT_EQ(Mesh->IsWelded(), bWelded);
			// Overlap state is compared only in the unwelded round; the welded round checks the
			// traces and that updating keeps the weld.
			if (!bWelded)
			{
				EXPECT_EQ(Mesh->IsOverlappingComponent(Trigger), EndX > 37.f) << EndX;
				EXPECT_EQ(Trigger->IsOverlappingComponent(Mesh), EndX > 37.f) << EndX;
			}
		}
	}
}

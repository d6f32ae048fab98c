#include "EnsureCatcher.h"
#include "PhysicsTestBodies.h"

#include <gtest/gtest.h>

#include <limits>

using namespace PhysicsTest;

namespace
{
	const float NaN = std::numeric_limits<float>::quiet_NaN();
	const float Infinity = std::numeric_limits<float>::infinity();

	/** Traces straight down through a grid of Side x Side points over [-Reach, Reach]^2; returns the hits on Body. */
	int32 CountHitsFromAbove(const FPhysScene& Scene, FPhysicsBodyHandle Body, float Reach, int32 Side, TArray<int32>* OutFaces = nullptr)
	{
		FPhysicsQueryFilter Filter(TraceChannel, true);
		int32 NumHits = 0;
		for (int32 Row = 0; Row < Side; ++Row)
		{
			for (int32 Column = 0; Column < Side; ++Column)
			{
				const FVector Top(-Reach + 2.f * Reach * Column / (Side - 1), -Reach + 2.f * Reach * Row / (Side - 1), 200.f);
				FPhysicsHit Hit;
				if (Scene.LineTraceSingle(Hit, Top, Top - FVector(0.f, 0.f, 400.f), Filter) && Hit.Body == Body)
				{
					++NumHits;
					if (OutFaces)
					{
						OutFaces->AddUnique(Hit.FaceIndex);
					}
				}
			}
		}
		return NumHits;
	}

	struct FHullCase
	{
		const char* Name;

		/** Points added to the corners of a 40 cm cube, or (with bOnlyBadPoints) to three of them. */
		TArray<FVector> ExtraPoints;
		bool bOnlyThreeCorners;

		/** Whether the hull is kept (with the cube's shape) or refused with a report. */
		bool bKept;
	};

	class NonFiniteHullTest : public ::testing::TestWithParam<FHullCase>
	{
	};

	TEST_P(NonFiniteHullTest, PointsThatAreNotFiniteAreLeftOutOfTheHull)
	{
		FKConvexElem Elem = FKConvexElem::MakeBox(FVector(20.f));
		if (GetParam().bOnlyThreeCorners)
		{
			Elem.VertexData.SetNum(3);
		}
		Elem.VertexData.Append(GetParam().ExtraPoints);

		FPhysScene Scene;
		FPhysicsBodyDesc Desc;
		Desc.Filter = FBodyCollisionFilter(BodyChannel, EPhysicsResponse::Block);
		Desc.AggGeom.ConvexElems.Add(Elem);
		FEnsureCatcher Reports;
		const FPhysicsBodyHandle Body = Scene.CreateBody(Desc);
		ASSERT_TRUE(Scene.IsValidBody(Body));
		EXPECT_EQ(Reports.Num(), GetParam().bKept ? 0 : 1);
		if (!GetParam().bKept)
		{
			EXPECT_TRUE(Reports.Contains(TEXT("finite points")));
		}

		// A kept hull is the cube: every trace inside its outline hits its top, none outside does.
		EXPECT_EQ(CountHitsFromAbove(Scene, Body, 18.f, 5), GetParam().bKept ? 25 : 0);
		EXPECT_EQ(CountHitsFromAbove(Scene, Body, 30.f, 2), 0);
		FPhysicsHit Hit;
		if (GetParam().bKept)
		{
			ASSERT_TRUE(Scene.LineTraceSingle(Hit, FVector(0.f, 0.f, 100.f), FVector(0.f, 0.f, -100.f), FPhysicsQueryFilter(TraceChannel)));
			EXPECT_NEAR(Hit.ImpactPoint.Z, 20.f, 0.1f);
		}

		// Simulated, it falls as a cube does.
		Scene.SetBodyType(Body, EPhysicsBodyType::Simulated);
		Simulate(Scene, 0.25f);
		const FVector Location = Scene.GetBodyTransform(Body).GetLocation();
		EXPECT_TRUE(FMath::IsFinite(Location.X) && FMath::IsFinite(Location.Y) && FMath::IsFinite(Location.Z));
		if (GetParam().bKept)
		{
			EXPECT_NEAR(Location.Z, -0.5f * 980.f * 0.25f * 0.25f, 4.f);
			EXPECT_GT(Scene.GetMass(Body), 0.f);
		}
	}

	const FHullCase HullCases[] = {
		{"OneNaNPoint", {FVector(NaN, 0.f, 0.f)}, false, true},
		{"OneInfinitePoint", {FVector(0.f, Infinity, 0.f)}, false, true},
		{"SeveralBadPoints", {FVector(NaN), FVector(-Infinity, 0.f, 0.f), FVector(0.f, 0.f, NaN)}, false, true},
		{"ThreeFinitePointsLeft", {FVector(NaN, 1.f, 1.f)}, true, false},
		{"OnlyBadPoints", {FVector(NaN), FVector(Infinity), FVector(NaN, 0.f, 0.f), FVector(0.f, NaN, 0.f)}, true, false},
	};

	INSTANTIATE_TEST_SUITE_P(Hulls, NonFiniteHullTest, ::testing::ValuesIn(HullCases),
		[](const ::testing::TestParamInfo<FHullCase>& Info) { return std::string(Info.param.Name); });

	struct FMeshCase
	{
		const char* Name;

		/** A vertex added after the floor's and the marker's four, and whether a triangle uses it. */
		FVector ExtraVertex;
		bool bUsed;
	};

	class NonFiniteMeshTest : public ::testing::TestWithParam<FMeshCase>
	{
	};

	/**
	 * A floor of two triangles (100 cm square at Z = 0), then a triangle of a second section that may use the
	 * extra vertex, then a marker triangle of a third: the floor answers every trace and faces keep their numbers.
	 */
	TEST_P(NonFiniteMeshTest, FloorAnswersTracesWhateverTheOtherVerticesAre)
	{
		FTriMeshCollisionData Mesh = MakeQuadMesh(50.f);
		Mesh.Vertices.Append({FVector(300.f, 0.f, 0.f), FVector(400.f, 0.f, 0.f), FVector(300.f, 100.f, 0.f), GetParam().ExtraVertex});
		Mesh.Vertices.Append({FVector(600.f, 0.f, 0.f), FVector(700.f, 0.f, 0.f), FVector(600.f, 100.f, 0.f)});
		Mesh.Indices.Add(GetParam().bUsed ? FTriIndices(4, 5, 7) : FTriIndices(4, 5, 6));
		Mesh.Indices.Add(FTriIndices(8, 9, 10));

		FPhysScene Scene;
		FPhysicsBodyDesc Desc;
		Desc.Filter = FBodyCollisionFilter(BodyChannel, EPhysicsResponse::Block);
		Desc.TriMesh = Mesh;
		Desc.bUseComplexAsSimple = true;
		const FPhysicsBodyHandle Body = Scene.CreateBody(Desc);

		TArray<int32> Faces;
		EXPECT_EQ(CountHitsFromAbove(Scene, Body, 49.f, 9, &Faces), 81);
		Faces.Sort();
		EXPECT_EQ(Faces, (TArray<int32>{0, 1}));

		FPhysicsHit Hit;
		ASSERT_TRUE(Scene.LineTraceSingle(Hit, FVector(620.f, 20.f, 100.f), FVector(620.f, 20.f, -100.f), FPhysicsQueryFilter(TraceChannel)));
		EXPECT_EQ(Hit.Body, Body);
		EXPECT_EQ(Hit.FaceIndex, 3) << "the marker keeps its own number after a dropped triangle";
		EXPECT_EQ(Scene.LineTraceSingle(Hit, FVector(320.f, 20.f, 100.f), FVector(320.f, 20.f, -100.f), FPhysicsQueryFilter(TraceChannel)), !GetParam().bUsed)
			<< "the second section's triangle is there unless it has a bad corner";
		EXPECT_NEAR(Hit.ImpactPoint.Z, 0.f, 0.01f);

		// Moving the vertices in place keeps the same answers.
		for (FVector& Vertex : Mesh.Vertices)
		{
			Vertex.Z += FMath::IsFinite(Vertex.Z) ? 10.f : 0.f;
		}
		Scene.SetBodyTriMesh(Body, Mesh);
		ASSERT_TRUE(Scene.LineTraceSingle(Hit, FVector(0.f, 0.f, 100.f), FVector(0.f, 0.f, -100.f), FPhysicsQueryFilter(TraceChannel)));
		EXPECT_NEAR(Hit.ImpactPoint.Z, 10.f, 0.01f);
		EXPECT_EQ(CountHitsFromAbove(Scene, Body, 49.f, 9), 81);
	}

	const FMeshCase MeshCases[] = {
		{"UnusedInfiniteVertex", FVector(Infinity, 0.f, 0.f), false},
		{"UnusedNaNVertex", FVector(0.f, NaN, 0.f), false},
		{"UnusedHugeVertex", FVector(1.e30f, -1.e30f, 1.e30f), false},
		{"InfiniteCorner", FVector(Infinity, 0.f, 0.f), true},
		{"NaNCorner", FVector(NaN), true},
	};

	INSTANTIATE_TEST_SUITE_P(Meshes, NonFiniteMeshTest, ::testing::ValuesIn(MeshCases),
		[](const ::testing::TestParamInfo<FMeshCase>& Info) { return std::string(Info.param.Name); });

	TEST(NonFiniteMeshTest, MeshOfOnlyBadTrianglesIsNoMesh)
	{
		FTriMeshCollisionData Mesh;
		Mesh.Vertices = {FVector(NaN), FVector(0.f), FVector(1.f, 0.f, 0.f)};
		Mesh.Indices = {FTriIndices(0, 1, 2), FTriIndices(1, 2, 7)};
		FPhysScene Scene;
		FPhysicsBodyDesc Desc;
		Desc.Filter = FBodyCollisionFilter(BodyChannel, EPhysicsResponse::Block);
		Desc.TriMesh = Mesh;
		Desc.bUseComplexAsSimple = true;
		const FPhysicsBodyHandle Body = Scene.CreateBody(Desc);
		ASSERT_TRUE(Scene.IsValidBody(Body));
		EXPECT_EQ(CountHitsFromAbove(Scene, Body, 1.f, 3), 0);
		EXPECT_FALSE(Scene.GetBodyBounds(Body).IsValid);
	}
}

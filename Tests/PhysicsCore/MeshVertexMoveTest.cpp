#include "PhysicsTestBodies.h"

#include <gtest/gtest.h>

using namespace PhysicsTest;

namespace
{
	/** Cells per side of the grid floor, each CellSize across: enough triangles for a tree of several subtrees. */
	constexpr int32 GridCells = 40;
	constexpr float CellSize = 10.f;

	int32 GridVertex(int32 X, int32 Y)
	{
		return Y * (GridCells + 1) + X;
	}

	/** A flat square grid of triangles at height 0, centred on the origin. */
	FTriMeshCollisionData MakeGridMesh()
	{
		FTriMeshCollisionData Mesh;
		Mesh.bDoubleSided = true;
		const float HalfSize = 0.5f * GridCells * CellSize;
		for (int32 Y = 0; Y <= GridCells; ++Y)
		{
			for (int32 X = 0; X <= GridCells; ++X)
			{
				Mesh.Vertices.Add(FVector(X * CellSize - HalfSize, Y * CellSize - HalfSize, 0.f));
			}
		}
		for (int32 Y = 0; Y < GridCells; ++Y)
		{
			for (int32 X = 0; X < GridCells; ++X)
			{
				Mesh.Indices.Add(FTriIndices(GridVertex(X, Y), GridVertex(X + 1, Y), GridVertex(X + 1, Y + 1)));
				Mesh.Indices.Add(FTriIndices(GridVertex(X, Y), GridVertex(X + 1, Y + 1), GridVertex(X, Y + 1)));
			}
		}
		return Mesh;
	}

	/** The middle of a grid cell, in the plane. */
	FVector CellCenter(int32 X, int32 Y)
	{
		const float HalfSize = 0.5f * GridCells * CellSize;
		return FVector((X + 0.5f) * CellSize - HalfSize, (Y + 0.5f) * CellSize - HalfSize, 0.f);
	}

	struct FVertexMoveCase
	{
		const char* Name;
		/** Height added to the vertices of the patch of cells (10..11, 10..11). */
		float PatchLift;
		/** Height added to every vertex. */
		float MeshLift;
	};

	const FVertexMoveCase VertexMoveCases[] = {
		{"PatchRaisedInsideTree", 30.f, 0.f},
		{"PatchRaisedFarAboveTree", 300.f, 0.f},
		{"PatchSunkFarBelowTree", -250.f, 0.f},
		{"MeshLowered", 0.f, -150.f},
		{"MeshRaisedAndPatchLowered", -20.f, 400.f},
	};

	/** A grid floor whose vertices move (the same triangles), traced from above right after. */
	class MeshVertexMoveTest : public ::testing::TestWithParam<FVertexMoveCase>
	{
	protected:
		FPhysScene Scene;
		FPhysicsBodyHandle Floor;
		FTriMeshCollisionData Flat = MakeGridMesh();

		void SetUp() override
		{
			FPhysicsBodyDesc Desc;
			Desc.TriMesh = Flat;
			Desc.bUseComplexAsSimple = true;
			Desc.Filter = FBodyCollisionFilter(BodyChannel, EPhysicsResponse::Block);
			Floor = Scene.CreateBody(Desc);
		}

		FTriMeshCollisionData MakeMoved(const FVertexMoveCase& Case) const
		{
			FTriMeshCollisionData Moved = Flat;
			for (FVector& Vertex : Moved.Vertices)
			{
				Vertex.Z += Case.MeshLift;
			}
			for (int32 Y = 10; Y <= 12; ++Y)
			{
				for (int32 X = 10; X <= 12; ++X)
				{
					Moved.Vertices[GridVertex(X, Y)].Z += Case.PatchLift;
				}
			}
			return Moved;
		}

		/** Height of the floor under a point, or a value far below everything when the trace misses. */
		float HeightAt(const FVector& Point, bool bComplex)
		{
			FPhysicsHit Hit;
			if (!Scene.LineTraceSingle(Hit, Point + FVector(0.f, 0.f, 1000.f), Point - FVector(0.f, 0.f, 1000.f), FPhysicsQueryFilter(TraceChannel, bComplex)))
			{
				return -1.e6f;
			}
			return Hit.ImpactPoint.Z;
		}

		/**
		 * Where a level trace along X at height Z through the patch's row first meets the floor, or a value far past
		 * the floor when it misses. Level traces see the height of the tree's bounds, which vertical ones do not.
		 */
		float SideHitX(float Z)
		{
			const FVector Row = CellCenter(0, 10);
			FPhysicsHit Hit;
			if (!Scene.LineTraceSingle(Hit, FVector(-1000.f, Row.Y, Z), FVector(1000.f, Row.Y, Z), FPhysicsQueryFilter(TraceChannel, true)))
			{
				return 1.e6f;
			}
			return Hit.ImpactPoint.X;
		}

		void ExpectHeights(float Patch, float Elsewhere, const char* Stage)
		{
			for (const bool bComplex : {false, true})
			{
				EXPECT_NEAR(HeightAt(CellCenter(10, 10), bComplex), Patch, 0.05f) << Stage << (bComplex ? " complex" : " simple");
				EXPECT_NEAR(HeightAt(CellCenter(11, 11), bComplex), Patch, 0.05f) << Stage << (bComplex ? " complex" : " simple");
				EXPECT_NEAR(HeightAt(CellCenter(30, 5), bComplex), Elsewhere, 0.05f) << Stage << (bComplex ? " complex" : " simple");
				EXPECT_NEAR(HeightAt(CellCenter(0, 39), bComplex), Elsewhere, 0.05f) << Stage << (bComplex ? " complex" : " simple");
			}
		}
	};

	TEST_P(MeshVertexMoveTest, TracesMeetTheMovedTrianglesAtOnce)
	{
		const FVertexMoveCase& Case = GetParam();
		ExpectHeights(0.f, 0.f, "before");
		Scene.SetBodyTriMesh(Floor, MakeMoved(Case));
		ExpectHeights(Case.MeshLift + Case.PatchLift, Case.MeshLift, "moved");
		// The ramp into the patch from the cell before it is halfway up at that cell's middle.
		const float HalfwayUp = Case.MeshLift + 0.5f * Case.PatchLift;
		if (Case.PatchLift != 0.f)
		{
			EXPECT_NEAR(SideHitX(HalfwayUp), CellCenter(9, 10).X, 0.05f);
		}
		const FBox Bounds = Scene.GetBodyBounds(Floor);
		EXPECT_NEAR(Bounds.Max.Z, FMath::Max(Case.MeshLift, Case.MeshLift + Case.PatchLift), 0.5f);
		EXPECT_NEAR(Bounds.Min.Z, FMath::Min(Case.MeshLift, Case.MeshLift + Case.PatchLift), 0.5f);
		// And back: bounds that shrink are refitted as well.
		Scene.SetBodyTriMesh(Floor, Flat);
		ExpectHeights(0.f, 0.f, "back");
		EXPECT_EQ(SideHitX(HalfwayUp), 1.e6f);
		EXPECT_NEAR(Scene.GetBodyBounds(Floor).Max.Z, 0.f, 0.5f);
	}

	INSTANTIATE_TEST_SUITE_P(Moves, MeshVertexMoveTest, ::testing::ValuesIn(VertexMoveCases),
		[](const ::testing::TestParamInfo<FVertexMoveCase>& Info) { return std::string(Info.param.Name); });
}

#include "NavTestLevel.h"
#include "RecastNavMesh.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace
{
	// A 12 m by 6 m hall cut into tiles of 48 cells (5.6 m for the default agent) or 16 cells (1.9 m): crates stand
	// on its floor, some across the seams of the tiles. Changes move, remove or add a crate.
	const FBox CrateBoxes[] = {
		FBox(FVector(-450.f, -150.f, 0.f), FVector(-350.f, 50.f, 120.f)),
		FBox(FVector(-40.f, -40.f, 0.f), FVector(40.f, 40.f, 200.f)),
		FBox(FVector(150.f, 100.f, 0.f), FVector(400.f, 180.f, 60.f)),
		FBox(FVector(420.f, -250.f, 0.f), FVector(480.f, -120.f, 300.f)),
	};

	FNavMeshBuildInput MakeHall(const TArray<FBox>& Crates, int32 TileSize)
	{
		FNavMeshBuildInput Input;
		Input.TileSizeInCells = TileSize;
		AddFloor(Input, -600.f, -300.f, 600.f, 300.f);
		for (const FBox& Crate : Crates)
		{
			Input.AddBox(Crate);
		}
		AddBounds(Input, -600.f, -300.f, 600.f, 300.f);
		return Input;
	}

	/** The hall's geometry that overlaps Boxes, as a caller that gathers only near the tiles would give it. */
	FNavMeshBuildInput MakeHallNear(const TArray<FBox>& Crates, int32 TileSize, const TArray<FBox>& Boxes)
	{
		const auto Overlaps = [&Boxes](const FBox& Box) { return Boxes.ContainsByPredicate([&Box](const FBox& Near) { return Near.Intersect(Box); }); };
		FNavMeshBuildInput Input;
		Input.TileSizeInCells = TileSize;
		const FBox Floor(FVector(-600.f, -300.f, -TestFloorThickness), FVector(600.f, 300.f, 0.f));
		if (Overlaps(Floor))
		{
			Input.AddBox(Floor);
		}
		for (const FBox& Crate : Crates)
		{
			if (Overlaps(Crate))
			{
				Input.AddBox(Crate);
			}
		}
		AddBounds(Input, -600.f, -300.f, 600.f, 300.f);
		return Input;
	}

	/** Projections and path tests over a grid of points, 50 cm apart, with a small and a wide extent. */
	struct FAnswers
	{
		TArray<bool> bFound;
		TArray<FVector> Locations;
		TArray<bool> bPaths;
	};

	FAnswers Ask(const FRecastNavMesh& Mesh)
	{
		FAnswers Answers;
		TArray<FVector> Points;
		for (float Y = -275.f; Y <= 275.f; Y += 50.f)
		{
			for (float X = -575.f; X <= 575.f; X += 50.f)
			{
				Points.Add(FVector(X, Y, 20.f));
			}
		}
		for (const FVector& Extent : {FVector(10.f, 10.f, 50.f), FVector(150.f, 150.f, 100.f)})
		{
			for (const FVector& Point : Points)
			{
				FVector Location(0.f);
				Answers.bFound.Add(Mesh.ProjectPoint(Point, Location, Extent));
				Answers.Locations.Add(Location);
			}
		}
		for (int32 Index = 0; Index + 37 < Points.Num(); Index += 7)
		{
			Answers.bPaths.Add(Mesh.TestPath(Points[Index], Points[Index + 37]));
		}
		return Answers;
	}

	void ExpectSameAnswers(const FAnswers& Actual, const FAnswers& Expected)
	{
		ASSERT_EQ(Actual.bFound.Num(), Expected.bFound.Num());
		int32 Mismatches = 0;
		for (int32 Index = 0; Index < Expected.bFound.Num(); ++Index)
		{
			Mismatches += Actual.bFound[Index] != Expected.bFound[Index] || Actual.Locations[Index] != Expected.Locations[Index];
		}
		EXPECT_EQ(Mismatches, 0) << "projections differ";
		EXPECT_EQ(Actual.bPaths, Expected.bPaths);
	}

	struct FHallChange
	{
		const char* Name;
		/** Changes the crates and returns the areas whose geometry changed. */
		std::function<TArray<FBox>(TArray<FBox>& Crates)> Apply;
	};

	void PrintTo(const FHallChange& Change, std::ostream* Stream)
	{
		*Stream << Change.Name;
	}

	const FHallChange HallChanges[] = {
		{"CrateMovedAcrossASeam",
			[](TArray<FBox>& Crates)
			{
				const FBox Old = Crates[0];
				Crates[0] = Old.ShiftBy(FVector(380.f, 120.f, 0.f));
				return TArray<FBox>{Old, Crates[0]};
			}},
		{"CrateRemoved",
			[](TArray<FBox>& Crates)
			{
				const FBox Old = Crates[1];
				Crates.RemoveAt(1);
				return TArray<FBox>{Old};
			}},
		{"CrateAdded",
			[](TArray<FBox>& Crates)
			{
				Crates.Add(FBox(FVector(-250.f, 120.f, 0.f), FVector(-150.f, 280.f, 90.f)));
				return TArray<FBox>{Crates.Last()};
			}},
		{"CrateLowered",
			[](TArray<FBox>& Crates)
			{
				const FBox Old = Crates[3];
				Crates[3].Max.Z = 20.f;
				return TArray<FBox>{Old};
			}},
	};

	class NavMeshTileRebuildTest : public testing::TestWithParam<std::tuple<FHallChange, int32>>
	{
	protected:
		const FHallChange& GetChange() const { return std::get<0>(GetParam()); }
		int32 GetTileSize() const { return std::get<1>(GetParam()); }
	};

	TEST_P(NavMeshTileRebuildTest, RebuiltTilesAnswerAsAFullBuild)
	{
		TArray<FBox> Crates(CrateBoxes, UE_ARRAY_COUNT(CrateBoxes));
		FRecastNavMesh Updated;
		ASSERT_TRUE(Updated.Build(MakeHall(Crates, GetTileSize())));
		const FAnswers Before = Ask(Updated);

		const TArray<FBox> DirtyAreas = GetChange().Apply(Crates);
		TArray<FBox> TileBoxes;
		Updated.GetTileBuildBoxes(DirtyAreas, TileBoxes);
		ASSERT_GT(TileBoxes.Num(), 0);
		const int32 Rebuilt = Updated.RebuildTiles(MakeHallNear(Crates, GetTileSize(), TileBoxes), DirtyAreas);
		EXPECT_EQ(Rebuilt, TileBoxes.Num());

		FRecastNavMesh Full;
		ASSERT_TRUE(Full.Build(MakeHall(Crates, GetTileSize())));
		EXPECT_EQ(Updated.GetPolyCount(), Full.GetPolyCount());
		EXPECT_EQ(Updated.GetTileCount(), Full.GetTileCount());
		const FAnswers After = Ask(Updated);
		ExpectSameAnswers(After, Ask(Full));
		// The change is one the answers see.
		EXPECT_NE(After.bFound, Before.bFound);
	}

	INSTANTIATE_TEST_SUITE_P(Changes, NavMeshTileRebuildTest, testing::Combine(testing::ValuesIn(HallChanges), testing::Values(16, 48)),
		[](const testing::TestParamInfo<std::tuple<FHallChange, int32>>& Info)
		{ return std::string(std::get<0>(Info.param).Name) + "_" + std::to_string(std::get<1>(Info.param)) + "Cells"; });

	TEST(NavMeshTileTest, OnlyTheTilesAnAreaTouchesAreRebuilt)
	{
		TArray<FBox> Crates(CrateBoxes, UE_ARRAY_COUNT(CrateBoxes));
		const FNavMeshBuildInput Input = MakeHall(Crates, 16);
		FRecastNavMesh Mesh;
		ASSERT_TRUE(Mesh.Build(Input));
		ASSERT_GT(Mesh.GetTileCount(), 12);

		// A point in the west of the hall and one in the east; the area lies in the east.
		const FVector Extent(20.f, 20.f, 50.f);
		FVector Location;
		uint64 WestRef = 0;
		uint64 EastRef = 0;
		ASSERT_TRUE(Mesh.ProjectPoint(FVector(-500.f, 200.f, 0.f), Location, WestRef, Extent));
		ASSERT_TRUE(Mesh.ProjectPoint(FVector(300.f, -200.f, 0.f), Location, EastRef, Extent));

		const TArray<FBox> Area = {FBox(FVector(280.f, -220.f, 0.f), FVector(320.f, -180.f, 50.f))};
		TArray<FBox> TileBoxes;
		Mesh.GetTileBuildBoxes(Area, TileBoxes);
		EXPECT_GE(TileBoxes.Num(), 1);
		EXPECT_LE(TileBoxes.Num(), 4);
		EXPECT_EQ(Mesh.RebuildTiles(Input, Area), TileBoxes.Num());

		// A rebuilt tile's polygons get new references; the others keep theirs.
		uint64 Ref = 0;
		ASSERT_TRUE(Mesh.ProjectPoint(FVector(-500.f, 200.f, 0.f), Location, Ref, Extent));
		EXPECT_EQ(Ref, WestRef);
		ASSERT_TRUE(Mesh.ProjectPoint(FVector(300.f, -200.f, 0.f), Location, Ref, Extent));
		EXPECT_NE(Ref, EastRef);
	}

	TEST(NavMeshTileTest, AreasOutsideTheBoundsTouchNoTile)
	{
		const FNavMeshBuildInput Input = MakeHall(TArray<FBox>(CrateBoxes, UE_ARRAY_COUNT(CrateBoxes)), 16);
		FRecastNavMesh Mesh;
		ASSERT_TRUE(Mesh.Build(Input));
		const TArray<FBox> Areas = {
			FBox(FVector(900.f, 0.f, 0.f), FVector(1000.f, 100.f, 100.f)),
			FBox(FVector(0.f, 0.f, 500.f), FVector(100.f, 100.f, 600.f)),
			FBox(ForceInit),
		};
		TArray<FBox> TileBoxes;
		Mesh.GetTileBuildBoxes(Areas, TileBoxes);
		EXPECT_EQ(TileBoxes.Num(), 0);
		EXPECT_EQ(Mesh.RebuildTiles(Input, Areas), 0);
		EXPECT_TRUE(Mesh.TestPath(FVector(-500.f, 200.f, 0.f), FVector(500.f, 200.f, 0.f)));
	}

	TEST(NavMeshTileTest, RebuildWithOtherBoundsOrTilesBuildsEverything)
	{
		const TArray<FBox> Crates(CrateBoxes, UE_ARRAY_COUNT(CrateBoxes));
		FRecastNavMesh Mesh;
		ASSERT_TRUE(Mesh.Build(MakeHall(Crates, 48)));
		const TArray<FBox> NoArea;

		FNavMeshBuildInput OtherTiles = MakeHall(Crates, 16);
		EXPECT_FALSE(Mesh.IsBuiltFor(OtherTiles));
		const int32 Rebuilt = Mesh.RebuildTiles(OtherTiles, NoArea);
		EXPECT_EQ(Rebuilt, Mesh.GetTileCount());
		EXPECT_TRUE(Mesh.IsBuiltFor(OtherTiles));
		FRecastNavMesh Full;
		ASSERT_TRUE(Full.Build(OtherTiles));
		ExpectSameAnswers(Ask(Mesh), Ask(Full));

		// Bounds shrunk to the west half: the east half goes at once, though no area names it.
		FNavMeshBuildInput WestOnly = MakeHall(Crates, 16);
		WestOnly.Bounds[0].Max.X = 0.f;
		EXPECT_FALSE(Mesh.IsBuiltFor(WestOnly));
		Mesh.RebuildTiles(WestOnly, NoArea);
		FVector Location;
		EXPECT_TRUE(Mesh.ProjectPoint(FVector(-300.f, 0.f, 0.f), Location, FVector(20.f, 20.f, 50.f)));
		EXPECT_FALSE(Mesh.ProjectPoint(FVector(300.f, 0.f, 0.f), Location, FVector(20.f, 20.f, 50.f)));
	}

	TEST(NavMeshTileTest, PathsAndProjectionsCrossTileSeams)
	{
		// 16-cell tiles of 53 cm for a 10 cm agent: the two rooms and their corridor span many tiles.
		FNavMeshBuildInput Input;
		Input.Agent.Radius = 10.f;
		Input.TileSizeInCells = 16;
		AddFloor(Input, -500.f, -200.f, 500.f, 200.f);
		Input.AddBox(FBox(FVector(-50.f, -200.f, 0.f), FVector(50.f, -40.f, 250.f)));
		Input.AddBox(FBox(FVector(-50.f, 40.f, 0.f), FVector(50.f, 200.f, 250.f)));
		AddBounds(Input, -500.f, -200.f, 500.f, 200.f);
		FRecastNavMesh Mesh;
		ASSERT_TRUE(Mesh.Build(Input));
		EXPECT_GT(Mesh.GetTileCount(), 40);

		const FNavMeshPath Path = Mesh.FindPath(FVector(-400.f, 150.f, 0.f), FVector(400.f, 150.f, 0.f));
		ASSERT_TRUE(Path.bComplete);
		EXPECT_TRUE(Path.Points.Last().Equals(FVector(400.f, 150.f, 0.f), 0.5f));
		// Every 5 cm along a line that crosses seams, away from walls, the floor is found where it is.
		for (float X = -450.f; X <= -60.f; X += 5.f)
		{
			FVector Location;
			ASSERT_TRUE(Mesh.ProjectPoint(FVector(X, 100.f, 30.f), Location, FVector(1.f, 1.f, 50.f))) << X;
			EXPECT_NEAR(Location.X, X, 0.01f);
			EXPECT_NEAR(Location.Z, 0.f, 0.5f);
		}
	}
}

/*
 * Feeds a procedural mesh component vertices that are not finite or are huge, section indices
 * around its cap, triangle indices past a section's vertices and hull points that are not finite,
 * then checks with line traces what collision is left. A shared fixture builds one blocking mesh
 * per test, and a derived fixture for each kind of input takes its cases from a table. Good
 * geometry always stands beside the bad, so a collision build that gives up as a whole fails the
 * test too. Where reports are counted, the FEnsureCatcher is created just before the calls under
 * test.
 */
#include "CollisionQueryParams.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "EnsureCatcher.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "PhysicsEngine/BodySetup.h"
#include "ProceduralMeshComponent.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
	const float NaN = std::numeric_limits<float>::quiet_NaN();
	const float Infinity = std::numeric_limits<float>::infinity();

	/** A floor section: a 100 cm square at z = 0 of two triangles, as a drawn sheet is. */
	const TArray<FVector> FloorVertices{FVector(-50.f, -50.f, 0.f), FVector(-50.f, 50.f, 0.f), FVector(50.f, 50.f, 0.f), FVector(50.f, -50.f, 0.f)};
	// Both triangles share the diagonal from vertex 0 to vertex 2, the line X = Y.
	const TArray<int32> FloorTriangles{0, 1, 2, 0, 2, 3};

	/** The corners of a 20 cm cube around Center. */
	TArray<FVector> MakeCubePoints(const FVector& Center)
	{
		TArray<FVector> Points;
		for (int32 Corner = 0; Corner < 8; ++Corner)
		{
			// Bits 0, 1 and 2 of Corner choose the sign on X, Y and Z: corner 5 (binary 101) is
			// Center + (10, -10, 10).
			Points.Add(Center + 10.f * FVector((Corner & 1) ? 1.f : -1.f, (Corner & 2) ? 1.f : -1.f, (Corner & 4) ? 1.f : -1.f));
		}
		return Points;
	}

	/** A procedural mesh component at the origin of a level in play, with nothing else in the level. */
	class FProceduralMeshHostileInputTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			Owner = Level.Spawn<AActor>(FVector::ZeroVector);
			Mesh = NewObject<UProceduralMeshComponent>(Owner);
			// The traces below run on ECC_Visibility, so the profile has to block that channel or
			// no trace would report the mesh.
			Mesh->SetCollisionProfileName(TEXT("BlockAll"));
			Owner->SetRootComponent(Mesh);
			Mesh->RegisterComponent();
		}

		// Collision is switched on here; without it the traces would find nothing. The empty
		// arrays leave normals, UVs, colours and tangents at their defaults.
		void CreateSection(int32 SectionIndex, const TArray<FVector>& Vertices, const TArray<int32>& Triangles)
		{
			Mesh->CreateMeshSection(SectionIndex, Vertices, Triangles, TArray<FVector>(), TArray<FVector2D>(), TArray<FColor>(),
				TArray<FProcMeshTangent>(), true);
		}

		/** Traces down through a 9 x 9 grid over the floor section (complex); returns how many hit the mesh. */
		int32 CountFloorHits() const
		{
			int32 NumHits = 0;
			for (int32 Row = 0; Row < 9; ++Row)
			{
				for (int32 Column = 0; Column < 9; ++Column)
				{
					// Offsets run from -48 to 48 in steps of 12, so all 81 points lie inside the
					// 50 cm half width. The nine with Row equal to Column fall on the diagonal
					// shared by the two triangles, so a gap there would show as well.
					const FVector Top(-48.f + 12.f * Column, -48.f + 12.f * Row, 100.f);
					FHitResult Hit;
					if (Level->LineTraceSingleByChannel(Hit, Top, Top - FVector(0.f, 0.f, 200.f), ECC_Visibility, FCollisionQueryParams(NAME_None, true))
						&& Hit.GetComponent() == Mesh)
					{
						++NumHits;
					}
				}
			}
			return NumHits;
		}

		// Traces 100 cm above to 100 cm below Location. With bTraceComplex the trace meets the
		// section triangles, otherwise the simple shapes, such as convex hulls.
		bool IsHitAt(const FVector& Location, bool bTraceComplex) const
		{
			FHitResult Hit;
			return Level->LineTraceSingleByChannel(Hit, Location + FVector(0.f, 0.f, 100.f), Location - FVector(0.f, 0.f, 100.f), ECC_Visibility,
					   FCollisionQueryParams(NAME_None, bTraceComplex))
				&& Hit.GetComponent() == Mesh;
		}

		FTestWorld Level;
		AActor* Owner = nullptr;
		UProceduralMeshComponent* Mesh = nullptr;
	};
}

struct FSecondSectionCase
{
	const char* Name;
	FVector BadVertex;
	// False leaves the bad vertex in the buffer with no triangle on it, which shows whether its
	// mere presence spoils the collision.
	bool bUsedByATriangle;
};

class FProceduralMeshSecondSectionTest : public FProceduralMeshHostileInputTest, public ::testing::WithParamInterface<FSecondSectionCase>
{
};

TEST_P(FProceduralMeshSecondSectionTest, BadVertexInAnotherSectionLeavesTheFloorWhole)
{
	CreateSection(0, FloorVertices, FloorTriangles);
	const TArray<FVector> Second{FVector(200.f, 0.f, 0.f), FVector(200.f, 40.f, 0.f), FVector(240.f, 0.f, 0.f), GetParam().BadVertex};
	// Vertex 3 is the bad one. When used, its triangle comes first, so the good triangle 0, 1, 2
	// must survive a bad one ahead of it.
	CreateSection(1, Second, GetParam().bUsedByATriangle ? TArray<int32>{0, 1, 3, 0, 1, 2} : TArray<int32>{0, 1, 2});

	EXPECT_EQ(CountFloorHits(), 81);
	// (210, 10) is inside the triangle (200, 0), (200, 40), (240, 0): it lies a quarter of the way
	// along each leg, and 0.25 + 0.25 is below 1.
	EXPECT_TRUE(IsHitAt(FVector(210.f, 10.f, 0.f), true)) << "the second section's own good triangle";
}

// 3.e38 is still finite, as a float reaches about 3.4e38, but squaring it overflows to infinity. A
// check for finite values alone does not catch such a vertex.
const FSecondSectionCase SecondSectionCases[] = {
	{"InfiniteVertexUnused", FVector(Infinity, 0.f, 0.f), false},
	{"InfiniteCorner", FVector(Infinity, 0.f, 0.f), true},
	{"NaNCorner", FVector(0.f, 0.f, NaN), true},
	{"HugeVertexUnused", FVector(3.e38f, 3.e38f, -3.e38f), false},
};

INSTANTIATE_TEST_SUITE_P(BadVertices, FProceduralMeshSecondSectionTest, ::testing::ValuesIn(SecondSectionCases),
	[](const ::testing::TestParamInfo<FSecondSectionCase>& Info) { return std::string(Info.param.Name); });

struct FSectionIndexCase
{
	const char* Name;
	int32 SectionIndex;
	bool bAccepted;
};

class FProceduralMeshSectionIndexTest : public FProceduralMeshHostileInputTest, public ::testing::WithParamInterface<FSectionIndexCase>
{
};

TEST_P(FProceduralMeshSectionIndexTest, IndicesAboveTheCapAreRefusedAndChangeNothing)
{
	CreateSection(0, FloorVertices, FloorTriangles);
	// Created after the floor section, so that the counts below cover only the two calls that use
	// Index.
	FEnsureCatcher Reports;
	const int32 Index = GetParam().SectionIndex;
	CreateSection(Index, FloorVertices, FloorTriangles);
	// A copy rather than a reference, so that the argument does not depend on the mesh's own
	// section list while SetProcMeshSection may be growing it.
	FProcMeshSection Stored = *Mesh->GetProcMeshSection(0);
	Mesh->SetProcMeshSection(Index, Stored);

	if (GetParam().bAccepted)
	{
		EXPECT_EQ(Reports.Num(), 0);
		// Index + 1 is evaluated for accepted indices only; for the largest int32 it would
		// overflow.
		EXPECT_EQ(Mesh->GetNumSections(), Index + 1);
		ASSERT_NE(Mesh->GetProcMeshSection(Index), nullptr);
		EXPECT_EQ(Mesh->GetProcMeshSection(Index)->ProcIndexBuffer, Stored.ProcIndexBuffer);
	}
	else
	{
		// One report from each entry point: both have to check the index themselves.
		EXPECT_EQ(Reports.Num(), 2);
		EXPECT_TRUE(Reports.Contains(TEXT("CreateMeshSection: section index")));
		EXPECT_TRUE(Reports.Contains(TEXT("SetProcMeshSection: section index")));
		EXPECT_EQ(Mesh->GetNumSections(), 1);
		EXPECT_EQ(Mesh->GetProcMeshSection(Index), nullptr);
	}
	// In the accepted case two floors coincide, but each trace returns a single hit, so the count
	// is still 81.
	EXPECT_EQ(CountFloorHits(), 81);
}

const FSectionIndexCase SectionIndexCases[] = {
	{"AtTheCap", UProceduralMeshComponent::MaxSectionIndex, true},
	{"JustAboveTheCap", UProceduralMeshComponent::MaxSectionIndex + 1, false},
	{"FiftyMillion", 50000000, false},
	{"EightHundredMillion", 800000000, false},
	{"Largest", std::numeric_limits<int32>::max(), false},
	{"Negative", -1, false},
	{"MostNegative", std::numeric_limits<int32>::min(), false},
};

INSTANTIATE_TEST_SUITE_P(SectionIndices, FProceduralMeshSectionIndexTest, ::testing::ValuesIn(SectionIndexCases),
	[](const ::testing::TestParamInfo<FSectionIndexCase>& Info) { return std::string(Info.param.Name); });

struct FRawIndexCase
{
	const char* Name;
	// Unsigned like the entries of ProcIndexBuffer, so values beyond the int32 range can be
	// stored.
	uint32 BadIndex;
};

class FProceduralMeshRawIndexTest : public FProceduralMeshHostileInputTest, public ::testing::WithParamInterface<FRawIndexCase>
{
};

// A stored section's triangle with an index past its own three vertices would reach into the next section's.
TEST_P(FProceduralMeshRawIndexTest, TrianglesPastTheSectionsVerticesAreLeftOutWithAReport)
{
	// The section is filled by hand because CreateMeshSection clamps triangle indices to the
	// existing vertices; only SetProcMeshSection can bring in an index such as 4 for three
	// vertices.
	FProcMeshSection Raw;
	for (const FVector& Position : {FVector(200.f, 0.f, 0.f), FVector(200.f, 40.f, 0.f), FVector(240.f, 0.f, 0.f)})
	{
		FProcMeshVertex Vertex;
		Vertex.Position = Position;
		Raw.ProcVertexBuffer.Add(Vertex);
		Raw.SectionLocalBox += Position;
	}
	// The first triangle is good. The second has corners 0 and 1 of this section and the bad index
	// between them.
	Raw.ProcIndexBuffer = {0, 1, 2, 0, GetParam().BadIndex, 1};
	Raw.bEnableCollision = true;

	FEnsureCatcher Reports;
	Mesh->SetProcMeshSection(0, Raw);
	CreateSection(1, FloorVertices, FloorTriangles);

	// A lower bound only: adding section 1 may build the collision again and report the same
	// stored triangle once more.
	EXPECT_GE(Reports.Num(), 1);
	EXPECT_TRUE(Reports.Contains(TEXT("1 of 2 collision triangles have an index past the section's 3 vertices")));
	EXPECT_TRUE(IsHitAt(FVector(210.f, 10.f, 0.f), true)) << "the good triangle stays";
	EXPECT_EQ(CountFloorHits(), 81);
	// A triangle from the stored section's corners to one of the floor's vertices would cover one of these points.
	for (const FVector& Between : {FVector(100.f, -10.f, 0.f), FVector(100.f, 30.f, 0.f)})
	{
		// If both sections' vertices were joined in one list, index 3 would be the floor's (-50,
		// -50) and index 4 its (-50, 50). At X = 100 the triangle to the first spans Y from -20 to
		// 4 and covers (100, -10); the one to the second spans 20 to 44 and covers (100, 30).
		EXPECT_FALSE(IsHitAt(Between, true));
		EXPECT_FALSE(IsHitAt(Between, false));
	}
}

// 3 is the first index past the three vertices. 0x7FFFFFFF is the largest int32, and 0xFFFFFFFF
// becomes -1 when read as int32, which would pass a signed "less than 3" check.
const FRawIndexCase RawIndexCases[] = {
	{"JustPast", 3},
	{"IntoTheNextSection", 4},
	{"NearTheIntegerLimit", 0x7FFFFFFFu},
	{"Largest", 0xFFFFFFFFu},
};

INSTANTIATE_TEST_SUITE_P(RawIndices, FProceduralMeshRawIndexTest, ::testing::ValuesIn(RawIndexCases),
	[](const ::testing::TestParamInfo<FRawIndexCase>& Info) { return std::string(Info.param.Name); });

struct FConvexCase
{
	const char* Name;
	TArray<FVector> BadPoints;
	int32 NumGoodCorners;
	bool bKept;
};

class FProceduralMeshConvexTest : public FProceduralMeshHostileInputTest, public ::testing::WithParamInterface<FConvexCase>
{
};

TEST_P(FProceduralMeshConvexTest, HullPointsThatAreNotFiniteAreDroppedBeforeTheHullIsBuilt)
{
	// Simple traces and simulation are to use the convex hulls, not the section triangles.
	Mesh->bUseComplexAsSimpleCollision = false;
	TArray<FVector> Points = MakeCubePoints(FVector(100.f, 0.f, 0.f));
	// Cuts the cube to its first corners before the bad points are added. In the last case 3
	// corners and 2 bad points make 5, enough by plain count, yet only 3 are finite, so the hull
	// must be refused after filtering.
	Points.SetNum(GetParam().NumGoodCorners);
	Points.Append(GetParam().BadPoints);

	FEnsureCatcher Reports;
	Mesh->AddCollisionConvexMesh(Points);
	Mesh->AddCollisionConvexMesh(MakeCubePoints(FVector(-100.f, 0.f, 0.f)));

	EXPECT_EQ(IsHitAt(FVector(100.f, 0.f, 0.f), false), GetParam().bKept);
	EXPECT_TRUE(IsHitAt(FVector(-100.f, 0.f, 0.f), false)) << "the good hull stays";
	// Dropping bad points from a hull that can still be built is silent; only a refused hull is
	// reported.
	EXPECT_EQ(Reports.Num() > 0, !GetParam().bKept);
	if (!GetParam().bKept)
	{
		EXPECT_TRUE(Reports.Contains(TEXT("at least 4 are needed")));
	}

	// Simulated, the kept hulls fall together.
	Mesh->SetSimulatePhysics(true);
	Level.RunFor(0.25f);
	const FVector Location = Mesh->GetComponentLocation();
	// A value that is not finite in the body's mass or centre would spread to the component's
	// location as soon as it moves.
	EXPECT_TRUE(FMath::IsFinite(Location.X) && FMath::IsFinite(Location.Y) && FMath::IsFinite(Location.Z));
	// Free fall at 980 cm/s² covers about 30 cm in 0.25 s, so the limit of 10 cm leaves room for
	// the step size.
	EXPECT_LT(Location.Z, -10.f);
}

const FConvexCase ConvexCases[] = {
	{"OneNaNPoint", {FVector(NaN, 100.f, 0.f)}, 8, true},
	{"InfiniteAndNaNPoints", {FVector(Infinity), FVector(0.f, NaN, 0.f)}, 8, true},
	{"ThreeFinitePointsLeft", {FVector(NaN), FVector(Infinity, 0.f, 0.f)}, 3, false},
};

INSTANTIATE_TEST_SUITE_P(Hulls, FProceduralMeshConvexTest, ::testing::ValuesIn(ConvexCases),
	[](const ::testing::TestParamInfo<FConvexCase>& Info) { return std::string(Info.param.Name); });

/*
 * Cuts four closed shapes by many random planes and checks properties that hold for any cut
 * through a solid: both halves are closed, each cap has the area of the cross-section, and the two
 * volumes add up to the whole. Each shape case draws its own planes, so that they pass through its
 * material. A single seeded generator feeds all the draws in order, so a change to one case or to
 * the number of cuts also changes the planes of the cases after it.
 */
#include "Actors/Paper/PaperProceduralMeshComponent.h"
#include "Actors/Paper/ProceduralPaperActor.h"
#include "ContentKit/TestMeshShapes.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "Libraries/PaperFunctionLibrary.h"
#include "ProceduralMeshComponent.h"
#include "SliceTestGeometry.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace SliceTestGeometry;

namespace
{
	using FRandom = std::mt19937;

	float Uniform(FRandom& Random, float Min, float Max)
	{
		return std::uniform_real_distribution<float>(Min, Max)(Random);
	}

	FVector RandomDirection(FRandom& Random)
	{
		// Points are drawn in a cube and kept when their length is between 0.1 and 1. Dropping
		// those outside the ball avoids favouring the cube's corners, and dropping the shortest
		// keeps the normalization well defined.
		for (;;)
		{
			const FVector Direction(Uniform(Random, -1.f, 1.f), Uniform(Random, -1.f, 1.f), Uniform(Random, -1.f, 1.f));
			if (Direction.SizeSquared() > 0.01f && Direction.SizeSquared() <= 1.f)
			{
				return Direction.GetSafeNormal();
			}
		}
	}

	/** A normal at most MaxTilt (radians) from Z, either way up. */
	FVector RandomNearlyUp(FRandom& Random, float MaxTilt)
	{
		const float Tilt = Uniform(Random, 0.f, MaxTilt);
		const float Turn = Uniform(Random, 0.f, 2.f * PI);
		const float Up = Uniform(Random, 0.f, 1.f) < 0.5f ? -1.f : 1.f;
		// The result already has unit length, since the squared sines and cosines add up to 1.
		return FVector(FMath::Sin(Tilt) * FMath::Cos(Turn), FMath::Sin(Tilt) * FMath::Sin(Turn), Up * FMath::Cos(Tilt));
	}

	struct FShapeCase
	{
		const TCHAR* Name;
		FTestMeshShape Shape;
		/** A plane through the solid, in its space. */
		std::function<FPlane(FRandom&)> DrawPlane;
	};

	FPlane MakePlane(const FVector& Position, const FVector& Normal)
	{
		// W is the normal's dot product with a point on the plane: (5, 0, 2) with normal (0, 0, 1)
		// gives W = 2.
		return FPlane(Normal, Normal | Position);
	}
}

// Closed meshes cut by random planes (with a fixed seed) close into two solids that together are the whole.
TEST(SlicePaperMeshProperty, RandomCutsOfClosedMeshesGiveTwoClosedHalves)
{
	const FShapeCase Cases[] = {
		{TEXT("box"), FTestMeshShape::MakeBox(FVector(15.f, 10.f, 4.f)),
			[](FRandom& Random)
			{ return MakePlane(FVector(Uniform(Random, -14.f, 14.f), Uniform(Random, -9.f, 9.f), Uniform(Random, -3.f, 3.f)), RandomDirection(Random)); }},
		{TEXT("UV sphere"), FTestMeshShape::MakeUVSphere(20.f, 16, 24),
			[](FRandom& Random) { return MakePlane(RandomDirection(Random) * Uniform(Random, 0.f, 17.f), RandomDirection(Random)); }},
		{TEXT("torus"), FTestMeshShape::MakeTorus(20.f, 6.f, 40, 20),
			[](FRandom& Random)
			{
				// Half the cuts lie nearly flat through the tube, making a ring with a hole.
				const float Around = Uniform(Random, 0.f, 2.f * PI);
				// The point lies on the ring of radius 20, at most 3 above or below it, and so
				// inside the tube of radius 6. A flat cut tilted by 0.1 radians shifts by about 2
				// at that radius, and 3 + 2 still stays within the tube.
				const FVector OnTube(20.f * FMath::Cos(Around), 20.f * FMath::Sin(Around), Uniform(Random, -3.f, 3.f));
				const bool bFlat = Uniform(Random, 0.f, 1.f) < 0.5f;
				return MakePlane(bFlat ? FVector(0.f, 0.f, OnTube.Z) : OnTube, bFlat ? RandomNearlyUp(Random, 0.1f) : RandomDirection(Random));
			}},
		{TEXT("sheet with a hole"), FTestMeshShape::MakeSheetWithHole(15.f, 6.f, 3.f),
			[](FRandom& Random)
			{
				const bool bFlat = Uniform(Random, 0.f, 1.f) < 0.5f;
				if (bFlat)
				{
					return MakePlane(FVector(0.f, 0.f, Uniform(Random, -2.f, 2.f)), RandomNearlyUp(Random, 0.05f));
				}
				const float Side = Uniform(Random, 0.f, 1.f) < 0.5f ? -1.f : 1.f;
				// X keeps between the hole's edge at 6 and the outer edge at 15, on either side,
				// so the plane's point lies in the material.
				return MakePlane(FVector(Side * Uniform(Random, 7.f, 14.f), Uniform(Random, -14.f, 14.f), Uniform(Random, -2.f, 2.f)),
					RandomDirection(Random));
			}},
	};
	constexpr int32 NumCutsPerShape = 75;

	FRandom Random(20261231u);
	FTestWorld Level;
	for (const FShapeCase& Case : Cases)
	{
		const double Volume = GetVolume(GetSectionTriangles([&Case]()
			{
				FProcMeshSection Section;
				for (const FVector& Position : Case.Shape.Vertices)
				{
					Section.ProcVertexBuffer.AddDefaulted_GetRef().Position = Position;
				}
				for (const int32 Index : Case.Shape.Triangles)
				{
					Section.ProcIndexBuffer.Add(static_cast<uint32>(Index));
				}
				return Section;
			}()));
		// A negative volume would mean inward winding, and the volume checks below would then
		// compare the wrong signs.
		ASSERT_GT(Volume, 0.0) << Case.Name << " faces out";

		for (int32 Cut = 0; Cut < NumCutsPerShape; ++Cut)
		{
			const FPlane Plane = Case.DrawPlane(Random);
			SCOPED_TRACE(testing::Message() << Case.Name << ", cut " << Cut << ", plane " << *Plane.ToString());
			AProceduralPaperActor* Piece = Level.Spawn<AProceduralPaperActor>(FVector::ZeroVector);
			AProceduralPaperActor* BackPiece = Level.Spawn<AProceduralPaperActor>(FVector::ZeroVector);
			Piece->SetIsDynamic(false);
			BackPiece->SetIsDynamic(false);
			UProceduralMeshComponent* Mesh = Piece->GetProceduralMesh();
			UProceduralMeshComponent* Back = BackPiece->GetProceduralMesh();
			SliceTestGeometry::BuildSection(Mesh, 0, Case.Shape);
			const double CrossSection = GetCrossSectionArea(Case.Shape, Plane);

			// Both pieces stand at the origin without rotation, so the local plane serves as the
			// world plane.
			ASSERT_TRUE(UPaperFunctionLibrary::SlicePaperMesh(Mesh, Back, FVector(Plane.X, Plane.Y, Plane.Z) * Plane.W,
				FVector(Plane.X, Plane.Y, Plane.Z), true, nullptr));

			const TArray<FTriangle> FrontTriangles = GetMeshTriangles(Mesh);
			const TArray<FTriangle> BackTriangles = GetMeshTriangles(Back);
			EXPECT_TRUE(IsClosed(FrontTriangles));
			EXPECT_TRUE(IsClosed(BackTriangles));
			// The fixed part keeps the tolerance usable for tiny sections: an area of 400 allows
			// 0.401, one near zero still 0.001.
			const double Tolerance = 1e-3 * CrossSection + 1e-3;
			EXPECT_NEAR(GetArea(GetTrianglesInPlane(FrontTriangles, Plane)), CrossSection, Tolerance) << "front cap";
			EXPECT_NEAR(GetArea(GetSectionTriangles(*Back->GetProcMeshSection(Back->GetNumSections() - 1))), CrossSection, Tolerance)
				<< "back cap";
			const double FrontVolume = GetVolume(FrontTriangles);
			const double BackVolume = GetVolume(BackTriangles);
			EXPECT_GT(FrontVolume, 0.0);
			EXPECT_GT(BackVolume, 0.0);
			EXPECT_NEAR(FrontVolume + BackVolume, Volume, 1e-4 * Volume);

			// One level serves all 300 cuts, so the pieces are removed before the next pair is
			// spawned at the same place.
			Piece->Destroy();
			BackPiece->Destroy();
			if (HasFatalFailure())
			{
				return;
			}
		}
	}
}

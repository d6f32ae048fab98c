/*
 * Turns procedural mesh sections into plain triangle lists and measures those from their corner
 * positions. IsClosed first gives nearby corners a shared index through the welder, then counts
 * the directed edges between those indices. The cross-section area starts from a source shape
 * instead and adds up the segments in which its triangles cross the plane.
 */
#include "SliceTestGeometry.h"

#include "ContentKit/TestMeshShapes.h"
#include "ProceduralMeshComponent.h"

#include <cmath>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

namespace SliceTestGeometry
{
	// FirstIndex must fall on the start of a triangle, or the triples mix corners of neighbours.
	// Leftover indices are dropped: with 7 indices the loop reads 0 to 5 and stops at 6, since 6 +
	// 2 is not below 7.
	TArray<FTriangle> GetSectionTriangles(const FProcMeshSection& Section, int32 FirstIndex)
	{
		TArray<FTriangle> Triangles;
		for (int32 Index = FirstIndex; Index + 2 < Section.ProcIndexBuffer.Num(); Index += 3)
		{
			Triangles.Add(FTriangle{Section.ProcVertexBuffer[Section.ProcIndexBuffer[Index]].Position,
				Section.ProcVertexBuffer[Section.ProcIndexBuffer[Index + 1]].Position,
				Section.ProcVertexBuffer[Section.ProcIndexBuffer[Index + 2]].Position});
		}
		return Triangles;
	}

	TArray<FTriangle> GetMeshTriangles(UProceduralMeshComponent* Mesh)
	{
		TArray<FTriangle> Triangles;
		for (int32 SectionIndex = 0; SectionIndex < Mesh->GetNumSections(); ++SectionIndex)
		{
			Triangles.Append(GetSectionTriangles(*Mesh->GetProcMeshSection(SectionIndex)));
		}
		return Triangles;
	}

	TArray<FTriangle> GetTrianglesInPlane(const TArray<FTriangle>& Triangles, const FPlane& Plane, float Tolerance)
	{
		TArray<FTriangle> InPlane;
		for (const FTriangle& Triangle : Triangles)
		{
			// A triangle that merely crosses the plane can still have a corner on it, so all three
			// must pass. PlaneDot is a distance only for a plane with a unit normal.
			if (FMath::Abs(Plane.PlaneDot(Triangle.A)) < Tolerance && FMath::Abs(Plane.PlaneDot(Triangle.B)) < Tolerance
				&& FMath::Abs(Plane.PlaneDot(Triangle.C)) < Tolerance)
			{
				InPlane.Add(Triangle);
			}
		}
		return InPlane;
	}

	double GetArea(const TArray<FTriangle>& Triangles)
	{
		double Area = 0.0;
		for (const FTriangle& Triangle : Triangles)
		{
			Area += Triangle.GetArea();
		}
		return Area;
	}

	double GetVolume(const TArray<FTriangle>& Triangles)
	{
		// Divergence theorem; a triangle facing out winds clockwise seen from outside.
		double Volume = 0.0;
		// Each term is six times the signed volume of the tetrahedron between triangle and origin,
		// negative when the triangle faces away from the origin: A (1,0,0), B (0,0,1), C (0,1,0)
		// gives -1 and so adds 1/6. For an open mesh the sum depends on where the origin lies.
		for (const FTriangle& Triangle : Triangles)
		{
			const double Ax = Triangle.A.X, Ay = Triangle.A.Y, Az = Triangle.A.Z;
			const double Bx = Triangle.B.X, By = Triangle.B.Y, Bz = Triangle.B.Z;
			const double Cx = Triangle.C.X, Cy = Triangle.C.Y, Cz = Triangle.C.Z;
			Volume -= Ax * (By * Cz - Bz * Cy) + Ay * (Bz * Cx - Bx * Cz) + Az * (Bx * Cy - By * Cx);
		}
		return Volume / 6.0;
	}

	namespace
	{
		/** Gives every point the index of the first point seen within the tolerance of it. */
		class FWelder
		{
		public:
			explicit FWelder(float InTolerance)
				: Tolerance(InTolerance)
			{
			}

			int32 Weld(const FVector& Point)
			{
				const int64 Cell[3] = {CellOf(Point.X), CellOf(Point.Y), CellOf(Point.Z)};
				// A cell is as wide as the tolerance, so a point in range is at most one cell away
				// on each axis. Points that weld are not stored: with a tolerance of 1, 0.8 joins
				// 0, but 1.6 gets a new index.
				for (int64 X = Cell[0] - 1; X <= Cell[0] + 1; ++X)
				{
					for (int64 Y = Cell[1] - 1; Y <= Cell[1] + 1; ++Y)
					{
						for (int64 Z = Cell[2] - 1; Z <= Cell[2] + 1; ++Z)
						{
							const auto Found = Cells.find(Key(X, Y, Z));
							if (Found == Cells.end())
							{
								continue;
							}
							for (const int32 Index : Found->second)
							{
								if (FVector::Dist(Points[Index], Point) <= Tolerance)
								{
									return Index;
								}
							}
						}
					}
				}
				Points.push_back(Point);
				const int32 NewIndex = static_cast<int32>(Points.size()) - 1;
				Cells[Key(Cell[0], Cell[1], Cell[2])].push_back(NewIndex);
				return NewIndex;
			}

			const FVector& GetPoint(int32 Index) const
			{
				return Points[Index];
			}

		private:
			int64 CellOf(float Coordinate) const
			{
				// Floor keeps the cells equally wide across zero; a cast alone would put -0.5 and
				// 0.5 together. The tolerance must be above zero.
				return static_cast<int64>(std::floor(Coordinate / Tolerance));
			}

			static uint64 Key(int64 X, int64 Y, int64 Z)
			{
				// Different cells may share a key. That only costs extra distance checks, since
				// Weld compares the real points.
				return (static_cast<uint64>(X) * 73856093ull) ^ (static_cast<uint64>(Y) * 19349663ull) ^ (static_cast<uint64>(Z) * 83492791ull);
			}

			float Tolerance;
			std::vector<FVector> Points;
			std::unordered_map<uint64, std::vector<int32>> Cells;
		};
	}

	::testing::AssertionResult IsClosed(const TArray<FTriangle>& Triangles, float WeldTolerance)
	{
		FWelder Welder(WeldTolerance);
		std::map<std::pair<int32, int32>, int32> DirectedEdges;
		for (const FTriangle& Triangle : Triangles)
		{
			const int32 Corners[3] = {Welder.Weld(Triangle.A), Welder.Weld(Triangle.B), Welder.Weld(Triangle.C)};
			// A collapsed triangle would add an edge from a point to itself and upset the counts
			// of its neighbours.
			if (Corners[0] == Corners[1] || Corners[1] == Corners[2] || Corners[2] == Corners[0])
			{
				continue;
			}
			for (int32 Edge = 0; Edge < 3; ++Edge)
			{
				++DirectedEdges[std::make_pair(Corners[Edge], Corners[(Edge + 1) % 3])];
			}
		}
		// Without this, a mesh that is empty or collapses whole would pass the loop below.
		if (DirectedEdges.empty())
		{
			return ::testing::AssertionFailure() << "no triangles";
		}
		for (const auto& [Edge, Count] : DirectedEdges)
		{
			const auto Reverse = DirectedEdges.find(std::make_pair(Edge.second, Edge.first));
			const int32 ReverseCount = Reverse != DirectedEdges.end() ? Reverse->second : 0;
			if (Count != 1 || ReverseCount != 1)
			{
				return ::testing::AssertionFailure() << "the edge from " << *Welder.GetPoint(Edge.first).ToString() << " to "
					<< *Welder.GetPoint(Edge.second).ToString() << " runs " << Count << " times one way and " << ReverseCount
					<< " times the other";
			}
		}
		return ::testing::AssertionSuccess();
	}

	double GetCrossSectionArea(const FTestMeshShape& Shape, const FPlane& Plane)
	{
		const FVector Normal(Plane.X, Plane.Y, Plane.Z);
		double DoubleArea = 0.0;
		for (int32 First = 0; First + 2 < Shape.Triangles.Num(); First += 3)
		{
			const FVector Corners[3] = {Shape.Vertices[Shape.Triangles[First]], Shape.Vertices[Shape.Triangles[First + 1]],
				Shape.Vertices[Shape.Triangles[First + 2]]};
			TArray<FVector> Crossings;
			for (int32 Edge = 0; Edge < 3; ++Edge)
			{
				const FVector& P = Corners[Edge];
				const FVector& Q = Corners[(Edge + 1) % 3];
				const double DP = Plane.PlaneDot(P);
				const double DQ = Plane.PlaneDot(Q);
				// A corner on the plane counts as below it, so a triangle has no crossings or two,
				// and DP - DQ is never zero here. With DP 3 and DQ -1 the crossing lies 3/4 of the
				// way from P to Q.
				if ((DP > 0.0) != (DQ > 0.0))
				{
					Crossings.Add(P + (Q - P) * static_cast<float>(DP / (DP - DQ)));
				}
			}
			if (Crossings.Num() != 2)
			{
				continue;
			}
			// Round the section the way the outside turns about the normal; holes then count negative.
			const FVector Facing = (Corners[2] - Corners[0]) ^ (Corners[1] - Corners[0]);
			FVector From = Crossings[0];
			FVector To = Crossings[1];
			if (((To - From) | (Normal ^ Facing)) < 0.f)
			{
				Swap(From, To);
			}
			// Adds twice the signed area between the origin and the segment, so segments may come
			// in any order. A 2 by 2 square around the origin gets 2 from each side, 8 in all,
			// halved to 4. Normal must have unit length, as the sum scales with it.
			DoubleArea += (FVector(From) ^ FVector(To)) | Normal;
		}
		return std::abs(DoubleArea) * 0.5;
	}

	void BuildSection(UProceduralMeshComponent* Mesh, int32 SectionIndex, const FTestMeshShape& Shape)
	{
		Mesh->CreateMeshSection(SectionIndex, Shape.Vertices, Shape.Triangles, Shape.Normals, TArray<FVector2D>(), TArray<FColor>(),
			TArray<FProcMeshTangent>(), true);
	}
}

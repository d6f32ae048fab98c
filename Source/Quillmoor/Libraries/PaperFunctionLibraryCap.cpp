#include "Libraries/PaperFunctionLibrary.h"

#include "GeomTools.h"
#include "ProceduralMeshComponent.h"

namespace
{
	/** Cap texture coordinates repeat every this many cm. */
	constexpr float CapUVTileSize = 64.f;

	/** How far outside an ear's box, in cm, a cap vertex may lie and still be tested against the ear. */
	constexpr float EarBoxSlack = 1.e-3f;

	/** Twice the signed area of a 2D polygon, positive when it runs counter-clockwise. */
	float GetDoubleSignedArea(const FUtilPoly2D& Poly)
	{
		float DoubleArea = 0.f;
		const int32 NumVerts = Poly.Verts.Num();
		for (int32 Index = 0; Index < NumVerts; ++Index)
		{
			const FVector2D& A = Poly.Verts[Index].Pos;
			const FVector2D& B = Poly.Verts[(Index + 1) % NumVerts].Pos;
			DoubleArea += A.X * B.Y - A.Y * B.X;
		}
		return DoubleArea;
	}

	/** Whether a point lies inside a polygon, by the even-odd rule. */
	bool IsInsidePolygon(const FUtilPoly2D& Poly, const FVector2D& Point)
	{
		bool bInside = false;
		const int32 NumVerts = Poly.Verts.Num();
		for (int32 Index = 0, Prev = NumVerts - 1; Index < NumVerts; Prev = Index++)
		{
			const FVector2D& A = Poly.Verts[Index].Pos;
			const FVector2D& B = Poly.Verts[Prev].Pos;
			if ((A.Y > Point.Y) != (B.Y > Point.Y) && Point.X < A.X + (Point.Y - A.Y) * (B.X - A.X) / (B.Y - A.Y))
			{
				bInside = !bInside;
			}
		}
		return bInside;
	}

	/** Positive when C lies left of the line from A to B, negative when right, zero on it. */
	float Orient(const FVector2D& A, const FVector2D& B, const FVector2D& C)
	{
		return (B.X - A.X) * (C.Y - A.Y) - (B.Y - A.Y) * (C.X - A.X);
	}

	/** Whether C, known to lie on the line through A and B, lies between them. */
	bool IsWithinSegment(const FVector2D& A, const FVector2D& B, const FVector2D& C)
	{
		return FMath::Min(A.X, B.X) <= C.X && C.X <= FMath::Max(A.X, B.X) && FMath::Min(A.Y, B.Y) <= C.Y && C.Y <= FMath::Max(A.Y, B.Y);
	}

	/** Whether two segments meet anywhere but at an end point they share. */
	bool SegmentsMeet(const FVector2D& A, const FVector2D& B, const FVector2D& C, const FVector2D& D)
	{
		if (A == C || A == D || B == C || B == D)
		{
			return false;
		}
		const float OrientC = Orient(A, B, C);
		const float OrientD = Orient(A, B, D);
		const float OrientA = Orient(C, D, A);
		const float OrientB = Orient(C, D, B);
		if (((OrientC > 0.f && OrientD < 0.f) || (OrientC < 0.f && OrientD > 0.f))
			&& ((OrientA > 0.f && OrientB < 0.f) || (OrientA < 0.f && OrientB > 0.f)))
		{
			return true;
		}
		return (OrientC == 0.f && IsWithinSegment(A, B, C)) || (OrientD == 0.f && IsWithinSegment(A, B, D))
			|| (OrientA == 0.f && IsWithinSegment(C, D, A)) || (OrientB == 0.f && IsWithinSegment(C, D, B));
	}

	/** Whether the segment from A to B meets an edge of the polygon. */
	bool SegmentMeetsPolygon(const FVector2D& A, const FVector2D& B, const FUtilPoly2D& Poly)
	{
		const int32 NumVerts = Poly.Verts.Num();
		for (int32 Index = 0, Prev = NumVerts - 1; Index < NumVerts; Prev = Index++)
		{
			if (SegmentsMeet(A, B, Poly.Verts[Prev].Pos, Poly.Verts[Index].Pos))
			{
				return true;
			}
		}
		return false;
	}

	/**
	 * Joins a hole into the loop around it along a bridge from the hole's vertex furthest along X to the nearest
	 * loop vertex that it can see past every edge in Obstacles: the loop runs out along the bridge, once round the
	 * hole and back. False when no vertex can be seen.
	 */
	bool JoinHole(FUtilPoly2D& Outer, const FUtilPoly2D& Hole, const TArray<const FUtilPoly2D*>& Obstacles)
	{
		int32 HoleStart = 0;
		for (int32 Index = 1; Index < Hole.Verts.Num(); ++Index)
		{
			if (Hole.Verts[Index].Pos.X > Hole.Verts[HoleStart].Pos.X)
			{
				HoleStart = Index;
			}
		}
		const FVector2D& Start = Hole.Verts[HoleStart].Pos;

		TArray<int32> Candidates;
		Candidates.Reserve(Outer.Verts.Num());
		for (int32 Index = 0; Index < Outer.Verts.Num(); ++Index)
		{
			Candidates.Add(Index);
		}
		Candidates.Sort([&Outer, &Start](int32 A, int32 B)
			{ return FVector2D::DistSquared(Outer.Verts[A].Pos, Start) < FVector2D::DistSquared(Outer.Verts[B].Pos, Start); });

		for (const int32 Candidate : Candidates)
		{
			const FVector2D& End = Outer.Verts[Candidate].Pos;
			bool bBlocked = SegmentMeetsPolygon(Start, End, Outer) || SegmentMeetsPolygon(Start, End, Hole);
			for (int32 Obstacle = 0; Obstacle < Obstacles.Num() && !bBlocked; ++Obstacle)
			{
				bBlocked = SegmentMeetsPolygon(Start, End, *Obstacles[Obstacle]);
			}
			if (bBlocked)
			{
				continue;
			}
			TArray<FUtilVertex2D> Joined;
			Joined.Reserve(Outer.Verts.Num() + Hole.Verts.Num() + 2);
			Joined.Append(Outer.Verts.GetData(), Candidate + 1);
			for (int32 Step = 0; Step <= Hole.Verts.Num(); ++Step)
			{
				Joined.Add(Hole.Verts[(HoleStart + Step) % Hole.Verts.Num()]);
			}
			Joined.Append(Outer.Verts.GetData() + Candidate, Outer.Verts.Num() - Candidate);
			Outer.Verts = MoveTemp(Joined);
			return true;
		}
		return false;
	}

	/**
	 * Turns closed cross-section loops into cap polygons. A loop inside an odd number of others is a hole and is
	 * joined to the loop right around it; the others are outlines. Outlines are wound so that Winding times their
	 * signed area is positive, holes the other way, as the triangulation expects.
	 */
	TArray<FUtilPoly2D> JoinHolesToOutlines(TArray<FUtilPoly2D>& Loops, float Winding)
	{
		const int32 NumLoops = Loops.Num();
		TArray<float> Areas;
		TArray<int32> Parents;
		TArray<int32> Depths;
		Areas.SetNumUninitialized(NumLoops);
		Parents.Init(INDEX_NONE, NumLoops);
		Depths.Init(0, NumLoops);
		for (int32 Loop = 0; Loop < NumLoops; ++Loop)
		{
			Areas[Loop] = GetDoubleSignedArea(Loops[Loop]);
		}
		for (int32 Loop = 0; Loop < NumLoops; ++Loop)
		{
			const FVector2D& Probe = Loops[Loop].Verts[0].Pos;
			for (int32 Other = 0; Other < NumLoops; ++Other)
			{
				if (Other == Loop || FMath::Abs(Areas[Other]) <= FMath::Abs(Areas[Loop]) || !IsInsidePolygon(Loops[Other], Probe))
				{
					continue;
				}
				++Depths[Loop];
				if (Parents[Loop] == INDEX_NONE || FMath::Abs(Areas[Other]) < FMath::Abs(Areas[Parents[Loop]]))
				{
					Parents[Loop] = Other;
				}
			}
		}

		for (int32 Loop = 0; Loop < NumLoops; ++Loop)
		{
			const bool bHole = (Depths[Loop] % 2) == 1;
			const bool bWoundForOutline = Areas[Loop] * Winding > 0.f;
			if (bHole == bWoundForOutline)
			{
				TArray<FUtilVertex2D>& Verts = Loops[Loop].Verts;
				for (int32 Low = 0, High = Verts.Num() - 1; Low < High; ++Low, --High)
				{
					Swap(Verts[Low], Verts[High]);
				}
			}
		}

		TArray<FUtilPoly2D> Outlines;
		for (int32 Loop = 0; Loop < NumLoops; ++Loop)
		{
			if (Depths[Loop] % 2 == 1)
			{
				continue;
			}
			FUtilPoly2D Outline = Loops[Loop];
			TArray<int32> Holes;
			for (int32 Hole = 0; Hole < NumLoops; ++Hole)
			{
				if (Parents[Hole] == Loop && Depths[Hole] % 2 == 1)
				{
					Holes.Add(Hole);
				}
			}
			// Rightmost holes first, so that the bridges of later holes can run past the earlier ones.
			Holes.Sort([&Loops](int32 A, int32 B)
				{
					float MaxA = -BIG_NUMBER;
					float MaxB = -BIG_NUMBER;
					for (const FUtilVertex2D& Vertex : Loops[A].Verts)
					{
						MaxA = FMath::Max(MaxA, Vertex.Pos.X);
					}
					for (const FUtilVertex2D& Vertex : Loops[B].Verts)
					{
						MaxB = FMath::Max(MaxB, Vertex.Pos.X);
					}
					return MaxA > MaxB;
				});
			for (int32 HoleIndex = 0; HoleIndex < Holes.Num(); ++HoleIndex)
			{
				TArray<const FUtilPoly2D*> Obstacles;
				for (int32 Later = HoleIndex + 1; Later < Holes.Num(); ++Later)
				{
					Obstacles.Add(&Loops[Holes[Later]]);
				}
				JoinHole(Outline, Loops[Holes[HoleIndex]], Obstacles);
			}
			Outlines.Add(MoveTemp(Outline));
		}
		return Outlines;
	}

	/** The sign that a polygon's 2D area must have for its corners to turn against the plane's normal in 3D. */
	float GetOutlineWinding(const FMatrix& PolyToLocal)
	{
		const FVector AxisX = PolyToLocal.GetUnitAxis(EAxis::X);
		const FVector AxisY = PolyToLocal.GetUnitAxis(EAxis::Y);
		const FVector AxisZ = PolyToLocal.GetUnitAxis(EAxis::Z);
		return ((AxisX ^ AxisY) | AxisZ) > 0.f ? -1.f : 1.f;
	}
}

bool UPaperFunctionLibrary::AddSliceCaps(FProcMeshSection& CapSection, const FPlane& SlicePlane, const TArray<FUtilEdge3D>& ClipEdges,
	UMaterialInterface* CapMaterial, TArray<FProcMeshSection>& OtherSections, TArray<UMaterialInterface*>& OtherMaterials)
{
	TArray<FUtilEdge2D> Edges2D;
	FMatrix PolyToLocal;
	FGeomTools::ProjectEdges(Edges2D, PolyToLocal, ClipEdges, SlicePlane);
	TArray<FUtilPoly2D> Loops;
	FGeomTools::Buid2DPolysFromEdges(Loops, Edges2D, FColor(255, 255, 255, 255));
	TArray<FUtilPoly2D> CapPolys = JoinHolesToOutlines(Loops, GetOutlineWinding(PolyToLocal));
	if (CapPolys.Num() == 0)
	{
		return false;
	}

	const int32 CapVertBase = CapSection.ProcVertexBuffer.Num();
	const int32 CapIndexBase = CapSection.ProcIndexBuffer.Num();
	const FVector PlaneNormal(SlicePlane.X, SlicePlane.Y, SlicePlane.Z);
	for (FUtilPoly2D& CapPoly : CapPolys)
	{
		FGeomTools::GeneratePlanarTilingPolyUVs(CapPoly, CapUVTileSize);
		const int32 PolyVertBase = CapSection.ProcVertexBuffer.Num();
		TransformCapPolygonTo3D(CapPoly, PolyToLocal, CapSection.ProcVertexBuffer, CapSection.SectionLocalBox);
		TriangulateCapPolygon(CapSection.ProcIndexBuffer, CapSection.ProcVertexBuffer, PolyVertBase, PlaneNormal);
	}

	// The back cap: the same polygons facing the other way.
	FProcMeshSection& BackCap = OtherSections.AddDefaulted_GetRef();
	OtherMaterials.Add(CapMaterial);
	BackCap.ProcVertexBuffer.Reserve(CapSection.ProcVertexBuffer.Num() - CapVertBase);
	for (int32 VertIndex = CapVertBase; VertIndex < CapSection.ProcVertexBuffer.Num(); ++VertIndex)
	{
		FProcMeshVertex BackVert = CapSection.ProcVertexBuffer[VertIndex];
		BackVert.Normal = -BackVert.Normal;
		BackVert.Tangent.TangentX = -BackVert.Tangent.TangentX;
		BackCap.SectionLocalBox += BackVert.Position;
		BackCap.ProcVertexBuffer.Add(BackVert);
	}
	const uint32 VertOffset = static_cast<uint32>(CapVertBase);
	BackCap.ProcIndexBuffer.Reserve(CapSection.ProcIndexBuffer.Num() - CapIndexBase);
	for (int32 Index = CapIndexBase; Index + 2 < CapSection.ProcIndexBuffer.Num(); Index += 3)
	{
		BackCap.ProcIndexBuffer.Add(CapSection.ProcIndexBuffer[Index + 0] - VertOffset);
		BackCap.ProcIndexBuffer.Add(CapSection.ProcIndexBuffer[Index + 2] - VertOffset);
		BackCap.ProcIndexBuffer.Add(CapSection.ProcIndexBuffer[Index + 1] - VertOffset);
	}
	return true;
}

void UPaperFunctionLibrary::TransformCapPolygonTo3D(const FUtilPoly2D& CapPoly, const FMatrix& PolyToLocal, TArray<FProcMeshVertex>& OutVerts,
	FBox& OutBox)
{
	const FVector PolyNormal = -PolyToLocal.GetUnitAxis(EAxis::Z);
	const FProcMeshTangent PolyTangent(PolyToLocal.GetUnitAxis(EAxis::X), false);
	OutVerts.Reserve(OutVerts.Num() + CapPoly.Verts.Num());
	for (const FUtilVertex2D& InVertex : CapPoly.Verts)
	{
		FProcMeshVertex& NewVert = OutVerts.AddDefaulted_GetRef();
		NewVert.Position = PolyToLocal.TransformPosition(FVector(InVertex.Pos.X, InVertex.Pos.Y, 0.f));
		NewVert.Normal = PolyNormal;
		NewVert.Tangent = PolyTangent;
		NewVert.Color = InVertex.Color;
		NewVert.UV0 = InVertex.UV;
		OutBox += NewVert.Position;
	}
}

bool UPaperFunctionLibrary::TriangulateCapPolygon(TArray<uint32>& OutTris, const TArray<FProcMeshVertex>& PolyVerts, int32 VertBase,
	const FVector& PolyNormal)
{
	const int32 NumVerts = PolyVerts.Num() - VertBase;
	if (NumVerts < 3)
	{
		// Nothing to fill: no triangles, and none pointing at vertices of other polygons.
		return true;
	}
	const int32 NumTrisAtEntry = OutTris.Num();
	TArray<int32> VertIndices;
	VertIndices.Reserve(NumVerts);
	for (int32 Index = 0; Index < NumVerts; ++Index)
	{
		VertIndices.Add(VertBase + Index);
	}

	while (VertIndices.Num() >= 3)
	{
		bool bFoundEar = false;
		for (int32 EarVertIndex = 0; EarVertIndex < VertIndices.Num(); ++EarVertIndex)
		{
			const int32 AIndex = EarVertIndex == 0 ? VertIndices.Num() - 1 : EarVertIndex - 1;
			const int32 CIndex = (EarVertIndex + 1) % VertIndices.Num();
			const FVector& A = PolyVerts[VertIndices[AIndex]].Position;
			const FVector& B = PolyVerts[VertIndices[EarVertIndex]].Position;
			const FVector& C = PolyVerts[VertIndices[CIndex]].Position;
			const FVector EarCross = (B - A) ^ (C - A);
			// A corner turning along the normal is reflex.
			if ((EarCross | PolyNormal) > 0.f)
			{
				continue;
			}
			// Points outside the ear's box (grown a little, as the points lie in the plane only to rounding) are outside
			// it; a flat ear holds every point.
			const bool bFlatEar = EarCross.IsZero();
			const FVector BoxMin = A.ComponentMin(B).ComponentMin(C) - FVector(EarBoxSlack);
			const FVector BoxMax = A.ComponentMax(B).ComponentMax(C) + FVector(EarBoxSlack);
			bool bFoundVertInside = false;
			for (int32 Other = 0; Other < VertIndices.Num() && !bFoundVertInside; ++Other)
			{
				const FVector& Point = PolyVerts[VertIndices[Other]].Position;
				if (!bFlatEar
					&& (Point.X < BoxMin.X || Point.X > BoxMax.X || Point.Y < BoxMin.Y || Point.Y > BoxMax.Y || Point.Z < BoxMin.Z || Point.Z > BoxMax.Z))
				{
					continue;
				}
				if (Other == AIndex || Other == EarVertIndex || Other == CIndex)
				{
					continue;
				}
				// The two ends of a hole's bridge appear twice in the polygon.
				if (Point == A || Point == B || Point == C)
				{
					continue;
				}
				bFoundVertInside = FGeomTools::PointInTriangle(A, B, C, Point);
			}
			if (!bFoundVertInside)
			{
				OutTris.Add(static_cast<uint32>(VertIndices[AIndex]));
				OutTris.Add(static_cast<uint32>(VertIndices[CIndex]));
				OutTris.Add(static_cast<uint32>(VertIndices[EarVertIndex]));
				VertIndices.RemoveAt(EarVertIndex);
				bFoundEar = true;
				break;
			}
		}
		if (!bFoundEar)
		{
			OutTris.SetNum(NumTrisAtEntry, false);
			return false;
		}
	}
	return true;
}

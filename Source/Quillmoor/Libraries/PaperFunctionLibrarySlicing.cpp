#include "Libraries/PaperFunctionLibrary.h"

#include "Engine/EngineTypes.h"
#include "GeomTools.h"
#include "PhysicsEngine/BodySetup.h"
#include "PhysicsEngine/ConvexElem.h"
#include "ProceduralMeshComponent.h"

namespace
{
	/** Squared normal lengths below this make no plane. */
	constexpr float MinNormalSizeSquared = 1.e-8f;

	bool HasGeometry(const FProcMeshSection& Section)
	{
		return Section.ProcVertexBuffer.Num() > 0 && Section.ProcIndexBuffer.Num() > 0;
	}

	/** Appends a vertex to a section, growing its box; returns its index. */
	int32 AppendVertex(FProcMeshSection& Section, const FProcMeshVertex& Vertex)
	{
		Section.SectionLocalBox += Vertex.Position;
		return Section.ProcVertexBuffer.Add(Vertex);
	}

	/** Appends a polygon of up to four corners as a fan of triangles. */
	void AddPolygonFan(TArray<uint32>& Indices, const int32* Corners, int32 NumCorners)
	{
		for (int32 Corner = 2; Corner < NumCorners; ++Corner)
		{
			Indices.Add(static_cast<uint32>(Corners[0]));
			Indices.Add(static_cast<uint32>(Corners[Corner - 1]));
			Indices.Add(static_cast<uint32>(Corners[Corner]));
		}
	}

	/**
	 * Splits one section by the plane in one pass over its vertices and one over its triangles. Vertices in front
	 * (positive distance) go to the front section, the others to the back section. A triangle with corners on both
	 * sides is clipped, the cut's segment going to ClipEdges; a corner on the plane belongs to whichever polygon
	 * needs it, so that a triangle touching the plane from one side stays whole on that side (its edge in the plane
	 * still bounding the cut) and no polygon or cut segment collapses to nothing.
	 */
	class FSectionSplitter
	{
	public:
		FSectionSplitter(const FProcMeshSection& InBase, const FPlane& InPlane, FProcMeshSection& InFront, FProcMeshSection& InBack,
			TArray<FUtilEdge3D>& InClipEdges)
			: Base(InBase)
			, Plane(InPlane)
			, Front(InFront)
			, Back(InBack)
			, ClipEdges(InClipEdges)
		{
		}

		void Split()
		{
			ClassifyVertices();
			const int32 NumIndices = Base.ProcIndexBuffer.Num();
			for (int32 First = 0; First + 2 < NumIndices; First += 3)
			{
				SplitTriangle(&Base.ProcIndexBuffer[First]);
			}
		}

	private:
		void ClassifyVertices()
		{
			const int32 NumVerts = Base.ProcVertexBuffer.Num();
			Distances.SetNumUninitialized(NumVerts);
			FrontIndices.SetNumUninitialized(NumVerts);
			BackIndices.SetNumUninitialized(NumVerts);
			OnPlaneFrontIndices.Init(INDEX_NONE, NumVerts);
			Front.ProcVertexBuffer.Reserve(NumVerts);
			Back.ProcVertexBuffer.Reserve(NumVerts);
			for (int32 VertIndex = 0; VertIndex < NumVerts; ++VertIndex)
			{
				const FProcMeshVertex& Vertex = Base.ProcVertexBuffer[VertIndex];
				const float Distance = Plane.PlaneDot(Vertex.Position);
				Distances[VertIndex] = Distance;
				if (Distance > 0.f)
				{
					FrontIndices[VertIndex] = AppendVertex(Front, Vertex);
					BackIndices[VertIndex] = INDEX_NONE;
				}
				else
				{
					FrontIndices[VertIndex] = INDEX_NONE;
					BackIndices[VertIndex] = AppendVertex(Back, Vertex);
				}
			}
		}

		/** The front index of a vertex on the plane, copying it into the front section on its first use there. */
		int32 GetOnPlaneFrontIndex(int32 BaseIndex)
		{
			int32& FrontIndex = OnPlaneFrontIndices[BaseIndex];
			if (FrontIndex == INDEX_NONE)
			{
				FrontIndex = AppendVertex(Front, Base.ProcVertexBuffer[BaseIndex]);
			}
			return FrontIndex;
		}

		void SplitTriangle(const uint32* BaseIndices)
		{
			const int32 NumVerts = Base.ProcVertexBuffer.Num();
			const int32* SlicedV[3];
			const int32* SlicedOtherV[3];
			int32 NumFront = 0;
			int32 NumBehind = 0;
			for (int32 i = 0; i < 3; ++i)
			{
				const int32 BaseIndex = static_cast<int32>(BaseIndices[i]);
				const bool bExists = BaseIndices[i] < static_cast<uint32>(NumVerts);
				SlicedV[i] = bExists && FrontIndices[BaseIndex] != INDEX_NONE ? &FrontIndices[BaseIndex] : nullptr;
				SlicedOtherV[i] = bExists && BackIndices[BaseIndex] != INDEX_NONE ? &BackIndices[BaseIndex] : nullptr;
				check((SlicedV[i] != nullptr) != (SlicedOtherV[i] != nullptr));
				NumFront += SlicedV[i] != nullptr ? 1 : 0;
				NumBehind += SlicedV[i] == nullptr && Distances[BaseIndex] < 0.f ? 1 : 0;
			}

			if (NumFront == 3)
			{
				for (int32 i = 0; i < 3; ++i)
				{
					Front.ProcIndexBuffer.Add(static_cast<uint32>(*SlicedV[i]));
				}
				return;
			}
			if (NumFront == 0)
			{
				for (int32 i = 0; i < 3; ++i)
				{
					Back.ProcIndexBuffer.Add(static_cast<uint32>(*SlicedOtherV[i]));
				}
				return;
			}
			ClipTriangle(BaseIndices, SlicedV, SlicedOtherV, NumFront + NumBehind == 3);
		}

		/** Clips a triangle with a corner in front and one behind or on the plane into a front and a back polygon. */
		void ClipTriangle(const uint32* BaseIndices, const int32* const* SlicedV, const int32* const* SlicedOtherV, bool bNoCornerOnPlane)
		{
			int32 FinalVerts[4];
			int32 NumFinalVerts = 0;
			int32 OtherFinalVerts[4];
			int32 NumOtherFinalVerts = 0;
			FVector ClipPoints[2];
			int32 ClippedEdges = 0;

			for (int32 EdgeIdx = 0; EdgeIdx < 3; ++EdgeIdx)
			{
				const int32 ThisCorner = EdgeIdx;
				const int32 NextCorner = (EdgeIdx + 1) % 3;
				const int32 ThisBase = static_cast<int32>(BaseIndices[ThisCorner]);
				const int32 NextBase = static_cast<int32>(BaseIndices[NextCorner]);
				const bool bThisFront = SlicedV[ThisCorner] != nullptr;
				const bool bNextFront = SlicedV[NextCorner] != nullptr;

				if (bThisFront)
				{
					check(NumFinalVerts < 4);
					FinalVerts[NumFinalVerts++] = *SlicedV[ThisCorner];
				}
				else
				{
					check(NumOtherFinalVerts < 4);
					OtherFinalVerts[NumOtherFinalVerts++] = *SlicedOtherV[ThisCorner];
					if (Distances[ThisBase] == 0.f)
					{
						// A corner on the plane is a corner of both polygons and an end of the cut.
						check(NumFinalVerts < 4);
						FinalVerts[NumFinalVerts++] = GetOnPlaneFrontIndex(ThisBase);
						check(ClippedEdges < 2);
						ClipPoints[ClippedEdges++] = Base.ProcVertexBuffer[ThisBase].Position;
					}
				}

				const bool bCrosses = bThisFront ? Distances[NextBase] < 0.f : (bNextFront && Distances[ThisBase] < 0.f);
				if (!bCrosses)
				{
					continue;
				}
				// Interpolated from the lower base index up, so both triangles of an edge make the same point.
				const int32 StartBase = FMath::Min(ThisBase, NextBase);
				const int32 EndBase = FMath::Max(ThisBase, NextBase);
				const float Alpha
					= FMath::Clamp(-Distances[StartBase] / (Distances[EndBase] - Distances[StartBase]), 0.f, 1.f);
				const FProcMeshVertex InterpVert
					= UPaperFunctionLibrary::InterpolateProcMeshVertex(Base.ProcVertexBuffer[StartBase], Base.ProcVertexBuffer[EndBase], Alpha);

				check(NumFinalVerts < 4);
				FinalVerts[NumFinalVerts++] = AppendVertex(Front, InterpVert);
				check(NumOtherFinalVerts < 4);
				OtherFinalVerts[NumOtherFinalVerts++] = AppendVertex(Back, InterpVert);
				check(ClippedEdges < 2);
				ClipPoints[ClippedEdges++] = InterpVert.Position;
			}
			if (bNoCornerOnPlane)
			{
				check(ClippedEdges != 1);
			}

			AddPolygonFan(Front.ProcIndexBuffer, FinalVerts, NumFinalVerts);
			AddPolygonFan(Back.ProcIndexBuffer, OtherFinalVerts, NumOtherFinalVerts);
			if (ClippedEdges == 2 && ClipPoints[0] != ClipPoints[1])
			{
				ClipEdges.Add(FUtilEdge3D{ClipPoints[0], ClipPoints[1]});
			}
		}

		const FProcMeshSection& Base;
		const FPlane& Plane;
		FProcMeshSection& Front;
		FProcMeshSection& Back;
		TArray<FUtilEdge3D>& ClipEdges;

		/** Signed distance of every base vertex. */
		TArray<float> Distances;
		/** Base vertex to front vertex, INDEX_NONE for vertices not in front. */
		TArray<int32> FrontIndices;
		/** Base vertex to back vertex, INDEX_NONE for vertices in front. */
		TArray<int32> BackIndices;
		/** Base vertex on the plane to its copy in the front section, made when a front polygon first uses it. */
		TArray<int32> OnPlaneFrontIndices;
	};

	/** The plane in the component's space: normal through the inverse rotation and the scale, then normalised. */
	FPlane GetLocalPlane(const FTransform& ComponentToWorld, const FVector& PlanePosition, const FVector& PlaneNormal)
	{
		const FVector LocalPosition = ComponentToWorld.InverseTransformPosition(PlanePosition);
		const FVector LocalNormal
			= (ComponentToWorld.GetScale3D() * ComponentToWorld.InverseTransformVectorNoScale(PlaneNormal)).GetSafeNormal(MinNormalSizeSquared);
		return FPlane(LocalNormal, LocalNormal | LocalPosition);
	}

	/** The corners of the part of a hull, given by its face planes, in front of the slice plane; nothing when none can be made. */
	void SliceHullByPlane(const TArray<FPlane>& HullPlanes, const TArray<FVector>& HullVerts, const FPlane& SlicePlane, TArray<FVector>& OutConvexVerts)
	{
		if (HullPlanes.Num() < 4)
		{
			return;
		}
		// The hull keeps what lies inside every plane, so the slice plane goes in facing the other way.
		TArray<FPlane> Planes;
		Planes.Reserve(HullPlanes.Num() + 1);
		Planes.Append(HullPlanes);
		Planes.Add(SlicePlane.Flip());
		FKConvexElem SlicedElem;
		if (SlicedElem.HullFromPlanes(Planes, HullVerts))
		{
			OutConvexVerts = MoveTemp(SlicedElem.VertexData);
		}
	}

	/** Sorts the convex hulls of the body into the parts in front of and behind the plane. */
	void SliceConvexElems(const UBodySetup* BodySetup, const FPlane& SlicePlane, TArray<TArray<FVector>>& OutFrontHulls,
		TArray<TArray<FVector>>& OutBackHulls)
	{
		if (BodySetup == nullptr)
		{
			return;
		}
		for (const FKConvexElem& ConvexElem : BodySetup->AggGeom.ConvexElems)
		{
			switch (UPaperFunctionLibrary::BoxPlaneCompare(ConvexElem.ElemBox, SlicePlane))
			{
			case -1:
				OutBackHulls.Add(ConvexElem.VertexData);
				break;
			case 1:
				OutFrontHulls.Add(ConvexElem.VertexData);
				break;
			default:
			{
				TArray<FPlane> HullPlanes;
				ConvexElem.GetPlanes(HullPlanes);
				TArray<FVector> FrontPart;
				SliceHullByPlane(HullPlanes, ConvexElem.VertexData, SlicePlane, FrontPart);
				if (FrontPart.Num() > 3)
				{
					OutFrontHulls.Add(MoveTemp(FrontPart));
				}
				TArray<FVector> BackPart;
				SliceHullByPlane(HullPlanes, ConvexElem.VertexData, SlicePlane.Flip(), BackPart);
				if (BackPart.Num() > 3)
				{
					OutBackHulls.Add(MoveTemp(BackPart));
				}
				break;
			}
			}
		}
	}
}

bool UPaperFunctionLibrary::SlicePaperMesh(UProceduralMeshComponent* InProcMesh, UProceduralMeshComponent* OtherHalf,
	const FVector& PlanePosition, const FVector& PlaneNormal, bool bCreateCap, UMaterialInterface* CapMaterial)
{
	if (InProcMesh == nullptr || OtherHalf == nullptr || OtherHalf == InProcMesh)
	{
		return false;
	}
	const FPlane SlicePlane = GetLocalPlane(InProcMesh->GetComponentTransform(), PlanePosition, PlaneNormal);
	const FVector LocalNormal(SlicePlane.X, SlicePlane.Y, SlicePlane.Z);
	if (LocalNormal.IsZero())
	{
		return false;
	}

	// Entry i of OtherMaterials is the material of OtherSections[i]; both lists always grow and shrink together.
	TArray<FProcMeshSection> OtherSections;
	TArray<UMaterialInterface*> OtherMaterials;
	TArray<FUtilEdge3D> ClipEdges;
	// The new front of the last section waits for the cap, so that the section is stored once.
	FProcMeshSection LastFront;
	bool bLastFrontPending = false;

	for (int32 SectionIndex = 0; SectionIndex < InProcMesh->GetNumSections(); ++SectionIndex)
	{
		FProcMeshSection* BaseSection = InProcMesh->GetProcMeshSection(SectionIndex);
		const bool bHadCollision = BaseSection->bEnableCollision;
		BaseSection->bEnableCollision = true;
		if (!HasGeometry(*BaseSection))
		{
			continue;
		}

		const int32 BoxCompare = BoxPlaneCompare(BaseSection->SectionLocalBox, SlicePlane);
		if (BoxCompare == -1)
		{
			OtherSections.Add(*BaseSection);
			OtherMaterials.Add(InProcMesh->GetMaterial(SectionIndex));
			InProcMesh->ClearMeshSection(SectionIndex);
		}
		else if (BoxCompare == 1)
		{
			if (!bHadCollision)
			{
				// Stored again so that its triangles join the collision.
				InProcMesh->SetProcMeshSection(SectionIndex, *BaseSection);
			}
		}
		else
		{
			const int32 BackIndex = OtherSections.AddDefaulted();
			OtherSections[BackIndex].bEnableCollision = true;
			OtherMaterials.Add(InProcMesh->GetMaterial(SectionIndex));
			FProcMeshSection NewFront;
			NewFront.bEnableCollision = true;
			NewFront.bSectionVisible = true;

			FSectionSplitter(*BaseSection, SlicePlane, NewFront, OtherSections[BackIndex], ClipEdges).Split();

			if (!HasGeometry(OtherSections[BackIndex]))
			{
				OtherSections.RemoveAt(BackIndex);
				OtherMaterials.RemoveAt(BackIndex);
			}
			if (SectionIndex == InProcMesh->GetNumSections() - 1)
			{
				LastFront = MoveTemp(NewFront);
				bLastFrontPending = true;
			}
			else if (HasGeometry(NewFront))
			{
				InProcMesh->SetProcMeshSection(SectionIndex, NewFront);
			}
			else
			{
				InProcMesh->ClearMeshSection(SectionIndex);
			}
		}
	}

	// The cap joins the last section.
	const int32 LastIndex = InProcMesh->GetNumSections() - 1;
	bool bCapped = false;
	if (bCreateCap && ClipEdges.Num() > 0 && LastIndex >= 0)
	{
		if (!bLastFrontPending)
		{
			LastFront = *InProcMesh->GetProcMeshSection(LastIndex);
		}
		bCapped = AddSliceCaps(LastFront, SlicePlane, ClipEdges, CapMaterial, OtherSections, OtherMaterials);
		// A last section emptied because it lay behind takes the cap with collision, as every section of a slice has.
		LastFront.bEnableCollision = true;
	}

	// The hulls change only when the mesh was really cut.
	const bool bCut = OtherSections.Num() > 0;
	TArray<TArray<FVector>> BackHulls;
	if (bCut)
	{
		TArray<TArray<FVector>> FrontHulls;
		SliceConvexElems(InProcMesh->GetBodySetup(), SlicePlane, FrontHulls, BackHulls);
		InProcMesh->SetCollisionConvexMeshes(FrontHulls);
	}
	if (bLastFrontPending || bCapped)
	{
		if (HasGeometry(LastFront))
		{
			InProcMesh->SetProcMeshSection(LastIndex, LastFront);
		}
		else
		{
			InProcMesh->ClearMeshSection(LastIndex);
		}
	}
	if (bCapped)
	{
		InProcMesh->SetMaterial(LastIndex, CapMaterial);
	}

	// The hulls go in first, while the other half has no triangles to rebuild collision for.
	OtherHalf->SetWorldTransform(InProcMesh->GetComponentTransform(), false, nullptr, ETeleportType::None);
	OtherHalf->SetCollisionConvexMeshes(BackHulls);
	for (int32 SectionIndex = 0; SectionIndex < OtherSections.Num(); ++SectionIndex)
	{
		OtherSections[SectionIndex].bEnableCollision = true;
		OtherHalf->SetProcMeshSection(SectionIndex, OtherSections[SectionIndex]);
		OtherHalf->SetMaterial(SectionIndex, OtherMaterials[SectionIndex]);
	}

	return bCut;
}

int32 UPaperFunctionLibrary::BoxPlaneCompare(const FBox& InBox, const FPlane& InPlane)
{
	const FVector Center = (InBox.Min + InBox.Max) * 0.5f;
	const FVector Extent = (InBox.Max - InBox.Min) * 0.5f;
	const float CenterDistance = InPlane.PlaneDot(Center);
	const float Reach = FMath::Abs(InPlane.X * Extent.X) + FMath::Abs(InPlane.Y * Extent.Y) + FMath::Abs(InPlane.Z * Extent.Z);
	if (CenterDistance > Reach)
	{
		return 1;
	}
	if (CenterDistance < -Reach)
	{
		return -1;
	}
	return 0;
}

int32 UPaperFunctionLibrary::PointPlaneCompare(const FVector& Point, const FPlane& InPlane)
{
	const float Distance = InPlane.PlaneDot(Point);
	if (Distance > 0.f)
	{
		return 1;
	}
	return Distance < 0.f ? -1 : 0;
}

FProcMeshVertex UPaperFunctionLibrary::InterpolateProcMeshVertex(const FProcMeshVertex& V0, const FProcMeshVertex& V1, float Alpha)
{
	if (!FMath::IsFinite(Alpha))
	{
		return V1;
	}
	FProcMeshVertex Result;
	Result.Position = FMath::Lerp(V0.Position, V1.Position, Alpha);
	Result.Normal = FMath::Lerp(V0.Normal, V1.Normal, Alpha);
	Result.Tangent.TangentX = FMath::Lerp(V0.Tangent.TangentX, V1.Tangent.TangentX, Alpha);
	Result.Tangent.bFlipTangentY = V0.Tangent.bFlipTangentY;
	Result.UV0 = FMath::Lerp(V0.UV0, V1.UV0, Alpha);
	Result.UV1 = FMath::Lerp(V0.UV1, V1.UV1, Alpha);
	Result.UV2 = FMath::Lerp(V0.UV2, V1.UV2, Alpha);
	Result.UV3 = FMath::Lerp(V0.UV3, V1.UV3, Alpha);
	const auto LerpChannel = [Alpha](uint8 From, uint8 To)
	{
		const float Channel = static_cast<float>(From) + (static_cast<float>(To) - static_cast<float>(From)) * Alpha;
		return static_cast<uint8>(FMath::Clamp(static_cast<int32>(Channel), 0, 255));
	};
	Result.Color.R = LerpChannel(V0.Color.R, V1.Color.R);
	Result.Color.G = LerpChannel(V0.Color.G, V1.Color.G);
	Result.Color.B = LerpChannel(V0.Color.B, V1.Color.B);
	Result.Color.A = LerpChannel(V0.Color.A, V1.Color.A);
	return Result;
}

void UPaperFunctionLibrary::SliceConvexElemByPlane(const FKConvexElem& ConvexElem, const FPlane& SlicePlane, TArray<FVector>& OutConvexVerts)
{
	TArray<FPlane> HullPlanes;
	ConvexElem.GetPlanes(HullPlanes);
	SliceHullByPlane(HullPlanes, ConvexElem.VertexData, SlicePlane, OutConvexVerts);
}

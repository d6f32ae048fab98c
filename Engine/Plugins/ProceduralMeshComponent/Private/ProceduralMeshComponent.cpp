/*
 * Holds the sections of a mesh built at run time and keeps bounds, collision and rendering in step
 * with them. Creating, storing or clearing sections changes ProcMeshSections first and then
 * refreshes all three, so that each refresh reads the finished list. Updating an existing section
 * leaves bounds and collision alone unless positions change, and a visibility change touches
 * rendering only. A section's index is its place in the list, so clearing one section empties its
 * entry instead of removing it.
 */
#include "ProceduralMeshComponent.h"

namespace
{
	/** Linear colours as 8-bit colours, without gamma. */
	TArray<FColor> ToColors(const TArray<FLinearColor>& LinearColors)
	{
		TArray<FColor> Colors;
		Colors.Reserve(LinearColors.Num());
		for (const FLinearColor& LinearColor : LinearColors)
		{
			// False skips the sRGB curve: a linear 0.5 ends near 127, where the curve would give
			// about 188.
			Colors.Add(LinearColor.ToFColor(false));
		}
		return Colors;
	}

	/** Whether a section index can be stored; reports the ones refused. */
	bool IsAcceptedSectionIndex(int32 SectionIndex, const TCHAR* Operation)
	{
		// ensureMsgf returns its condition, so one expression both reports a bad index and tells
		// the caller to leave early: 0 and 65535 pass, -1 and 65536 do not.
		return ensureMsgf(SectionIndex >= 0 && SectionIndex <= UProceduralMeshComponent::MaxSectionIndex,
			TEXT("%s: section index %d is outside 0..%d; nothing changes"), Operation, SectionIndex, UProceduralMeshComponent::MaxSectionIndex);
	}

	/** Whether an attribute array gives one entry per vertex. */
	template<typename T>
	bool HasOnePerVertex(const TArray<T>& Attribute, int32 NumVerts)
	{
		// An empty array fails this for a section with vertices, which is how callers leave an
		// attribute out. For a section without vertices it matches, so code behind this test must
		// still cope with zero entries.
		return Attribute.Num() == NumVerts;
	}
}

UProceduralMeshComponent::UProceduralMeshComponent()
	: bUseComplexAsSimpleCollision(true)
	, bUseAsyncCooking(false)
	, ProcMeshBodySetup(nullptr)
	, LocalBounds(FVector::ZeroVector, FVector::ZeroVector, 0.f)
{
}

void UProceduralMeshComponent::CreateMeshSection(int32 SectionIndex, const TArray<FVector>& Vertices, const TArray<int32>& Triangles,
	const TArray<FVector>& Normals, const TArray<FVector2D>& UV0, const TArray<FColor>& VertexColors,
	const TArray<FProcMeshTangent>& Tangents, bool bCreateCollision)
{
	if (!IsAcceptedSectionIndex(SectionIndex, TEXT("CreateMeshSection")))
	{
		return;
	}
	if (SectionIndex >= ProcMeshSections.Num())
	{
		// Growing fills any gap with empty sections: index 3 on a list of one adds entries 1, 2
		// and 3. It has to happen before the reference below is taken, because growth can move the
		// array.
		ProcMeshSections.SetNum(SectionIndex + 1);
	}
	FProcMeshSection& NewSection = ProcMeshSections[SectionIndex];
	// Also makes the section visible again, so recreating a hidden section shows it, and clears
	// the old box, which the loop below only ever extends.
	NewSection.Reset();

	const int32 NumVerts = Vertices.Num();
	const bool bHasNormals = HasOnePerVertex(Normals, NumVerts);
	const bool bHasUV0 = HasOnePerVertex(UV0, NumVerts);
	const bool bHasColors = HasOnePerVertex(VertexColors, NumVerts);
	const bool bHasTangents = HasOnePerVertex(Tangents, NumVerts);
	// Constructs each vertex with its defaults, so a skipped attribute still has a usable value,
	// such as a normal of (0, 0, 1) or the colour white.
	NewSection.ProcVertexBuffer.SetNum(NumVerts);
	for (int32 VertIdx = 0; VertIdx < NumVerts; ++VertIdx)
	{
		FProcMeshVertex& Vertex = NewSection.ProcVertexBuffer[VertIdx];
		Vertex.Position = Vertices[VertIdx];
		if (bHasNormals)
		{
			Vertex.Normal = Normals[VertIdx];
		}
		if (bHasUV0)
		{
			Vertex.UV0 = UV0[VertIdx];
		}
		if (bHasColors)
		{
			Vertex.Color = VertexColors[VertIdx];
		}
		if (bHasTangents)
		{
			Vertex.Tangent = Tangents[VertIdx];
		}
		NewSection.SectionLocalBox += Vertex.Position;
	}

	// Whole triangles only, each index on an existing vertex.
	const int32 NumTriIndices = NumVerts > 0 ? (Triangles.Num() / 3) * 3 : 0;
	// Uninitialized is enough because the loop writes every slot. Eight given indices keep (8 / 3)
	// * 3 = 6; without vertices the count is 0, so the clamp below never runs with an upper limit
	// of -1.
	NewSection.ProcIndexBuffer.SetNumUninitialized(NumTriIndices);
	for (int32 IndexIdx = 0; IndexIdx < NumTriIndices; ++IndexIdx)
	{
		// Clamping comes before the cast, while a negative index can still be recognised. With 4
		// vertices, 9 becomes 3 and -2 becomes 0.
		NewSection.ProcIndexBuffer[IndexIdx] = static_cast<uint32>(FMath::Clamp(Triangles[IndexIdx], 0, NumVerts - 1));
	}

	NewSection.bEnableCollision = bCreateCollision;

	UpdateLocalBounds();
	// Needed even when bCreateCollision is false, because the section replaced here may have had
	// triangles in the body.
	UpdateCollision();
	MarkRenderStateDirty();
}

void UProceduralMeshComponent::CreateMeshSection_LinearColor(int32 SectionIndex, const TArray<FVector>& Vertices,
	const TArray<int32>& Triangles, const TArray<FVector>& Normals, const TArray<FVector2D>& UV0,
	const TArray<FLinearColor>& VertexColors, const TArray<FProcMeshTangent>& Tangents, bool bCreateCollision)
{
	// The converted array keeps its length, so the one-per-vertex test gives the same answer as
	// for the linear colours.
	CreateMeshSection(SectionIndex, Vertices, Triangles, Normals, UV0, ToColors(VertexColors), Tangents, bCreateCollision);
}

void UProceduralMeshComponent::UpdateMeshSection(int32 SectionIndex, const TArray<FVector>& Vertices, const TArray<FVector>& Normals,
	const TArray<FVector2D>& UV0, const TArray<FColor>& VertexColors, const TArray<FProcMeshTangent>& Tangents)
{
	// Unlike creation, an unknown index is ignored without a report and the list never grows.
	if (!ProcMeshSections.IsValidIndex(SectionIndex))
	{
		return;
	}
	FProcMeshSection& Section = ProcMeshSections[SectionIndex];
	const int32 NumVerts = Section.ProcVertexBuffer.Num();
	const bool bPositionsChanging = HasOnePerVertex(Vertices, NumVerts);
	const bool bHasNormals = HasOnePerVertex(Normals, NumVerts);
	const bool bHasUV0 = HasOnePerVertex(UV0, NumVerts);
	const bool bHasColors = HasOnePerVertex(VertexColors, NumVerts);
	const bool bHasTangents = HasOnePerVertex(Tangents, NumVerts);
	// One pass per attribute given: a long section is walked once for each, without the other checks.
	if (bPositionsChanging)
	{
		Section.SectionLocalBox.Init();
		// An empty array matches an empty section, and reading Vertices[0] would then be out of
		// range. The box stays invalid in that case.
		if (NumVerts > 0)
		{
			FVector Min = Vertices[0];
			FVector Max = Vertices[0];
			for (int32 VertIdx = 0; VertIdx < NumVerts; ++VertIdx)
			{
				const FVector& Position = Vertices[VertIdx];
				Section.ProcVertexBuffer[VertIdx].Position = Position;
				Min = Min.ComponentMin(Position);
				Max = Max.ComponentMax(Position);
			}
			// Built afresh from the new extremes; extending the old box would never let it shrink.
			Section.SectionLocalBox = FBox(Min, Max);
		}
	}
	if (bHasNormals)
	{
		for (int32 VertIdx = 0; VertIdx < NumVerts; ++VertIdx)
		{
			Section.ProcVertexBuffer[VertIdx].Normal = Normals[VertIdx];
		}
	}
	if (bHasUV0)
	{
		for (int32 VertIdx = 0; VertIdx < NumVerts; ++VertIdx)
		{
			Section.ProcVertexBuffer[VertIdx].UV0 = UV0[VertIdx];
		}
	}
	if (bHasColors)
	{
		for (int32 VertIdx = 0; VertIdx < NumVerts; ++VertIdx)
		{
			Section.ProcVertexBuffer[VertIdx].Color = VertexColors[VertIdx];
		}
	}
	if (bHasTangents)
	{
		for (int32 VertIdx = 0; VertIdx < NumVerts; ++VertIdx)
		{
			Section.ProcVertexBuffer[VertIdx].Tangent = Tangents[VertIdx];
		}
	}

	if (bPositionsChanging)
	{
		UpdateLocalBounds();
		// Same triangles: the body refits its mesh in place unless it must be made again.
		if (Section.bEnableCollision && !MovePhysicsTriMeshVertices())
		{
			// Full rebuild, for when the refit returns false. A section without collision needs
			// neither, as its vertices are not in the triangle mesh.
			UpdateCollision();
		}
	}
	MarkRenderStateDirty();
}

void UProceduralMeshComponent::UpdateMeshSection_LinearColor(int32 SectionIndex, const TArray<FVector>& Vertices,
	const TArray<FVector>& Normals, const TArray<FVector2D>& UV0, const TArray<FLinearColor>& VertexColors,
	const TArray<FProcMeshTangent>& Tangents)
{
	UpdateMeshSection(SectionIndex, Vertices, Normals, UV0, ToColors(VertexColors), Tangents);
}

void UProceduralMeshComponent::ClearMeshSection(int32 SectionIndex)
{
	if (!ProcMeshSections.IsValidIndex(SectionIndex))
	{
		return;
	}
	// Keeps the entry, so later sections hold on to their indices and the material count does not
	// change.
	ProcMeshSections[SectionIndex].Reset();
	UpdateLocalBounds();
	UpdateCollision();
	MarkRenderStateDirty();
}

void UProceduralMeshComponent::ClearAllMeshSections()
{
	ProcMeshSections.Empty();
	UpdateLocalBounds();
	UpdateCollision();
	MarkRenderStateDirty();
}

void UProceduralMeshComponent::SetMeshSectionVisible(int32 SectionIndex, bool bNewVisibility)
{
	if (ProcMeshSections.IsValidIndex(SectionIndex))
	{
		// Bounds and collision do not look at this flag: a hidden section still counts in both.
		ProcMeshSections[SectionIndex].bSectionVisible = bNewVisibility;
		MarkRenderStateDirty();
	}
}

bool UProceduralMeshComponent::IsMeshSectionVisible(int32 SectionIndex) const
{
	return ProcMeshSections.IsValidIndex(SectionIndex) && ProcMeshSections[SectionIndex].bSectionVisible;
}

int32 UProceduralMeshComponent::GetNumSections() const
{
	return ProcMeshSections.Num();
}

FProcMeshSection* UProceduralMeshComponent::GetProcMeshSection(int32 SectionIndex)
{
	// Points into ProcMeshSections, so growing or emptying the list can invalidate it. Writing
	// through it refreshes neither bounds, collision nor rendering.
	return ProcMeshSections.IsValidIndex(SectionIndex) ? &ProcMeshSections[SectionIndex] : nullptr;
}

void UProceduralMeshComponent::SetProcMeshSection(int32 SectionIndex, const FProcMeshSection& Section)
{
	if (!IsAcceptedSectionIndex(SectionIndex, TEXT("SetProcMeshSection")))
	{
		return;
	}
	if (SectionIndex >= ProcMeshSections.Num())
	{
		ProcMeshSections.SetNum(SectionIndex + 1);
	}
	// Indices are copied without the clamping CreateMeshSection does, and the bounds below rely on
	// the box as given instead of measuring the vertices.
	ProcMeshSections[SectionIndex] = Section;
	UpdateLocalBounds();
	UpdateCollision();
	MarkRenderStateDirty();
}

FBoxSphereBounds UProceduralMeshComponent::CalcBounds(const FTransform& LocalToWorld) const
{
	return LocalBounds.TransformBy(LocalToWorld);
}

int32 UProceduralMeshComponent::GetNumMaterials() const
{
	// One slot per section, empty ones included, so slot numbers match section indices.
	return ProcMeshSections.Num();
}

void UProceduralMeshComponent::UpdateLocalBounds()
{
	FBox LocalBox(ForceInit);
	for (const FProcMeshSection& Section : ProcMeshSections)
	{
		// An invalid box adds nothing, so empty sections do not stretch the bounds towards the
		// origin.
		LocalBox += Section.SectionLocalBox;
	}
	LocalBounds = LocalBox.IsValid ? FBoxSphereBounds(LocalBox) : FBoxSphereBounds(FVector::ZeroVector, FVector::ZeroVector, 0.f);
	// Must follow the assignment: it calls CalcBounds, which transforms LocalBounds.
	UpdateBounds();
}

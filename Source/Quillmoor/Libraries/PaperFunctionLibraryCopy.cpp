/*
 * Copies paper meshes into procedural mesh components and copies collision settings between
 * components. A static mesh is read section by section from its render data: the section's
 * triangles are walked, mesh-wide vertex indices are renumbered from zero, and vertex colours are
 * then looked up through the same numbering. Collision hulls, materials and the navigation flag
 * follow the geometry. A procedural mesh is copied as whole sections instead. Null sources or
 * targets make the copies return early with the target left as it was.
 */
#include "Libraries/PaperFunctionLibrary.h"

#include "Actors/Paper/PaperActor.h"
#include "Actors/Paper/StaticPaperActor.h"
#include "Components/PrimitiveComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMesh.h"
#include "PhysicsEngine/BodySetup.h"
#include "ProceduralMeshComponent.h"
#include "StaticMeshResources.h"

void UPaperFunctionLibrary::CopyProceduralMeshFromStaticPaperActor(AStaticPaperActor* In, UProceduralMeshComponent* Out)
{
	UStaticMeshComponent* StaticMeshComponent = In != nullptr ? In->GetStaticMesh() : nullptr;
	const UStaticMesh* StaticMesh = StaticMeshComponent != nullptr ? StaticMeshComponent->GetStaticMesh() : nullptr;
	if (StaticMesh == nullptr || Out == nullptr)
	{
		return;
	}

	constexpr int32 LODIndex = 0;
	const int32 NumSections = StaticMesh->GetNumSections(LODIndex);
	// The component may hold no per-LOD data at all, so the count is tested before entry 0 is
	// read.
	const FColorVertexBuffer* OverrideColors
		= StaticMeshComponent->LODData.Num() > 0 ? StaticMeshComponent->LODData[LODIndex].OverrideVertexColors : nullptr;
	for (int32 SectionIndex = 0; SectionIndex < NumSections; ++SectionIndex)
	{
		TArray<FVector> Vertices;
		TArray<int32> Triangles;
		TArray<FVector> Normals;
		TArray<FVector2D> UVs;
		TArray<FLinearColor> Colors;
		TArray<FProcMeshTangent> Tangents;
		// A section that cannot be read leaves these fresh arrays empty. It is still created, so
		// later sections keep the index they have in the static mesh.
		ReadPaperMeshSection(In, StaticMesh, LODIndex, SectionIndex, OverrideColors, Vertices, Triangles, Normals, UVs, Colors, Tangents);
		Out->CreateMeshSection_LinearColor(SectionIndex, Vertices, Triangles, Normals, UVs, Colors, Tangents, true);
	}

	// Hulls add up from call to call, so those of an earlier mesh go first, even when the new mesh
	// has no body setup.
	Out->ClearCollisionConvexMeshes();
	if (const UBodySetup* BodySetup = StaticMesh->GetBodySetup())
	{
		for (const FKConvexElem& ConvexElem : BodySetup->AggGeom.ConvexElems)
		{
			// The hull's points in the mesh's space, where the procedural hulls live.
			TArray<FVector> Points;
			Points.Reserve(ConvexElem.VertexData.Num());
			for (const FVector& Point : ConvexElem.VertexData)
			{
				Points.Add(ConvexElem.GetTransform().TransformPosition(Point));
			}
			Out->AddCollisionConvexMesh(Points);
		}
	}

	for (int32 MaterialIndex = 0; MaterialIndex < StaticMeshComponent->GetNumMaterials(); ++MaterialIndex)
	{
		Out->SetMaterial(MaterialIndex, StaticMeshComponent->GetMaterial(MaterialIndex));
	}
	Out->SetCanEverAffectNavigation(StaticMeshComponent->CanEverAffectNavigation());
}

void UPaperFunctionLibrary::ReadPaperMeshSection(const APaperActor* PaperActor, const UStaticMesh* Mesh, int32 LODIndex, int32 SectionIndex,
	const FColorVertexBuffer* OverrideColors, TArray<FVector>& Vertices, TArray<int32>& Triangles, TArray<FVector>& Normals,
	TArray<FVector2D>& UVs, TArray<FLinearColor>& Colors, TArray<FProcMeshTangent>& Tangents)
{
	// Cooked builds keep vertex and index data readable by the CPU only for meshes that allow it.
	// This return and the next come before the resets, so the caller's arrays keep what they held.
	if (Mesh == nullptr || !Mesh->bAllowCPUAccess || Mesh->RenderData == nullptr || !Mesh->RenderData->LODResources.IsValidIndex(LODIndex))
	{
		return;
	}
	const FStaticMeshLODResources& LOD = Mesh->RenderData->LODResources[LODIndex];
	if (!LOD.Sections.IsValidIndex(SectionIndex))
	{
		return;
	}

	Vertices.Reset();
	Triangles.Reset();
	Normals.Reset();
	UVs.Reset();
	Colors.Reset();
	Tangents.Reset();
	TMap<int32, int32> MeshToSectionVertMap;

	const FStaticMeshSection& Section = LOD.Sections[SectionIndex];
	const FIndexArrayView Indices = LOD.IndexBuffer.GetArrayView();
	// The section owns a run of the LOD's shared index buffer: with FirstIndex 6 and NumTriangles
	// 2 the loop reads entries 6 to 11 and stops at 12.
	const uint32 OnePastLastIndex = Section.FirstIndex + Section.NumTriangles * 3;
	Triangles.Reserve(static_cast<int32>(Section.NumTriangles * 3));
	for (uint32 Index = Section.FirstIndex; Index < OnePastLastIndex; ++Index)
	{
		const int32 MeshVertexIndex = static_cast<int32>(Indices[static_cast<int32>(Index)]);
		Triangles.Add(AddSectionVertex(MeshVertexIndex, MeshToSectionVertMap, LOD.PositionVertexBuffer, LOD.VertexBuffer, Vertices, Normals, UVs,
			Tangents));
	}

	// Painted colours only when they still give one per vertex; a stale buffer falls back to the mesh's own.
	const int32 NumMeshVerts = LOD.GetNumVertices();
	// Stays null when there are no override colours, or when neither buffer has one colour per
	// mesh vertex; the whole section then takes one uniform colour.
	const FColorVertexBuffer* ColorSource = nullptr;
	if (OverrideColors != nullptr)
	{
		if (static_cast<int32>(OverrideColors->GetNumVertices()) == NumMeshVerts)
		{
			ColorSource = OverrideColors;
		}
		else if (static_cast<int32>(LOD.ColorVertexBuffer.GetNumVertices()) == NumMeshVerts)
		{
			ColorSource = &LOD.ColorVertexBuffer;
		}
	}
	if (ColorSource == nullptr)
	{
		const FLinearColor UniformColor = PaperActor != nullptr ? PaperActor->GetUniformVertexColor() : FLinearColor(0.f, 0.f, 0.f, 0.f);
		Colors.Init(UniformColor, Vertices.Num());
		return;
	}
	TArray<int32> SectionToMeshVert;
	// Can start uninitialised: section indices run from 0 without gaps and each is the value of
	// exactly one map entry, so the loop below fills every slot.
	SectionToMeshVert.SetNumUninitialized(Vertices.Num());
	for (const TPair<int32, int32>& Entry : MeshToSectionVertMap)
	{
		SectionToMeshVert[Entry.Value] = Entry.Key;
	}
	Colors.Reserve(Vertices.Num());
	for (const int32 MeshVertexIndex : SectionToMeshVert)
	{
		Colors.Add(FLinearColor(ColorSource->VertexColor(static_cast<uint32>(MeshVertexIndex))));
	}
}

// Returns the section's index for a mesh vertex, adding the vertex on first use. Mesh indices 57,
// 58, 59, 59, 58, 60 become 0, 1, 2, 2, 1, 3, so shared corners stay shared. Positions, normals,
// UVs and tangents must grow together, since one index addresses all four; the checks guard that.
int32 UPaperFunctionLibrary::AddSectionVertex(int32 MeshVertexIndex, TMap<int32, int32>& MeshToSectionVertMap, const FPositionVertexBuffer& PosBuffer,
	const FStaticMeshVertexBuffer& VertBuffer, TArray<FVector>& Vertices, TArray<FVector>& Normals, TArray<FVector2D>& UVs,
	TArray<FProcMeshTangent>& Tangents)
{
	if (const int32* SectionVertexIndex = MeshToSectionVertMap.Find(MeshVertexIndex))
	{
		return *SectionVertexIndex;
	}
	const uint32 MeshVertex = static_cast<uint32>(MeshVertexIndex);
	const int32 NewIndex = Vertices.Add(PosBuffer.VertexPosition(MeshVertex));
	Normals.Add(FVector(VertBuffer.VertexTangentZ(MeshVertex)));
	check(Normals.Num() == Vertices.Num());
	UVs.Add(VertBuffer.GetVertexUV(MeshVertex, 0));
	check(UVs.Num() == Vertices.Num());
	Tangents.Add(FProcMeshTangent(VertBuffer.VertexTangentX(MeshVertex), false));
	check(Tangents.Num() == Vertices.Num());
	MeshToSectionVertMap.Add(MeshVertexIndex, NewIndex);
	return NewIndex;
}

// Sections are replaced index by index. Sections that Out has beyond In's count stay, and
// materials and collision hulls are not copied.
void UPaperFunctionLibrary::CopyProceduralMeshFromProceduralComponent(UProceduralMeshComponent* In, UProceduralMeshComponent* Out)
{
	if (In == nullptr || Out == nullptr)
	{
		return;
	}
	for (int32 SectionIndex = 0; SectionIndex < In->GetNumSections(); ++SectionIndex)
	{
		const FProcMeshSection SectionCopy = *In->GetProcMeshSection(SectionIndex);
		Out->SetProcMeshSection(SectionIndex, SectionCopy);
	}
}

void UPaperFunctionLibrary::CopyCollision(UPrimitiveComponent* Origin, UPrimitiveComponent* Clone)
{
	if (Origin == nullptr || Clone == nullptr)
	{
		return;
	}
	Clone->SetCollisionResponseToChannels(Origin->GetCollisionResponseToChannels());
	Clone->SetCollisionObjectType(Origin->GetCollisionObjectType());
	Clone->SetCollisionEnabled(Origin->GetCollisionEnabled());
}

void UPaperFunctionLibrary::CopyCollisionFromResponse(APaperActor* PaperActor, UPrimitiveComponent* Clone)
{
	if (PaperActor == nullptr || Clone == nullptr)
	{
		return;
	}
	// The overrides must come after the full copy, which would otherwise overwrite the channels
	// they change.
	CopyCollision(PaperActor->GetMesh(), Clone);
	for (const FCollisionOverride& Override : PaperActor->GetCutOverrideCollisionResponses())
	{
		Clone->SetCollisionResponseToChannel(Override.Channel, Override.Response);
	}
}

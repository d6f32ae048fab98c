#include "Libraries/PaperFunctionLibrary.h"

#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMesh.h"
#include "Rendering/ColorVertexBuffer.h"
#include "RenderingThread.h"
#include "StaticMeshResources.h"

namespace
{
	/** LOD 0 of the component's mesh, or null when the mesh or its render data is missing. */
	const FStaticMeshLODResources* GetMeshLOD0(const UStaticMeshComponent* Component)
	{
		const UStaticMesh* StaticMesh = Component->GetStaticMesh();
		if (StaticMesh == nullptr || StaticMesh->RenderData == nullptr || StaticMesh->RenderData->LODResources.Num() == 0)
		{
			return nullptr;
		}
		return &StaticMesh->RenderData->LODResources[0];
	}

	/** LOD 0's painted colours of the component, or null when it was never painted. */
	const FColorVertexBuffer* GetOverrideColors(const UStaticMeshComponent* Component)
	{
		return Component->LODData.Num() > 0 ? Component->LODData[0].OverrideVertexColors : nullptr;
	}

	/** The mesh's own colours when it has one for every vertex, else FillColor for every vertex. */
	TArray<FColor> MakeBaseColors(const FStaticMeshLODResources& LODResources, const FColor& FillColor)
	{
		const int32 NumVertices = LODResources.GetNumVertices();
		TArray<FColor> Colors;
		if (static_cast<int32>(LODResources.ColorVertexBuffer.GetNumVertices()) == NumVertices)
		{
			LODResources.ColorVertexBuffer.GetVertexColors(Colors);
		}
		if (Colors.Num() != NumVertices)
		{
			Colors.Init(FillColor, NumVertices);
		}
		return Colors;
	}

	/**
	 * Replaces LOD 0's painted colours of the component: the painted vertices are forgotten, the old buffer is
	 * released and deleted, and a buffer of the colours is handed to the renderer.
	 */
	void ReplaceOverrideColors(UStaticMeshComponent* Component, const TArray<FColor>& Colors)
	{
		// At least one entry; the upper bound never drops any.
		Component->SetLODDataCount(1, FMath::Max(1, Component->LODData.Num()));
		FStaticMeshComponentLODInfo& LODInfo = Component->LODData[0];
		LODInfo.PaintedVertices.Empty();
		if (LODInfo.OverrideVertexColors != nullptr)
		{
			BeginReleaseResource(LODInfo.OverrideVertexColors);
			delete LODInfo.OverrideVertexColors;
			LODInfo.OverrideVertexColors = nullptr;
		}

		FColorVertexBuffer* NewColors = new FColorVertexBuffer();
		NewColors->InitFromColorArray(Colors);
		LODInfo.OverrideVertexColors = NewColors;
		BeginInitResource(NewColors);
		Component->MarkRenderStateDirty();
	}
}

void UPaperFunctionLibrary::SetInstancedVertexColors(UStaticMeshComponent* Component, TArray<FColor> Colors)
{
	if (Component == nullptr)
	{
		return;
	}
	const FColorVertexBuffer* OldColors = GetOverrideColors(Component);
	const FStaticMeshLODResources* LODResources = GetMeshLOD0(Component);
	if (OldColors == nullptr || LODResources == nullptr || static_cast<int32>(OldColors->GetNumVertices()) != Colors.Num())
	{
		return;
	}

	TArray<FColor> NewColors = MakeBaseColors(*LODResources, FColor(0, 0, 0, 255));
	const int32 NumWritten = FMath::Min(NewColors.Num(), Colors.Num());
	for (int32 Index = 0; Index < NumWritten; ++Index)
	{
		NewColors[Index] = Colors[Index];
	}
	ReplaceOverrideColors(Component, NewColors);
}

void UPaperFunctionLibrary::ReplaceInstancedVertexColors(UStaticMeshComponent* Component, FLinearColor Color)
{
	const FStaticMeshLODResources* LODResources = Component != nullptr ? GetMeshLOD0(Component) : nullptr;
	if (LODResources == nullptr)
	{
		return;
	}
	TArray<FColor> NewColors;
	NewColors.Init(Color.ToFColor(true), LODResources->GetNumVertices());
	ReplaceOverrideColors(Component, NewColors);
}

TArray<FLinearColor> UPaperFunctionLibrary::GetInstancedVertexColors(UStaticMeshComponent* Component)
{
	TArray<FLinearColor> Colors;
	const FColorVertexBuffer* Painted = Component != nullptr ? GetOverrideColors(Component) : nullptr;
	if (Painted == nullptr)
	{
		return Colors;
	}
	TArray<FColor> Stored;
	Painted->GetVertexColors(Stored);
	Colors.Reserve(Stored.Num());
	for (const FColor& Vertex : Stored)
	{
		Colors.Add(FLinearColor(Vertex));
	}
	return Colors;
}

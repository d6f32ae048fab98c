/*
 * Answers queries about a static mesh's render data, bounds, materials and sockets. Render data
 * may be absent, so the counts fall back to zero. The bounds are cached: after the render data or
 * an extension changes, CalculateExtendedBounds must run before GetBounds reflects it.
 */
#include "Engine/StaticMesh.h"

#include "Engine/StaticMeshSocket.h"
#include "Materials/MaterialInterface.h"
#include "PhysicsEngine/BodySetup.h"
#include "UObject/UObjectGlobals.h"

UStaticMesh::UStaticMesh()
	: BodySetup(nullptr)
	, bAllowCPUAccess(false)
	, PositiveBoundsExtension(FVector::ZeroVector)
	, NegativeBoundsExtension(FVector::ZeroVector)
	, ExtendedBounds(ForceInit)
{
}

int32 UStaticMesh::GetNumSections(int32 InLOD) const
{
	// The pointer is tested before the LOD index, since the index check reads through it.
	if (!RenderData || !RenderData->LODResources.IsValidIndex(InLOD))
	{
		return 0;
	}
	return RenderData->LODResources[InLOD].Sections.Num();
}

int32 UStaticMesh::GetNumLODs() const
{
	return RenderData ? RenderData->LODResources.Num() : 0;
}

int32 UStaticMesh::GetNumVertices(int32 LODIndex) const
{
	if (!RenderData || !RenderData->LODResources.IsValidIndex(LODIndex))
	{
		return 0;
	}
	return RenderData->LODResources[LODIndex].GetNumVertices();
}

int32 UStaticMesh::GetNumTriangles(int32 LODIndex) const
{
	if (!RenderData || !RenderData->LODResources.IsValidIndex(LODIndex))
	{
		return 0;
	}
	return RenderData->LODResources[LODIndex].GetNumTriangles();
}

bool UStaticMesh::HasValidRenderData() const
{
	// True guarantees that LOD 0 exists, which the collision code relies on when it indexes it.
	return RenderData && RenderData->LODResources.Num() > 0;
}

FBoxSphereBounds UStaticMesh::GetBounds() const
{
	return ExtendedBounds;
}

FBox UStaticMesh::GetBoundingBox() const
{
	return ExtendedBounds.GetBox();
}

void UStaticMesh::CalculateExtendedBounds()
{
	// Without render data the base is a zeroed box, which the extensions can still enlarge.
	const FBoxSphereBounds Bounds = RenderData ? RenderData->Bounds : FBoxSphereBounds(ForceInit);
	if (PositiveBoundsExtension.IsZero() && NegativeBoundsExtension.IsZero())
	{
		ExtendedBounds = Bounds;
		return;
	}
	const FBox BoundingBox = Bounds.GetBox();
	// Both extensions push outward: on an axis from 0 to 10, a negative extension of 3 and a
	// positive one of 1 give -3 to 11.
	ExtendedBounds = FBoxSphereBounds(FBox(BoundingBox.Min - NegativeBoundsExtension, BoundingBox.Max + PositiveBoundsExtension));
}

UMaterialInterface* UStaticMesh::GetMaterial(int32 MaterialIndex) const
{
	return StaticMaterials.IsValidIndex(MaterialIndex) ? StaticMaterials[MaterialIndex].MaterialInterface : nullptr;
}

int32 UStaticMesh::GetMaterialIndex(FName MaterialSlotName) const
{
	// The result is a slot index that suits GetMaterial; INDEX_NONE is also fine there and yields
	// null.
	return StaticMaterials.IndexOfByPredicate(
		[MaterialSlotName](const FStaticMaterial& Material) { return Material.MaterialSlotName == MaterialSlotName; });
}

UStaticMeshSocket* UStaticMesh::FindSocket(FName InSocketName) const
{
	if (InSocketName == NAME_None)
	{
		return nullptr;
	}
	for (UStaticMeshSocket* Socket : Sockets)
	{
		// The first socket with the name wins, as AddSocket rejects repeated pointers but not
		// repeated names.
		if (Socket != nullptr && Socket->SocketName == InSocketName)
		{
			return Socket;
		}
	}
	return nullptr;
}

void UStaticMesh::AddSocket(UStaticMeshSocket* Socket)
{
	if (Socket != nullptr)
	{
		Sockets.AddUnique(Socket);
	}
}

void UStaticMesh::CreateBodySetup()
{
	// An existing setup is kept, so calling this again loses no settings; the mesh is the outer of
	// a new one.
	if (BodySetup == nullptr)
	{
		BodySetup = NewObject<UBodySetup>(this);
	}
}

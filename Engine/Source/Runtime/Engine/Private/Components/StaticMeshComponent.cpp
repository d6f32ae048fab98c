/*
 * Keeps a mesh pointer together with per-component overrides of its materials and vertex colours,
 * and answers bounds, material and socket queries from them, with fallbacks for when no mesh is
 * set. SetStaticMesh swaps the mesh and refreshes the render, physics, bounds and navigation state
 * derived from it. Painted colours live in LODData, one entry per LOD, each owning a colour buffer
 * that the render thread may also be using. That sharing sets the order for the teardown paths
 * here: release the render resource, let the render thread catch up, then delete.
 */
#include "Components/StaticMeshComponent.h"

#include "AI/Navigation/NavigationSystem.h"
#include "Engine/StaticMesh.h"
#include "Engine/StaticMeshSocket.h"
#include "GameFramework/Actor.h"
#include "Rendering/ColorVertexBuffer.h"
#include "RenderingThread.h"
#include "StaticMeshResources.h"

FStaticMeshComponentLODInfo::FStaticMeshComponentLODInfo(UStaticMeshComponent* InOwningComponent)
	: OwningComponent(InOwningComponent)
{
}

FStaticMeshComponentLODInfo::~FStaticMeshComponentLODInfo()
{
	CleanUp();
}

// Ownership of the raw buffer pointer moves here. Other's pointer must be nulled, or both
// destructors would delete the same buffer.
FStaticMeshComponentLODInfo::FStaticMeshComponentLODInfo(FStaticMeshComponentLODInfo&& Other) noexcept
	: OverrideVertexColors(Other.OverrideVertexColors)
	, PaintedVertices(MoveTemp(Other.PaintedVertices))
	, OwningComponent(Other.OwningComponent)
{
	Other.OverrideVertexColors = nullptr;
}

FStaticMeshComponentLODInfo& FStaticMeshComponentLODInfo::operator=(FStaticMeshComponentLODInfo&& Other) noexcept
{
	if (this != &Other)
	{
		// Frees the buffer held so far, which would leak once the pointer is overwritten. The
		// self-assignment test above keeps this from deleting the very buffer being moved.
		CleanUp();
		OverrideVertexColors = Other.OverrideVertexColors;
		PaintedVertices = MoveTemp(Other.PaintedVertices);
		OwningComponent = Other.OwningComponent;
		Other.OverrideVertexColors = nullptr;
	}
	return *this;
}

// Deletes the buffer with neither a release nor a flush, so the render resource must already have
// been released when this runs, including through the destructor or a move assignment.
void FStaticMeshComponentLODInfo::CleanUp()
{
	delete OverrideVertexColors;
	OverrideVertexColors = nullptr;
	PaintedVertices.Empty();
}

// Queues the release without waiting. The buffer stays allocated and the pointer stays set,
// because the render thread may not have processed the release yet.
void FStaticMeshComponentLODInfo::BeginReleaseOverrideVertexColors()
{
	if (OverrideVertexColors != nullptr)
	{
		BeginReleaseResource(OverrideVertexColors);
	}
}

void FStaticMeshComponentLODInfo::ReleaseOverrideVertexColorsAndBlock()
{
	if (OverrideVertexColors != nullptr)
	{
		BeginReleaseResource(OverrideVertexColors);
		// Waits until the render thread has carried out the queued release. Deleting before this
		// point could free memory that it still reads.
		FlushRenderingCommands();
		delete OverrideVertexColors;
		OverrideVertexColors = nullptr;
	}
}

UStaticMeshComponent::UStaticMeshComponent()
	: StaticMesh(nullptr)
{
	SetCollisionProfileName(TEXT("BlockAllDynamic"));
}

void UStaticMeshComponent::BeginDestroy()
{
	// Queued before the parent's teardown and without blocking; the buffers themselves are deleted
	// later, by the destructors of the LODData entries.
	ReleaseResources();
	Super::BeginDestroy();
}

// Returns true only if the mesh changed. The pointer is assigned before any refresh, since bounds
// and body setup are read through StaticMesh.
bool UStaticMeshComponent::SetStaticMesh(UStaticMesh* NewMesh)
{
	if (NewMesh == StaticMesh)
	{
		return false;
	}
	StaticMesh = NewMesh;
	MarkRenderStateDirty();
	if (IsPhysicsStateCreated())
	{
		RecreatePhysicsState();
	}
	UpdateBounds();
	if (IsRegistered())
	{
		// Comes after UpdateBounds, so the component's bounds already match the new mesh when its
		// navigation entry is updated.
		UNavigationSystem::UpdateComponentInNavOctree(*this);
	}
	return true;
}

UBodySetup* UStaticMeshComponent::GetBodySetup()
{
	return StaticMesh != nullptr ? StaticMesh->GetBodySetup() : nullptr;
}

// Turns the mesh's centre and half-size into corners: origin (0, 0, 50) with extent (10, 10, 50)
// gives Min (-10, -10, 0) and Max (10, 10, 100). Without a mesh both corners are zero.
void UStaticMeshComponent::GetLocalBounds(FVector& Min, FVector& Max) const
{
	if (StaticMesh == nullptr)
	{
		Min = FVector::ZeroVector;
		Max = FVector::ZeroVector;
		return;
	}
	const FBoxSphereBounds MeshBounds = StaticMesh->GetBounds();
	Min = MeshBounds.Origin - MeshBounds.BoxExtent;
	Max = MeshBounds.Origin + MeshBounds.BoxExtent;
}

UMaterialInterface* UStaticMeshComponent::GetMaterial(int32 MaterialIndex) const
{
	// A null override entry counts as not overridden, so a single slot can be overridden while
	// lower ones still show the mesh's own material.
	if (OverrideMaterials.IsValidIndex(MaterialIndex) && OverrideMaterials[MaterialIndex] != nullptr)
	{
		return OverrideMaterials[MaterialIndex];
	}
	return StaticMesh != nullptr ? StaticMesh->GetMaterial(MaterialIndex) : nullptr;
}

int32 UStaticMeshComponent::GetNumMaterials() const
{
	// Counts the mesh's slots only; entries in OverrideMaterials do not raise the number.
	return StaticMesh != nullptr ? StaticMesh->StaticMaterials.Num() : 0;
}

int32 UStaticMeshComponent::GetMaterialIndex(FName MaterialSlotName) const
{
	return StaticMesh != nullptr ? StaticMesh->GetMaterialIndex(MaterialSlotName) : INDEX_NONE;
}

TArray<FName> UStaticMeshComponent::GetMaterialSlotNames() const
{
	TArray<FName> Names;
	if (StaticMesh != nullptr)
	{
		for (const FStaticMaterial& Material : StaticMesh->StaticMaterials)
		{
			Names.Add(Material.MaterialSlotName);
		}
	}
	return Names;
}

bool UStaticMeshComponent::DoesSocketExist(FName InSocketName) const
{
	return GetSocketByName(InSocketName) != nullptr;
}

bool UStaticMeshComponent::HasAnySockets() const
{
	return StaticMesh != nullptr && StaticMesh->Sockets.Num() > 0;
}

// Resolves the socket in world space first and then converts to the requested space. An unknown
// socket, or one that yields no transform, is left to the parent class.
FTransform UStaticMeshComponent::GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace) const
{
	const UStaticMeshSocket* Socket = GetSocketByName(InSocketName);
	FTransform SocketWorldTransform;
	if (Socket == nullptr || !Socket->GetSocketTransform(SocketWorldTransform, this))
	{
		return Super::GetSocketTransform(InSocketName, TransformSpace);
	}
	switch (TransformSpace)
	{
	case RTS_Actor:
		if (const AActor* Owner = GetOwner())
		{
			return SocketWorldTransform.GetRelativeTransform(Owner->GetActorTransform());
		}
		// With no owning actor there is nothing to be relative to, so the world transform is
		// returned.
		return SocketWorldTransform;
	case RTS_Component:
	// There are no bones here, so parent bone space is treated as component space.
	case RTS_ParentBoneSpace:
		return SocketWorldTransform.GetRelativeTransform(GetComponentTransform());
	default:
		return SocketWorldTransform;
	}
}

UStaticMeshSocket* UStaticMeshComponent::GetSocketByName(FName InSocketName) const
{
	return StaticMesh != nullptr ? StaticMesh->FindSocket(InSocketName) : nullptr;
}

FBoxSphereBounds UStaticMeshComponent::CalcBounds(const FTransform& LocalToWorld) const
{
	if (StaticMesh == nullptr)
	{
		// Without a mesh the bounds shrink to a point at the component's location, not at the
		// world origin.
		return FBoxSphereBounds(LocalToWorld.GetLocation(), FVector::ZeroVector, 0.f);
	}
	return StaticMesh->GetBounds().TransformBy(LocalToWorld);
}

// Brings the number of LODData entries into [MinSize, MaxSize] with the least change. With 3
// entries, (1, 2) trims to 2, (5, 8) grows to 5 and (2, 4) changes nothing.
void UStaticMeshComponent::SetLODDataCount(uint32 MinSize, uint32 MaxSize)
{
	check(MinSize <= MaxSize);
	if (MaxSize < static_cast<uint32>(LODData.Num()))
	{
		for (int32 Index = static_cast<int32>(MaxSize); Index < LODData.Num(); ++Index)
		{
			// Must precede RemoveAt, whose destructor calls delete the buffers without releasing
			// them. Each entry that has a buffer costs a flush of the rendering commands.
			LODData[Index].ReleaseOverrideVertexColorsAndBlock();
		}
		LODData.RemoveAt(static_cast<int32>(MaxSize), LODData.Num() - static_cast<int32>(MaxSize));
	}
	if (MinSize > static_cast<uint32>(LODData.Num()))
	{
		LODData.Reserve(static_cast<int32>(MinSize));
		while (static_cast<uint32>(LODData.Num()) < MinSize)
		{
			LODData.Emplace(this);
		}
	}
}

// Replaces the colours of one LOD. An index that the mesh's render data lacks is rejected before
// anything is touched, so existing overrides survive a bad call.
void UStaticMeshComponent::SetVertexColorOverride(int32 LODIndex, const TArray<FColor>& VertexColors)
{
	if (StaticMesh == nullptr || StaticMesh->RenderData == nullptr || !StaticMesh->RenderData->LODResources.IsValidIndex(LODIndex))
	{
		return;
	}
	// The maximum is never below the current count, so this can only add entries: LODIndex 2 with
	// one entry gives (3, 3) and grows to 3, while LODIndex 0 with three entries gives (1, 3) and
	// keeps them.
	SetLODDataCount(static_cast<uint32>(LODIndex + 1), static_cast<uint32>(FMath::Max(LODIndex + 1, LODData.Num())));
	FStaticMeshComponentLODInfo& LODInfo = LODData[LODIndex];
	LODInfo.ReleaseOverrideVertexColorsAndBlock();
	LODInfo.PaintedVertices.Empty();

	const int32 NumVertices = StaticMesh->RenderData->LODResources[LODIndex].GetNumVertices();
	// Works on a copy so that the count can be fitted to the LOD, one colour per vertex: 3 colours
	// for 5 vertices gain two whites, and 7 colours lose the last two.
	TArray<FColor> Colors = VertexColors;
	if (Colors.Num() > NumVertices)
	{
		Colors.SetNum(NumVertices);
	}
	while (Colors.Num() < NumVertices)
	{
		Colors.Add(FColor::White);
	}

	LODInfo.OverrideVertexColors = new FColorVertexBuffer;
	LODInfo.OverrideVertexColors->InitFromColorArray(Colors);
	BeginInitResource(LODInfo.OverrideVertexColors);
	MarkRenderStateDirty();
}

void UStaticMeshComponent::ClearVertexColorOverride(int32 LODIndex)
{
	// The render state is only marked dirty if there was an override to remove. The entry itself
	// stays in LODData, so the other LODs keep their indices.
	if (LODData.IsValidIndex(LODIndex) && LODData[LODIndex].OverrideVertexColors != nullptr)
	{
		LODData[LODIndex].ReleaseOverrideVertexColorsAndBlock();
		LODData[LODIndex].PaintedVertices.Empty();
		MarkRenderStateDirty();
	}
}

void UStaticMeshComponent::RemoveInstanceVertexColors()
{
	for (int32 LODIndex = 0; LODIndex < LODData.Num(); ++LODIndex)
	{
		ClearVertexColorOverride(LODIndex);
	}
}

void UStaticMeshComponent::ReleaseResources()
{
	for (FStaticMeshComponentLODInfo& LODInfo : LODData)
	{
		LODInfo.BeginReleaseOverrideVertexColors();
	}
}

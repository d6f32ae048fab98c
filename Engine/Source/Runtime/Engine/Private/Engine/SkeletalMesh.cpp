/*
 * Provides a skeletal mesh's bounds, sockets and material slot lookup. The imported bounds and the
 * two extensions are the inputs, and each setter recalculates the extended bounds that GetBounds
 * returns.
 */
#include "Engine/SkeletalMesh.h"

#include "Engine/SkeletalMeshSocket.h"

USkeletalMesh::USkeletalMesh()
	: ImportedBounds(ForceInit)
	, ExtendedBounds(ForceInit)
	, PositiveBoundsExtension(FVector::ZeroVector)
	, NegativeBoundsExtension(FVector::ZeroVector)
{
}

FBoxSphereBounds USkeletalMesh::GetBounds() const
{
	return ExtendedBounds;
}

FBoxSphereBounds USkeletalMesh::GetImportedBounds() const
{
	return ImportedBounds;
}

void USkeletalMesh::SetImportedBounds(const FBoxSphereBounds& InBounds)
{
	ImportedBounds = InBounds;
	CalculateExtendedBounds();
}

void USkeletalMesh::SetBoundsExtensions(const FVector& InPositiveBoundsExtension, const FVector& InNegativeBoundsExtension)
{
	PositiveBoundsExtension = InPositiveBoundsExtension;
	NegativeBoundsExtension = InNegativeBoundsExtension;
	CalculateExtendedBounds();
}

USkeletalMeshSocket* USkeletalMesh::FindSocket(FName InSocketName) const
{
	int32 Unused;
	return FindSocketAndIndex(InSocketName, Unused);
}

USkeletalMeshSocket* USkeletalMesh::FindSocketAndIndex(FName InSocketName, int32& OutIndex) const
{
	// Set before any return, so a failed search leaves INDEX_NONE and not a stale index.
	OutIndex = INDEX_NONE;
	if (InSocketName == NAME_None)
	{
		return nullptr;
	}
	for (int32 Index = 0; Index < Sockets.Num(); ++Index)
	{
		// Empty entries are skipped; if names repeat, the first socket wins.
		if (Sockets[Index] != nullptr && Sockets[Index]->SocketName == InSocketName)
		{
			OutIndex = Index;
			return Sockets[Index];
		}
	}
	return nullptr;
}

int32 USkeletalMesh::NumSockets() const
{
	return Sockets.Num();
}

USkeletalMeshSocket* USkeletalMesh::GetSocketByIndex(int32 Index) const
{
	return Sockets.IsValidIndex(Index) ? Sockets[Index] : nullptr;
}

void USkeletalMesh::AddSocket(USkeletalMeshSocket* InSocket)
{
	if (InSocket != nullptr)
	{
		Sockets.AddUnique(InSocket);
	}
}

int32 USkeletalMesh::GetMaterialIndex(FName MaterialSlotName) const
{
	// Gives INDEX_NONE without a match. Unlike the socket search, NAME_None is compared like any
	// other name.
	return Materials.IndexOfByPredicate(
		[MaterialSlotName](const FSkeletalMaterial& Material) { return Material.MaterialSlotName == MaterialSlotName; });
}

void USkeletalMesh::CalculateExtendedBounds()
{
	if (PositiveBoundsExtension.IsZero() && NegativeBoundsExtension.IsZero())
	{
		// A plain copy keeps the imported sphere radius, which the box route below would
		// recompute.
		ExtendedBounds = ImportedBounds;
		return;
	}
	const FBox BoundingBox = ImportedBounds.GetBox();
	// Extensions are distances outward, so the negative one is subtracted. On an axis from -10 to
	// 10, extensions of 5 and 2 give -12 to 15, moving the centre to 1.5.
	ExtendedBounds = FBoxSphereBounds(FBox(BoundingBox.Min - NegativeBoundsExtension, BoundingBox.Max + PositiveBoundsExtension));
}

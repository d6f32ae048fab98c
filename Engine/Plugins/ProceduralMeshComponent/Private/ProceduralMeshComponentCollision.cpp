/*
 * Supplies the component's physics geometry from two sources: the convex hulls in
 * CollisionConvexElems and the triangles of the sections with collision. Changing the hulls ends
 * in UpdateCollision, which gets the body setup, copies the hulls into it and recreates the
 * physics state. Triangles are not kept in a list of their own; GetPhysicsTriMeshData gathers them
 * from the sections when asked.
 */
#include "ProceduralMeshComponent.h"

#include "PhysicsEngine/BodySetup.h"
#include "PhysicsEngine/TriMeshCollisionData.h"
#include "UObject/UObjectGlobals.h"

void UProceduralMeshComponent::AddCollisionConvexMesh(TArray<FVector> ConvexVerts)
{
	if (ConvexVerts.Num() >= 4)
	{
		CollisionConvexElems.Emplace(ConvexVerts);
		UpdateCollision();
	}
}

void UProceduralMeshComponent::ClearCollisionConvexMeshes()
{
	CollisionConvexElems.Empty();
	UpdateCollision();
}

void UProceduralMeshComponent::SetCollisionConvexMeshes(const TArray<TArray<FVector>>& ConvexMeshes)
{
	CollisionConvexElems.Reset();
	for (const TArray<FVector>& ConvexVerts : ConvexMeshes)
	{
		CollisionConvexElems.Emplace(ConvexVerts);
	}
	// One rebuild for the whole list, where adding hulls singly would rebuild after each.
	UpdateCollision();
}

UBodySetup* UProceduralMeshComponent::GetBodySetup()
{
	CreateProcMeshBodySetup();
	// Set again on each call, so a changed bUseComplexAsSimpleCollision is picked up the next time
	// the setup is fetched.
	ProcMeshBodySetup->CollisionTraceFlag = bUseComplexAsSimpleCollision ? CTF_UseComplexAsSimple : CTF_UseDefault;
	return ProcMeshBodySetup;
}

bool UProceduralMeshComponent::GetPhysicsTriMeshData(FTriMeshCollisionData* CollisionData, bool)
{
	// Starts after any vertices already in CollisionData, since indices count from the start of
	// the shared array. If sections of 4 and 3 vertices go into empty data, the second has base 4
	// and its index 2 becomes 6.
	int32 VertexBase = CollisionData->Vertices.Num();
	int32 NumCollisionVerts = VertexBase;
	for (const FProcMeshSection& Section : ProcMeshSections)
	{
		if (Section.bEnableCollision && Section.ProcIndexBuffer.Num() >= 3)
		{
			NumCollisionVerts += Section.ProcVertexBuffer.Num();
		}
	}
	CollisionData->Vertices.Reserve(NumCollisionVerts);
	for (const FProcMeshSection& Section : ProcMeshSections)
	{
		// Same test as in the counting loop above, so the reserved size fits what is added.
		if (!Section.bEnableCollision || Section.ProcIndexBuffer.Num() < 3)
		{
			continue;
		}
		for (const FProcMeshVertex& Vertex : Section.ProcVertexBuffer)
		{
			CollisionData->Vertices.Add(Vertex.Position);
		}
		// Indices reach this section's own vertices only: others would make triangles into the next section's.
		const uint32 NumSectionVerts = static_cast<uint32>(Section.ProcVertexBuffer.Num());
		const int32 NumTriangles = Section.ProcIndexBuffer.Num() / 3;
		CollisionData->Indices.Reserve(CollisionData->Indices.Num() + NumTriangles);
		int32 NumDropped = 0;
		for (int32 TriIdx = 0; TriIdx < NumTriangles; ++TriIdx)
		{
			const uint32* Corners = &Section.ProcIndexBuffer[TriIdx * 3];
			if (Corners[0] >= NumSectionVerts || Corners[1] >= NumSectionVerts || Corners[2] >= NumSectionVerts)
			{
				++NumDropped;
				continue;
			}
			CollisionData->Indices.Emplace(VertexBase + static_cast<int32>(Corners[0]), VertexBase + static_cast<int32>(Corners[1]),
				VertexBase + static_cast<int32>(Corners[2]));
		}
		ensureMsgf(NumDropped == 0, TEXT("%s: %d of %d collision triangles have an index past the section's %u vertices and are left out"), *GetName(),
			NumDropped, NumTriangles, NumSectionVerts);
		VertexBase = CollisionData->Vertices.Num();
	}
	CollisionData->bFlipNormals = true;
	CollisionData->bDoubleSided = true;
	return !CollisionData->IsEmpty();
}

bool UProceduralMeshComponent::ContainsPhysicsTriMeshData(bool) const
{
	for (const FProcMeshSection& Section : ProcMeshSections)
	{
		if (Section.bEnableCollision && Section.ProcIndexBuffer.Num() >= 3 && Section.ProcVertexBuffer.Num() > 0)
		{
			return true;
		}
	}
	return false;
}

void UProceduralMeshComponent::CreateProcMeshBodySetup()
{
	if (ProcMeshBodySetup == nullptr)
	{
		// The component is the outer, and the UPROPERTY reference keeps the setup from being
		// garbage collected.
		ProcMeshBodySetup = NewObject<UBodySetup>(this, NAME_None);
		ProcMeshBodySetup->bDoubleSidedGeometry = true;
	}
}

void UProceduralMeshComponent::UpdateCollision()
{
	UBodySetup* BodySetup = GetBodySetup();
	// The hulls must be in place before the physics state is recreated, or the new body would be
	// built from the previous ones.
	BodySetup->AggGeom.ConvexElems = CollisionConvexElems;
	RecreatePhysicsState();
}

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
	UpdateCollision();
}

UBodySetup* UProceduralMeshComponent::GetBodySetup()
{
	CreateProcMeshBodySetup();
	ProcMeshBodySetup->CollisionTraceFlag = bUseComplexAsSimpleCollision ? CTF_UseComplexAsSimple : CTF_UseDefault;
	return ProcMeshBodySetup;
}

bool UProceduralMeshComponent::GetPhysicsTriMeshData(FTriMeshCollisionData* CollisionData, bool)
{
	int32 VertexBase = CollisionData->Vertices.Num();
	for (const FProcMeshSection& Section : ProcMeshSections)
	{
		if (!Section.bEnableCollision || Section.ProcIndexBuffer.Num() < 3)
		{
			continue;
		}
		for (const FProcMeshVertex& Vertex : Section.ProcVertexBuffer)
		{
			CollisionData->Vertices.Add(Vertex.Position);
		}
		const int32 NumTriangles = Section.ProcIndexBuffer.Num() / 3;
		CollisionData->Indices.Reserve(CollisionData->Indices.Num() + NumTriangles);
		for (int32 TriIdx = 0; TriIdx < NumTriangles; ++TriIdx)
		{
			CollisionData->Indices.Emplace(VertexBase + static_cast<int32>(Section.ProcIndexBuffer[TriIdx * 3 + 0]),
				VertexBase + static_cast<int32>(Section.ProcIndexBuffer[TriIdx * 3 + 1]),
				VertexBase + static_cast<int32>(Section.ProcIndexBuffer[TriIdx * 3 + 2]));
		}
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
		ProcMeshBodySetup = NewObject<UBodySetup>(this, NAME_None);
		ProcMeshBodySetup->bDoubleSidedGeometry = true;
	}
}

void UProceduralMeshComponent::UpdateCollision()
{
	UBodySetup* BodySetup = GetBodySetup();
	BodySetup->AggGeom.ConvexElems = CollisionConvexElems;
	RecreatePhysicsState();
}

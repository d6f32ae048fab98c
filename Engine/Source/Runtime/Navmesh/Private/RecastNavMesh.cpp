#include "RecastNavMesh.h"

#include "Misc/AssertionMacros.h"
#include "NavMeshBuildInput.h"
#include "NavMeshClipping.h"
#include "NavMeshFloor.h"
#include "RecastBuilder.h"
#include "RecastNavMeshImpl.h"

FRecastNavMesh::FRecastNavMesh() = default;
FRecastNavMesh::~FRecastNavMesh() = default;
FRecastNavMesh::FRecastNavMesh(FRecastNavMesh&& Other) = default;
FRecastNavMesh& FRecastNavMesh::operator=(FRecastNavMesh&& Other) = default;

bool FRecastNavMesh::Build(const FNavMeshBuildInput& Input)
{
	Reset();
	Agent = Input.Agent;
	if (!ensureMsgf(Agent.Radius > 0.f && Agent.Height > 0.f, "Navigation agent needs a size, got radius %.1f height %.1f",
			Agent.Radius, Agent.Height))
	{
		return false;
	}

	TArray<FVector> Triangles;
	ClipTrianglesToBounds(Input, Triangles);
	FRecastBuilder Builder(Agent);
	unsigned char* Data = nullptr;
	int32 DataSize = 0;
	if (!Builder.Build(Triangles, Data, DataSize))
	{
		return false;
	}

	FNavMeshFloor Floor;
	Floor.Build(Triangles);
	TUniquePtr<FRecastNavMeshImpl> NewImpl = MakeUnique<FRecastNavMeshImpl>(FRecastBuilder::CellHeight,
		Builder.GetClimb(), MoveTemp(Floor));
	if (!NewImpl->Init(Data, DataSize))
	{
		return false;
	}
	Impl = MoveTemp(NewImpl);
	return true;
}

void FRecastNavMesh::Reset()
{
	Impl.Reset();
}

bool FRecastNavMesh::IsEmpty() const
{
	return !Impl.IsValid();
}

int32 FRecastNavMesh::GetPolyCount() const
{
	return Impl ? Impl->GetPolyCount() : 0;
}

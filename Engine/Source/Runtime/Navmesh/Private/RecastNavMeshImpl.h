#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Math/Vector.h"
#include "NavMeshFloor.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

/** The Detour mesh, its query and the floor under it, behind FRecastNavMesh. */
class FRecastNavMeshImpl
{
public:
	/** A point of the mesh: its polygon, where Detour has it, and where it stands on the floor. */
	struct FProjection
	{
		dtPolyRef Ref = 0;
		float RecastPoint[3] = {0.f, 0.f, 0.f};
		FVector Location = FVector(0.f, 0.f, 0.f);
	};

	/** Polygons of a corridor, whether it reaches the end's polygon, and the nodes the search visited. */
	struct FCorridor
	{
		int32 Count = 0;
		bool bComplete = false;
		int32 NumVisitedNodes = 0;
	};

	/** Climb is the built step height; the floor is searched that far under the mesh. */
	FRecastNavMeshImpl(float InCellHeight, float InClimb, FNavMeshFloor&& InFloor);
	~FRecastNavMeshImpl();
	FRecastNavMeshImpl(const FRecastNavMeshImpl&) = delete;
	FRecastNavMeshImpl& operator=(const FRecastNavMeshImpl&) = delete;

	/** Takes tile data made by dtCreateNavMeshData (freed here even on failure). */
	bool Init(unsigned char* Data, int32 DataSize);

	int32 GetPolyCount() const;

	/** The mesh point nearest Point whose floor location lies within Extent of it. */
	bool Project(const FVector& Point, const FVector& Extent, FProjection& OutProjection) const;

	/** Searches the corridor from Start to End; false when there is none. */
	bool FindCorridor(const FProjection& Start, const FProjection& End, FCorridor& OutCorridor) const;

	/** Corners along the last corridor found, on the floor, world space. */
	void GetStraightPath(const FProjection& Start, const FProjection& End, const FCorridor& Corridor,
		TArray<FVector>& OutPoints) const;

private:
	FVector PlaceOnFloor(const float* RecastPoint) const;

	dtNavMesh* NavMesh = nullptr;
	dtNavMeshQuery* Query = nullptr;
	dtQueryFilter Filter;
	FNavMeshFloor Floor;

	/** How far the floor may lie above and below the mesh surface, in cm. */
	float FloorAbove = 0.f;
	float FloorBelow = 0.f;

	/** Search buffers, one slot per polygon. */
	mutable TArray<dtPolyRef> CorridorPolys;
	mutable TArray<float> StraightPoints;
};

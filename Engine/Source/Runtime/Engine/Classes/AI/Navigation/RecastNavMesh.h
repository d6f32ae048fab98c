#pragma once

#include "AI/Navigation/NavigationData.h"
#include "CoreMinimal.h"
#include "Templates/UniquePtr.h"

#include "RecastNavMesh.generated.h"

class FRecastNavMesh;

/**
 * Navigation data as a navigation mesh: walkable polygons for one agent, built from the geometry with Recast
 * and searched with Detour. The mesh is cut into square tiles; dirty areas rebuild only the tiles they touch.
 * Points found on the mesh stand on the floor geometry under them. Query extents that are negative or not
 * finite find nothing.
 */
UCLASS(config = Engine, NotBlueprintable, NotPlaceable)
class ENGINE_API ARecastNavMesh : public ANavigationData
{
	GENERATED_BODY()

public:
	ARecastNavMesh();
	~ARecastNavMesh() override;

	void RebuildFromGeometry(const FNavMeshBuildInput& Geometry) override;
	void RebuildDirtyAreas(const TArray<FBox>& DirtyAreas, const TArray<FBox>& NavigationBounds, FNavigationGeometryGather Gather) override;
	void ResetNavigation() override;
	bool HasNavigation() const override;
	bool ProjectPoint(const FVector& Point, FNavLocation& OutLocation, const FVector& Extent,
		FSharedConstNavQueryFilter Filter = nullptr, const UObject* Querier = nullptr) const override;
	bool TestPath(const FPathFindingQuery& Query, int32* NumVisitedNodes = nullptr) const override;
	bool FindPath(const FPathFindingQuery& Query, TArray<FVector>& OutPathPoints, bool& bOutPartial) const override;

	/** The number of polygons of the mesh; 0 when nothing is walkable. */
	int32 GetNavMeshPolyCount() const;

	/** The number of tiles of the mesh that have polygons. */
	int32 GetNavMeshTileCount() const;

	/** The steepest slope the agent walks, in degrees. */
	UPROPERTY(EditAnywhere, Category = "Generation", config, meta = (ClampMin = "0.0", ClampMax = "89.0"))
	float AgentMaxSlope;

	/**
	 * Side of a tile of the mesh, in cells (a cell is a third of the agent radius: 48 cells are 5.6 m for the
	 * default agent). A change of geometry rebuilds the tiles it touches: smaller tiles make that cheaper, larger
	 * ones make full builds cheaper. Takes effect at the next build.
	 */
	UPROPERTY(EditAnywhere, Category = "Generation", config, meta = (ClampMin = "16", ClampMax = "1024"))
	int32 TileSizeInCells;

private:
	/** The build input of the data's settings: its agent and tile size, over Bounds, without geometry. */
	void MakeBuildSettings(const TArray<FBox>& Bounds, FNavMeshBuildInput& OutInput) const;

	TUniquePtr<FRecastNavMesh> NavMesh;
};

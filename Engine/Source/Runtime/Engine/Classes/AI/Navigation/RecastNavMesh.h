#pragma once

#include "AI/Navigation/NavigationData.h"
#include "CoreMinimal.h"
#include "Templates/UniquePtr.h"

#include "RecastNavMesh.generated.h"

class FRecastNavMesh;

/**
 * Navigation data as a navigation mesh: walkable polygons for one agent, built from the geometry with Recast
 * and searched with Detour. Points found on the mesh stand on the floor geometry under them.
 */
UCLASS(config = Engine, NotBlueprintable, NotPlaceable)
class ENGINE_API ARecastNavMesh : public ANavigationData
{
	GENERATED_BODY()

public:
	ARecastNavMesh();
	~ARecastNavMesh() override;

	void RebuildFromGeometry(const FNavMeshBuildInput& Geometry) override;
	void ResetNavigation() override;
	bool HasNavigation() const override;
	bool ProjectPoint(const FVector& Point, FNavLocation& OutLocation, const FVector& Extent,
		FSharedConstNavQueryFilter Filter = nullptr, const UObject* Querier = nullptr) const override;
	bool TestPath(const FPathFindingQuery& Query, int32* NumVisitedNodes = nullptr) const override;
	bool FindPath(const FPathFindingQuery& Query, TArray<FVector>& OutPathPoints, bool& bOutPartial) const override;

	/** The number of polygons of the mesh; 0 when nothing is walkable. */
	int32 GetNavMeshPolyCount() const;

	/** The steepest slope the agent walks, in degrees. */
	UPROPERTY(EditAnywhere, Category = "Generation", config, meta = (ClampMin = "0.0", ClampMax = "89.0"))
	float AgentMaxSlope;

private:
	TUniquePtr<FRecastNavMesh> NavMesh;
};

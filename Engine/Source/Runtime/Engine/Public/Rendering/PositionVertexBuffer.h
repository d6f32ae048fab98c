#pragma once

#include "CoreMinimal.h"
#include "RenderResource.h"

struct FStaticMeshBuildVertex;

/** The positions of a mesh's vertices, in cm, in the mesh's local space. */
class ENGINE_API FPositionVertexBuffer : public FRenderResource
{
public:
	/** Takes the positions of the build vertices. */
	void Init(const TArray<FStaticMeshBuildVertex>& InVertices);

	/** Takes the positions. */
	void Init(const TArray<FVector>& InPositions);

	/** Frees the data. */
	void CleanUp();

	FVector& VertexPosition(uint32 VertexIndex)
	{
		return Positions[static_cast<int32>(VertexIndex)];
	}

	const FVector& VertexPosition(uint32 VertexIndex) const
	{
		return Positions[static_cast<int32>(VertexIndex)];
	}

	uint32 GetNumVertices() const
	{
		return static_cast<uint32>(Positions.Num());
	}

	/** Bytes per vertex. */
	uint32 GetStride() const
	{
		return sizeof(FVector);
	}

	FString GetFriendlyName() const override
	{
		return TEXT("PositionOnly Static-mesh vertices");
	}

private:
	TArray<FVector> Positions;
};

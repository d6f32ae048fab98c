#pragma once

#include "CoreMinimal.h"
#include "RenderResource.h"

struct FStaticMeshBuildVertex;

/**
 * One colour per vertex: a mesh's own vertex colours, or a component's painted override of them. An empty
 * buffer means "no colours".
 */
class ENGINE_API FColorVertexBuffer : public FRenderResource
{
public:
	FColorVertexBuffer() = default;

	/** Takes the colours of the build vertices. */
	void Init(const TArray<FStaticMeshBuildVertex>& InVertices);

	/** NumVertices white vertices. */
	void Init(uint32 InNumVertices);

	/** Takes a copy of the colours. */
	void InitFromColorArray(const TArray<FColor>& InColors);

	/** Takes a copy of Count colours from Colors. */
	void InitFromColorArray(const FColor* InColors, uint32 Count);

	/** NumVertices vertices of one colour. */
	void InitFromSingleColor(const FColor& InColor, uint32 InNumVertices);

	/** Frees the data. */
	void CleanUp();

	FColor& VertexColor(uint32 VertexIndex)
	{
		return Colors[static_cast<int32>(VertexIndex)];
	}

	const FColor& VertexColor(uint32 VertexIndex) const
	{
		return Colors[static_cast<int32>(VertexIndex)];
	}

	uint32 GetNumVertices() const
	{
		return static_cast<uint32>(Colors.Num());
	}

	/** Bytes per vertex; 0 when the buffer is empty. */
	uint32 GetStride() const
	{
		return Colors.Num() > 0 ? sizeof(FColor) : 0;
	}

	/** Copies the colours out; leaves OutColors untouched when the buffer is empty. */
	void GetVertexColors(TArray<FColor>& OutColors) const;

	FString GetFriendlyName() const override
	{
		return TEXT("ColorOnly Mesh Vertices");
	}

private:
	TArray<FColor> Colors;
};

#pragma once

#include "CoreMinimal.h"
#include "RenderResource.h"

struct FStaticMeshBuildVertex;

/** Most texture coordinate channels a static mesh vertex has. */
#define MAX_STATIC_TEXCOORDS 8

/**
 * The tangent frame and texture coordinates of a mesh's vertices. Tangent Z is the normal; its W holds the sign
 * of the binormal, so that tangent Y is (Z ^ X) * W.
 */
class ENGINE_API FStaticMeshVertexBuffer : public FRenderResource
{
public:
	/** Takes the tangents and the first InNumTexCoords texture coordinates of the build vertices. */
	void Init(const TArray<FStaticMeshBuildVertex>& InVertices, uint32 InNumTexCoords);

	/** Frees the data. */
	void CleanUp();

	/** Tangent X (along U), unit length. */
	FVector VertexTangentX(uint32 VertexIndex) const
	{
		return Tangents[static_cast<int32>(VertexIndex)].TangentX;
	}

	/** Tangent Y (along V): Z ^ X times the binormal sign. */
	FVector VertexTangentY(uint32 VertexIndex) const;

	/** Tangent Z (the normal) with the binormal sign in W. */
	FVector4 VertexTangentZ(uint32 VertexIndex) const
	{
		return Tangents[static_cast<int32>(VertexIndex)].TangentZ;
	}

	/** Sets the tangent frame of a vertex; the binormal sign comes from Y. */
	void SetVertexTangents(uint32 VertexIndex, const FVector& X, const FVector& Y, const FVector& Z);

	/** The texture coordinate of a vertex on one channel. */
	FVector2D GetVertexUV(uint32 VertexIndex, uint32 UVIndex) const;

	void SetVertexUV(uint32 VertexIndex, uint32 UVIndex, const FVector2D& UV);

	uint32 GetNumVertices() const
	{
		return static_cast<uint32>(Tangents.Num());
	}

	uint32 GetNumTexCoords() const
	{
		return NumTexCoords;
	}

	FString GetFriendlyName() const override
	{
		return TEXT("Static-mesh vertices");
	}

private:
	struct FTangentFrame
	{
		FVector TangentX;
		FVector4 TangentZ;
	};

	TArray<FTangentFrame> Tangents;
	/** NumTexCoords entries per vertex. */
	TArray<FVector2D> TexCoords;
	uint32 NumTexCoords = 0;
};

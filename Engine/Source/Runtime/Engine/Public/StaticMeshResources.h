#pragma once

#include "CoreMinimal.h"
#include "RawIndexBuffer.h"
#include "Rendering/ColorVertexBuffer.h"
#include "Rendering/PositionVertexBuffer.h"
#include "Rendering/StaticMeshVertexBuffer.h"

/** Most levels of detail a static mesh has. */
#define MAX_STATIC_MESH_LODS 8

/** One vertex as a static mesh is built from it. */
struct FStaticMeshBuildVertex
{
	/** Position in cm, in the mesh's local space. */
	FVector Position = FVector::ZeroVector;
	/** Tangent along U. */
	FVector TangentX = FVector(1.f, 0.f, 0.f);
	/** Tangent along V. */
	FVector TangentY = FVector(0.f, 1.f, 0.f);
	/** The normal. */
	FVector TangentZ = FVector(0.f, 0.f, 1.f);
	/** Texture coordinates per channel. */
	FVector2D UVs[MAX_STATIC_TEXCOORDS];
	/** Vertex colour. */
	FColor Color = FColor::White;
};

/** A run of triangles of one LOD drawn with one material slot. */
struct FStaticMeshSection
{
	/** The material slot of the mesh the section is drawn with. */
	int32 MaterialIndex = 0;
	/** Position of the section's first index in the LOD's index buffer. */
	uint32 FirstIndex = 0;
	/** Triangles of the section: 3 indices each from FirstIndex. */
	uint32 NumTriangles = 0;
	/** The smallest vertex index the section uses. */
	uint32 MinVertexIndex = 0;
	/** The largest vertex index the section uses. */
	uint32 MaxVertexIndex = 0;
	/** The section takes part in complex collision. */
	bool bEnableCollision = true;
	/** The section casts a shadow. */
	bool bCastShadow = true;
};

/** The geometry of one level of detail of a static mesh. */
struct ENGINE_API FStaticMeshLODResources
{
	/** Sections in drawing order. */
	TArray<FStaticMeshSection> Sections;

	/** Triangle indices of every section, three per triangle. */
	FRawStaticIndexBuffer IndexBuffer;

	/** Vertex positions. */
	FPositionVertexBuffer PositionVertexBuffer;

	/** Vertex tangents and texture coordinates. */
	FStaticMeshVertexBuffer VertexBuffer;

	/** Vertex colours; empty when the mesh has none. */
	FColorVertexBuffer ColorVertexBuffer;

	int32 GetNumVertices() const
	{
		return static_cast<int32>(PositionVertexBuffer.GetNumVertices());
	}

	int32 GetNumTriangles() const;

	int32 GetNumTexCoords() const
	{
		return static_cast<int32>(VertexBuffer.GetNumTexCoords());
	}
};

/** What a static mesh draws: its levels of detail and their bounds. */
struct ENGINE_API FStaticMeshRenderData
{
	/** Levels of detail, the most detailed first. */
	TArray<FStaticMeshLODResources> LODResources;

	/** Bounds of every LOD's vertices, in the mesh's local space. */
	FBoxSphereBounds Bounds;

	/** Recomputes Bounds from LOD 0's positions (zero bounds when it has none). */
	void ComputeBounds();
};

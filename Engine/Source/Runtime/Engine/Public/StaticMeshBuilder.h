#pragma once

#include "CoreMinimal.h"
#include "PhysicsEngine/BodySetupEnums.h"
#include "PhysicsEngine/ConvexElem.h"
#include "RawIndexBuffer.h"
#include "StaticMeshResources.h"

class UMaterialInterface;
class UObject;
class UStaticMesh;

/**
 * Makes a static mesh in code: vertices, triangles grouped in sections with material slots, sockets and convex
 * collision. The result has one level of detail.
 *
 *     FStaticMeshBuilder Builder;
 *     const int32 Slot = Builder.AddMaterialSlot(Paper, "Paper");
 *     Builder.BeginSection(Slot);
 *     Builder.AddBox(FVector::ZeroVector, FVector(50.f, 50.f, 1.f));
 *     Builder.AddBoxConvexElement(FVector::ZeroVector, FVector(50.f, 50.f, 1.f));
 *     Builder.AddSocket("Handle", FVector(0.f, 0.f, 1.f));
 *     UStaticMesh* Mesh = Builder.Build();
 *
 * A triangle's front face is the side (V1 - V0) ^ (V2 - V0) points to.
 */
class ENGINE_API FStaticMeshBuilder
{
public:
	FStaticMeshBuilder();

	// Vertices.

	/** Adds a vertex as given; returns its index. */
	int32 AddVertex(const FStaticMeshBuildVertex& Vertex);

	/** Adds a vertex with a normal and a first texture coordinate; the tangents are made perpendicular to the normal. */
	int32 AddVertex(const FVector& Position, const FVector& Normal = FVector(0.f, 0.f, 1.f), const FVector2D& UV = FVector2D(0.f, 0.f));

	/** Sets a vertex's colour and gives the mesh vertex colours. */
	void SetVertexColor(int32 VertexIndex, const FColor& Color);

	/** Whether the mesh gets a colour buffer (one colour per vertex) or none. Off until a colour is set. */
	void SetHasVertexColors(bool bInHasVertexColors);

	int32 GetNumVertices() const
	{
		return Vertices.Num();
	}

	// Materials and sections.

	/** Adds a material slot; returns its index. */
	int32 AddMaterialSlot(UMaterialInterface* Material, FName SlotName = NAME_None);

	/** Starts a section drawn with a material slot; the triangles added next belong to it. Returns its index. */
	int32 BeginSection(int32 MaterialIndex);

	/** Adds a triangle to the current section (a section of slot 0 is begun when there is none). */
	void AddTriangle(int32 V0, int32 V1, int32 V2);

	/** Adds the triangles (V0, V1, V2) and (V0, V2, V3). */
	void AddQuad(int32 V0, int32 V1, int32 V2, int32 V3);

	/** Adds an axis-aligned box to the current section: four vertices per face, normals outward, UVs 0..1 per face. */
	void AddBox(const FVector& Center, const FVector& HalfExtent);

	// Sockets and collision.

	/** Adds a socket relative to the mesh. */
	void AddSocket(FName SocketName, const FVector& RelativeLocation, const FRotator& RelativeRotation = FRotator::ZeroRotator,
		const FVector& RelativeScale = FVector(1.f));

	/** Adds a convex element: the hull of the points, in the mesh's local space. */
	void AddConvexElement(const TArray<FVector>& Points, const FTransform& Transform = FTransform::Identity);

	/** Adds a convex element of the eight corners of a box. */
	void AddBoxConvexElement(const FVector& Center, const FVector& HalfExtent);

	// Options.

	/** Index size: 16-bit when every index fits (the default), or forced. */
	void SetIndexBufferStride(EIndexBufferStride::Type InStride);

	/** Texture coordinate channels kept per vertex (1 by default). */
	void SetNumTexCoords(int32 InNumTexCoords);

	/** Whether game code may read the built geometry (on by default). */
	void SetAllowCPUAccess(bool bInAllowCPUAccess);

	/** The trace flag of the mesh's body setup. */
	void SetCollisionTraceFlag(ECollisionTraceFlag InCollisionTraceFlag);

	// Building.

	/** A new mesh inside Outer (the transient package when null). */
	UStaticMesh* Build(UObject* Outer = nullptr, FName Name = NAME_None) const;

	/** Replaces the geometry, materials, sockets and collision of an existing mesh. */
	void BuildInto(UStaticMesh* Mesh) const;

private:
	struct FSectionDescription
	{
		int32 MaterialIndex = 0;
		TArray<uint32> Indices;
	};

	struct FSocketDescription
	{
		FName SocketName;
		FVector RelativeLocation;
		FRotator RelativeRotation;
		FVector RelativeScale;
	};

	struct FMaterialSlotDescription
	{
		UMaterialInterface* Material = nullptr;
		FName SlotName;
	};

	void BuildRenderData(UStaticMesh* Mesh) const;
	void BuildSockets(UStaticMesh* Mesh) const;
	void BuildCollision(UStaticMesh* Mesh) const;

	TArray<FStaticMeshBuildVertex> Vertices;
	TArray<FSectionDescription> Sections;
	TArray<FMaterialSlotDescription> MaterialSlots;
	TArray<FSocketDescription> Sockets;
	TArray<FKConvexElem> ConvexElems;
	EIndexBufferStride::Type IndexBufferStride;
	int32 NumTexCoords;
	bool bHasVertexColors;
	bool bAllowCPUAccess;
	ECollisionTraceFlag CollisionTraceFlag;
};

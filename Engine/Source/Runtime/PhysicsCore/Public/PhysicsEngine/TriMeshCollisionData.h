#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Math/Vector.h"
#include "PhysicsEngine/TriIndices.h"

/** Complex collision of a body: a triangle mesh in the body's local space. */
struct FTriMeshCollisionData
{
	/** Vertex positions in cm. */
	TArray<FVector> Vertices;

	/** Triangles; the front face is the side that (v1 - v0) ^ (v2 - v0) points to. */
	TArray<FTriIndices> Indices;

	/** Flips the front face of every triangle. */
	bool bFlipNormals = false;

	/** Traces hit the back faces too. */
	bool bDoubleSided = false;

	bool IsEmpty() const { return Indices.Num() == 0 || Vertices.Num() == 0; }
};

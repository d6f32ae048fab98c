#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "PhysicsEngine/TriMeshCollisionData.h"
#include "PhysicsMeshTree.h"
#include "Templates/UniquePtr.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <LinearMath/btTransform.h>

/** Bullet's mesh shape, whose bounds can be set when they are known (Bullet finds them by six passes over the triangles). */
class FPhysicsMeshShape : public btBvhTriangleMeshShape
{
public:
	using btBvhTriangleMeshShape::btBvhTriangleMeshShape;

	void SetLocalAabb(const btVector3& Min, const btVector3& Max)
	{
		m_localAabbMin = Min;
		m_localAabbMax = Max;
	}
};

/** A body's triangle mesh in metres, unscaled, with its bounding volume tree. Shared by every scale of the body. */
struct FPhysicsTriangleMesh
{
	/** Positions, three per vertex. The mesh interface points into them: never reallocated. */
	TArray<btScalar> Vertices;

	/** Vertex indexes, three per triangle, of the usable source triangles in their order. */
	TArray<int32> Indices;

	/** The source triangle of each triangle (triangles with a missing or non-finite corner are left out). */
	TArray<int32> SourceFaces;

	/** Whether each vertex is a corner of a triangle. */
	TArray<bool> UsedVertices;

	/** The triangles at each vertex: VertexTriangles[VertexTriangleStart[V], VertexTriangleStart[V + 1]). */
	TArray<int32> VertexTriangleStart;
	TArray<int32> VertexTriangles;

	/** Scratch of vertex updates: the vertices that moved and the triangles at them. */
	TArray<int32> MovedScratch;
	TArray<int32> ChangedScratch;

	TUniquePtr<btTriangleIndexVertexArray> MeshInterface;

	/** The shape's tree, owned here (the shape only uses it): it outlives the shape. */
	TUniquePtr<FPhysicsMeshTree> Tree;

	TUniquePtr<FPhysicsMeshShape> Shape;

	bool bDoubleSided = false;

	/** The mesh of the data, or null when it has no usable triangle. */
	static TUniquePtr<FPhysicsTriangleMesh> Build(const FTriMeshCollisionData& Data);

	/**
	 * Takes the new vertex positions when the data has the same vertices and triangles otherwise, refitting the
	 * tree instead of building it again. False (and nothing changed) for any other data.
	 */
	bool UpdateVertices(const FTriMeshCollisionData& Data);

	int32 GetNumTriangles() const { return Indices.Num() / 3; }

	/** The source triangle of one of the mesh's triangles, or INDEX_NONE. */
	int32 GetSourceFace(int32 Triangle) const { return SourceFaces.IsValidIndex(Triangle) ? SourceFaces[Triangle] : INDEX_NONE; }

	/** Front normal of a triangle placed by a rigid transform and a scale (mirroring keeps it on the outer side). */
	btVector3 GetWorldFaceNormal(int32 Triangle, const btTransform& RigidWorld, const btVector3& Scale) const;
};

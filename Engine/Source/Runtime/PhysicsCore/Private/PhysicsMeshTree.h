#pragma once

#include "CoreTypes.h"

#include <BulletCollision/CollisionShapes/btOptimizedBvh.h>

/**
 * The bounding volume tree of a triangle mesh, in Bullet's quantized layout so that Bullet's queries and refits
 * use it as their own. The triangles are ordered once along a space-filling curve through their centres, then
 * the order is halved down to the leaves with bottom-up bounds: many times faster than Bullet's own build, which
 * matters for meshes rebuilt every frame (a stroke being drawn).
 */
class FPhysicsMeshTree : public btOptimizedBvh
{
public:
	/** Builds the tree of the triangles (three vertex indexes each into Vertices, three values per vertex) inside the bounds. */
	void Build(const btScalar* Vertices, const int32* Indices, int32 NumTriangles, const btVector3& BoundsMin, const btVector3& BoundsMax);

private:
	/** Writes the subtree of the leaves Order[Start, End) from m_curNodeIndex on. */
	void BuildNode(const int32* Order, int32 Start, int32 End);
};

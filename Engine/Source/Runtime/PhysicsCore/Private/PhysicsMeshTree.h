#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"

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

	/**
	 * Refits the leaves of the changed triangles (repeats allowed) and their ancestors to the moved vertices, keeping
	 * the quantisation. False, with nothing changed, when the bounds of the vertices leave it.
	 */
	bool RefitChanged(const btScalar* Vertices, const int32* Indices, const TArray<int32>& ChangedTriangles, const btVector3& BoundsMin,
		const btVector3& BoundsMax);

	/** Quantises the tree to new bounds and refits every node to the vertices, bottom-up. */
	void RefitAll(const btScalar* Vertices, const int32* Indices, const btVector3& BoundsMin, const btVector3& BoundsMax);

private:
	/** Writes the leaf bounds of a triangle into Node (the triangle index stays). */
	void FitLeaf(const btScalar* Vertices, const int32* Indices, int32 Triangle, btQuantizedBvhNode& Node) const;

	/** Sets an inner node's bounds to its children's; true when they changed. */
	bool FitInner(int32 NodeIndex);

	/** The subtree header of each node that roots one, else INDEX_NONE; and each node's parent, INDEX_NONE at the root. */
	void IndexNodes();

	/** Writes the subtree of the leaves Order[Start, End) from m_curNodeIndex on. */
	void BuildNode(const int32* Order, int32 Start, int32 End);

	/** The node index of each triangle's leaf. */
	TArray<int32> LeafOfTriangle;

	/** The parent of each node, INDEX_NONE for the root. */
	TArray<int32> ParentOfNode;

	/** The subtree header each node roots, or INDEX_NONE. */
	TArray<int32> HeaderOfNode;
};

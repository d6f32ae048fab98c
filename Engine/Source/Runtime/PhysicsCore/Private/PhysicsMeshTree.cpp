#include "PhysicsMeshTree.h"

#include "Containers/Array.h"

#include <algorithm>

namespace
{
	/** Leaf bounds thinner than this (in metres) are widened to it, so that flat triangles keep a volume. */
	constexpr btScalar MinLeafSize = btScalar(0.002);
}

void FPhysicsMeshTree::Build(const btScalar* Vertices, const int32* Indices, int32 NumTriangles, const btVector3& BoundsMin, const btVector3& BoundsMax)
{
	m_useQuantization = true;
	setQuantizationValues(BoundsMin, BoundsMax);
	m_SubtreeHeaders.clear();
	m_quantizedLeafNodes.resize(NumTriangles);

	TArray<float> Centers;
	Centers.SetNumUninitialized(NumTriangles * 3);
	TArray<int32> Order;
	Order.SetNumUninitialized(NumTriangles);
	for (int32 Triangle = 0; Triangle < NumTriangles; ++Triangle)
	{
		btVector3 Min(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
		btVector3 Max(-BT_LARGE_FLOAT, -BT_LARGE_FLOAT, -BT_LARGE_FLOAT);
		for (int32 Corner = 0; Corner < 3; ++Corner)
		{
			const btScalar* Vertex = Vertices + 3 * Indices[Triangle * 3 + Corner];
			const btVector3 Point(Vertex[0], Vertex[1], Vertex[2]);
			Min.setMin(Point);
			Max.setMax(Point);
		}
		for (int32 Axis = 0; Axis < 3; ++Axis)
		{
			if (Max[Axis] - Min[Axis] < MinLeafSize)
			{
				Min[Axis] -= btScalar(0.5) * MinLeafSize;
				Max[Axis] += btScalar(0.5) * MinLeafSize;
			}
			Centers[Triangle * 3 + Axis] = btScalar(0.5) * (Min[Axis] + Max[Axis]);
		}
		btQuantizedBvhNode& Leaf = m_quantizedLeafNodes[Triangle];
		quantize(Leaf.m_quantizedAabbMin, Min, 0);
		quantize(Leaf.m_quantizedAabbMax, Max, 1);
		// A single sub-mesh: the leaf holds the triangle's index alone.
		Leaf.m_escapeIndexOrTriangleIndex = Triangle;
		Order[Triangle] = Triangle;
	}

	m_quantizedContiguousNodes.resize(2 * NumTriangles);
	m_curNodeIndex = 0;
	BuildNode(Order.GetData(), 0, NumTriangles, Centers.GetData());

	// A tree smaller than a subtree gets one header for the whole of it.
	if (m_SubtreeHeaders.size() == 0)
	{
		btBvhSubtreeInfo& Subtree = m_SubtreeHeaders.expand();
		Subtree.setAabbFromQuantizeNode(m_quantizedContiguousNodes[0]);
		Subtree.m_rootNodeIndex = 0;
		Subtree.m_subtreeSize = m_quantizedContiguousNodes[0].isLeafNode() ? 1 : m_quantizedContiguousNodes[0].getEscapeIndex();
	}
	m_subtreeHeaderCount = m_SubtreeHeaders.size();
	m_quantizedLeafNodes.clear();
	m_leafNodes.clear();
}

void FPhysicsMeshTree::BuildNode(int32* Order, int32 Start, int32 End, const float* Centers)
{
	const int32 NodeIndex = m_curNodeIndex++;
	if (End - Start == 1)
	{
		m_quantizedContiguousNodes[NodeIndex] = m_quantizedLeafNodes[Order[Start]];
		return;
	}

	// Split at the median along the axis where the centres spread widest.
	float Min[3] = {BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT};
	float Max[3] = {-BT_LARGE_FLOAT, -BT_LARGE_FLOAT, -BT_LARGE_FLOAT};
	for (int32 Index = Start; Index < End; ++Index)
	{
		const float* Center = Centers + 3 * Order[Index];
		for (int32 Axis = 0; Axis < 3; ++Axis)
		{
			Min[Axis] = std::min(Min[Axis], Center[Axis]);
			Max[Axis] = std::max(Max[Axis], Center[Axis]);
		}
	}
	int32 SplitAxis = 0;
	for (int32 Axis = 1; Axis < 3; ++Axis)
	{
		if (Max[Axis] - Min[Axis] > Max[SplitAxis] - Min[SplitAxis])
		{
			SplitAxis = Axis;
		}
	}
	const int32 Middle = Start + (End - Start) / 2;
	std::nth_element(Order + Start, Order + Middle, Order + End,
		[Centers, SplitAxis](int32 A, int32 B) { return Centers[3 * A + SplitAxis] < Centers[3 * B + SplitAxis]; });

	const int32 LeftIndex = m_curNodeIndex;
	BuildNode(Order, Start, Middle, Centers);
	const int32 RightIndex = m_curNodeIndex;
	BuildNode(Order, Middle, End, Centers);

	btQuantizedBvhNode& Node = m_quantizedContiguousNodes[NodeIndex];
	const btQuantizedBvhNode& Left = m_quantizedContiguousNodes[LeftIndex];
	const btQuantizedBvhNode& Right = m_quantizedContiguousNodes[RightIndex];
	for (int32 Axis = 0; Axis < 3; ++Axis)
	{
		Node.m_quantizedAabbMin[Axis] = std::min(Left.m_quantizedAabbMin[Axis], Right.m_quantizedAabbMin[Axis]);
		Node.m_quantizedAabbMax[Axis] = std::max(Left.m_quantizedAabbMax[Axis], Right.m_quantizedAabbMax[Axis]);
	}
	// The escape index is the size of the subtree; large subtrees give their children headers for cache-friendly walks.
	const int32 EscapeIndex = m_curNodeIndex - NodeIndex;
	if (EscapeIndex * static_cast<int32>(sizeof(btQuantizedBvhNode)) > MAX_SUBTREE_SIZE_IN_BYTES)
	{
		updateSubtreeHeaders(LeftIndex, RightIndex);
	}
	Node.m_escapeIndexOrTriangleIndex = -EscapeIndex;
}

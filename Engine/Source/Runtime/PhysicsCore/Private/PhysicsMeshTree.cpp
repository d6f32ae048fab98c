#include "PhysicsMeshTree.h"

#include "Containers/Array.h"

#include <algorithm>

namespace
{
	/** Leaf bounds thinner than this (in metres) are widened to it, so that flat triangles keep a volume. */
	constexpr btScalar MinLeafSize = btScalar(0.002);

	/** Bounds of a triangle's corners, widened to MinLeafSize on thin axes. */
	void GetLeafBounds(const btScalar* Vertices, const int32* Indices, int32 Triangle, btVector3& OutMin, btVector3& OutMax)
	{
		OutMin = btVector3(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
		OutMax = btVector3(-BT_LARGE_FLOAT, -BT_LARGE_FLOAT, -BT_LARGE_FLOAT);
		for (int32 Corner = 0; Corner < 3; ++Corner)
		{
			const btScalar* Vertex = Vertices + 3 * Indices[Triangle * 3 + Corner];
			const btVector3 Point(Vertex[0], Vertex[1], Vertex[2]);
			OutMin.setMin(Point);
			OutMax.setMax(Point);
		}
		for (int32 Axis = 0; Axis < 3; ++Axis)
		{
			if (OutMax[Axis] - OutMin[Axis] < MinLeafSize)
			{
				OutMin[Axis] -= btScalar(0.5) * MinLeafSize;
				OutMax[Axis] += btScalar(0.5) * MinLeafSize;
			}
		}
	}

	/** Steps of a triangle centre's place on each axis in its sort code. */
	constexpr uint32 CodeSteps = 1023;

	/** The ten low bits of Value spread to every third bit. */
	uint32 SpreadBits(uint32 Value)
	{
		Value &= 0x3FF;
		Value = (Value | (Value << 16)) & 0x030000FF;
		Value = (Value | (Value << 8)) & 0x0300F00F;
		Value = (Value | (Value << 4)) & 0x030C30C3;
		Value = (Value | (Value << 2)) & 0x09249249;
		return Value;
	}

	/**
	 * Orders the triangles along a space-filling curve through their centres (close triangles stay close in the
	 * order), by a stable radix sort of their 30-bit curve codes: ties keep the triangles' order.
	 */
	void SortAlongCurve(const TArray<float>& Centers, int32 NumTriangles, TArray<int32>& OutOrder)
	{
		float Min[3] = {BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT};
		float Max[3] = {-BT_LARGE_FLOAT, -BT_LARGE_FLOAT, -BT_LARGE_FLOAT};
		for (int32 Triangle = 0; Triangle < NumTriangles; ++Triangle)
		{
			for (int32 Axis = 0; Axis < 3; ++Axis)
			{
				Min[Axis] = std::min(Min[Axis], Centers[Triangle * 3 + Axis]);
				Max[Axis] = std::max(Max[Axis], Centers[Triangle * 3 + Axis]);
			}
		}
		float Scale[3];
		for (int32 Axis = 0; Axis < 3; ++Axis)
		{
			Scale[Axis] = Max[Axis] > Min[Axis] ? static_cast<float>(CodeSteps) / (Max[Axis] - Min[Axis]) : 0.f;
		}

		TArray<uint32> Codes;
		Codes.SetNumUninitialized(NumTriangles);
		for (int32 Triangle = 0; Triangle < NumTriangles; ++Triangle)
		{
			uint32 Code = 0;
			for (int32 Axis = 0; Axis < 3; ++Axis)
			{
				const float Step = std::clamp((Centers[Triangle * 3 + Axis] - Min[Axis]) * Scale[Axis], 0.f, static_cast<float>(CodeSteps));
				Code |= SpreadBits(static_cast<uint32>(Step)) << Axis;
			}
			Codes[Triangle] = Code;
		}

		// Three passes of 10 bits, least significant first.
		TArray<int32> Scratch;
		Scratch.SetNumUninitialized(NumTriangles);
		OutOrder.SetNumUninitialized(NumTriangles);
		for (int32 Triangle = 0; Triangle < NumTriangles; ++Triangle)
		{
			OutOrder[Triangle] = Triangle;
		}
		for (int32 Shift = 0; Shift < 30; Shift += 10)
		{
			int32 Counts[1025] = {};
			for (int32 Index = 0; Index < NumTriangles; ++Index)
			{
				++Counts[((Codes[OutOrder[Index]] >> Shift) & 0x3FF) + 1];
			}
			for (int32 Digit = 0; Digit < 1024; ++Digit)
			{
				Counts[Digit + 1] += Counts[Digit];
			}
			for (int32 Index = 0; Index < NumTriangles; ++Index)
			{
				const int32 Triangle = OutOrder[Index];
				Scratch[Counts[(Codes[Triangle] >> Shift) & 0x3FF]++] = Triangle;
			}
			Swap(OutOrder, Scratch);
		}
	}
}

void FPhysicsMeshTree::Build(const btScalar* Vertices, const int32* Indices, int32 NumTriangles, const btVector3& BoundsMin, const btVector3& BoundsMax)
{
	m_useQuantization = true;
	setQuantizationValues(BoundsMin, BoundsMax);
	m_SubtreeHeaders.clear();
	m_quantizedLeafNodes.resize(NumTriangles);

	TArray<float> Centers;
	Centers.SetNumUninitialized(NumTriangles * 3);
	for (int32 Triangle = 0; Triangle < NumTriangles; ++Triangle)
	{
		btVector3 Min;
		btVector3 Max;
		GetLeafBounds(Vertices, Indices, Triangle, Min, Max);
		for (int32 Axis = 0; Axis < 3; ++Axis)
		{
			Centers[Triangle * 3 + Axis] = btScalar(0.5) * (Min[Axis] + Max[Axis]);
		}
		btQuantizedBvhNode& Leaf = m_quantizedLeafNodes[Triangle];
		quantize(Leaf.m_quantizedAabbMin, Min, 0);
		quantize(Leaf.m_quantizedAabbMax, Max, 1);
		// A single sub-mesh: the leaf holds the triangle's index alone.
		Leaf.m_escapeIndexOrTriangleIndex = Triangle;
	}

	TArray<int32> Order;
	SortAlongCurve(Centers, NumTriangles, Order);
	m_quantizedContiguousNodes.resize(2 * NumTriangles);
	m_curNodeIndex = 0;
	BuildNode(Order.GetData(), 0, NumTriangles);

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
	IndexNodes();
}

void FPhysicsMeshTree::IndexNodes()
{
	const int32 NumNodes = m_curNodeIndex;
	ParentOfNode.Init(INDEX_NONE, NumNodes);
	HeaderOfNode.Init(INDEX_NONE, NumNodes);
	LeafOfTriangle.Init(INDEX_NONE, (NumNodes + 1) / 2);
	for (int32 NodeIndex = 0; NodeIndex < NumNodes; ++NodeIndex)
	{
		const btQuantizedBvhNode& Node = m_quantizedContiguousNodes[NodeIndex];
		if (Node.isLeafNode())
		{
			LeafOfTriangle[Node.getTriangleIndex()] = NodeIndex;
			continue;
		}
		const int32 Left = NodeIndex + 1;
		const int32 Right = Left + (m_quantizedContiguousNodes[Left].isLeafNode() ? 1 : m_quantizedContiguousNodes[Left].getEscapeIndex());
		ParentOfNode[Left] = NodeIndex;
		ParentOfNode[Right] = NodeIndex;
	}
	for (int32 Header = 0; Header < m_SubtreeHeaders.size(); ++Header)
	{
		HeaderOfNode[m_SubtreeHeaders[Header].m_rootNodeIndex] = Header;
	}
}

void FPhysicsMeshTree::FitLeaf(const btScalar* Vertices, const int32* Indices, int32 Triangle, btQuantizedBvhNode& Node) const
{
	btVector3 Min;
	btVector3 Max;
	GetLeafBounds(Vertices, Indices, Triangle, Min, Max);
	quantize(Node.m_quantizedAabbMin, Min, 0);
	quantize(Node.m_quantizedAabbMax, Max, 1);
}

bool FPhysicsMeshTree::FitInner(int32 NodeIndex)
{
	btQuantizedBvhNode& Node = m_quantizedContiguousNodes[NodeIndex];
	const int32 LeftIndex = NodeIndex + 1;
	const btQuantizedBvhNode& Left = m_quantizedContiguousNodes[LeftIndex];
	const btQuantizedBvhNode& Right = m_quantizedContiguousNodes[LeftIndex + (Left.isLeafNode() ? 1 : Left.getEscapeIndex())];
	bool bChanged = false;
	for (int32 Axis = 0; Axis < 3; ++Axis)
	{
		const unsigned short Min = std::min(Left.m_quantizedAabbMin[Axis], Right.m_quantizedAabbMin[Axis]);
		const unsigned short Max = std::max(Left.m_quantizedAabbMax[Axis], Right.m_quantizedAabbMax[Axis]);
		bChanged |= Node.m_quantizedAabbMin[Axis] != Min || Node.m_quantizedAabbMax[Axis] != Max;
		Node.m_quantizedAabbMin[Axis] = Min;
		Node.m_quantizedAabbMax[Axis] = Max;
	}
	return bChanged;
}

bool FPhysicsMeshTree::RefitChanged(const btScalar* Vertices, const int32* Indices, const TArray<int32>& ChangedTriangles, const btVector3& BoundsMin,
	const btVector3& BoundsMax)
{
	// Leaves are widened by up to half the least leaf size around the vertices: that much must stay inside too.
	const btVector3 Widening(MinLeafSize, MinLeafSize, MinLeafSize);
	const btVector3 Min = BoundsMin - Widening;
	const btVector3 Max = BoundsMax + Widening;
	if (Min.x() < m_bvhAabbMin.x() || Min.y() < m_bvhAabbMin.y() || Min.z() < m_bvhAabbMin.z() ||
		Max.x() > m_bvhAabbMax.x() || Max.y() > m_bvhAabbMax.y() || Max.z() > m_bvhAabbMax.z())
	{
		return false;
	}
	for (const int32 Triangle : ChangedTriangles)
	{
		int32 NodeIndex = LeafOfTriangle[Triangle];
		FitLeaf(Vertices, Indices, Triangle, m_quantizedContiguousNodes[NodeIndex]);
		bool bChanged = true;
		// Up to the first ancestor whose bounds stay: the ones above it stay too.
		while (bChanged)
		{
			if (HeaderOfNode[NodeIndex] != INDEX_NONE)
			{
				m_SubtreeHeaders[HeaderOfNode[NodeIndex]].setAabbFromQuantizeNode(m_quantizedContiguousNodes[NodeIndex]);
			}
			NodeIndex = ParentOfNode[NodeIndex];
			bChanged = NodeIndex != INDEX_NONE && FitInner(NodeIndex);
		}
	}
	return true;
}

void FPhysicsMeshTree::RefitAll(const btScalar* Vertices, const int32* Indices, const btVector3& BoundsMin, const btVector3& BoundsMax)
{
	setQuantizationValues(BoundsMin, BoundsMax);
	// Children come after their parents in the node array.
	for (int32 NodeIndex = m_curNodeIndex - 1; NodeIndex >= 0; --NodeIndex)
	{
		btQuantizedBvhNode& Node = m_quantizedContiguousNodes[NodeIndex];
		if (Node.isLeafNode())
		{
			FitLeaf(Vertices, Indices, Node.getTriangleIndex(), Node);
		}
		else
		{
			FitInner(NodeIndex);
		}
	}
	for (int32 Header = 0; Header < m_SubtreeHeaders.size(); ++Header)
	{
		m_SubtreeHeaders[Header].setAabbFromQuantizeNode(m_quantizedContiguousNodes[m_SubtreeHeaders[Header].m_rootNodeIndex]);
	}
}

void FPhysicsMeshTree::BuildNode(const int32* Order, int32 Start, int32 End)
{
	const int32 NodeIndex = m_curNodeIndex++;
	if (End - Start == 1)
	{
		m_quantizedContiguousNodes[NodeIndex] = m_quantizedLeafNodes[Order[Start]];
		return;
	}

	// Halves of the curve order are compact halves of the mesh.
	const int32 Middle = Start + (End - Start) / 2;
	const int32 LeftIndex = m_curNodeIndex;
	BuildNode(Order, Start, Middle);
	const int32 RightIndex = m_curNodeIndex;
	BuildNode(Order, Middle, End);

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

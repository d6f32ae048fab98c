#include "PhysicsTriangleMesh.h"

#include "BulletConversion.h"
#include "Math/UnrealMathUtility.h"

#include <BulletCollision/CollisionShapes/btOptimizedBvh.h>

#include <limits>

namespace
{
	/** Room around the vertices that the tree's quantisation covers, in metres. */
	const btVector3 TreeSlack(btScalar(1.e-3), btScalar(1.e-3), btScalar(1.e-3));

	/** Bullet's vertex positions (metres) of the data. */
	void ConvertVertices(const FTriMeshCollisionData& Data, btScalar* OutVertices)
	{
		for (int32 VertexIndex = 0; VertexIndex < Data.Vertices.Num(); ++VertexIndex)
		{
			const FVector& Vertex = Data.Vertices[VertexIndex];
			OutVertices[VertexIndex * 3 + 0] = Vertex.X * PhysicsUnits::MetresPerUnit;
			OutVertices[VertexIndex * 3 + 1] = Vertex.Y * PhysicsUnits::MetresPerUnit;
			OutVertices[VertexIndex * 3 + 2] = Vertex.Z * PhysicsUnits::MetresPerUnit;
		}
	}

	bool IsFiniteVertex(const FVector& Vertex)
	{
		return FMath::IsFinite(Vertex.X) && FMath::IsFinite(Vertex.Y) && FMath::IsFinite(Vertex.Z);
	}

	/** A triangle Bullet can take: every corner an existing vertex with a finite position. */
	bool IsUsableTriangle(const FTriMeshCollisionData& Data, const FTriIndices& Tri)
	{
		const int32 NumVertices = Data.Vertices.Num();
		for (const int32 Corner : {Tri.v0, Tri.v1, Tri.v2})
		{
			if (Corner < 0 || Corner >= NumVertices || !IsFiniteVertex(Data.Vertices[Corner]))
			{
				return false;
			}
		}
		return true;
	}

	/**
	 * The usable triangles of the data in Bullet's winding, three indexes each, the source triangle of each, and
	 * the bounds of their corners in metres (meaningful when there is a triangle).
	 */
	void GatherTriangles(const FTriMeshCollisionData& Data, TArray<int32>& OutIndices, TArray<int32>& OutSourceFaces, btVector3& OutMin, btVector3& OutMax)
	{
		OutIndices.Reset(Data.Indices.Num() * 3);
		OutSourceFaces.Reset(Data.Indices.Num());
		FVector Min(std::numeric_limits<float>::max());
		FVector Max(-std::numeric_limits<float>::max());
		for (int32 Triangle = 0; Triangle < Data.Indices.Num(); ++Triangle)
		{
			const FTriIndices& Tri = Data.Indices[Triangle];
			if (!IsUsableTriangle(Data, Tri))
			{
				continue;
			}
			for (const int32 Corner : {Tri.v0, Tri.v1, Tri.v2})
			{
				Min = Min.ComponentMin(Data.Vertices[Corner]);
				Max = Max.ComponentMax(Data.Vertices[Corner]);
			}
			OutIndices.Add(Tri.v0);
			OutIndices.Add(Data.bFlipNormals ? Tri.v2 : Tri.v1);
			OutIndices.Add(Data.bFlipNormals ? Tri.v1 : Tri.v2);
			OutSourceFaces.Add(Triangle);
		}
		// Scaling is monotonic: these are the bounds of the vertices in metres exactly.
		OutMin = PhysicsUnits::ToBulletPosition(Min);
		OutMax = PhysicsUnits::ToBulletPosition(Max);
	}
}

TUniquePtr<FPhysicsTriangleMesh> FPhysicsTriangleMesh::Build(const FTriMeshCollisionData& Data)
{
	if (Data.IsEmpty())
	{
		return TUniquePtr<FPhysicsTriangleMesh>();
	}

	TUniquePtr<FPhysicsTriangleMesh> Mesh = MakeUnique<FPhysicsTriangleMesh>();
	btVector3 Min;
	btVector3 Max;
	GatherTriangles(Data, Mesh->Indices, Mesh->SourceFaces, Min, Max);
	if (Mesh->Indices.Num() == 0)
	{
		return TUniquePtr<FPhysicsTriangleMesh>();
	}
	Mesh->bDoubleSided = Data.bDoubleSided;
	const int32 NumVertices = Data.Vertices.Num();
	Mesh->Vertices.SetNumUninitialized(NumVertices * 3);
	ConvertVertices(Data, Mesh->Vertices.GetData());

	// The triangles at each vertex, for refitting those of moved vertices.
	Mesh->VertexTriangleStart.Init(0, NumVertices + 1);
	for (const int32 Corner : Mesh->Indices)
	{
		++Mesh->VertexTriangleStart[Corner + 1];
	}
	Mesh->UsedVertices.SetNumUninitialized(NumVertices);
	for (int32 VertexIndex = 0; VertexIndex < NumVertices; ++VertexIndex)
	{
		Mesh->UsedVertices[VertexIndex] = Mesh->VertexTriangleStart[VertexIndex + 1] > 0;
		Mesh->VertexTriangleStart[VertexIndex + 1] += Mesh->VertexTriangleStart[VertexIndex];
	}
	Mesh->VertexTriangles.SetNumUninitialized(Mesh->Indices.Num());
	{
		TArray<int32> Next = Mesh->VertexTriangleStart;
		for (int32 Entry = 0; Entry < Mesh->Indices.Num(); ++Entry)
		{
			Mesh->VertexTriangles[Next[Mesh->Indices[Entry]]++] = Entry / 3;
		}
	}

	const int32 NumTriangles = Mesh->GetNumTriangles();
	Mesh->MeshInterface = MakeUnique<btTriangleIndexVertexArray>(NumTriangles, Mesh->Indices.GetData(), 3 * static_cast<int32>(sizeof(int32)),
		NumVertices, Mesh->Vertices.GetData(), 3 * static_cast<int32>(sizeof(btScalar)));
	// Known bounds spare Bullet its passes over the triangles to find them.
	Mesh->MeshInterface->setPremadeAabb(Min, Max);
	Mesh->Shape = MakeUnique<FPhysicsMeshShape>(Mesh->MeshInterface.Get(), true, Min - TreeSlack, Max + TreeSlack, false);
	Mesh->Tree = MakeUnique<FPhysicsMeshTree>();
	Mesh->Tree->Build(Mesh->Vertices.GetData(), Mesh->Indices.GetData(), NumTriangles, Min - TreeSlack, Max + TreeSlack);
	Mesh->Shape->setOptimizedBvh(Mesh->Tree.Get());
	return Mesh;
}

bool FPhysicsTriangleMesh::UpdateVertices(const FTriMeshCollisionData& Data)
{
	if (Data.Vertices.Num() * 3 != Vertices.Num())
	{
		return false;
	}
	// The same usable triangles in the same order and winding, and the bounds of their corners.
	FVector BoundsMin(std::numeric_limits<float>::max());
	FVector BoundsMax(-std::numeric_limits<float>::max());
	const int32 NumKept = SourceFaces.Num();
	const bool bAllKept = NumKept == Data.Indices.Num();
	if (bAllKept)
	{
		// Every triangle was usable: the same corners, and finite used vertices (checked below), keep it so.
		for (int32 Triangle = 0; Triangle < NumKept; ++Triangle)
		{
			const FTriIndices& Tri = Data.Indices[Triangle];
			const int32* Corners = Indices.GetData() + Triangle * 3;
			if (Corners[0] != Tri.v0 || Corners[1] != (Data.bFlipNormals ? Tri.v2 : Tri.v1) || Corners[2] != (Data.bFlipNormals ? Tri.v1 : Tri.v2))
			{
				return false;
			}
		}
	}
	else
	{
		int32 Kept = 0;
		for (int32 Triangle = 0; Triangle < Data.Indices.Num(); ++Triangle)
		{
			const FTriIndices& Tri = Data.Indices[Triangle];
			if (!IsUsableTriangle(Data, Tri))
			{
				if (Kept < NumKept && SourceFaces[Kept] == Triangle)
				{
					return false;
				}
				continue;
			}
			const int32* Corners = Indices.GetData() + Kept * 3;
			if (Kept >= NumKept || SourceFaces[Kept] != Triangle || Corners[0] != Tri.v0 || Corners[1] != (Data.bFlipNormals ? Tri.v2 : Tri.v1) ||
				Corners[2] != (Data.bFlipNormals ? Tri.v1 : Tri.v2))
			{
				return false;
			}
			for (const int32 Corner : {Tri.v0, Tri.v1, Tri.v2})
			{
				BoundsMin = BoundsMin.ComponentMin(Data.Vertices[Corner]);
				BoundsMax = BoundsMax.ComponentMax(Data.Vertices[Corner]);
			}
			++Kept;
		}
		if (Kept != NumKept)
		{
			return false;
		}
	}
	// One pass over the vertices: the finiteness and bounds of the used ones (when every triangle was kept) and which moved.
	const int32 NumVertices = Data.Vertices.Num();
	TArray<int32>& Moved = MovedScratch;
	Moved.Reset();
	for (int32 VertexIndex = 0; VertexIndex < NumVertices; ++VertexIndex)
	{
		const FVector& Vertex = Data.Vertices[VertexIndex];
		if (bAllKept && UsedVertices[VertexIndex])
		{
			if (!IsFiniteVertex(Vertex))
			{
				return false;
			}
			BoundsMin = BoundsMin.ComponentMin(Vertex);
			BoundsMax = BoundsMax.ComponentMax(Vertex);
		}
		const btScalar* Stored = Vertices.GetData() + VertexIndex * 3;
		if (Vertex.X * PhysicsUnits::MetresPerUnit != Stored[0] || Vertex.Y * PhysicsUnits::MetresPerUnit != Stored[1] ||
			Vertex.Z * PhysicsUnits::MetresPerUnit != Stored[2])
		{
			Moved.Add(VertexIndex);
		}
	}
	// Scaling is monotonic: these are the bounds of the vertices in metres exactly.
	const btVector3 Min = PhysicsUnits::ToBulletPosition(BoundsMin);
	const btVector3 Max = PhysicsUnits::ToBulletPosition(BoundsMax);

	// The mesh interface points into the vertex array: overwrite the moved vertices in place.
	for (const int32 VertexIndex : Moved)
	{
		const FVector& Vertex = Data.Vertices[VertexIndex];
		btScalar* Stored = Vertices.GetData() + VertexIndex * 3;
		Stored[0] = Vertex.X * PhysicsUnits::MetresPerUnit;
		Stored[1] = Vertex.Y * PhysicsUnits::MetresPerUnit;
		Stored[2] = Vertex.Z * PhysicsUnits::MetresPerUnit;
	}
	bDoubleSided = Data.bDoubleSided;
	MeshInterface->setPremadeAabb(Min, Max);
	Shape->SetLocalAabb(Min, Max);
	if (Moved.Num() == 0)
	{
		return true;
	}

	// Only the leaves of triangles with a moved corner change; vertices leaving the quantisation requantise it all.
	TArray<int32>& ChangedTriangles = ChangedScratch;
	ChangedTriangles.Reset();
	for (const int32 VertexIndex : Moved)
	{
		for (int32 Entry = VertexTriangleStart[VertexIndex]; Entry < VertexTriangleStart[VertexIndex + 1]; ++Entry)
		{
			ChangedTriangles.Add(VertexTriangles[Entry]);
		}
	}
	if (!Tree->RefitChanged(Vertices.GetData(), Indices.GetData(), ChangedTriangles, Min, Max))
	{
		Tree->RefitAll(Vertices.GetData(), Indices.GetData(), Min - TreeSlack, Max + TreeSlack);
	}
	return true;
}

btVector3 FPhysicsTriangleMesh::GetWorldFaceNormal(int32 Triangle, const btTransform& RigidWorld, const btVector3& Scale) const
{
	if (Triangle < 0 || Triangle >= GetNumTriangles())
	{
		return btVector3(0, 0, 0);
	}
	btVector3 Corners[3];
	for (int32 Corner = 0; Corner < 3; ++Corner)
	{
		const int32 Vertex = Indices[Triangle * 3 + Corner];
		Corners[Corner] = btVector3(Vertices[Vertex * 3 + 0], Vertices[Vertex * 3 + 1], Vertices[Vertex * 3 + 2]) * Scale;
	}
	btVector3 Normal = (Corners[1] - Corners[0]).cross(Corners[2] - Corners[0]);
	// A mirror turns the winding over; keep the normal on the side that was the front.
	if (Scale.x() * Scale.y() * Scale.z() < 0)
	{
		Normal = -Normal;
	}
	const btScalar Length = Normal.length();
	return Length > SIMD_EPSILON ? RigidWorld.getBasis() * (Normal / Length) : btVector3(0, 0, 0);
}

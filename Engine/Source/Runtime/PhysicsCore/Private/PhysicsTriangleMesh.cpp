#include "PhysicsTriangleMesh.h"

#include "BulletConversion.h"

#include <BulletCollision/CollisionShapes/btOptimizedBvh.h>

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

	/** The index of each triangle corner, in Bullet's winding; bad triangles collapse onto vertex 0. */
	int32 GetCornerIndex(const FTriMeshCollisionData& Data, int32 Triangle, int32 Corner)
	{
		const int32 NumVertices = Data.Vertices.Num();
		const FTriIndices& Tri = Data.Indices[Triangle];
		const bool bValid = Tri.v0 >= 0 && Tri.v0 < NumVertices && Tri.v1 >= 0 && Tri.v1 < NumVertices && Tri.v2 >= 0 && Tri.v2 < NumVertices;
		if (!bValid)
		{
			return 0;
		}
		switch (Corner)
		{
		case 0:
			return Tri.v0;
		case 1:
			return Data.bFlipNormals ? Tri.v2 : Tri.v1;
		default:
			return Data.bFlipNormals ? Tri.v1 : Tri.v2;
		}
	}
}

TUniquePtr<FPhysicsTriangleMesh> FPhysicsTriangleMesh::Build(const FTriMeshCollisionData& Data)
{
	if (Data.IsEmpty())
	{
		return TUniquePtr<FPhysicsTriangleMesh>();
	}

	TUniquePtr<FPhysicsTriangleMesh> Mesh = MakeUnique<FPhysicsTriangleMesh>();
	Mesh->bDoubleSided = Data.bDoubleSided;
	const int32 NumVertices = Data.Vertices.Num();
	Mesh->Vertices.SetNumUninitialized(NumVertices * 3);
	ConvertVertices(Data, Mesh->Vertices.GetData());

	const int32 NumTriangles = Data.Indices.Num();
	Mesh->Indices.SetNumUninitialized(NumTriangles * 3);
	for (int32 Triangle = 0; Triangle < NumTriangles; ++Triangle)
	{
		for (int32 Corner = 0; Corner < 3; ++Corner)
		{
			Mesh->Indices[Triangle * 3 + Corner] = GetCornerIndex(Data, Triangle, Corner);
		}
	}

	Mesh->MeshInterface = MakeUnique<btTriangleIndexVertexArray>(NumTriangles, Mesh->Indices.GetData(), 3 * static_cast<int32>(sizeof(int32)),
		NumVertices, Mesh->Vertices.GetData(), 3 * static_cast<int32>(sizeof(btScalar)));
	// Known bounds spare Bullet its passes over the triangles to find them.
	btVector3 Min;
	btVector3 Max;
	Mesh->GetVertexBounds(Min, Max);
	Mesh->MeshInterface->setPremadeAabb(Min, Max);
	Mesh->Shape = MakeUnique<FPhysicsMeshShape>(Mesh->MeshInterface.Get(), true, Min - TreeSlack, Max + TreeSlack, false);
	Mesh->Tree = MakeUnique<FPhysicsMeshTree>();
	Mesh->Tree->Build(Mesh->Vertices.GetData(), Mesh->Indices.GetData(), NumTriangles, Min - TreeSlack, Max + TreeSlack);
	Mesh->Shape->setOptimizedBvh(Mesh->Tree.Get());
	return Mesh;
}

bool FPhysicsTriangleMesh::UpdateVertices(const FTriMeshCollisionData& Data)
{
	if (Data.Vertices.Num() * 3 != Vertices.Num() || Data.Indices.Num() * 3 != Indices.Num())
	{
		return false;
	}
	for (int32 Triangle = 0; Triangle < Data.Indices.Num(); ++Triangle)
	{
		for (int32 Corner = 0; Corner < 3; ++Corner)
		{
			if (Indices[Triangle * 3 + Corner] != GetCornerIndex(Data, Triangle, Corner))
			{
				return false;
			}
		}
	}

	// The mesh interface points into the vertex array: overwrite it in place.
	ConvertVertices(Data, Vertices.GetData());
	bDoubleSided = Data.bDoubleSided;
	btVector3 Min;
	btVector3 Max;
	GetVertexBounds(Min, Max);
	MeshInterface->setPremadeAabb(Min, Max);
	// Refitting quantises the tree to the new bounds, so vertices may move anywhere.
	Shape->getOptimizedBvh()->refit(MeshInterface.Get(), Min - TreeSlack, Max + TreeSlack);
	Shape->SetLocalAabb(Min, Max);
	return true;
}

void FPhysicsTriangleMesh::GetVertexBounds(btVector3& OutMin, btVector3& OutMax) const
{
	OutMin = btVector3(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
	OutMax = btVector3(-BT_LARGE_FLOAT, -BT_LARGE_FLOAT, -BT_LARGE_FLOAT);
	for (int32 Index = 0; Index + 2 < Vertices.Num(); Index += 3)
	{
		const btVector3 Vertex(Vertices[Index], Vertices[Index + 1], Vertices[Index + 2]);
		OutMin.setMin(Vertex);
		OutMax.setMax(Vertex);
	}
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

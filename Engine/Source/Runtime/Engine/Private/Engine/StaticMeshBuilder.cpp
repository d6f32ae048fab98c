/*
 * Collects vertices, sections, material slots, sockets and collision shapes, then writes them into
 * a static mesh with a single LOD. Vertices share one pool; triangles refer to them by index and
 * go into the section begun last. Build and BuildInto are const, so one builder can fill several
 * meshes. BuildInto replaces the mesh's earlier materials, render data, sockets and simple
 * collision, and refreshes the extended bounds at the end.
 */
#include "StaticMeshBuilder.h"

#include "Engine/StaticMesh.h"
#include "Engine/StaticMeshSocket.h"
#include "PhysicsEngine/BodySetup.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

FStaticMeshBuilder::FStaticMeshBuilder()
	: IndexBufferStride(EIndexBufferStride::AutoDetect)
	, NumTexCoords(1)
	, bHasVertexColors(false)
	, bAllowCPUAccess(true)
	, CollisionTraceFlag(CTF_UseDefault)
{
}

int32 FStaticMeshBuilder::AddVertex(const FStaticMeshBuildVertex& Vertex)
{
	return Vertices.Add(Vertex);
}

int32 FStaticMeshBuilder::AddVertex(const FVector& Position, const FVector& Normal, const FVector2D& UV)
{
	FStaticMeshBuildVertex Vertex;
	Vertex.Position = Position;
	// Lets callers pass a normal of any length; one too short to normalize becomes the zero
	// vector.
	Vertex.TangentZ = Normal.GetSafeNormal();
	// The tangents come from the normal alone and do not follow the UV direction. Use the other
	// overload, as AddBox does, where that matters.
	Vertex.TangentZ.FindBestAxisVectors(Vertex.TangentX, Vertex.TangentY);
	Vertex.UVs[0] = UV;
	return AddVertex(Vertex);
}

void FStaticMeshBuilder::SetVertexColor(int32 VertexIndex, const FColor& Color)
{
	Vertices[VertexIndex].Color = Color;
	// One coloured vertex turns on the colour buffer for the whole mesh; vertices not coloured
	// keep their default colour.
	bHasVertexColors = true;
}

void FStaticMeshBuilder::SetHasVertexColors(bool bInHasVertexColors)
{
	bHasVertexColors = bInHasVertexColors;
}

int32 FStaticMeshBuilder::AddMaterialSlot(UMaterialInterface* Material, FName SlotName)
{
	FMaterialSlotDescription& Slot = MaterialSlots.AddDefaulted_GetRef();
	Slot.Material = Material;
	Slot.SlotName = SlotName;
	// Slots are numbered in the order added, and BeginSection takes this number.
	return MaterialSlots.Num() - 1;
}

int32 FStaticMeshBuilder::BeginSection(int32 MaterialIndex)
{
	// Only negative values are refused. The index is not compared with the slots, so a section may
	// begin before its slot is added.
	check(MaterialIndex >= 0);
	FSectionDescription& Section = Sections.AddDefaulted_GetRef();
	Section.MaterialIndex = MaterialIndex;
	return Sections.Num() - 1;
}

void FStaticMeshBuilder::AddTriangle(int32 V0, int32 V1, int32 V2)
{
	// Vertices must be added before the triangles that use them; the check here keeps bad indices
	// out of the buffers built later.
	checkf(Vertices.IsValidIndex(V0) && Vertices.IsValidIndex(V1) && Vertices.IsValidIndex(V2),
		TEXT("Triangle (%d, %d, %d) names a vertex that does not exist (%d vertices)"), V0, V1, V2, Vertices.Num());
	if (Sections.Num() == 0)
	{
		// Triangles added before any BeginSection go to a section that uses material 0.
		BeginSection(0);
	}
	// Only the last section grows; an earlier one cannot be resumed.
	TArray<uint32>& Indices = Sections.Last().Indices;
	Indices.Add(static_cast<uint32>(V0));
	Indices.Add(static_cast<uint32>(V1));
	Indices.Add(static_cast<uint32>(V2));
}

void FStaticMeshBuilder::AddQuad(int32 V0, int32 V1, int32 V2, int32 V3)
{
	// Splits along the V0 to V2 diagonal. Corners must run round the outline, so that both
	// triangles wind the same way.
	AddTriangle(V0, V1, V2);
	AddTriangle(V0, V2, V3);
}

void FStaticMeshBuilder::AddBox(const FVector& Center, const FVector& HalfExtent)
{
	// Each face: its normal N and its U direction T; V runs along N ^ T, so that T ^ (N ^ T) = N faces out.
	static const FVector FaceAxes[6][2] = {
		{FVector(1.f, 0.f, 0.f), FVector(0.f, 1.f, 0.f)},
		{FVector(-1.f, 0.f, 0.f), FVector(0.f, -1.f, 0.f)},
		{FVector(0.f, 1.f, 0.f), FVector(-1.f, 0.f, 0.f)},
		{FVector(0.f, -1.f, 0.f), FVector(1.f, 0.f, 0.f)},
		{FVector(0.f, 0.f, 1.f), FVector(1.f, 0.f, 0.f)},
		{FVector(0.f, 0.f, -1.f), FVector(-1.f, 0.f, 0.f)},
	};
	// The corners go round the face in the order AddQuad needs, and CornerUVs follows the same
	// order.
	static const float CornerSigns[4][2] = {{-1.f, -1.f}, {1.f, -1.f}, {1.f, 1.f}, {-1.f, 1.f}};
	static const FVector2D CornerUVs[4] = {FVector2D(0.f, 0.f), FVector2D(1.f, 0.f), FVector2D(1.f, 1.f), FVector2D(0.f, 1.f)};

	for (const FVector* Axes : FaceAxes)
	{
		const FVector& Normal = Axes[0];
		const FVector& TangentU = Axes[1];
		// For the +X face, (1,0,0) ^ (0,1,0) gives V = (0,0,1).
		const FVector TangentV = Normal ^ TangentU;
		int32 Corners[4];
		for (int32 Corner = 0; Corner < 4; ++Corner)
		{
			FStaticMeshBuildVertex Vertex;
			// The bracket is a corner of a box with half extent 1, scaled per axis. On the +X
			// face, corner 0 is (1,-1,-1); a half extent of (2,3,4) puts it at (2,-3,-4) from the
			// centre.
			Vertex.Position = Center + (Normal + TangentU * CornerSigns[Corner][0] + TangentV * CornerSigns[Corner][1]) * HalfExtent;
			Vertex.TangentX = TangentU;
			Vertex.TangentY = TangentV;
			Vertex.TangentZ = Normal;
			Vertex.UVs[0] = CornerUVs[Corner];
			// Faces share no vertices, because each needs its own normal and UVs: a box adds 24
			// vertices and 12 triangles.
			Corners[Corner] = AddVertex(Vertex);
		}
		AddQuad(Corners[0], Corners[1], Corners[2], Corners[3]);
	}
}

void FStaticMeshBuilder::AddSocket(FName SocketName, const FVector& RelativeLocation, const FRotator& RelativeRotation,
	const FVector& RelativeScale)
{
	FSocketDescription& Socket = Sockets.AddDefaulted_GetRef();
	Socket.SocketName = SocketName;
	Socket.RelativeLocation = RelativeLocation;
	Socket.RelativeRotation = RelativeRotation;
	Socket.RelativeScale = RelativeScale;
}

void FStaticMeshBuilder::AddConvexElement(const TArray<FVector>& Points, const FTransform& Transform)
{
	ConvexElems.Emplace(Points, Transform);
}

void FStaticMeshBuilder::AddBoxConvexElement(const FVector& Center, const FVector& HalfExtent)
{
	// MakeBox takes the half extent first and the centre second, the reverse of this method.
	ConvexElems.Add(FKConvexElem::MakeBox(HalfExtent, Center));
}

void FStaticMeshBuilder::SetIndexBufferStride(EIndexBufferStride::Type InStride)
{
	IndexBufferStride = InStride;
}

void FStaticMeshBuilder::SetNumTexCoords(int32 InNumTexCoords)
{
	// At least one UV set is required, and the upper limit is the engine's maximum per vertex.
	check(InNumTexCoords >= 1 && InNumTexCoords <= MAX_STATIC_TEXCOORDS);
	NumTexCoords = InNumTexCoords;
}

void FStaticMeshBuilder::SetAllowCPUAccess(bool bInAllowCPUAccess)
{
	bAllowCPUAccess = bInAllowCPUAccess;
}

void FStaticMeshBuilder::SetCollisionTraceFlag(ECollisionTraceFlag InCollisionTraceFlag)
{
	CollisionTraceFlag = InCollisionTraceFlag;
}

UStaticMesh* FStaticMeshBuilder::Build(UObject* Outer, FName Name) const
{
	// A null outer places the mesh in the transient package, which is not saved.
	UStaticMesh* Mesh = NewObject<UStaticMesh>(Outer != nullptr ? Outer : GetTransientPackage(), Name);
	BuildInto(Mesh);
	return Mesh;
}

void FStaticMeshBuilder::BuildInto(UStaticMesh* Mesh) const
{
	check(Mesh != nullptr);
	Mesh->StaticMaterials.Reset();
	for (const FMaterialSlotDescription& Slot : MaterialSlots)
	{
		Mesh->StaticMaterials.Emplace(Slot.Material, Slot.SlotName, Slot.SlotName);
	}
	Mesh->bAllowCPUAccess = bAllowCPUAccess;
	BuildRenderData(Mesh);
	BuildSockets(Mesh);
	BuildCollision(Mesh);
	// Has to follow BuildRenderData, because it reads the bounds computed there.
	Mesh->CalculateExtendedBounds();
}

void FStaticMeshBuilder::BuildRenderData(UStaticMesh* Mesh) const
{
	// Fresh render data replaces the old, so a rebuilt mesh keeps no earlier LODs or buffers.
	Mesh->RenderData = MakeUnique<FStaticMeshRenderData>();
	FStaticMeshLODResources& LOD = Mesh->RenderData->LODResources.AddDefaulted_GetRef();

	TArray<uint32> Indices;
	for (const FSectionDescription& Description : Sections)
	{
		FStaticMeshSection& Section = LOD.Sections.AddDefaulted_GetRef();
		Section.MaterialIndex = Description.MaterialIndex;
		// Taken before this section's indices are appended: after a first section of two
		// triangles, the second starts at 6.
		Section.FirstIndex = static_cast<uint32>(Indices.Num());
		Section.NumTriangles = static_cast<uint32>(Description.Indices.Num() / 3);
		if (Description.Indices.Num() > 0)
		{
			// Starts the range at a real index, since a minimum starting at 0 could never rise.
			// Indices 4, 5, 6 give the range 4 to 6; an empty section keeps its defaults.
			Section.MinVertexIndex = Description.Indices[0];
			Section.MaxVertexIndex = Description.Indices[0];
		}
		for (uint32 Index : Description.Indices)
		{
			Section.MinVertexIndex = FMath::Min(Section.MinVertexIndex, Index);
			Section.MaxVertexIndex = FMath::Max(Section.MaxVertexIndex, Index);
		}
		// Indices already refer to the shared vertex pool, so they are joined without an offset.
		Indices.Append(Description.Indices);
	}

	LOD.IndexBuffer.SetIndices(Indices, IndexBufferStride);
	LOD.PositionVertexBuffer.Init(Vertices);
	LOD.VertexBuffer.Init(Vertices, static_cast<uint32>(NumTexCoords));
	// Without colours the buffer is left as constructed and takes no vertex data.
	if (bHasVertexColors)
	{
		LOD.ColorVertexBuffer.Init(Vertices);
	}
	// Runs after the positions are in place, since the bounds depend on them.
	Mesh->RenderData->ComputeBounds();
}

void FStaticMeshBuilder::BuildSockets(UStaticMesh* Mesh) const
{
	Mesh->Sockets.Reset();
	for (const FSocketDescription& Description : Sockets)
	{
		// Each build makes new socket objects owned by the mesh, so meshes from one builder do not
		// share them.
		UStaticMeshSocket* Socket = NewObject<UStaticMeshSocket>(Mesh);
		Socket->SocketName = Description.SocketName;
		Socket->RelativeLocation = Description.RelativeLocation;
		Socket->RelativeRotation = Description.RelativeRotation;
		Socket->RelativeScale = Description.RelativeScale;
		Mesh->AddSocket(Socket);
	}
}

void FStaticMeshBuilder::BuildCollision(UStaticMesh* Mesh) const
{
	Mesh->CreateBodySetup();
	UBodySetup* BodySetup = Mesh->GetBodySetup();
	// CreateBodySetup may return a setup from an earlier build, so its old shapes are cleared
	// before the new ones go in.
	BodySetup->RemoveSimpleCollision();
	BodySetup->AggGeom.ConvexElems = ConvexElems;
	BodySetup->CollisionTraceFlag = CollisionTraceFlag;
}

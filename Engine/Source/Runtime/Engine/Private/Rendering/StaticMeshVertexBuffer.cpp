/*
 * Stores a tangent frame and a fixed number of UV sets for each vertex. TangentY is not stored:
 * SetVertexTangents keeps only its side, as a sign in TangentZ.W, and VertexTangentY rebuilds it
 * from the other two axes.
 */
#include "Rendering/StaticMeshVertexBuffer.h"

#include "StaticMeshResources.h"

namespace
{
	float GetBasisDeterminantSign(const FVector& X, const FVector& Y, const FVector& Z)
	{
		// Here ^ is the cross and | the dot product. X = (1,0,0) and Z = (0,0,1) give Z ^ X =
		// (0,1,0), so Y = (0,-1,0) yields -1, a mirrored frame. A dot of zero counts as +1.
		return ((Z ^ X) | Y) < 0.f ? -1.f : 1.f;
	}
}

void FStaticMeshVertexBuffer::Init(const TArray<FStaticMeshBuildVertex>& InVertices, uint32 InNumTexCoords)
{
	check(InNumTexCoords <= MAX_STATIC_TEXCOORDS);
	// Must be set before the loop, since SetVertexUV uses it both as its limit and as its stride.
	NumTexCoords = InNumTexCoords;
	Tangents.SetNum(InVertices.Num());
	TexCoords.SetNum(InVertices.Num() * static_cast<int32>(NumTexCoords));
	for (int32 VertexIndex = 0; VertexIndex < InVertices.Num(); ++VertexIndex)
	{
		const FStaticMeshBuildVertex& Vertex = InVertices[VertexIndex];
		SetVertexTangents(VertexIndex, Vertex.TangentX, Vertex.TangentY, Vertex.TangentZ);
		for (uint32 UVIndex = 0; UVIndex < NumTexCoords; ++UVIndex)
		{
			SetVertexUV(VertexIndex, UVIndex, Vertex.UVs[UVIndex]);
		}
	}
}

void FStaticMeshVertexBuffer::CleanUp()
{
	Tangents.Empty();
	TexCoords.Empty();
	NumTexCoords = 0;
}

FVector FStaticMeshVertexBuffer::VertexTangentY(uint32 VertexIndex) const
{
	const FTangentFrame& Frame = Tangents[static_cast<int32>(VertexIndex)];
	const FVector TangentZ(Frame.TangentZ);
	// The result is perpendicular to X and Z, even if the Y passed in was not.
	return (TangentZ ^ Frame.TangentX) * Frame.TangentZ.W;
}

void FStaticMeshVertexBuffer::SetVertexTangents(uint32 VertexIndex, const FVector& X, const FVector& Y, const FVector& Z)
{
	FTangentFrame& Frame = Tangents[static_cast<int32>(VertexIndex)];
	Frame.TangentX = X;
	Frame.TangentZ = FVector4(Z, GetBasisDeterminantSign(X, Y, Z));
}

FVector2D FStaticMeshVertexBuffer::GetVertexUV(uint32 VertexIndex, uint32 UVIndex) const
{
	check(UVIndex < NumTexCoords);
	// The sets of one vertex lie side by side: with 2 sets, set 1 of vertex 3 is at 3 * 2 + 1 = 7.
	return TexCoords[static_cast<int32>(VertexIndex * NumTexCoords + UVIndex)];
}

void FStaticMeshVertexBuffer::SetVertexUV(uint32 VertexIndex, uint32 UVIndex, const FVector2D& UV)
{
	check(UVIndex < NumTexCoords);
	TexCoords[static_cast<int32>(VertexIndex * NumTexCoords + UVIndex)] = UV;
}

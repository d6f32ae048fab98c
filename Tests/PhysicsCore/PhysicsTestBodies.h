#pragma once

#include "Physics/PhysScene.h"

#include <ostream>

// Small builders of bodies for the physics scene tests. Units: cm.
namespace PhysicsTest
{
	/** The query channel the tests trace on, and an object channel for their bodies. */
	constexpr uint8 TraceChannel = 2;
	constexpr uint8 BodyChannel = 1;

	enum class EShapeKind
	{
		Sphere,
		Box,
		Capsule,
		Convex,
		TriMesh
	};

	inline const char* ShapeKindName(EShapeKind Kind)
	{
		switch (Kind)
		{
		case EShapeKind::Sphere:
			return "Sphere";
		case EShapeKind::Box:
			return "Box";
		case EShapeKind::Capsule:
			return "Capsule";
		case EShapeKind::Convex:
			return "Convex";
		default:
			return "TriMesh";
		}
	}

	/** A closed box of 12 triangles, faces outwards. */
	inline FTriMeshCollisionData MakeBoxMesh(const FVector& HalfExtent, const FVector& Center = FVector(0.f))
	{
		FTriMeshCollisionData Mesh;
		for (int32 Corner = 0; Corner < 8; ++Corner)
		{
			const FVector Sign((Corner & 1) ? 1.f : -1.f, (Corner & 2) ? 1.f : -1.f, (Corner & 4) ? 1.f : -1.f);
			Mesh.Vertices.Add(Center + Sign * HalfExtent);
		}
		// Two triangles per face, wound so that (v1 - v0) ^ (v2 - v0) points out.
		const int32 Faces[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
		for (const auto& Face : Faces)
		{
			Mesh.Indices.Add(FTriIndices(Face[0], Face[1], Face[2]));
			Mesh.Indices.Add(FTriIndices(Face[0], Face[2], Face[3]));
		}
		return Mesh;
	}

	/** A single square facing +Z, of half size HalfSize at height Z. */
	inline FTriMeshCollisionData MakeQuadMesh(float HalfSize, float Z = 0.f)
	{
		FTriMeshCollisionData Mesh;
		Mesh.Vertices = {FVector(-HalfSize, -HalfSize, Z), FVector(HalfSize, -HalfSize, Z), FVector(HalfSize, HalfSize, Z), FVector(-HalfSize, HalfSize, Z)};
		Mesh.Indices = {FTriIndices(0, 1, 2), FTriIndices(0, 2, 3)};
		return Mesh;
	}

	/** A body of the given kind reaching HalfSize from its origin along Z (and no farther on X and Y). */
	inline FPhysicsBodyDesc MakeShapeDesc(EShapeKind Kind, float HalfSize, const FTransform& Transform = FTransform::Identity)
	{
		FPhysicsBodyDesc Desc;
		Desc.Transform = Transform;
		Desc.Filter = FBodyCollisionFilter(BodyChannel, EPhysicsResponse::Block);
		switch (Kind)
		{
		case EShapeKind::Sphere:
			Desc.AggGeom.SphereElems.Add(FKSphereElem(HalfSize));
			break;
		case EShapeKind::Box:
			Desc.AggGeom.BoxElems.Add(FKBoxElem(2.f * HalfSize, 2.f * HalfSize, 2.f * HalfSize));
			break;
		case EShapeKind::Capsule:
			Desc.AggGeom.SphylElems.Add(FKSphylElem(HalfSize * 0.5f, HalfSize));
			break;
		case EShapeKind::Convex:
			Desc.AggGeom.ConvexElems.Add(FKConvexElem::MakeBox(FVector(HalfSize)));
			break;
		case EShapeKind::TriMesh:
			Desc.TriMesh = MakeBoxMesh(FVector(HalfSize));
			Desc.bUseComplexAsSimple = true;
			break;
		}
		return Desc;
	}

	inline FPhysicsBodyDesc MakeBoxDesc(const FVector& HalfExtent, const FVector& Location, EPhysicsBodyType BodyType = EPhysicsBodyType::Static)
	{
		FPhysicsBodyDesc Desc;
		Desc.AggGeom.BoxElems.Add(FKBoxElem(2.f * HalfExtent.X, 2.f * HalfExtent.Y, 2.f * HalfExtent.Z));
		Desc.Transform = FTransform(Location);
		Desc.BodyType = BodyType;
		Desc.Filter = FBodyCollisionFilter(BodyChannel, EPhysicsResponse::Block);
		return Desc;
	}

	/** A static floor whose top is at Z = 0. */
	inline FPhysicsBodyDesc MakeFloorDesc()
	{
		FPhysicsBodyDesc Desc = MakeBoxDesc(FVector(1000.f, 1000.f, 50.f), FVector(0.f, 0.f, -50.f));
		Desc.Filter.ObjectChannel = 0;
		return Desc;
	}

	/** A simulated box that does not bounce. */
	inline FPhysicsBodyDesc MakeDynamicBoxDesc(const FVector& HalfExtent, const FVector& Location)
	{
		FPhysicsBodyDesc Desc = MakeBoxDesc(HalfExtent, Location, EPhysicsBodyType::Simulated);
		Desc.Restitution = 0.f;
		return Desc;
	}

	/** Steps the scene Seconds in frames of 1/60 s; returns the frames' events, in order. */
	inline TArray<FPhysicsStepEvents> Simulate(FPhysScene& Scene, float Seconds)
	{
		TArray<FPhysicsStepEvents> Frames;
		const int32 NumFrames = static_cast<int32>(Seconds * 60.f + 0.5f);
		for (int32 Frame = 0; Frame < NumFrames; ++Frame)
		{
			Scene.Step(1.f / 60.f);
			Frames.Add(Scene.GetStepEvents());
		}
		return Frames;
	}
}

namespace PhysicsTest
{
	inline std::ostream& operator<<(std::ostream& Stream, EShapeKind Kind)
	{
		return Stream << ShapeKindName(Kind);
	}
}

inline void PrintTo(EPhysicsResponse Response, std::ostream* Stream)
{
	*Stream << (Response == EPhysicsResponse::Block ? "Block" : (Response == EPhysicsResponse::Overlap ? "Overlap" : "Ignore"));
}

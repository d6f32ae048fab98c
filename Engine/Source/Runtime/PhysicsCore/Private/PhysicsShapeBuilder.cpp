/*
 * Makes Bullet shapes, in metres, from a body's simple elements, from query shapes and from
 * triangle meshes, and works out a body's mass. AppendElementParts goes through spheres, boxes,
 * capsules and convexes in that order and adds a part for each element that has a usable size.
 * Convex elements are baked into scaled points and looked up in a per-thread cache, which
 * computes, measures and gives faces to a hull only when its points are new to it.
 */
#include "PhysicsShapeBuilder.h"

#include "BulletConversion.h"
#include "Math/UnrealMathUtility.h"
#include "Misc/AssertionMacros.h"
#include "PhysicsPolyhedra.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <LinearMath/btConvexHullComputer.h>

#include <cstring>

namespace
{
	/** Smallest scale magnitude kept on an axis, so that no shape collapses to nothing. */
	constexpr float MinScale = 1.e-4f;

	// The sign is kept so that a mirror survives: -0.00001 becomes -0.0001, while 0 becomes
	// 0.0001.
	FVector SafeScale(const FVector& Scale3D)
	{
		FVector Result = Scale3D;
		for (int32 Axis = 0; Axis < 3; ++Axis)
		{
			if (FMath::Abs(Result[Axis]) < MinScale)
			{
				Result[Axis] = Result[Axis] < 0.f ? -MinScale : MinScale;
			}
		}
		return Result;
	}

	/**
	 * Rotation of a symmetric element (box, capsule) after the body's mirror: M R M with M the sign of each
	 * scale axis, which is a proper rotation again.
	 */
	btQuaternion MirrorRotation(const FQuat& Rotation, const FVector& Scale3D)
	{
		const btMatrix3x3 Basis(PhysicsUnits::ToBulletQuat(Rotation.GetNormalized()));
		const btScalar Signs[3] = {Scale3D.X < 0.f ? -1.f : 1.f, Scale3D.Y < 0.f ? -1.f : 1.f, Scale3D.Z < 0.f ? -1.f : 1.f};
		btMatrix3x3 Mirrored;
		for (int32 Row = 0; Row < 3; ++Row)
		{
			for (int32 Column = 0; Column < 3; ++Column)
			{
				// Signs cancel in the determinant, so no reflection is left. With X mirrored, a
				// quarter turn about Z becomes a quarter turn the other way.
				Mirrored[Row][Column] = Signs[Row] * Signs[Column] * Basis[Row][Column];
			}
		}
		btQuaternion Result;
		Mirrored.getRotation(Result);
		return Result;
	}

	// The part takes ownership of Shape, while Source is only pointed to. Volume is in cubic
	// metres.
	void AddPart(TUniquePtr<btCollisionShape> Shape, const btTransform& Local, btScalar Volume, FPhysicsBody* Source, int32 ElementIndex, TArray<FPhysicsShapePart>& OutParts)
	{
		FPhysicsShapePart& Part = OutParts[OutParts.AddDefaulted()];
		Part.Shape = MoveTemp(Shape);
		Part.LocalTransform = Local;
		Part.Volume = Volume;
		Part.Source.Body = Source;
		Part.Source.ElementIndex = ElementIndex;
	}

	/** Volume and surface area of a computed hull. */
	void MeasureHull(const btConvexHullComputer& Hull, btScalar& OutVolume, btScalar& OutArea)
	{
		OutVolume = 0;
		OutArea = 0;
		for (int32 Face = 0; Face < Hull.faces.size(); ++Face)
		{
			const btConvexHullComputer::Edge* First = &Hull.edges[Hull.faces[Face]];
			const btVector3& Origin = Hull.vertices[First->getSourceVertex()];
			const btConvexHullComputer::Edge* Edge = First->getNextEdgeOfFace();
			// Splits the face into a fan from its first corner: for a, b, c, d it takes (a, b, c)
			// and (a, c, d), and stops at the edge leading back to a.
			while (Edge->getTargetVertex() != First->getSourceVertex())
			{
				const btVector3& B = Hull.vertices[Edge->getSourceVertex()];
				const btVector3& C = Hull.vertices[Edge->getTargetVertex()];
				// Signed volume of the tetrahedron between the triangle and the origin; parts
				// outside the hull cancel out as long as all faces wind the same way.
				OutVolume += Origin.dot(B.cross(C)) / btScalar(6);
				OutArea += (B - Origin).cross(C - Origin).length() * btScalar(0.5);
				Edge = Edge->getNextEdgeOfFace();
			}
		}
		// The sign depends only on the winding direction.
		OutVolume = btFabs(OutVolume);
	}

	/** A hull computed from a set of points (metres, scaled and placed): the shape's points, faces and measures. */
	struct FCachedHull
	{
		// The full key, kept because different points can share a slot.
		TArray<btScalar> Coords;

		/** False for points that make no solid: such an element gets no part. */
		bool bSolid = false;

		btAlignedObjectArray<btVector3> Vertices;
		btConvexPolyhedron Faces;
		// The distance the hull was really shrunk by, which can be less than HullMargin for small
		// hulls.
		btScalar Margin = 0;
		btScalar Volume = 0;
		btScalar Area = 0;
	};

	/** Number of hulls remembered; a body rebuilt or rescaled to a size it had before reuses its hulls. */
	constexpr int32 NumCachedHulls = 512;

	// FNV-1a over the raw bytes. Values that are equal but differ in bits, such as 0 and -0,
	// merely cost a second computation.
	uint32 HashCoords(const TArray<btScalar>& Coords)
	{
		uint32 Hash = 2166136261u;
		const uint8* Bytes = reinterpret_cast<const uint8*>(Coords.GetData());
		for (int64 Index = 0; Index < static_cast<int64>(Coords.Num()) * static_cast<int64>(sizeof(btScalar)); ++Index)
		{
			Hash = (Hash ^ Bytes[Index]) * 16777619u;
		}
		return Hash;
	}

	/** The hull of Coords (x, y, z per point), computed once for the same points and kept while its slot is not taken. */
	FCachedHull& FindOrComputeHull(TArray<btScalar>&& Coords)
	{
		// One table per thread, so no lock is needed. The returned reference lasts only until
		// another call on the same thread takes the slot, so callers must copy what they keep.
		thread_local TUniquePtr<FCachedHull> Slots[NumCachedHulls];
		TUniquePtr<FCachedHull>& Slot = Slots[HashCoords(Coords) % NumCachedHulls];
		if (Slot && Slot->Coords.Num() == Coords.Num() && std::memcmp(Slot->Coords.GetData(), Coords.GetData(), Coords.Num() * sizeof(btScalar)) == 0)
		{
			return *Slot;
		}
		// Stored before the hull is computed, so points that make no solid are remembered too and
		// not tried again.
		Slot = MakeUnique<FCachedHull>();
		FCachedHull& Entry = *Slot;
		Entry.Coords = MoveTemp(Coords);

		// Shrink the hull by the margin Bullet adds back around it, so that queries meet its faces where they are.
		// Face-to-face contacts clip the shrunk hull: bodies rest HullMargin deep in it.
		btConvexHullComputer Hull;
		// The last argument limits the shrinking to a quarter of the distance from the centre to
		// the nearest face: at 0.02 m, no more than 0.005 m. A negative result means that nothing
		// was left of the hull.
		const btScalar Shrunk = Hull.compute(Entry.Coords.GetData(), 3 * static_cast<int32>(sizeof(btScalar)), Entry.Coords.Num() / 3, PhysicsShapeBuilder::HullMargin, btScalar(0.25));
		if (Shrunk < 0 || Hull.faces.size() < 4 || Hull.vertices.size() < 4)
		{
			return Entry;
		}
		MeasureHull(Hull, Entry.Volume, Entry.Area);
		if (Entry.Volume <= 0)
		{
			return Entry;
		}
		Entry.bSolid = true;
		Entry.Vertices = Hull.vertices;
		Entry.Margin = Shrunk;
		PhysicsPolyhedra::MakeHullFaces(Hull, Entry.Faces);
		return Entry;
	}

	void AppendConvex(const FKConvexElem& Elem, const FVector& Scale3D, const btTransform& Offset, FPhysicsBody* Source, int32 ElementIndex, TArray<FPhysicsShapePart>& OutParts)
	{
		if (Elem.VertexData.Num() < 4)
		{
			return;
		}
		// Bullet's hull computer cannot take non-finite points: they are left out.
		TArray<btScalar> Coords;
		Coords.Reserve(Elem.VertexData.Num() * 3);
		const FTransform ElemTransform = Elem.GetTransform();
		for (const FVector& Vertex : Elem.VertexData)
		{
			// The scale is applied after the element's own transform and baked into the points,
			// mirroring included, so the part needs no rotation of its own and is placed by Offset
			// alone.
			const FVector Point = Scale3D * ElemTransform.TransformPosition(Vertex) * PhysicsUnits::MetresPerUnit;
			if (FMath::IsFinite(Point.X) && FMath::IsFinite(Point.Y) && FMath::IsFinite(Point.Z))
			{
				Coords.Add(Point.X);
				Coords.Add(Point.Y);
				Coords.Add(Point.Z);
			}
		}
		const int32 NumPoints = Coords.Num() / 3;
		// Counted again after filtering: an element with too few points to begin with is skipped
		// silently above, one that loses them here is reported.
		if (!ensureMsgf(NumPoints >= 4, TEXT("Convex element %d has %d finite points of %d; at least 4 are needed: it is left out"), ElementIndex,
				NumPoints, Elem.VertexData.Num()))
		{
			return;
		}

		FCachedHull& Hull = FindOrComputeHull(MoveTemp(Coords));
		if (!Hull.bSolid)
		{
			return;
		}
		// The stride is that of a whole btVector3, which has a fourth, unused component. The shape
		// copies the points, so the cache slot may change later.
		TUniquePtr<btConvexHullShape> Shape = MakeUnique<btConvexHullShape>(&Hull.Vertices[0][0], Hull.Vertices.size(), static_cast<int32>(sizeof(btVector3)));
		// Must equal the amount shrunk, or the outer surface would not lie where the element's
		// faces are.
		Shape->setMargin(Hull.Margin);
		Shape->setPolyhedralFeatures(Hull.Faces);
		// Adds the margin's layer back to first order: a 1 m cube shrunk by 0.01 gives 0.9412 +
		// 5.7624 * 0.01 = 0.9988.
		AddPart(MoveTemp(Shape), Offset, Hull.Volume + Hull.Area * Hull.Margin, Source, ElementIndex, OutParts);
	}
}

namespace PhysicsShapeBuilder
{
	void AppendElementParts(const FKAggregateGeom& AggGeom, const FVector& InScale3D, const btTransform& Offset, FPhysicsBody* Source, TArray<FPhysicsShapePart>& OutParts)
	{
		const FVector Scale3D = SafeScale(InScale3D);
		// One count runs through all four kinds, and skipped elements use up a number too: after
		// two spheres the first box is 2, even if a sphere had no radius.
		int32 ElementIndex = 0;

		for (const FKSphereElem& Elem : AggGeom.SphereElems)
		{
			const btScalar Radius = Elem.GetScaledRadius(Scale3D) * PhysicsUnits::MetresPerUnit;
			if (Radius > 0)
			{
				const btTransform Local(btQuaternion::getIdentity(), PhysicsUnits::ToBulletPosition(Elem.Center * Scale3D));
				// Cubic centimetres to cubic metres: 500000 becomes 0.5.
				AddPart(MakeUnique<btSphereShape>(Radius), Offset * Local, Elem.GetScaledVolume(Scale3D) * 1.e-6f, Source, ElementIndex, OutParts);
			}
			++ElementIndex;
		}

		for (const FKBoxElem& Elem : AggGeom.BoxElems)
		{
			const btVector3 HalfExtent = PhysicsUnits::ToBulletPosition(Elem.GetScaledHalfExtent(Scale3D));
			if (HalfExtent.x() > 0 && HalfExtent.y() > 0 && HalfExtent.z() > 0)
			{
				TUniquePtr<btBoxShape> Shape = MakeUnique<btBoxShape>(HalfExtent);
				// A thin box gets a smaller margin, since Bullet takes a box's margin out of its
				// extents: a half extent of 0.01 allows 0.005 at most, which leaves a core.
				Shape->setMargin(btMin(ConvexMargin, HalfExtent[HalfExtent.minAxis()] * btScalar(0.5)));
				// Faces clipped against faces give whole contact patches against hulls and meshes.
				PhysicsPolyhedra::SetBoxFaces(*Shape);
				const btTransform Local(MirrorRotation(Elem.Rotation.Quaternion(), Scale3D), PhysicsUnits::ToBulletPosition(Elem.Center * Scale3D));
				AddPart(MoveTemp(Shape), Offset * Local, Elem.GetScaledVolume(Scale3D) * 1.e-6f, Source, ElementIndex, OutParts);
			}
			++ElementIndex;
		}

		for (const FKSphylElem& Elem : AggGeom.SphylElems)
		{
			const btScalar Radius = Elem.GetScaledRadius(Scale3D) * PhysicsUnits::MetresPerUnit;
			const btScalar Cylinder = Elem.GetScaledCylinderLength(Scale3D) * PhysicsUnits::MetresPerUnit;
			// The cylinder may have zero length, which leaves a sphere; only the radius has to be
			// positive.
			if (Radius > 0)
			{
				const btTransform Local(MirrorRotation(Elem.Rotation.Quaternion(), Scale3D), PhysicsUnits::ToBulletPosition(Elem.Center * Scale3D));
				AddPart(MakeUnique<btCapsuleShapeZ>(Radius, Cylinder), Offset * Local, Elem.GetScaledVolume(Scale3D) * 1.e-6f, Source, ElementIndex, OutParts);
			}
			++ElementIndex;
		}

		for (const FKConvexElem& Elem : AggGeom.ConvexElems)
		{
			AppendConvex(Elem, Scale3D, Offset, Source, ElementIndex, OutParts);
			++ElementIndex;
		}
	}

	// The shape lives in Storage, which must outlast its use; another call for the same kind
	// replaces it. Null means there is no extent to query with, or a kind not handled here.
	btConvexShape* MakeQueryShape(const FCollisionShape& Shape, FQueryShapeStorage& Storage)
	{
		if (Shape.IsNearlyZero())
		{
			return nullptr;
		}
		switch (Shape.ShapeType)
		{
		case ECollisionShape::Sphere:
			return &Storage.Sphere.emplace(Shape.GetSphereRadius() * PhysicsUnits::MetresPerUnit);
		case ECollisionShape::Box:
		{
			const btVector3 HalfExtent = PhysicsUnits::ToBulletPosition(Shape.GetBox()).absolute();
			btBoxShape& Box = Storage.Box.emplace(HalfExtent);
			Box.setMargin(btMin(ConvexMargin, HalfExtent[HalfExtent.minAxis()] * btScalar(0.5)));
			return &Box;
		}
		case ECollisionShape::Capsule:
		{
			const btScalar Radius = Shape.GetCapsuleRadius() * PhysicsUnits::MetresPerUnit;
			// Bullet wants the full distance between the centres of the two caps, hence twice the
			// axis half length.
			return &Storage.Capsule.emplace(Radius, 2.f * Shape.GetCapsuleAxisHalfLength() * PhysicsUnits::MetresPerUnit);
		}
		default:
			return nullptr;
		}
	}

	TUniquePtr<btCollisionShape> MakeScaledMeshShape(const FPhysicsTriangleMesh& Mesh, const FVector& Scale3D)
	{
		// The scaled shape refers to the mesh's shape without copying it, so Mesh must outlive the
		// result.
		return MakeUnique<btScaledBvhTriangleMeshShape>(Mesh.Shape.Get(), PhysicsUnits::ToBulletVector(SafeScale(Scale3D)));
	}

	float ComputeMassKg(const FPhysicsBody& Body, float VolumeCm3)
	{
		constexpr float MinMassKg = 1.e-3f;
		// An override is taken as it is: density, power and MassScale play no part, only the
		// minimum does.
		if (Body.bOverrideMass)
		{
			return FMath::Max(Body.MassInKgOverride, MinMassKg);
		}
		// g/cm^3 to kg/cm^3.
		const float MassFromDensity = FMath::Pow(FMath::Max(VolumeCm3, 0.f) * Body.Density * 0.001f, Body.RaiseMassToPower);
		// 8000 cm^3 at density 1 is 8 kg; power 0.75 makes it 4.76, and MassScale 2 gives 9.51.
		// The minimum keeps the mass above zero for bodies without volume.
		return FMath::Max(MassFromDensity * Body.MassScale, MinMassKg);
	}
}

/*
 * Finds contacts between a convex shape with faces and a single triangle by a separating-axis test
 * followed by face clipping. Register puts create functions into the dispatcher, and these decide
 * for each pair whether this algorithm or Bullet's own is made. Each processCollision call builds
 * a temporary polyhedron from the triangle for the axis search, then clips the triangle's world
 * corners against the convex shape along the axis found. Contacts go into a manifold that is
 * either handed in at construction or made on first use, and bOwnManifold decides who releases,
 * refreshes and reports it.
 */
#include "PhysicsTriangleClipAlgorithm.h"

#include "PhysicsPolyhedra.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btCollisionConfiguration.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>
#include <BulletCollision/CollisionShapes/btPolyhedralConvexShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletCollision/NarrowPhaseCollision/btPolyhedralContactClipping.h>

#include <new>

namespace
{
	/** The faces of a shape that has them, or null. */
	const btConvexPolyhedron* GetFaces(const btCollisionShape* Shape)
	{
		// Being polyhedral is not enough: Bullet returns null here until the shape's polyhedral
		// features have been initialized.
		return Shape->isPolyhedral() ? static_cast<const btPolyhedralConvexShape*>(Shape)->getConvexPolyhedron() : nullptr;
	}

	// Second and Third set the winding, so the same three vertices can serve both sides.
	void AddTriangleFace(btConvexPolyhedron& Polyhedron, const btTriangleShape& Triangle, const btVector3& Normal, int32 Second, int32 Third)
	{
		Polyhedron.m_faces.push_back(btFace());
		btFace& Face = Polyhedron.m_faces[Polyhedron.m_faces.size() - 1];
		Face.m_indices.push_back(0);
		Face.m_indices.push_back(Second);
		Face.m_indices.push_back(Third);
		btScalar Plane = BT_LARGE_FLOAT;
		for (int32 Corner = 0; Corner < 3; ++Corner)
		{
			// Face indexes follow the polyhedron's vertex order, not the triangle's, but the
			// minimum runs over all three corners, so the order does not matter.
			Plane = btMin(Plane, Triangle.m_vertices1[Face.m_indices[Corner]].dot(Normal));
		}
		Face.m_plane[0] = Normal.x();
		Face.m_plane[1] = Normal.y();
		Face.m_plane[2] = Normal.z();
		// Points on the plane give dot(Normal) + m_plane[3] = 0. A triangle at z = 2 stores -2 for
		// the normal +Z and 2 for -Z.
		Face.m_plane[3] = -Plane;
	}

	/**
	 * The triangle as a two-faced polyhedron, as Bullet makes it for clipping. Its inner box stays empty: a flat
	 * triangle holds none, and it only lets the axis search skip axes early.
	 */
	void MakeTrianglePolyhedron(const btTriangleShape& Triangle, btConvexPolyhedron& OutPolyhedron)
	{
		const btVector3* Corners = Triangle.m_vertices1;
		const btVector3 Edges[3] = {(Corners[1] - Corners[0]).normalized(), (Corners[2] - Corners[1]).normalized(), (Corners[0] - Corners[2]).normalized()};
		OutPolyhedron.m_vertices.push_back(Corners[2]);
		OutPolyhedron.m_vertices.push_back(Corners[0]);
		OutPolyhedron.m_vertices.push_back(Corners[1]);
		const btVector3 Normal = Edges[0].cross(Edges[1]).normalized();
		// The vertices are stored as corners 2, 0, 1, so indexes 0, 1, 2 keep the triangle's own
		// winding, and 0, 2, 1 reverse it to match the negated normal.
		AddTriangleFace(OutPolyhedron, Triangle, Normal, 1, 2);
		AddTriangleFace(OutPolyhedron, Triangle, -Normal, 2, 1);
		for (const btVector3& Edge : Edges)
		{
			OutPolyhedron.m_uniqueEdges.push_back(Edge);
		}

		const btVector3 NoInnerBox(0, 0, 0);
		PhysicsPolyhedra::FinishPolyhedron(OutPolyhedron, &NoInnerBox);
	}
}

FPhysicsTriangleClipAlgorithm::FPhysicsTriangleClipAlgorithm(const btCollisionAlgorithmConstructionInfo& Info, const btCollisionObjectWrapper* Body0Wrap, const btCollisionObjectWrapper* Body1Wrap)
	: btActivatingCollisionAlgorithm(Info, Body0Wrap, Body1Wrap)
	, Manifold(Info.m_manifold)
{
}

FPhysicsTriangleClipAlgorithm::~FPhysicsTriangleClipAlgorithm()
{
	// A manifold that was handed in belongs to its giver and must not be released here.
	if (bOwnManifold && Manifold)
	{
		m_dispatcher->releaseManifold(Manifold);
	}
}

void FPhysicsTriangleClipAlgorithm::processCollision(const btCollisionObjectWrapper* Body0Wrap, const btCollisionObjectWrapper* Body1Wrap, const btDispatcherInfo&, btManifoldResult* ResultOut)
{
	if (!Manifold)
	{
		Manifold = m_dispatcher->getNewManifold(Body0Wrap->getCollisionObject(), Body1Wrap->getCollisionObject());
		bOwnManifold = true;
	}
	// The clipping and the refresh below write through ResultOut, so it needs the manifold first.
	ResultOut->setPersistentManifold(Manifold);

	// Not null: the create function makes this algorithm only when body 0 has faces and body 1 is
	// a triangle.
	const btConvexPolyhedron& Faces = *GetFaces(Body0Wrap->getCollisionShape());
	const btTriangleShape& Triangle = *static_cast<const btTriangleShape*>(Body1Wrap->getCollisionShape());
	const btTransform& TriangleWorld = Body1Wrap->getWorldTransform();

	btConvexPolyhedron TrianglePolyhedron;
	MakeTrianglePolyhedron(Triangle, TrianglePolyhedron);

	btVector3 SeparatingNormal;
	// False means an axis separates the shapes, so no contact is added.
	if (btPolyhedralContactClipping::findSeparatingAxis(Faces, TrianglePolyhedron, Body0Wrap->getWorldTransform(), TriangleWorld, SeparatingNormal, *ResultOut))
	{
		btAlignedObjectArray<btVector3> TriangleCorners;
		TriangleCorners.push_back(TriangleWorld * Triangle.m_vertices1[0]);
		TriangleCorners.push_back(TriangleWorld * Triangle.m_vertices1[1]);
		TriangleCorners.push_back(TriangleWorld * Triangle.m_vertices1[2]);
		// Clipped points up to this far outside the face still count: a breaking threshold of 0.02
		// and a query distance of 0.1 keep points up to 0.12 away. The huge negative MinDistance
		// leaves penetration depth practically unlimited.
		const btScalar Threshold = Manifold->getContactBreakingThreshold() + ResultOut->m_closestPointDistanceThreshold;
		const btScalar MinDistance = -BT_LARGE_FLOAT;
		btPolyhedralContactClipping::clipFaceAgainstHull(SeparatingNormal, Faces, Body0Wrap->getWorldTransform(), TriangleCorners, ClipVertices, MinDistance - Threshold, Threshold, *ResultOut);
	}
	// Runs after a separated result too, so that old contacts can expire. A manifold that was
	// handed in may hold contacts from other triangles and is left to its owner.
	if (bOwnManifold)
	{
		ResultOut->refreshContactPoints();
	}
}

btScalar FPhysicsTriangleClipAlgorithm::calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&, btManifoldResult*)
{
	// A full fraction of 1 means that no earlier impact is reported, so this algorithm does not
	// shorten a step.
	return btScalar(1);
}

void FPhysicsTriangleClipAlgorithm::getAllContactManifolds(btManifoldArray& ManifoldArray)
{
	// Listing a manifold that was handed in could report it twice, here and by its owner.
	if (Manifold && bOwnManifold)
	{
		ManifoldArray.push_back(Manifold);
	}
}

btCollisionAlgorithm* FPhysicsTriangleClipAlgorithm::FCreateFunc::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& Info, const btCollisionObjectWrapper* Body0Wrap, const btCollisionObjectWrapper* Body1Wrap)
{
	if (!GetFaces(Body0Wrap->getCollisionShape()) || Body1Wrap->getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE)
	{
		return Fallback->CreateCollisionAlgorithm(Info, Body0Wrap, Body1Wrap);
	}
	// The memory comes from the dispatcher, which also takes algorithms back, hence placement new.
	void* Memory = Info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(FPhysicsTriangleClipAlgorithm));
	return new (Memory) FPhysicsTriangleClipAlgorithm(Info, Body0Wrap, Body1Wrap);
}

void FPhysicsTriangleClipAlgorithm::Register(btCollisionDispatcher& Dispatcher, btCollisionConfiguration& Configuration, FCreateFunc (&OutContactFuncs)[2], FCreateFunc (&OutClosestFuncs)[2])
{
	const int32 ShapeTypes[2] = {BOX_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE};
	for (int32 Index = 0; Index < 2; ++Index)
	{
		// The fallback is read from the configuration, not the dispatcher, so it cannot be a
		// function registered here, which would call itself without end.
		OutContactFuncs[Index].Fallback = Configuration.getCollisionAlgorithmCreateFunc(ShapeTypes[Index], TRIANGLE_SHAPE_PROXYTYPE);
		Dispatcher.registerCollisionCreateFunc(ShapeTypes[Index], TRIANGLE_SHAPE_PROXYTYPE, &OutContactFuncs[Index]);
		OutClosestFuncs[Index].Fallback = Configuration.getClosestPointsAlgorithmCreateFunc(ShapeTypes[Index], TRIANGLE_SHAPE_PROXYTYPE);
		Dispatcher.registerClosestPointsCreateFunc(ShapeTypes[Index], TRIANGLE_SHAPE_PROXYTYPE, &OutClosestFuncs[Index]);
	}
}

/*
 * Builds the face data Bullet clips against for boxes and hulls. A box is filled from fixed corner
 * tables, a hull by walking the edge loops of btConvexHullComputer. Both routes put vertices, face
 * planes and edge directions into a btConvexPolyhedron and end in FinishPolyhedron, which derives
 * bounds and inner sizes from them and so must run last.
 */
#include "PhysicsPolyhedra.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>
#include <LinearMath/btConvexHullComputer.h>

namespace
{
	/** Directions of edges closer than this (1 - |cos|) count as one. */
	constexpr btScalar SameEdgeTolerance = 1.e-5f;

	// Compares by |cos|, so an edge walked the opposite way by the neighbouring face counts as
	// known. The tolerance amounts to about 0.26 degrees. Edge must not have zero length, as it is
	// normalized.
	void AddUniqueEdge(btConvexPolyhedron& Polyhedron, const btVector3& Edge)
	{
		const btVector3 Direction = Edge.normalized();
		for (int32 Index = 0; Index < Polyhedron.m_uniqueEdges.size(); ++Index)
		{
			if (btFabs(Polyhedron.m_uniqueEdges[Index].dot(Direction)) > 1 - SameEdgeTolerance)
			{
				return;
			}
		}
		Polyhedron.m_uniqueEdges.push_back(Direction);
	}
}

namespace PhysicsPolyhedra
{
	/** Bounds, centre and inner radius, and a box surely inside: the cube in the inner sphere (or InnerExtents). */
	void FinishPolyhedron(btConvexPolyhedron& Polyhedron, const btVector3* InnerExtents)
	{
		// At least one vertex is needed: the bounds start from it and the average divides by the
		// count.
		btVector3 Min = Polyhedron.m_vertices[0];
		btVector3 Max = Polyhedron.m_vertices[0];
		btVector3 Sum(0, 0, 0);
		for (int32 Index = 0; Index < Polyhedron.m_vertices.size(); ++Index)
		{
			Min.setMin(Polyhedron.m_vertices[Index]);
			Max.setMax(Polyhedron.m_vertices[Index]);
			Sum += Polyhedron.m_vertices[Index];
		}
		Polyhedron.m_localCenter = Sum / btScalar(Polyhedron.m_vertices.size());
		Polyhedron.mC = (Max + Min) * btScalar(0.5);
		Polyhedron.mE = (Max - Min) * btScalar(0.5);

		Polyhedron.m_radius = BT_LARGE_FLOAT;
		for (int32 Face = 0; Face < Polyhedron.m_faces.size(); ++Face)
		{
			const btScalar* Plane = Polyhedron.m_faces[Face].m_plane;
			// Distance from the centre to the plane, which holds only for unit normals; the
			// smallest one is the inner sphere's radius.
			const btScalar Distance = btFabs(btVector3(Plane[0], Plane[1], Plane[2]).dot(Polyhedron.m_localCenter) + Plane[3]);
			Polyhedron.m_radius = btMin(Polyhedron.m_radius, Distance);
		}
		// A cube's corners lie sqrt(3) half sides from its centre: radius 3 gives half side 1.73,
		// with the corners just on the sphere.
		const btScalar Cube = Polyhedron.m_radius / btSqrt(btScalar(3));
		Polyhedron.m_extents = InnerExtents ? *InnerExtents : btVector3(Cube, Cube, Cube);
	}

	void SetBoxFaces(btBoxShape& Shape)
	{
		const btVector3 Half = Shape.getHalfExtentsWithMargin();
		btConvexPolyhedron Polyhedron;
		for (int32 Corner = 0; Corner < 8; ++Corner)
		{
			// Bits 0, 1 and 2 pick the positive side in x, y and z: corner 5 is (+x, -y, +z).
			Polyhedron.m_vertices.push_back(btVector3((Corner & 1) ? Half.x() : -Half.x(), (Corner & 2) ? Half.y() : -Half.y(), (Corner & 4) ? Half.z() : -Half.z()));
		}
		// Corners of each face, counter-clockwise seen from outside, and the face's axis and side.
		const int32 Faces[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
		for (int32 Face = 0; Face < 6; ++Face)
		{
			Polyhedron.m_faces.push_back(btFace());
			btFace& NewFace = Polyhedron.m_faces[Polyhedron.m_faces.size() - 1];
			for (const int32 Corner : Faces[Face])
			{
				NewFace.m_indices.push_back(Corner);
			}
			// Faces come in pairs per axis, negative side first: face 3 is axis 1, side +1, and
			// its corners 2, 6, 7, 3 all have bit 1 set.
			const int32 Axis = Face / 2;
			const btScalar Side = (Face & 1) ? 1 : -1;
			btVector3 Normal(0, 0, 0);
			Normal[Axis] = Side;
			NewFace.m_plane[0] = Normal.x();
			NewFace.m_plane[1] = Normal.y();
			NewFace.m_plane[2] = Normal.z();
			NewFace.m_plane[3] = -Half[Axis];
		}
		for (int32 Axis = 0; Axis < 3; ++Axis)
		{
			btVector3 Edge(0, 0, 0);
			Edge[Axis] = 1;
			Polyhedron.m_uniqueEdges.push_back(Edge);
		}
		const btVector3 Inner = Half * btScalar(0.999);
		FinishPolyhedron(Polyhedron, &Inner);
		Shape.setPolyhedralFeatures(Polyhedron);
	}

	void SetHullFaces(btConvexHullShape& Shape, const btConvexHullComputer& Hull)
	{
		btConvexPolyhedron Polyhedron;
		MakeHullFaces(Hull, Polyhedron);
		Shape.setPolyhedralFeatures(Polyhedron);
	}

	// Polyhedron must come in empty: the face indices stored are those of Hull.vertices.
	void MakeHullFaces(const btConvexHullComputer& Hull, btConvexPolyhedron& Polyhedron)
	{
		btVector3 Centre(0, 0, 0);
		for (int32 Index = 0; Index < Hull.vertices.size(); ++Index)
		{
			Polyhedron.m_vertices.push_back(Hull.vertices[Index]);
			Centre += Hull.vertices[Index];
		}
		Centre /= btScalar(Hull.vertices.size());

		for (int32 Face = 0; Face < Hull.faces.size(); ++Face)
		{
			Polyhedron.m_faces.push_back(btFace());
			btFace& NewFace = Polyhedron.m_faces[Polyhedron.m_faces.size() - 1];
			// Edges find their neighbours by offsets from their own address, so they are followed
			// by pointer inside Hull.edges, not copied.
			const btConvexHullComputer::Edge* First = &Hull.edges[Hull.faces[Face]];
			const btConvexHullComputer::Edge* Edge = First;
			btVector3 Normal(0, 0, 0);
			do
			{
				const btVector3& From = Hull.vertices[Edge->getSourceVertex()];
				const btVector3& To = Hull.vertices[Edge->getTargetVertex()];
				NewFace.m_indices.push_back(Edge->getSourceVertex());
				// Newell's normal: robust for faces with many corners.
				Normal += btVector3((From.y() - To.y()) * (From.z() + To.z()), (From.z() - To.z()) * (From.x() + To.x()), (From.x() - To.x()) * (From.y() + To.y()));
				AddUniqueEdge(Polyhedron, To - From);
				Edge = Edge->getNextEdgeOfFace();
			} while (Edge != First);
			Normal.normalize();
			const btVector3& OnFace = Hull.vertices[First->getSourceVertex()];
			// Faces wind counter-clockwise seen from outside.
			if (Normal.dot(OnFace - Centre) < 0)
			{
				Normal = -Normal;
				for (int32 Low = 0, High = NewFace.m_indices.size() - 1; Low < High; ++Low, --High)
				{
					// The winding turns with the normal: corners a, b, c, d become d, c, b, a.
					NewFace.m_indices.swap(Low, High);
				}
			}
			NewFace.m_plane[0] = Normal.x();
			NewFace.m_plane[1] = Normal.y();
			NewFace.m_plane[2] = Normal.z();
			// Taken after any flip, so that the plane equation gives 0 on the face and a negative
			// value inside.
			NewFace.m_plane[3] = -Normal.dot(OnFace);
		}
		FinishPolyhedron(Polyhedron, nullptr);
	}
}

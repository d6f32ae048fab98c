#pragma once

#include "CoreTypes.h"

class btBoxShape;
class btConvexHullComputer;
class btConvexHullShape;
class btConvexPolyhedron;
class btVector3;

// Face data for the face-to-face contact clipping of boxes and hulls, made directly from what is known about
// them (Bullet's own builder searches for an inner box by trial and is slow).
namespace PhysicsPolyhedra
{
	/**
	 * Sets the bounds, centre and inner radius of a polyhedron whose vertices and faces are in, and the box surely
	 * inside it: InnerExtents when given, else the cube in the inner sphere.
	 */
	void FinishPolyhedron(btConvexPolyhedron& Polyhedron, const btVector3* InnerExtents);

	/** Gives a box its faces. */
	void SetBoxFaces(btBoxShape& Shape);

	/** The faces of Hull, for a hull shape built from Hull's vertices. */
	void MakeHullFaces(const btConvexHullComputer& Hull, btConvexPolyhedron& OutPolyhedron);

	/** Gives a hull shape built from Hull's vertices the faces of Hull. */
	void SetHullFaces(btConvexHullShape& Shape, const btConvexHullComputer& Hull);
}

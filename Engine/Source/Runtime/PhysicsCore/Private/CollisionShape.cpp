/*
 * Defines the shared line shape constant, left to its default construction.
 */
#include "CollisionShape.h"

const FCollisionShape FCollisionShape::LineShape;

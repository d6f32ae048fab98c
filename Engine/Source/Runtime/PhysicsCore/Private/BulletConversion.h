#pragma once

#include "CoreTypes.h"
#include "Math/Quat.h"
#include "Math/Transform.h"
#include "Math/Vector.h"

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

// The boundary between engine units (cm) and the simulation's (m).
namespace PhysicsUnits
{
	constexpr float MetresPerUnit = 0.01f;
	constexpr float UnitsPerMetre = 100.f;

	inline btVector3 ToBulletPosition(const FVector& V)
	{
		return btVector3(V.X * MetresPerUnit, V.Y * MetresPerUnit, V.Z * MetresPerUnit);
	}

	inline FVector ToEnginePosition(const btVector3& V)
	{
		return FVector(V.x() * UnitsPerMetre, V.y() * UnitsPerMetre, V.z() * UnitsPerMetre);
	}

	/** Unitless vectors: directions, normals, scales, angular velocities. */
	inline btVector3 ToBulletVector(const FVector& V) { return btVector3(V.X, V.Y, V.Z); }
	inline FVector ToEngineVector(const btVector3& V) { return FVector(V.x(), V.y(), V.z()); }

	inline btQuaternion ToBulletQuat(const FQuat& Q) { return btQuaternion(Q.X, Q.Y, Q.Z, Q.W); }
	inline FQuat ToEngineQuat(const btQuaternion& Q) { return FQuat(Q.x(), Q.y(), Q.z(), Q.w()); }

	/** Rotation and translation of an engine transform; its scale is left to the shapes. */
	inline btTransform ToBulletRigid(const FTransform& T)
	{
		return btTransform(ToBulletQuat(T.GetRotation().GetNormalized()), ToBulletPosition(T.GetTranslation()));
	}

	inline FTransform ToEngineTransform(const btTransform& T, const FVector& Scale3D)
	{
		return FTransform(ToEngineQuat(T.getRotation()), ToEnginePosition(T.getOrigin()), Scale3D);
	}
}

#pragma once

#include "CoreTypes.h"

/** Names one object of a physics scene: a slot and the serial of its occupant, so stale handles are detected. */
template<typename TagType>
struct TPhysicsHandle
{
	int32 Index = INDEX_NONE;
	uint32 Serial = 0;

	TPhysicsHandle() = default;

	TPhysicsHandle(int32 InIndex, uint32 InSerial)
		: Index(InIndex)
		, Serial(InSerial)
	{
	}

	/** True when the handle was ever given out; the scene tells whether its object still lives. */
	bool IsValid() const { return Index != INDEX_NONE; }

	void Invalidate() { *this = TPhysicsHandle(); }

	bool operator==(const TPhysicsHandle& Other) const { return Index == Other.Index && Serial == Other.Serial; }
	bool operator!=(const TPhysicsHandle& Other) const { return !(*this == Other); }

	friend uint32 GetTypeHash(const TPhysicsHandle& Handle) { return static_cast<uint32>(Handle.Index) * 2654435761u ^ Handle.Serial; }
};

struct FPhysicsBodyTag;
struct FPhysicsConstraintTag;
struct FPhysicsGrabTag;

/** A rigid body of a scene. */
using FPhysicsBodyHandle = TPhysicsHandle<FPhysicsBodyTag>;

/** A constraint between two bodies, or a body and the world. */
using FPhysicsConstraintHandle = TPhysicsHandle<FPhysicsConstraintTag>;

/** A body held by a physics handle. */
using FPhysicsGrabHandle = TPhysicsHandle<FPhysicsGrabTag>;

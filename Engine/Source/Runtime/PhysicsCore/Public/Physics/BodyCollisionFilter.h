#pragma once

#include "CoreTypes.h"
#include "Physics/PhysicsResponseContainer.h"

/** Which parts of collision a body takes part in. The values follow the engine's collision-enabled states. */
enum class EPhysicsCollisionEnabled : uint8
{
	NoCollision,
	QueryOnly,
	PhysicsOnly,
	QueryAndPhysics
};

inline bool CollisionEnabledHasQuery(EPhysicsCollisionEnabled State)
{
	return State == EPhysicsCollisionEnabled::QueryOnly || State == EPhysicsCollisionEnabled::QueryAndPhysics;
}

inline bool CollisionEnabledHasPhysics(EPhysicsCollisionEnabled State)
{
	return State == EPhysicsCollisionEnabled::PhysicsOnly || State == EPhysicsCollisionEnabled::QueryAndPhysics;
}

/** A body's collision filtering: its own object channel, its response to every channel, and what it takes part in. */
struct FBodyCollisionFilter
{
	/** Channel (0..31) that the body is seen as by others. */
	uint8 ObjectChannel = 0;

	/** Response of the body to each channel. */
	FPhysicsResponseContainer Responses;

	EPhysicsCollisionEnabled CollisionEnabled = EPhysicsCollisionEnabled::QueryAndPhysics;

	/** The body's owner hears overlap events: overlap updates look only at pairs of such bodies. */
	bool bGenerateOverlapEvents = true;

	FBodyCollisionFilter() = default;

	FBodyCollisionFilter(uint8 InObjectChannel, EPhysicsResponse AllResponses, EPhysicsCollisionEnabled InCollisionEnabled = EPhysicsCollisionEnabled::QueryAndPhysics)
		: ObjectChannel(InObjectChannel)
		, Responses(AllResponses)
		, CollisionEnabled(InCollisionEnabled)
	{
	}

	EPhysicsResponse GetResponse(int32 Channel) const { return Responses.GetResponse(Channel); }
	void SetResponse(int32 Channel, EPhysicsResponse Response) { Responses.SetResponse(Channel, Response); }

	bool HasQuery() const { return CollisionEnabledHasQuery(CollisionEnabled); }
	bool HasPhysics() const { return CollisionEnabledHasPhysics(CollisionEnabled); }

	/** The response of a pair of bodies to each other: the weaker of the two bodies' responses to the other's channel. */
	static EPhysicsResponse GetPairResponse(const FBodyCollisionFilter& A, const FBodyCollisionFilter& B)
	{
		return MinResponse(A.GetResponse(B.ObjectChannel), B.GetResponse(A.ObjectChannel));
	}
};

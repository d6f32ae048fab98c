#pragma once

#include "CoreTypes.h"

/** How a body meets a channel. Ordered so that the weaker of two responses is their minimum. */
enum class EPhysicsResponse : uint8
{
	Ignore = 0,
	Overlap = 1,
	Block = 2
};

/** The weaker of two responses. */
inline EPhysicsResponse MinResponse(EPhysicsResponse A, EPhysicsResponse B)
{
	return static_cast<uint8>(A) < static_cast<uint8>(B) ? A : B;
}

/** A response for each of the 32 channels. */
struct FPhysicsResponseContainer
{
	static constexpr int32 NumChannels = 32;

	EPhysicsResponse Responses[NumChannels];

	explicit FPhysicsResponseContainer(EPhysicsResponse DefaultResponse = EPhysicsResponse::Block) { SetAllChannels(DefaultResponse); }

	void SetAllChannels(EPhysicsResponse Response)
	{
		for (EPhysicsResponse& Entry : Responses)
		{
			Entry = Response;
		}
	}

	/** Out-of-range channels are ignored. */
	void SetResponse(int32 Channel, EPhysicsResponse Response)
	{
		if (Channel >= 0 && Channel < NumChannels)
		{
			Responses[Channel] = Response;
		}
	}

	/** Out-of-range channels answer Ignore. */
	EPhysicsResponse GetResponse(int32 Channel) const
	{
		return Channel >= 0 && Channel < NumChannels ? Responses[Channel] : EPhysicsResponse::Ignore;
	}

	bool operator==(const FPhysicsResponseContainer& Other) const
	{
		for (int32 Channel = 0; Channel < NumChannels; ++Channel)
		{
			if (Responses[Channel] != Other.Responses[Channel])
			{
				return false;
			}
		}
		return true;
	}
};

#pragma once

#include "CoreTypes.h"
#include "Templates/TypeHash.h"

/** Identifies one binding of a delegate, for removing it from a multicast delegate. */
class CORE_API FDelegateHandle
{
public:
	enum EGenerateNewHandleType
	{
		GenerateNewHandle
	};

	FDelegateHandle() = default;

	explicit FDelegateHandle(EGenerateNewHandleType)
		: ID(GenerateNewID())
	{
	}

	bool IsValid() const
	{
		return ID != 0;
	}

	void Reset()
	{
		ID = 0;
	}

	bool operator==(const FDelegateHandle& Other) const
	{
		return ID == Other.ID;
	}

	friend uint32 GetTypeHash(const FDelegateHandle& Handle)
	{
		return GetTypeHash(Handle.ID);
	}

private:
	static uint64 GenerateNewID();

	uint64 ID = 0;
};

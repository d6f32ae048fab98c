#pragma once

#include "CoreTypes.h"
#include "Serialization/Archive.h"

/** Archive over bytes held in memory, with a byte position that reads and writes advance. */
class CORE_API FMemoryArchive : public FArchive
{
public:
	virtual int64 Tell() override
	{
		return Offset;
	}

	virtual void Seek(int64 InPos) override
	{
		Offset = InPos;
	}

protected:
	FMemoryArchive() = default;

	int64 Offset = 0;
};

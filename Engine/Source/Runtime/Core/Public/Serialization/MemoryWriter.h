#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Serialization/MemoryArchive.h"

/** Saving archive that writes into a byte array at its position, growing the array as needed. */
class CORE_API FMemoryWriter : public FMemoryArchive
{
public:
	/** Writes into InBytes; with bAppend the position starts at its end, else at its start. */
	explicit FMemoryWriter(TArray<uint8>& InBytes, bool bAppend = false);

	virtual void Serialize(void* Data, int64 Num) override;
	virtual int64 TotalSize() override;

private:
	TArray<uint8>& Bytes;
};

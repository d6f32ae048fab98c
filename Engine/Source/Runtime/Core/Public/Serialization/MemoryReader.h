#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Serialization/MemoryArchive.h"

/**
 * Loading archive that reads from a byte array. A read past the end sets the error flag, reads zeros and leaves
 * the position where it was.
 */
class CORE_API FMemoryReader : public FMemoryArchive
{
public:
	explicit FMemoryReader(const TArray<uint8>& InBytes);

	virtual void Serialize(void* Data, int64 Num) override;
	virtual int64 TotalSize() override;

private:
	const TArray<uint8>& Bytes;
};

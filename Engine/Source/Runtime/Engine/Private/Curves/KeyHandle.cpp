/*
 * Numbers handles from a shared atomic counter starting at 1, leaving 0 for Invalid.
 */
#include "Curves/KeyHandle.h"

#include <atomic>

namespace
{
	std::atomic<uint32> LastKeyHandleIndex{0};
}

FKeyHandle::FKeyHandle()
	: Index(++LastKeyHandleIndex)
{
}

FKeyHandle FKeyHandle::Invalid()
{
	return FKeyHandle(0u);
}

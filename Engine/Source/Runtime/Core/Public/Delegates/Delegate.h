#pragma once

#include "CoreTypes.h"
#include "Delegates/DelegateCombinations.h"
#include "Delegates/DelegateHandle.h"
#include "Delegates/DelegateSignatureImpl.h"
#include "Delegates/MulticastDelegate.h"

/** A delegate taking and returning nothing. */
DECLARE_DELEGATE(FSimpleDelegate);

/** A multicast delegate taking nothing. */
DECLARE_MULTICAST_DELEGATE(FSimpleMulticastDelegate);

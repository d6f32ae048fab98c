#pragma once

// The parts of Core that game code expects everywhere.

#include "CoreTypes.h"

#include "Misc/AssertionMacros.h"

#include "Templates/EnumAsByte.h"
#include "Templates/EnumClassFlags.h"
#include "Templates/Function.h"
#include "Templates/Less.h"
#include "Templates/Optional.h"
#include "Templates/SharedPointer.h"
#include "Templates/Sorting.h"
#include "Templates/Tuple.h"
#include "Templates/TypeHash.h"
#include "Templates/UniquePtr.h"
#include "Templates/UnrealTemplate.h"

#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/Set.h"
#include "Containers/UnrealString.h"

#include "Internationalization/Text.h"
#include "UObject/NameTypes.h"

#include "Misc/Char.h"
#include "Misc/CString.h"
#include "Misc/Crc.h"
#include "Misc/Guid.h"
#include "HAL/PlatformTime.h"

#include "Delegates/Delegate.h"

#include "Math/UnrealMath.h"

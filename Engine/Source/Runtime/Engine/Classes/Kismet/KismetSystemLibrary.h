#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include "KismetSystemLibrary.generated.h"

/** How long the debug drawing of a trace stays. */
UENUM(BlueprintType)
namespace EDrawDebugTrace
{
	enum Type
	{
		/** Nothing is drawn. */
		None,
		/** Drawn for one frame. */
		ForOneFrame,
		/** Drawn for the time the caller gives. */
		ForDuration,
		/** Drawn until persistent lines are flushed. */
		Persistent
	};
}

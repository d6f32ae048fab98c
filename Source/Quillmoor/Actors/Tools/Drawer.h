#pragma once

#include "CoreMinimal.h"
#include "Actors/Tools/Tool.h"

#include "Drawer.generated.h"

/** Tool that draws strokes on paper objects. */
UCLASS()
class QUILLMOOR_API ADrawer : public ATool
{
	GENERATED_BODY()
};

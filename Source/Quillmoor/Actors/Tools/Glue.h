#pragma once

#include "CoreMinimal.h"
#include "Actors/Tools/Drawer.h"

#include "Glue.generated.h"

/** Glue tube: a drawer that also puts a glue blob on the paper object it points at when pressed. */
UCLASS()
class QUILLMOOR_API AGlue : public ADrawer
{
	GENERATED_BODY()
};

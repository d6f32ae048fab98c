#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"

#include "PaperPawn.generated.h"

/** The player's pawn for room-scale play with two tracked motion controllers. */
UCLASS()
class QUILLMOOR_API APaperPawn : public APawn
{
	GENERATED_BODY()
};

#pragma once

#include "CoreMinimal.h"
#include "ProceduralMeshComponent.h"

#include "PaperProceduralMeshComponent.generated.h"

/** The procedural mesh of the halves of cut paper objects and of strokes. */
UCLASS()
class QUILLMOOR_API UPaperProceduralMeshComponent : public UProceduralMeshComponent
{
	GENERATED_BODY()

public:
	virtual void BeginPlay() override;
};

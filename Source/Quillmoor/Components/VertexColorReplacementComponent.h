#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "VertexColorReplacementComponent.generated.h"

/**
 * Recolours the painted vertices of its owner's static mesh once at begin play: every painted colour within the
 * tolerance of one colour becomes a colour picked at random from a list, so copies of one mesh can differ.
 */
UCLASS(ClassGroup = (Paper), meta = (BlueprintSpawnableComponent))
class QUILLMOOR_API UVertexColorReplacementComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UVertexColorReplacementComponent();

	virtual void BeginPlay() override;

protected:
	/** The painted colour that is replaced (linear; compared in 8-bit sRGB). */
	UPROPERTY(EditAnywhere, Category = "Vertex Colors")
	FLinearColor ReplacedColor;

	/** The colours one is picked from, at random, for each component. */
	UPROPERTY(EditAnywhere, Category = "Vertex Colors")
	TArray<FLinearColor> ReplacementColors;

	/** A name for content; the component does not read it. */
	UPROPERTY(EditAnywhere, Category = "Vertex Colors")
	FName ComponentName;

	/** A channel matches when it differs from the replaced colour's by less than this many 8-bit steps. */
	UPROPERTY(EditAnywhere, Category = "Vertex Colors")
	int32 Tolerance;
};

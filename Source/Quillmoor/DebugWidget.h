#pragma once

#include "Blueprint/UserWidget.h"
#include "CoreMinimal.h"
#include "QuillmoorTypes.h"

#include "DebugWidget.generated.h"

/** Debug panel: short-lived lines of coloured text, newest first, drawn by a scripted subclass. */
UCLASS()
class QUILLMOOR_API UDebugWidget : public UUserWidget
{
	GENERATED_BODY()

public:
	virtual void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;

	/** Adds a line at the top of the panel; it is dropped once Duration seconds have passed. */
	UFUNCTION(BlueprintCallable, Category = "Debug")
	void AddMessage(FString Content, FLinearColor Color, float Duration);

protected:
	/** Raised once per tick before the lines are shown; clears what the panel drew. */
	UFUNCTION(BlueprintImplementableEvent, Category = "Debug")
	void Reset();

	/** Raised once per tick for each line, newest first, to draw it. */
	UFUNCTION(BlueprintImplementableEvent, Category = "Debug")
	void ShowMessage(int32 Index, const FString& Content, FLinearColor Color);

	/** The lines on the panel; index 0 is the newest. */
	UPROPERTY()
	TArray<FDebugMessage> DebugMessages;

private:
	/** Counts every line down by the frame time and drops those that ran out. */
	void AgeMessages(float DeltaSeconds);
};

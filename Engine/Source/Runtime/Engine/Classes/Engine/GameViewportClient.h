#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "GameViewportClient.generated.h"

/** Content shown over the world, with its place in the viewport's stack. */
struct FViewportWidgetEntry
{
	/** The content (a user widget). */
	TWeakObjectPtr<UObject> Widget;
	/** Higher orders are drawn on top. */
	int32 ZOrder = 0;
};

/**
 * The game's viewport: a screen of a fixed size with content stacked over the world. Headless, nothing is drawn;
 * the stack is kept for whoever reads it (tests, the player program).
 */
UCLASS(Transient, config = Engine)
class ENGINE_API UGameViewportClient : public UObject
{
	GENERATED_BODY()

public:
	UGameViewportClient();

	/** Shows content over the world at ZOrder; content shown already moves to the new order. */
	void AddViewportWidgetContent(UObject* Content, int32 ZOrder = 0);

	/** Takes content off the viewport; content not shown is ignored. */
	void RemoveViewportWidgetContent(UObject* Content);

	/** Takes all content off. */
	void RemoveAllViewportWidgets();

	/** Whether the content is shown. */
	bool HasViewportWidgetContent(const UObject* Content) const;

	/** The content shown, bottom first: by z-order, then in the order it was added; destroyed content is left out. */
	TArray<FViewportWidgetEntry> GetViewportWidgets() const;

	/** The size of the viewport in pixels. */
	void GetViewportSize(FVector2D& OutViewportSize) const;

	/** Sets the size of the viewport in pixels (the player program's window, or a test). */
	void SetViewportSize(const FVector2D& InViewportSize);

private:
	TArray<FViewportWidgetEntry> Entries;
	FVector2D ViewportSize;
};

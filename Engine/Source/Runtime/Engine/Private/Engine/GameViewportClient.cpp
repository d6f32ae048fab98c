/*
 * Keeps the widgets shown over the viewport, each with a Z order, and the viewport size. Widgets
 * that are no longer valid stay in the list but are filtered out on reading.
 */
#include "Engine/GameViewportClient.h"

UGameViewportClient::UGameViewportClient()
	: ViewportSize(1920.f, 1080.f)
{
}

void UGameViewportClient::AddViewportWidgetContent(UObject* Content, int32 ZOrder)
{
	if (Content == nullptr)
	{
		return;
	}
	// Adding content again replaces its entry: added at 0 and then at 5, it appears once, at 5.
	RemoveViewportWidgetContent(Content);
	FViewportWidgetEntry& Entry = Entries.AddDefaulted_GetRef();
	Entry.Widget = Content;
	Entry.ZOrder = ZOrder;
}

void UGameViewportClient::RemoveViewportWidgetContent(UObject* Content)
{
	Entries.RemoveAll([Content](const FViewportWidgetEntry& Entry)
	{
		// Get(true) also returns objects pending kill, so content can still be removed while it is
		// being destroyed.
		return Entry.Widget.Get(true) == Content;
	});
}

void UGameViewportClient::RemoveAllViewportWidgets()
{
	Entries.Reset();
}

bool UGameViewportClient::HasViewportWidgetContent(const UObject* Content) const
{
	return Content != nullptr && Entries.ContainsByPredicate([Content](const FViewportWidgetEntry& Entry)
	{
		return Entry.Widget.Get() == Content;
	});
}

TArray<FViewportWidgetEntry> UGameViewportClient::GetViewportWidgets() const
{
	TArray<FViewportWidgetEntry> Shown = Entries.FilterByPredicate([](const FViewportWidgetEntry& Entry)
	{
		return Entry.Widget.IsValid();
	});
	// Lower orders come first, and the stable sort keeps insertion order among equals.
	Shown.StableSort([](const FViewportWidgetEntry& A, const FViewportWidgetEntry& B)
	{
		return A.ZOrder < B.ZOrder;
	});
	return Shown;
}

void UGameViewportClient::GetViewportSize(FVector2D& OutViewportSize) const
{
	OutViewportSize = ViewportSize;
}

void UGameViewportClient::SetViewportSize(const FVector2D& InViewportSize)
{
	ViewportSize = InViewportSize;
}

#include "DebugWidget.h"

void UDebugWidget::NativeTick(const FGeometry& MyGeometry, float InDeltaTime)
{
	Super::NativeTick(MyGeometry, InDeltaTime);

	Reset();
	AgeMessages(InDeltaTime);
	for (int32 Index = 0; Index < DebugMessages.Num(); ++Index)
	{
		const FDebugMessage& Message = DebugMessages[Index];
		ShowMessage(Index, Message.Content, Message.Color);
	}
}

void UDebugWidget::AddMessage(FString Content, FLinearColor Color, float Duration)
{
	FDebugMessage Message;
	Message.Content = MoveTemp(Content);
	Message.Color = Color;
	Message.Duration = Duration;
	DebugMessages.Insert(MoveTemp(Message), 0);
}

void UDebugWidget::AgeMessages(float DeltaSeconds)
{
	for (FDebugMessage& Message : DebugMessages)
	{
		Message.Duration -= DeltaSeconds;
	}
	DebugMessages.RemoveAll([](const FDebugMessage& Message) { return Message.Duration <= 0.f; });
}

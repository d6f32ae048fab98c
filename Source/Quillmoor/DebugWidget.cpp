/*
 * Keeps a newest-first list of timed text lines and, on each tick, ages it before redrawing what
 * is left.
 */
#include "DebugWidget.h"

void UDebugWidget::NativeTick(const FGeometry& MyGeometry, float InDeltaTime)
{
	Super::NativeTick(MyGeometry, InDeltaTime);

	Reset();
	// Ageing first means that a line lasting no longer than the frame is not shown: 0.05 s at 0.02
	// s per frame is shown twice, with 0.03 and 0.01 left.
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
	// A line whose remaining time is NaN or infinite is shown on the next tick only: its time becomes 0 there.
	int32 NumKept = 0;
	for (int32 Index = 0; Index < DebugMessages.Num(); ++Index)
	{
		FDebugMessage& Message = DebugMessages[Index];
		bool bKeep = true;
		if (!FMath::IsFinite(Message.Duration) && !(Message.Duration < 0.f))
		{
			Message.Duration = 0.f;
		}
		else
		{
			Message.Duration -= DeltaSeconds;
			bKeep = Message.Duration > 0.f;
		}
		if (bKeep)
		{
			if (NumKept != Index)
			{
				// Kept lines move down over dropped ones, which preserves their order.
				DebugMessages[NumKept] = MoveTemp(Message);
			}
			++NumKept;
		}
	}
	DebugMessages.SetNum(NumKept);
}

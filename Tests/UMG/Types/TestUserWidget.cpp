/*
 * Logs widget events after calling the parent version, so that anything the parent raises, such as
 * a script override's entry, comes before the widget's own line.
 */
#include "TestUserWidget.h"

#include "TestEventLog.h"

void UTestUserWidget::NativeConstruct()
{
	Super::NativeConstruct();
	FTestEventLog::Add(GetName() + TEXT(".Construct"));
}

void UTestUserWidget::NativeDestruct()
{
	Super::NativeDestruct();
	FTestEventLog::Add(GetName() + TEXT(".Destruct"));
}

void UTestUserWidget::NativeTick(const FGeometry& MyGeometry, float InDeltaTime)
{
	Super::NativeTick(MyGeometry, InDeltaTime);
	LastGeometry = MyGeometry;
	FTestEventLog::Add(FString::Printf(TEXT("%s.Tick=%.4f"), *GetName(), InDeltaTime));
}

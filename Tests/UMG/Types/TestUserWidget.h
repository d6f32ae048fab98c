#pragma once

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"

#include "TestUserWidget.generated.h"

/** A widget that logs "<Name>.Construct", "<Name>.Destruct" and "<Name>.Tick=<seconds>", and keeps the last geometry. */
UCLASS()
class UMGTESTTYPES_API UTestUserWidget : public UUserWidget
{
	GENERATED_BODY()

public:
	void NativeConstruct() override;
	void NativeDestruct() override;
	void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;

	/** The geometry of the last tick. */
	FGeometry LastGeometry;
};

#pragma once

#include "CoreMinimal.h"
#include "TestUserWidget.h"

#include "AbstractTestUserWidget.generated.h"

/** A widget class content must subclass before it can be created. */
UCLASS(Abstract)
class UMGTESTTYPES_API UAbstractTestUserWidget : public UTestUserWidget
{
	GENERATED_BODY()
};

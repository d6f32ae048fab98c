#pragma once

#include "CoreMinimal.h"
#include "Curves/CurveBase.h"
#include "Curves/RichCurve.h"

#include "CurveFloat.generated.h"

/** A curve asset of one float over time (or any other input, such as a distance in cm). */
UCLASS(BlueprintType)
class ENGINE_API UCurveFloat : public UCurveBase
{
	GENERATED_BODY()

public:
	UCurveFloat();

	/** The curve's value at InTime; outside the keys, the outermost key's value. */
	UFUNCTION(BlueprintCallable, Category = "Math|Curves")
	float GetFloatValue(float InTime) const;

	/** The keys and their interpolation. */
	UPROPERTY()
	FRichCurve FloatCurve;

	/** The curve marks events (its keys) rather than values. */
	UPROPERTY()
	bool bIsEventCurve;

protected:
	TArray<FRichCurve*> GetRichCurves() override;
};

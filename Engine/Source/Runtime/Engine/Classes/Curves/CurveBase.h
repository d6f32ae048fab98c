#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "CurveBase.generated.h"

struct FRichCurve;

/** A curve asset: one or more rich curves over a common time axis. */
UCLASS(Abstract, BlueprintType)
class ENGINE_API UCurveBase : public UObject
{
	GENERATED_BODY()

public:
	UCurveBase();

	/** The earliest and latest key times over every curve; both 0 without keys. */
	UFUNCTION(BlueprintCallable, Category = "Math|Curves")
	void GetTimeRange(float& MinTime, float& MaxTime) const;

	/** The smallest and largest key values over every curve; both 0 without keys. */
	UFUNCTION(BlueprintCallable, Category = "Math|Curves")
	void GetValueRange(float& MinValue, float& MaxValue) const;

	/** Removes every key of every curve. */
	void ResetCurve();

protected:
	/** The curves of the asset. */
	virtual TArray<FRichCurve*> GetRichCurves();
	TArray<const FRichCurve*> GetRichCurvesConst() const;
};

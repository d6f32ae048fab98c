#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "NavigationPath.generated.h"

/** A path found on navigation data: its corners from the start to the end (or to the point nearest it). */
UCLASS(BlueprintType)
class ENGINE_API UNavigationPath : public UObject
{
	GENERATED_BODY()

public:
	UNavigationPath();

	/** Whether a path was found: it has corners. */
	UFUNCTION(BlueprintCallable, Category = "AI|Navigation")
	bool IsValid() const;

	/** Whether the path stops short of the end it was asked for. */
	UFUNCTION(BlueprintCallable, Category = "AI|Navigation")
	bool IsPartial() const;

	/** The length of the polyline through the corners, in cm. */
	UFUNCTION(BlueprintCallable, Category = "AI|Navigation")
	float GetPathLength() const;

	/** Replaces the corners (world space, cm) and whether the path is partial. */
	void SetPath(const TArray<FVector>& InPathPoints, bool bInPartial);

	/** The corners of the path in world space, from the start, in cm. */
	UPROPERTY(BlueprintReadOnly, Category = "AI|Navigation")
	TArray<FVector> PathPoints;

private:
	bool bIsPartial;
};

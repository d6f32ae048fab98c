#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"

#include "TestSceneComponent.generated.h"

/** A scene component with one socket, "Tip", at a fixed transform relative to the component; counts transform updates. */
UCLASS()
class ENGINETESTTYPES_API UTestSceneComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	static const FName TipSocket;

	FTransform GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace = RTS_World) const override;
	bool DoesSocketExist(FName InSocketName) const override;
	bool HasAnySockets() const override;

	/** The socket's transform relative to the component. */
	FTransform TipRelativeTransform = FTransform(FRotator(0.f, 90.f, 0.f), FVector(0.f, 0.f, 50.f), FVector(2.f));

	int32 NumTransformUpdates = 0;

protected:
	void OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport) override;
};

#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "SkeletalMeshSocket.generated.h"

class USkeletalMeshComponent;
class USkinnedMeshComponent;

/** A named place on a skeletal mesh, relative to one of its bones, that things attach to. */
UCLASS(BlueprintType)
class ENGINE_API USkeletalMeshSocket : public UObject
{
	GENERATED_BODY()

public:
	USkeletalMeshSocket();

	/** The socket's transform relative to its bone. */
	FTransform GetSocketLocalTransform() const;

	/** The socket's world transform on a component; the identity without a component or when its bone is unknown. */
	FTransform GetSocketTransform(const USkinnedMeshComponent* SkelComp) const;

	/** The socket's world location on a component; the origin without a component. */
	UFUNCTION(BlueprintCallable, Category = "Components|SkeletalMesh")
	FVector GetSocketLocation(const USkeletalMeshComponent* SkelComp) const;

	/** The name components and attachments use. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Socket Parameters")
	FName SocketName;

	/** The bone the socket moves with. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Socket Parameters")
	FName BoneName;

	/** Location relative to the bone, in cm. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Socket Parameters")
	FVector RelativeLocation;

	/** Rotation relative to the bone, in degrees. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Socket Parameters")
	FRotator RelativeRotation;

	/** Scale relative to the bone. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Socket Parameters")
	FVector RelativeScale;
};

#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "StaticMeshSocket.generated.h"

class UStaticMeshComponent;

/** A named place on a static mesh, relative to the mesh, that things attach to. */
UCLASS(BlueprintType)
class ENGINE_API UStaticMeshSocket : public UObject
{
	GENERATED_BODY()

public:
	UStaticMeshSocket();

	/** The socket's transform relative to the mesh. */
	FTransform GetSocketLocalTransform() const;

	/** The socket's world transform on a component; false when there is no component. */
	bool GetSocketTransform(FTransform& OutTransform, const UStaticMeshComponent* MeshComp) const;

	/** As GetSocketTransform, as a matrix. */
	bool GetSocketMatrix(FMatrix& OutMatrix, const UStaticMeshComponent* MeshComp) const;

	/** The name components and attachments use. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "StaticMeshSocket")
	FName SocketName;

	/** Location relative to the mesh, in cm. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "StaticMeshSocket")
	FVector RelativeLocation;

	/** Rotation relative to the mesh, in degrees. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "StaticMeshSocket")
	FRotator RelativeRotation;

	/** Scale relative to the mesh. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "StaticMeshSocket")
	FVector RelativeScale;

	/** Free text for whoever looks the socket up. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "StaticMeshSocket")
	FString Tag;
};

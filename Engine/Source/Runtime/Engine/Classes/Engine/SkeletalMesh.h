#pragma once

#include "CoreMinimal.h"
#include "ReferenceSkeleton.h"
#include "UObject/Object.h"

#include "SkeletalMesh.generated.h"

class UMaterialInterface;
class USkeletalMeshSocket;

/** A material slot of a skeletal mesh. */
USTRUCT(BlueprintType)
struct ENGINE_API FSkeletalMaterial
{
	GENERATED_BODY()

	FSkeletalMaterial() = default;

	explicit FSkeletalMaterial(UMaterialInterface* InMaterialInterface, FName InMaterialSlotName = NAME_None,
		FName InImportedMaterialSlotName = NAME_None)
		: MaterialInterface(InMaterialInterface)
		, MaterialSlotName(InMaterialSlotName)
		, ImportedMaterialSlotName(InImportedMaterialSlotName)
	{
	}

	/** The material the slot is drawn with; may be null. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "SkeletalMesh")
	UMaterialInterface* MaterialInterface = nullptr;

	/** The slot's name, for finding it by name. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "SkeletalMesh")
	FName MaterialSlotName;

	/** The slot's name in the source the mesh was made from. */
	UPROPERTY(VisibleAnywhere, Category = "SkeletalMesh")
	FName ImportedMaterialSlotName;
};

/**
 * A skeletal mesh asset: bones in a reference pose, sockets on the bones, material slots and bounds. Nothing is
 * skinned or drawn; components place sockets from the reference pose.
 */
UCLASS(BlueprintType)
class ENGINE_API USkeletalMesh : public UObject
{
	GENERATED_BODY()

public:
	USkeletalMesh();

	// Bounds.

	/** Bounds in the mesh's local space, grown by the bounds extensions, in cm. */
	UFUNCTION(BlueprintCallable, Category = "Mesh")
	FBoxSphereBounds GetBounds() const;

	/** The bounds the mesh was made with. */
	UFUNCTION(BlueprintCallable, Category = "Mesh")
	FBoxSphereBounds GetImportedBounds() const;

	/** Sets the bounds the mesh was made with (local space, cm) and recomputes the extended bounds. */
	void SetImportedBounds(const FBoxSphereBounds& InBounds);

	/** Sets the bounds extensions (cm) and recomputes the extended bounds. */
	void SetBoundsExtensions(const FVector& InPositiveBoundsExtension, const FVector& InNegativeBoundsExtension);

	// Sockets.

	/** The socket of that name, or null (also for NAME_None). */
	UFUNCTION(BlueprintCallable, Category = "Animation")
	USkeletalMeshSocket* FindSocket(FName InSocketName) const;

	/** As FindSocket, with the socket's index (INDEX_NONE when not found). */
	USkeletalMeshSocket* FindSocketAndIndex(FName InSocketName, int32& OutIndex) const;

	/** The number of sockets. */
	UFUNCTION(BlueprintCallable, Category = "Animation")
	int32 NumSockets() const;

	/** The socket at an index, or null. */
	UFUNCTION(BlueprintCallable, Category = "Animation")
	USkeletalMeshSocket* GetSocketByIndex(int32 Index) const;

	/** Adds a socket; one already there is not added twice. */
	void AddSocket(USkeletalMeshSocket* InSocket);

	/** The mesh's sockets. */
	TArray<USkeletalMeshSocket*>& GetMeshOnlySocketList()
	{
		return Sockets;
	}

	const TArray<USkeletalMeshSocket*>& GetMeshOnlySocketList() const
	{
		return Sockets;
	}

	// Materials.

	/** The index of the slot of that name, or INDEX_NONE. */
	int32 GetMaterialIndex(FName MaterialSlotName) const;

public:
	/** The bones and their reference pose. */
	FReferenceSkeleton RefSkeleton;

	/** The material slots. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "SkeletalMesh")
	TArray<FSkeletalMaterial> Materials;

private:
	void CalculateExtendedBounds();

	/** Named places on the mesh's bones. */
	UPROPERTY(EditAnywhere, Category = "Mesh")
	TArray<USkeletalMeshSocket*> Sockets;

	/** The bounds the mesh was made with, in cm, in local space. */
	UPROPERTY()
	FBoxSphereBounds ImportedBounds;

	/** The imported bounds grown by the extensions. */
	UPROPERTY()
	FBoxSphereBounds ExtendedBounds;

	/** Added to the positive side of the bounds, in cm. */
	UPROPERTY(EditAnywhere, Category = "Mesh")
	FVector PositiveBoundsExtension;

	/** Added to the negative side of the bounds, in cm. */
	UPROPERTY(EditAnywhere, Category = "Mesh")
	FVector NegativeBoundsExtension;
};

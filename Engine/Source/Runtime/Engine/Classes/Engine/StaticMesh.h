#pragma once

#include "CoreMinimal.h"
#include "Interfaces/Interface_CollisionDataProvider.h"
#include "StaticMeshResources.h"
#include "UObject/Object.h"

#include "StaticMesh.generated.h"

class UBodySetup;
class UMaterialInterface;
class UStaticMeshSocket;

/** A material slot of a static mesh. */
USTRUCT(BlueprintType)
struct ENGINE_API FStaticMaterial
{
	GENERATED_BODY()

	FStaticMaterial() = default;

	explicit FStaticMaterial(UMaterialInterface* InMaterialInterface, FName InMaterialSlotName = NAME_None,
		FName InImportedMaterialSlotName = NAME_None)
		: MaterialInterface(InMaterialInterface)
		, MaterialSlotName(InMaterialSlotName)
		, ImportedMaterialSlotName(InImportedMaterialSlotName)
	{
	}

	bool operator==(const FStaticMaterial& Other) const
	{
		return MaterialInterface == Other.MaterialInterface && MaterialSlotName == Other.MaterialSlotName
			&& ImportedMaterialSlotName == Other.ImportedMaterialSlotName;
	}

	/** The material the slot is drawn with; may be null. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "StaticMesh")
	UMaterialInterface* MaterialInterface = nullptr;

	/** The slot's name, for finding it by name. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "StaticMesh")
	FName MaterialSlotName;

	/** The slot's name in the source the mesh was made from. */
	UPROPERTY(VisibleAnywhere, Category = "StaticMesh")
	FName ImportedMaterialSlotName;
};

/**
 * A static mesh asset: the geometry of its levels of detail (RenderData), its material slots, sockets and
 * simple collision (BodySetup). Meshes are made in code with FStaticMeshBuilder.
 */
UCLASS(BlueprintType)
class ENGINE_API UStaticMesh : public UObject, public IInterface_CollisionDataProvider
{
	GENERATED_BODY()

public:
	UStaticMesh();

	// Geometry.

	/** The number of sections of a level of detail; 0 without render data or for an unknown LOD. */
	UFUNCTION(BlueprintCallable, Category = "StaticMesh")
	int32 GetNumSections(int32 InLOD) const;

	/** The number of levels of detail. */
	UFUNCTION(BlueprintCallable, Category = "StaticMesh")
	int32 GetNumLODs() const;

	/** The number of vertices of a level of detail; 0 for an unknown LOD. */
	int32 GetNumVertices(int32 LODIndex) const;

	/** The number of triangles of a level of detail; 0 for an unknown LOD. */
	int32 GetNumTriangles(int32 LODIndex) const;

	/** Whether the mesh has render data with at least one level of detail. */
	bool HasValidRenderData() const;

	/** Bounds in the mesh's local space, grown by the bounds extensions, in cm. */
	UFUNCTION(BlueprintCallable, Category = "StaticMesh")
	FBoxSphereBounds GetBounds() const;

	/** The box of GetBounds. */
	UFUNCTION(BlueprintCallable, Category = "StaticMesh")
	FBox GetBoundingBox() const;

	/** Recomputes ExtendedBounds from the render data and the bounds extensions. */
	void CalculateExtendedBounds();

	// Materials.

	/** The material of a slot, or null for an empty or unknown slot. */
	UFUNCTION(BlueprintCallable, Category = "StaticMesh")
	UMaterialInterface* GetMaterial(int32 MaterialIndex) const;

	/** The index of the slot of that name, or INDEX_NONE. */
	UFUNCTION(BlueprintCallable, Category = "StaticMesh")
	int32 GetMaterialIndex(FName MaterialSlotName) const;

	// Sockets.

	/** The socket of that name, or null (also for NAME_None). */
	UFUNCTION(BlueprintCallable, Category = "StaticMesh")
	UStaticMeshSocket* FindSocket(FName InSocketName) const;

	/** Adds a socket (the mesh becomes its outer's owner of record); a socket already there is not added twice. */
	void AddSocket(UStaticMeshSocket* Socket);

	// Collision.

	/** The simple collision of the mesh, or null. */
	UBodySetup* GetBodySetup() const
	{
		return BodySetup;
	}

	/** Creates the body setup when there is none. */
	void CreateBodySetup();

	/** The triangles of LOD 0 for complex collision: its sections with collision, or all with InUseAllTriData. */
	bool GetPhysicsTriMeshData(FTriMeshCollisionData* CollisionData, bool InUseAllTriData) override;
	bool ContainsPhysicsTriMeshData(bool InUseAllTriData) const override;

public:
	/** The drawn geometry; null until the mesh is built. */
	TUniquePtr<FStaticMeshRenderData> RenderData;

	/** The material slots; sections name them by index. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "StaticMesh")
	TArray<FStaticMaterial> StaticMaterials;

	/** Named places on the mesh. */
	UPROPERTY(EditAnywhere, Category = "StaticMesh")
	TArray<UStaticMeshSocket*> Sockets;

	/** Simple collision (convex elements, boxes ...) and the trace flag. */
	UPROPERTY(EditAnywhere, Category = "StaticMesh")
	UBodySetup* BodySetup;

	/** Game code may read the geometry (index, position, tangent and colour buffers). */
	UPROPERTY(EditAnywhere, Category = "StaticMesh")
	bool bAllowCPUAccess;

	/** Added to the positive side of the bounds, in cm. */
	UPROPERTY(EditAnywhere, Category = "StaticMesh")
	FVector PositiveBoundsExtension;

	/** Added to the negative side of the bounds, in cm. */
	UPROPERTY(EditAnywhere, Category = "StaticMesh")
	FVector NegativeBoundsExtension;

	/** The render data's bounds grown by the extensions, in cm, in local space. */
	UPROPERTY()
	FBoxSphereBounds ExtendedBounds;
};

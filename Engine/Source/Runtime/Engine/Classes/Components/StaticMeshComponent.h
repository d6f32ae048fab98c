#pragma once

#include "CoreMinimal.h"
#include "Components/MeshComponent.h"

#include "StaticMeshComponent.generated.h"

class FColorVertexBuffer;
class UBodySetup;
class UStaticMesh;
class UStaticMeshComponent;
class UStaticMeshSocket;

/** A vertex a component's colours were painted at. */
struct FPaintedVertex
{
	/** Position in the mesh's local space, in cm. */
	FVector Position = FVector::ZeroVector;
	/** The normal at the vertex. */
	FVector4 Normal = FVector4(0.f, 0.f, 1.f, 1.f);
	/** The painted colour. */
	FColor Color = FColor::White;
};

/**
 * What one component keeps per level of detail of its mesh: its own vertex colours, which replace the mesh's.
 * The override buffer is owned here (deleted with the entry); it is null when the LOD was never painted.
 */
struct ENGINE_API FStaticMeshComponentLODInfo
{
	FStaticMeshComponentLODInfo() = default;
	explicit FStaticMeshComponentLODInfo(UStaticMeshComponent* InOwningComponent);
	~FStaticMeshComponentLODInfo();

	FStaticMeshComponentLODInfo(const FStaticMeshComponentLODInfo&) = delete;
	FStaticMeshComponentLODInfo& operator=(const FStaticMeshComponentLODInfo&) = delete;
	FStaticMeshComponentLODInfo(FStaticMeshComponentLODInfo&& Other) noexcept;
	FStaticMeshComponentLODInfo& operator=(FStaticMeshComponentLODInfo&& Other) noexcept;

	/** Deletes the override colours and forgets the painted vertices. */
	void CleanUp();

	/** Asks the renderer to release the override colours (BeginReleaseResource); they stay allocated. */
	void BeginReleaseOverrideVertexColors();

	/** Releases the override colours, waits for the renderer, then deletes them. */
	void ReleaseOverrideVertexColorsAndBlock();

	/** Per-vertex colours replacing the mesh's, or null. */
	FColorVertexBuffer* OverrideVertexColors = nullptr;

	/** Where the colours were painted, to carry them over to a changed mesh. */
	TArray<FPaintedVertex> PaintedVertices;

	/** The component this entry belongs to. */
	UStaticMeshComponent* OwningComponent = nullptr;
};

/**
 * A primitive drawn from a static mesh: the mesh's material slots (overridable per component), its sockets, its
 * bounds, and per-LOD vertex colours the component may paint over the mesh's.
 */
UCLASS(ClassGroup = (Rendering, Common), HideCategories = (Object, Activation, "Components|Activation"), EditInlineNew,
	meta = (BlueprintSpawnableComponent))
class ENGINE_API UStaticMeshComponent : public UMeshComponent
{
	GENERATED_BODY()

public:
	UStaticMeshComponent();

	void BeginDestroy() override;

	// Mesh.

	/** Sets the mesh; false (and nothing changes) when it is the mesh already. */
	UFUNCTION(BlueprintCallable, Category = "Components|StaticMesh")
	virtual bool SetStaticMesh(UStaticMesh* NewMesh);

	/** The mesh, or null. */
	UFUNCTION(BlueprintPure, Category = "Components|StaticMesh")
	UStaticMesh* GetStaticMesh() const
	{
		return StaticMesh;
	}

	/** The mesh's body setup (its simple collision; the mesh gives the triangles of complex collision), or null. */
	UBodySetup* GetBodySetup() override;

	/** The mesh's bounds in its local space, as a box; zero without a mesh. */
	UFUNCTION(BlueprintCallable, Category = "Components|StaticMesh")
	void GetLocalBounds(FVector& Min, FVector& Max) const;

	// Materials.

	UMaterialInterface* GetMaterial(int32 MaterialIndex) const override;
	int32 GetNumMaterials() const override;
	int32 GetMaterialIndex(FName MaterialSlotName) const override;
	TArray<FName> GetMaterialSlotNames() const override;

	// Sockets.

	bool DoesSocketExist(FName InSocketName) const override;
	bool HasAnySockets() const override;
	FTransform GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace = RTS_World) const override;

	/** The mesh's socket of that name, or null. */
	UStaticMeshSocket* GetSocketByName(FName InSocketName) const;

	// Bounds.

	FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const override;

	// Vertex colours.

	/** Makes LODData hold at least MinSize and at most MaxSize entries; removed entries release their colours. */
	void SetLODDataCount(uint32 MinSize, uint32 MaxSize);

	/**
	 * Paints a LOD with its own vertex colours: the old override is released and deleted, a new one is made from
	 * the colours (cut or padded with white to the LOD's vertex count) and initialised.
	 */
	void SetVertexColorOverride(int32 LODIndex, const TArray<FColor>& VertexColors);

	/** Removes a LOD's painted colours (released, then deleted), so the mesh's show again. */
	UFUNCTION(BlueprintCallable, Category = "Components|StaticMesh")
	void ClearVertexColorOverride(int32 LODIndex);

	/** Removes the painted colours of every LOD. */
	void RemoveInstanceVertexColors();

protected:
	/** Releases the render resources this component owns (the override colours). */
	void ReleaseResources();

public:
	/** The mesh drawn. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "StaticMesh")
	UStaticMesh* StaticMesh;

	/** Per-LOD data of this component (painted vertex colours). */
	TArray<FStaticMeshComponentLODInfo> LODData;
};

#pragma once

#include "CoreMinimal.h"
#include "Components/MeshComponent.h"
#include "Interfaces/Interface_CollisionDataProvider.h"
#include "PhysicsEngine/ConvexElem.h"

#include "ProceduralMeshComponent.generated.h"

class UBodySetup;

/** The tangent of a procedural mesh vertex: its X direction and whether Y is flipped. */
USTRUCT(BlueprintType)
struct PROCEDURALMESHCOMPONENT_API FProcMeshTangent
{
	GENERATED_BODY()

	/** Direction of X tangent for this vertex. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Tangent)
	FVector TangentX;

	/** Whether the Y tangent is the negated cross of normal and X tangent. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Tangent)
	bool bFlipTangentY;

	FProcMeshTangent()
		: TangentX(1.f, 0.f, 0.f)
		, bFlipTangentY(false)
	{
	}

	FProcMeshTangent(float X, float Y, float Z)
		: TangentX(X, Y, Z)
		, bFlipTangentY(false)
	{
	}

	FProcMeshTangent(FVector InTangentX, bool bInFlipTangentY)
		: TangentX(InTangentX)
		, bFlipTangentY(bInFlipTangentY)
	{
	}
};

/** One vertex of a procedural mesh section. */
USTRUCT(BlueprintType)
struct PROCEDURALMESHCOMPONENT_API FProcMeshVertex
{
	GENERATED_BODY()

	/** Position in the component's space, in cm. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Vertex)
	FVector Position;

	/** Unit normal. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Vertex)
	FVector Normal;

	/** Tangent. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Vertex)
	FProcMeshTangent Tangent;

	/** Colour. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Vertex)
	FColor Color;

	/** First texture coordinate. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Vertex)
	FVector2D UV0;

	/** Second texture coordinate. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Vertex)
	FVector2D UV1;

	/** Third texture coordinate. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Vertex)
	FVector2D UV2;

	/** Fourth texture coordinate. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Vertex)
	FVector2D UV3;

	FProcMeshVertex()
		: Position(0.f, 0.f, 0.f)
		, Normal(0.f, 0.f, 1.f)
		, Tangent(FVector(1.f, 0.f, 0.f), false)
		, Color(255, 255, 255, 255)
		, UV0(0.f, 0.f)
		, UV1(0.f, 0.f)
		, UV2(0.f, 0.f)
		, UV3(0.f, 0.f)
	{
	}
};

/** One section of a procedural mesh: its vertices and triangles, drawn with one material. */
USTRUCT()
struct PROCEDURALMESHCOMPONENT_API FProcMeshSection
{
	GENERATED_BODY()

	/** The vertices. */
	UPROPERTY()
	TArray<FProcMeshVertex> ProcVertexBuffer;

	/** Three vertex indices per triangle. */
	UPROPERTY()
	TArray<uint32> ProcIndexBuffer;

	/** Bounds of the vertices, in the component's space. */
	UPROPERTY()
	FBox SectionLocalBox;

	/** The section's triangles take part in the complex collision. */
	UPROPERTY()
	bool bEnableCollision;

	/** The section is drawn. */
	UPROPERTY()
	bool bSectionVisible;

	FProcMeshSection()
		: SectionLocalBox(ForceInit)
		, bEnableCollision(false)
		, bSectionVisible(true)
	{
	}

	/** Empties the section. */
	void Reset()
	{
		ProcVertexBuffer.Empty();
		ProcIndexBuffer.Empty();
		SectionLocalBox.Init();
		bEnableCollision = false;
		bSectionVisible = true;
	}
};

/**
 * A mesh made of sections built at run time. The sections with collision make the triangle mesh of complex
 * collision; the convex meshes added here are the simple collision. With bUseComplexAsSimpleCollision (the
 * default) the triangles answer simple queries too and the component cannot simulate; without it the convex
 * meshes answer simple queries and simulate. Collision is rebuilt at once after every change.
 */
UCLASS(HideCategories = (Object, LOD), meta = (BlueprintSpawnableComponent), ClassGroup = Rendering)
class PROCEDURALMESHCOMPONENT_API UProceduralMeshComponent : public UMeshComponent, public IInterface_CollisionDataProvider
{
	GENERATED_BODY()

public:
	/** The highest section index accepted: far above any real mesh, it keeps a stray index from growing the list without end. */
	static constexpr int32 MaxSectionIndex = 65535;

	UProceduralMeshComponent();

	// Sections.

	/**
	 * Makes section SectionIndex (growing the section list) from vertices and triangles. Normals, UV0, colours
	 * and tangents are used when they have one entry per vertex, otherwise the vertex defaults apply. Triangle
	 * indices past the last vertex are clamped to it; a last incomplete triangle is dropped. An index below 0 or
	 * above MaxSectionIndex is refused with an error report and changes nothing.
	 */
	UFUNCTION(BlueprintCallable, Category = "Components|ProceduralMesh", meta = (AutoCreateRefTerm = "Normals,UV0,VertexColors,Tangents"))
	void CreateMeshSection(int32 SectionIndex, const TArray<FVector>& Vertices, const TArray<int32>& Triangles,
		const TArray<FVector>& Normals, const TArray<FVector2D>& UV0, const TArray<FColor>& VertexColors,
		const TArray<FProcMeshTangent>& Tangents, bool bCreateCollision);

	/** As CreateMeshSection, with linear colours converted to 8 bits without gamma. */
	UFUNCTION(BlueprintCallable, Category = "Components|ProceduralMesh", meta = (DisplayName = "Create Mesh Section",
		AutoCreateRefTerm = "Normals,UV0,VertexColors,Tangents"))
	void CreateMeshSection_LinearColor(int32 SectionIndex, const TArray<FVector>& Vertices, const TArray<int32>& Triangles,
		const TArray<FVector>& Normals, const TArray<FVector2D>& UV0, const TArray<FLinearColor>& VertexColors,
		const TArray<FProcMeshTangent>& Tangents, bool bCreateCollision);

	/**
	 * Replaces the vertex data of an existing section: each array (positions included) replaces its attribute
	 * when it has one entry per vertex of the section, and is ignored otherwise. The vertex count and the
	 * triangles stay; new positions move the bounds and the collision.
	 */
	UFUNCTION(BlueprintCallable, Category = "Components|ProceduralMesh", meta = (AutoCreateRefTerm = "Normals,UV0,VertexColors,Tangents"))
	void UpdateMeshSection(int32 SectionIndex, const TArray<FVector>& Vertices, const TArray<FVector>& Normals,
		const TArray<FVector2D>& UV0, const TArray<FColor>& VertexColors, const TArray<FProcMeshTangent>& Tangents);

	/** As UpdateMeshSection, with linear colours converted to 8 bits without gamma. */
	UFUNCTION(BlueprintCallable, Category = "Components|ProceduralMesh", meta = (DisplayName = "Update Mesh Section",
		AutoCreateRefTerm = "Normals,UV0,VertexColors,Tangents"))
	void UpdateMeshSection_LinearColor(int32 SectionIndex, const TArray<FVector>& Vertices, const TArray<FVector>& Normals,
		const TArray<FVector2D>& UV0, const TArray<FLinearColor>& VertexColors, const TArray<FProcMeshTangent>& Tangents);

	/** Empties a section; its index stays. */
	UFUNCTION(BlueprintCallable, Category = "Components|ProceduralMesh")
	void ClearMeshSection(int32 SectionIndex);

	/** Removes every section. */
	UFUNCTION(BlueprintCallable, Category = "Components|ProceduralMesh")
	void ClearAllMeshSections();

	/** Shows or hides a section. */
	UFUNCTION(BlueprintCallable, Category = "Components|ProceduralMesh")
	void SetMeshSectionVisible(int32 SectionIndex, bool bNewVisibility);

	/** Whether a section is shown; false for a section that does not exist. */
	UFUNCTION(BlueprintCallable, Category = "Components|ProceduralMesh")
	bool IsMeshSectionVisible(int32 SectionIndex) const;

	/** The number of sections, empty ones included. */
	UFUNCTION(BlueprintCallable, Category = "Components|ProceduralMesh")
	int32 GetNumSections() const;

	/** A section, or null when it does not exist. */
	FProcMeshSection* GetProcMeshSection(int32 SectionIndex);

	/**
	 * Stores a section as given (its box included), growing the section list as needed; an index below 0 or above
	 * MaxSectionIndex is refused with an error report. Collision leaves out the triangles whose indices are not on
	 * the section's own vertices, with a report.
	 */
	void SetProcMeshSection(int32 SectionIndex, const FProcMeshSection& Section);

	// Convex collision.

	/** Adds a convex hull of at least four points to the simple collision. */
	UFUNCTION(BlueprintCallable, Category = "Components|ProceduralMesh")
	void AddCollisionConvexMesh(TArray<FVector> ConvexVerts);

	/** Removes every convex hull. */
	UFUNCTION(BlueprintCallable, Category = "Components|ProceduralMesh")
	void ClearCollisionConvexMeshes();

	/** Replaces every convex hull; an empty list removes them all. */
	void SetCollisionConvexMeshes(const TArray<TArray<FVector>>& ConvexMeshes);

	// Engine overrides.

	FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const override;
	int32 GetNumMaterials() const override;
	UBodySetup* GetBodySetup() override;

	// Collision data.

	/**
	 * The triangles of the sections with collision, in the component's space, double-sided; false when there are
	 * none. A triangle's front is the side (V2 - V0) ^ (V1 - V0) points to, the side its vertex normals face.
	 */
	bool GetPhysicsTriMeshData(FTriMeshCollisionData* CollisionData, bool InUseAllTriData) override;
	bool ContainsPhysicsTriMeshData(bool InUseAllTriData) const override;

	/** The triangles of the sections with collision answer simple queries too (and the convex hulls are unused). */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Procedural Mesh")
	bool bUseComplexAsSimpleCollision;

	/** Lets collision be built in the background; it is built at once all the same. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Procedural Mesh")
	bool bUseAsyncCooking;

	/** The collision geometry of the component: the convex hulls, and how complex collision is used. */
	UPROPERTY(Instanced)
	UBodySetup* ProcMeshBodySetup;

private:
	/** Recomputes LocalBounds from the section boxes, then the component's bounds. */
	void UpdateLocalBounds();

	/** Makes ProcMeshBodySetup when there is none. */
	void CreateProcMeshBodySetup();

	/** Puts the convex hulls and the trace flag into the body setup and rebuilds the body. */
	void UpdateCollision();

	/** The sections. */
	UPROPERTY()
	TArray<FProcMeshSection> ProcMeshSections;

	/** The convex hulls of the simple collision. */
	TArray<FKConvexElem> CollisionConvexElems;

	/** Bounds of every section, in the component's space. */
	UPROPERTY()
	FBoxSphereBounds LocalBounds;
};

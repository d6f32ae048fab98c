#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"

#include "PaperFunctionLibrary.generated.h"

class AActor;
class AGlueBlop;
class ANavMeshBoundsVolume;
class APaperActor;
class AProceduralPaperActor;
class AScissors;
class AStaticPaperActor;
class AStroke;
class FColorVertexBuffer;
class FPositionVertexBuffer;
class FStaticMeshVertexBuffer;
class UMaterialInterface;
class UNavigationSystem;
class UPrimitiveComponent;
class UProceduralMeshComponent;
class UStaticMesh;
class UStaticMeshComponent;
struct FKConvexElem;
struct FPaperDelayedCut;
struct FProcMeshSection;
struct FProcMeshTangent;
struct FProcMeshVertex;
struct FUtilEdge3D;
struct FUtilPoly2D;

/**
 * The game's toolbox for native code and scripts: slicing paper meshes along a plane, copying meshes and collision
 * into pieces, navigation volumes, per-instance vertex colours, debug print.
 */
UCLASS()
class QUILLMOOR_API UPaperFunctionLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** Hands the volume to its world's navigation system as new bounds, taken at the next navigation update. */
	UFUNCTION(BlueprintCallable, Category = "Paper|Navigation")
	void AddNavmeshVolumeToWorld(ANavMeshBoundsVolume* Volume);

	/** Gives Clone the collision responses, object type and collision-enabled state of Origin. */
	UFUNCTION(BlueprintCallable, Category = "Paper|Collision")
	static void CopyCollision(UPrimitiveComponent* Origin, UPrimitiveComponent* Clone);

	/** Copies the collision of the paper object's mesh to Clone, then applies the object's cut override responses in order. */
	UFUNCTION(BlueprintCallable, Category = "Paper|Collision")
	static void CopyCollisionFromResponse(APaperActor* PaperActor, UPrimitiveComponent* Clone);

	/** Stores a copy of every section of In as the section of the same index of Out; other sections of Out stay. */
	UFUNCTION(BlueprintCallable, Category = "Paper|Mesh")
	static void CopyProceduralMeshFromProceduralComponent(UProceduralMeshComponent* In, UProceduralMeshComponent* Out);

	/**
	 * Turns the static mesh of a static paper object into the sections, convex hulls and materials of Out, with the
	 * instance's painted colours (or the object's uniform colour) and the mesh component's navigation relevance.
	 */
	UFUNCTION(BlueprintCallable, Category = "Paper|Mesh")
	static void CopyProceduralMeshFromStaticPaperActor(AStaticPaperActor* In, UProceduralMeshComponent* Out);

	/** Whether the navigation of Goal's world has a complete path from Start to Goal. */
	UFUNCTION(BlueprintCallable, Category = "Paper|Navigation")
	static bool DoesQueryPathExist(FVector Start, AActor* Goal);

	/** The painted colours of LOD 0 of the component as linear colours; empty when it has none. */
	UFUNCTION(BlueprintCallable, Category = "Paper|Vertex Colors")
	static TArray<FLinearColor> GetInstancedVertexColors(UStaticMeshComponent* Component);

	/** Volume in cubic cm of the world bounding box of the paper object's mesh; 0 without one. */
	UFUNCTION(BlueprintCallable, Category = "Paper")
	static float GetVolume(APaperActor* PaperActor);

	/** Distance in cm between two points, ignoring their heights. */
	UFUNCTION(BlueprintCallable, Category = "Paper|Math")
	static float HorizontalDistance(FVector A, FVector B);

	/** Shows Content in red on the debug panel for Duration seconds, when the game mode's debug switch is on. */
	UFUNCTION(BlueprintCallable, Category = "Paper|Debug", meta = (WorldContext = "WorldContext"))
	static void PrintVR(UObject* WorldContext, FString Content, float Duration);

	/** Rebuilds the navigation of a navigation system now. */
	UFUNCTION(BlueprintCallable, Category = "Paper|Navigation")
	static void RebuildNavmesh(UNavigationSystem* System);

	/** Takes the volume's bounds out of its world's navigation at the next navigation update. */
	UFUNCTION(BlueprintCallable, Category = "Paper|Navigation")
	void RemoveNaveshVolumeFromWorld(ANavMeshBoundsVolume* Volume);

	/** Paints every vertex of LOD 0 of the component with one colour, converted to 8 bits through sRGB. */
	UFUNCTION(BlueprintCallable, Category = "Paper|Vertex Colors")
	static void ReplaceInstancedVertexColors(UStaticMeshComponent* Component, FLinearColor Color);

	/** Repaints LOD 0 of an already painted component; the colours must match its painted vertex count. */
	UFUNCTION(BlueprintCallable, Category = "Paper|Vertex Colors")
	static void SetInstancedVertexColors(UStaticMeshComponent* Component, TArray<FColor> Colors);

	/**
	 * Cuts a procedural paper object along a world-space plane: it keeps what lies in front, a new procedural piece
	 * (OutBack) takes what lies behind, with the strokes, glue blobs and anchor points on that side. OutBack is null
	 * when the plane missed. Raises no event.
	 */
	UFUNCTION(BlueprintCallable, Category = "Paper|Cut")
	static void SliceProceduralPaperActor(AProceduralPaperActor* PaperActor, FVector PlanePosition, FVector PlaneNormal,
		AProceduralPaperActor*& OutBack, bool bCreateCap, UMaterialInterface* CapMaterial);

	/**
	 * Replaces a static paper object by two procedural pieces cut along a world-space plane, handing each its
	 * strokes, glue blobs and anchor points. When the plane misses, OutFront is a whole copy holding everything and
	 * OutBack is null. Neither raises the cut event nor destroys the object.
	 */
	UFUNCTION(BlueprintCallable, Category = "Paper|Cut")
	static void SliceStaticPaperActor(AStaticPaperActor* PaperActor, FVector PlanePosition, FVector PlaneNormal,
		AProceduralPaperActor*& OutFront, AProceduralPaperActor*& OutBack, bool bCreateCap, UMaterialInterface* CapMaterial);

	/**
	 * The cut of a static paper object spread over the next two frames: the pieces are made now, hidden and without
	 * collision, and the object becomes untouchable; the next frame slices, the one after hands over strokes, glue
	 * and anchors, raises the object's cut event, destroys it and shows the pieces.
	 */
	UFUNCTION(BlueprintCallable, Category = "Paper|Cut")
	static void SliceStaticPaperActorDelayed(AScissors* Scissors, AStaticPaperActor* PaperActor, FVector PlanePosition,
		FVector PlaneNormal, AProceduralPaperActor*& OutFront, AProceduralPaperActor*& OutBack, bool bCreateCap,
		UMaterialInterface* CapMaterial);

	/**
	 * Splits a stroke along a world-space plane: the stroke keeps its points in front (or on the plane), a new
	 * stroke of its class, colour and settings (OutBack) takes those behind with its mesh. OutBack is null when the
	 * plane missed or the stroke has no points.
	 */
	UFUNCTION(BlueprintCallable, Category = "Paper|Cut")
	static void SliceStrokeActor(AStroke* Stroke, const FVector& PlanePosition, const FVector& PlaneNormal, AStroke*& OutBack);

	/** Gives its world's navigation the volume's bounds as they are now, at the next navigation update. */
	UFUNCTION(BlueprintCallable, Category = "Paper|Navigation")
	void UpdateNavmeshVolume(ANavMeshBoundsVolume* Volume);

	// Slicing.

	/**
	 * Cuts the sections and convex hulls of InProcMesh along a world-space plane: what lies in front (positive
	 * distance) stays, what lies behind moves into OtherHalf, which takes InProcMesh's world transform. With
	 * bCreateCap, closed cross-sections get caps in CapMaterial on both halves. True when OtherHalf received
	 * anything; a zero normal or a missing component is a miss.
	 */
	static bool SlicePaperMesh(UProceduralMeshComponent* InProcMesh, UProceduralMeshComponent* OtherHalf, const FVector& PlanePosition,
		const FVector& PlaneNormal, bool bCreateCap, UMaterialInterface* CapMaterial);

	/** 1 when the box lies wholly in front of the plane, -1 when wholly behind, 0 when the plane crosses it. */
	static int32 BoxPlaneCompare(const FBox& InBox, const FPlane& InPlane);

	/** 1 when the point lies in front of the plane, 0 on it, -1 behind. */
	static int32 PointPlaneCompare(const FVector& Point, const FPlane& InPlane);

	/** The vertex at Alpha from V0 towards V1 (V1 itself for a NaN or infinite Alpha). */
	static FProcMeshVertex InterpolateProcMeshVertex(const FProcMeshVertex& V0, const FProcMeshVertex& V1, float Alpha);

	/** Appends the vertices of a cap polygon, placed by its plane-to-local transform and facing against the plane's normal. */
	static void TransformCapPolygonTo3D(const FUtilPoly2D& CapPoly, const FMatrix& PolyToLocal, TArray<FProcMeshVertex>& OutVerts, FBox& OutBox);

	/**
	 * Triangulates the polygon made of the vertices from VertBase to the end of PolyVerts by ear clipping, wound to
	 * face against PolyNormal. False, with no triangles appended, when no ear is left to clip.
	 */
	static bool TriangulateCapPolygon(TArray<uint32>& OutTris, const TArray<FProcMeshVertex>& PolyVerts, int32 VertBase, const FVector& PolyNormal);

	/** The corners of the part of the convex element in front of the plane; nothing when none can be made. */
	static void SliceConvexElemByPlane(const FKConvexElem& ConvexElem, const FPlane& SlicePlane, TArray<FVector>& OutConvexVerts);

	// Reading static meshes.

	/**
	 * Fills the six arrays with one section of a LOD of the mesh, each vertex once in order of first use. Colours are
	 * the override colours when they give one per vertex of the LOD, else the mesh's own, else the paper object's
	 * uniform colour; without override colours, always the uniform colour.
	 */
	static void ReadPaperMeshSection(const APaperActor* PaperActor, const UStaticMesh* Mesh, int32 LODIndex, int32 SectionIndex,
		const FColorVertexBuffer* OverrideColors, TArray<FVector>& Vertices, TArray<int32>& Triangles, TArray<FVector>& Normals,
		TArray<FVector2D>& UVs, TArray<FLinearColor>& Colors, TArray<FProcMeshTangent>& Tangents);

	/** The section index of a mesh vertex, appending the vertex to the section arrays on its first use. */
	static int32 AddSectionVertex(int32 MeshVertexIndex, TMap<int32, int32>& MeshToSectionVertMap, const FPositionVertexBuffer& PosBuffer,
		const FStaticMeshVertexBuffer& VertBuffer, TArray<FVector>& Vertices, TArray<FVector>& Normals, TArray<FVector2D>& UVs,
		TArray<FProcMeshTangent>& Tangents);

private:
	/**
	 * Hands the cut object's strokes (split by the plane), glue blobs and anchor points to the piece on their side,
	 * makes a piece without anchors dynamic and gives both pieces the object's navigation and cut collision
	 * settings. Without a back piece (a plane that missed) everything goes whole to the front piece.
	 */
	static void FinishPaperSlice(APaperActor* CutObject, AProceduralPaperActor* Front, AProceduralPaperActor* Back,
		const FVector& PlanePosition, const FVector& PlaneNormal);

	/**
	 * Moves a glue blob from the cut object to a piece: its attachment, the constraint's component, its record of
	 * glued components and the glue connection. An armed blob stuck on the cut object is stuck on the piece after.
	 */
	static void MoveGlueToHalf(AGlueBlop* Blop, APaperActor* CutObject, APaperActor* Half);

	/** First deferred step of a delayed cut: slices the front piece's mesh into the back piece. */
	static void RunDelayedSlice(const FPaperDelayedCut& Cut);

	/** Second deferred step of a delayed cut: hands over strokes, glue and anchors. */
	static void RunDelayedFinish(const FPaperDelayedCut& Cut);

	/** Raises the cut event, destroys the cut object and shows the pieces. */
	static void CompleteDelayedCut(const FPaperDelayedCut& Cut);

	/** Ends a delayed cut whose object or pieces were destroyed meanwhile: the pieces go, the object stays as it was. */
	static void AbandonDelayedCut(const FPaperDelayedCut& Cut);

	/**
	 * Closes the cross-sections that the cut segments make with caps: added to CapSection (the front's last section)
	 * facing against the plane's normal, and as a new back section in CapMaterial facing along it. False, changing
	 * nothing, when the segments close no polygon.
	 */
	static bool AddSliceCaps(FProcMeshSection& CapSection, const FPlane& SlicePlane, const TArray<FUtilEdge3D>& ClipEdges,
		UMaterialInterface* CapMaterial, TArray<FProcMeshSection>& OtherSections, TArray<UMaterialInterface*>& OtherMaterials);
};

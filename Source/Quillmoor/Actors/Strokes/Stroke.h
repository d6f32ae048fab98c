#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Serialization/Archive.h"

#include "Stroke.generated.h"

class ADrawer;
class APaperActor;
class UMaterialInterface;
class UPaperProceduralMeshComponent;

/**
 * One drawn line on one paper object: a flat ribbon built point by point in the stroke's own space, attached to
 * the paper object and listed in its stroke set. Ending it tells the paper object that drawing ended.
 */
UCLASS()
class QUILLMOOR_API AStroke : public AActor
{
	GENERATED_BODY()

public:
	AStroke();

	virtual void BeginPlay() override;
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	/** The stroke's colour; a plain stroke answers all channels 0. */
	virtual FLinearColor GetColor() const;

	/** Exchanges thickness, offset, deviation angle and distance, points and normals with Ar, either way. */
	virtual FArchive& SerializeStroke(FArchive& Ar);

	/** Takes the drawer, material, thickness, offset and deviation settings of Source, as the other part of a cut stroke. */
	virtual void CopyStrokeSettings(const AStroke& Source);

	/** Starts the ribbon at a world location on a paper object; false without a paper object. */
	bool BeginStroke(APaperActor* InDrawnOnActor, const FVector& WorldLocation, const FVector& WorldNormal);

	/** Feeds the tip's world location and normal; true when a segment was added, false when the open one moved. */
	bool UpdateStroke(const FVector& WorldLocation, const FVector& WorldNormal);

	/** Frees the ribbon's build buffers (the mesh stays) and tells the paper object that drawing ended. */
	void EndStroke();

	/** Moves the stroke onto a paper object: its space becomes the object's root transform with unit scale. */
	void SetDrawnOnActor(APaperActor* InDrawnOnActor);

	/** Sets the current half width of the ribbon, in cm. */
	void SetThickness(float InThickness);

	/** Current half width of the ribbon, in cm. */
	float GetThickness() const;

	/** Current distance in cm beyond which the tip adds a segment. */
	float GetDeviationDistance() const;

	/** Current turn in degrees beyond which the tip adds a segment. */
	float GetDeviationAngle() const;

	/** Index of the point nearest to a world location, the lower index on ties; -1 without points. */
	UFUNCTION(BlueprintCallable, Category = "Stroke")
	int32 GetNearestLocationIndex(const FVector& Location);

	/** Reserved for loading a stroke from a file; does nothing. */
	UFUNCTION(BlueprintCallable, Category = "Stroke")
	void RecreateFromFile(UPARAM(ref) FString& Path);

	/** The stroke's points, in stroke space. */
	const TArray<FVector>& GetLocations() const;

	/** The surface normal at each point, in stroke space. */
	const TArray<FVector>& GetNormals() const;

	/** The paper object the stroke is drawn on. */
	APaperActor* GetDrawnOnActor() const;

	/** The drawer that drew the stroke. */
	ADrawer* GetDrawer() const;

	/** The ribbon mesh. */
	UPaperProceduralMeshComponent* GetProceduralMesh() const;

protected:
	/** Raised when a segment was added; vertices and normal in stroke space. */
	UFUNCTION(BlueprintImplementableEvent, Category = "Stroke")
	void StrokeSegmentAdded(FVector VertexA, FVector VertexB, FVector Normal);

	/** Raised when the open segment moved; vertices and normal in stroke space. */
	UFUNCTION(BlueprintImplementableEvent, Category = "Stroke")
	void StrokeSegmentUpdated(FVector VertexA, FVector VertexB, FVector Normal);

public:
	/** The ribbon mesh; section 0 holds the stroke. The root component. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Stroke")
	UPaperProceduralMeshComponent* ProceduralMesh;

	/** The stroke's points, in stroke space (cm). */
	UPROPERTY()
	TArray<FVector> Locations;

	/** Surface normal at each point, in stroke space; one per point. */
	UPROPERTY()
	TArray<FVector> Normals;

	/** Ribbon vertices, two per point, in stroke space (cm); emptied when the stroke ends. */
	UPROPERTY()
	TArray<FVector> Vertices;

	/** Ribbon triangles, three vertex indices each; emptied when the stroke ends. */
	UPROPERTY()
	TArray<int32> Triangles;

	/** The paper object the stroke is drawn on. */
	UPROPERTY()
	APaperActor* DrawnOnActor;

	/** The drawer that drew the stroke. */
	UPROPERTY()
	ADrawer* Drawer;

protected:
	/** Height of the ribbon above the surface along the normal, in cm. */
	UPROPERTY(EditDefaultsOnly, Category = "Stroke")
	float StrokeOffset;

	/** Half width of the ribbon at begin play, in cm. */
	UPROPERTY(EditDefaultsOnly, Category = "Stroke")
	float DefaultThickness;

	/** Distance in cm the tip must move beyond the last point to add a segment, at begin play. */
	UPROPERTY(EditDefaultsOnly, Category = "Stroke")
	float DefaultDeviationDistance;

	/** Turn in degrees between the last two directions that adds a segment, at begin play. */
	UPROPERTY(EditDefaultsOnly, Category = "Stroke")
	float DefaultDeviationAngle;

	/** Material of the ribbon. */
	UPROPERTY(EditDefaultsOnly, Category = "Stroke")
	UMaterialInterface* Material;

	/** Half width of the ribbon, in cm. */
	float Thickness;

	/** Distance in cm the tip must move beyond the last point to add a segment. */
	float DeviationDistance;

	/** Turn in degrees between the last two directions that adds a segment. */
	float DeviationAngle;
};

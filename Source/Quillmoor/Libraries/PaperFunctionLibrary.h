#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"

#include "PaperFunctionLibrary.generated.h"

class AActor;
class ANavMeshBoundsVolume;
class APaperActor;
class UNavigationSystem;
class UStaticMeshComponent;

/** The game's toolbox for native code and scripts: navigation volumes, per-instance vertex colours, debug print. */
UCLASS()
class QUILLMOOR_API UPaperFunctionLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** Hands the volume to its world's navigation system as new bounds, taken at the next navigation update. */
	UFUNCTION(BlueprintCallable, Category = "Paper|Navigation")
	void AddNavmeshVolumeToWorld(ANavMeshBoundsVolume* Volume);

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

	/** Gives its world's navigation the volume's bounds as they are now, at the next navigation update. */
	UFUNCTION(BlueprintCallable, Category = "Paper|Navigation")
	void UpdateNavmeshVolume(ANavMeshBoundsVolume* Volume);
};

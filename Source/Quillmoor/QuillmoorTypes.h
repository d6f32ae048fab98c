#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "Templates/SubclassOf.h"

#include "QuillmoorTypes.generated.h"

class ADrawer;
class AEraser;
class AGlueBlop;
class APaperActor;
class AProceduralPaperActor;
class AScissors;
class AStroke;
class ATool;
class UGenericScrapPartAnimInstance;
class UMaterialInterface;
class UPrimitiveComponent;
class USkeletalMesh;

/** One collision response that a cut piece gets on top of the cut object's settings. */
USTRUCT(BlueprintType)
struct QUILLMOOR_API FCollisionOverride
{
	GENERATED_BODY()

	/** Channel whose response is overridden. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Collision")
	TEnumAsByte<ECollisionChannel> Channel = ECC_WorldStatic;

	/** Response the piece gets for that channel. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Collision")
	TEnumAsByte<ECollisionResponse> Response = ECR_Ignore;
};

/** One cut of one paper object. */
USTRUCT(BlueprintType)
struct QUILLMOOR_API FCutEvent
{
	GENERATED_BODY()

	/** Scissors whose cut this is. */
	UPROPERTY()
	AScissors* Scissors = nullptr;

	/** Paper object that was cut; the event is raised on it. */
	UPROPERTY()
	APaperActor* Original = nullptr;

	/** Piece on the side the plane normal points to. */
	UPROPERTY()
	AProceduralPaperActor* FrontHalf = nullptr;

	/** Piece behind the plane; null when the cut made none. */
	UPROPERTY()
	AProceduralPaperActor* BackHalf = nullptr;

	/** A point of the cut plane, in world space. */
	FVector PlanePosition = FVector::ZeroVector;

	/** Unit normal of the cut plane, in world space. */
	FVector PlaneNormal = FVector::ZeroVector;

	/** Whether a world point lies on the front side; a point on the plane does. */
	bool IsOnFrontSide(const FVector& WorldPoint) const;

	/** The piece on the side of a world point: FrontHalf on the front side, else BackHalf. */
	AProceduralPaperActor* GetPieceOnSide(const FVector& WorldPoint) const;
};

/** One line of the debug panel. */
USTRUCT()
struct QUILLMOOR_API FDebugMessage
{
	GENERATED_BODY()

	/** Text of the line. */
	FString Content;

	/** Colour of the line. */
	FLinearColor Color = FLinearColor(0.f, 0.f, 0.f, 0.f);

	/** Seconds left before the line is dropped. */
	float Duration = 0.f;
};

/** Parameter of a paper object's drawn-on event. */
USTRUCT(BlueprintType)
struct QUILLMOOR_API FDrawEvent
{
	GENERATED_BODY()

	/** Drawer that drew. */
	UPROPERTY()
	ADrawer* Drawer = nullptr;
};

/** One stroke wiped by the eraser. */
USTRUCT(BlueprintType)
struct QUILLMOOR_API FErasedEvent
{
	GENERATED_BODY()

	/** Stroke being erased; it still exists while the event runs. */
	UPROPERTY()
	AStroke* ErasedStroke = nullptr;

	/** Eraser that erases it. */
	UPROPERTY()
	AEraser* Eraser = nullptr;
};

/** A glue blob has joined two paper objects. */
USTRUCT(BlueprintType)
struct QUILLMOOR_API FGlueEvent
{
	GENERATED_BODY()

	/** Glue tool that placed the blob. */
	UPROPERTY()
	ATool* Glue = nullptr;

	/** The blob's own collision component, which reported the touch. */
	UPROPERTY()
	UPrimitiveComponent* GluedComponentOne = nullptr;

	/** Component of the paper object that touched the blob. */
	UPROPERTY()
	UPrimitiveComponent* GluedComponentTwo = nullptr;

	/** Paper object on the other side of the connection, seen from the receiver. */
	UPROPERTY()
	APaperActor* OtherActor = nullptr;

	/** Glue blob that joins the two. */
	UPROPERTY()
	AGlueBlop* Connection = nullptr;

	/** Whether the blob joined the two components with its physics constraint. */
	bool bConstrained = false;
};

/** A glue connection has ended. */
USTRUCT(BlueprintType)
struct QUILLMOOR_API FTornEvent
{
	GENERATED_BODY()

	/** Component the blob recorded for the other paper object; null when none. */
	UPROPERTY()
	UPrimitiveComponent* OtherComponent = nullptr;

	/** Component the blob recorded for the receiving paper object. */
	UPROPERTY()
	UPrimitiveComponent* ThisComponent = nullptr;

	/** Glue blob that ends. */
	UPROPERTY()
	AGlueBlop* Connection = nullptr;

	/** Paper object on the other side, seen from the receiver. */
	UPROPERTY()
	APaperActor* OtherActor = nullptr;
};

/** One pose of the VR pawn, before or after a teleport. */
USTRUCT(BlueprintType)
struct QUILLMOOR_API FTeleportArguments
{
	GENERATED_BODY()

	/** The pawn's location. */
	UPROPERTY(BlueprintReadOnly, Category = "Teleport")
	FVector ActorLocation = FVector::ZeroVector;

	/** The pawn's rotation. */
	UPROPERTY(BlueprintReadOnly, Category = "Teleport")
	FRotator ActorRotation = FRotator::ZeroRotator;

	/** Location of the pawn's VR origin. */
	UPROPERTY(BlueprintReadOnly, Category = "Teleport")
	FVector CameraLocation = FVector::ZeroVector;

	/** Rotation of the pawn's VR origin. */
	UPROPERTY(BlueprintReadOnly, Category = "Teleport")
	FRotator CameraRotation = FRotator::ZeroRotator;
};

/** One body part a generic scrap can wear. */
USTRUCT(BlueprintType)
struct QUILLMOOR_API FGenericScrapPart
{
	GENERATED_BODY()

	/** Skeletal mesh of the part. */
	UPROPERTY(EditAnywhere, Category = "Scrap")
	USkeletalMesh* Mesh = nullptr;

	/** Animation instance class the part runs. */
	UPROPERTY(EditAnywhere, Category = "Scrap")
	TSubclassOf<UGenericScrapPartAnimInstance> AnimInstanceClass;

	/** Materials among which one is chosen at random for the part. */
	UPROPERTY(EditAnywhere, Category = "Scrap")
	TArray<UMaterialInterface*> PossibleMaterials;
};

/** A matching pair of arms. */
USTRUCT(BlueprintType)
struct QUILLMOOR_API FGenericArmsSet
{
	GENERATED_BODY()

	/** The left arm. */
	UPROPERTY(EditAnywhere, Category = "Scrap")
	FGenericScrapPart LeftArm;

	/** The right arm. */
	UPROPERTY(EditAnywhere, Category = "Scrap")
	FGenericScrapPart RightArm;
};

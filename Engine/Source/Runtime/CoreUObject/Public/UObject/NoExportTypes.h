#pragma once

// The Core math types as reflected structs of /Script/CoreUObject. The declarations below are read by the
// header tool only; the compiler sees the real Core types, whose members they name.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "NoExportTypes.generated.h"

#if !CPP

USTRUCT(NoExport, Immutable, BlueprintType)
struct FVector
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Vector") float X;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Vector") float Y;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Vector") float Z;
};

USTRUCT(NoExport, Immutable, BlueprintType)
struct FVector2D
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Vector2D") float X;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Vector2D") float Y;
};

USTRUCT(NoExport, Immutable, BlueprintType)
struct FVector4
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Vector4") float X;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Vector4") float Y;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Vector4") float Z;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Vector4") float W;
};

USTRUCT(NoExport, Immutable, BlueprintType)
struct FRotator
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rotator") float Pitch;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rotator") float Yaw;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rotator") float Roll;
};

USTRUCT(NoExport, Immutable, BlueprintType)
struct FQuat
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Quat") float X;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Quat") float Y;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Quat") float Z;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Quat") float W;
};

/** Its members are protected in Core: reflected as a whole, written through its ToString. */
USTRUCT(NoExport, Immutable, BlueprintType)
struct FTransform
{
};

USTRUCT(NoExport, Immutable, BlueprintType)
struct FColor
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Color") uint8 B;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Color") uint8 G;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Color") uint8 R;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Color") uint8 A;
};

USTRUCT(NoExport, Immutable, BlueprintType)
struct FLinearColor
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LinearColor") float R;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LinearColor") float G;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LinearColor") float B;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LinearColor") float A;
};

USTRUCT(NoExport, Immutable, BlueprintType)
struct FBox
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Box") FVector Min;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Box") FVector Max;
	UPROPERTY() uint8 IsValid;
};

USTRUCT(NoExport, Immutable, BlueprintType)
struct FPlane : public FVector
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Plane") float W;
};

USTRUCT(NoExport, Immutable, BlueprintType)
struct FIntPoint
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "IntPoint") int32 X;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "IntPoint") int32 Y;
};

USTRUCT(NoExport, Immutable, BlueprintType)
struct FIntVector
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "IntVector") int32 X;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "IntVector") int32 Y;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "IntVector") int32 Z;
};

USTRUCT(NoExport, Immutable, BlueprintType)
struct FBoxSphereBounds
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BoxSphereBounds") FVector Origin;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BoxSphereBounds") FVector BoxExtent;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BoxSphereBounds") float SphereRadius;
};

USTRUCT(NoExport, Immutable, BlueprintType)
struct FSphere
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sphere") FVector Center;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sphere") float W;
};

USTRUCT(NoExport, Immutable, BlueprintType)
struct FGuid
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Guid") uint32 A;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Guid") uint32 B;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Guid") uint32 C;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Guid") uint32 D;
};

#endif

/*
 * Lets headers use the math types in pointers, references and function declarations without their
 * definitions; accessing members or creating objects needs the full header.
 */
#pragma once

// Forward declarations of the math types.
struct FBox;
struct FBoxSphereBounds;
struct FColor;
struct FIntPoint;
struct FIntVector;
struct FLinearColor;
struct FMath;
struct FMatrix;
struct FPlane;
struct FQuat;
struct FRotator;
struct FSphere;
struct FTransform;
struct FVector;
struct FVector2D;
struct FVector4;

class FQuatRotationMatrix;
class FQuatRotationTranslationMatrix;
class FRotationMatrix;
class FRotationTranslationMatrix;
class FScaleMatrix;
class FTranslationMatrix;

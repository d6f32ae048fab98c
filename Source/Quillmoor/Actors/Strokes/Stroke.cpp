/*
 * Keeps a drawn line's points, settings and ribbon mesh, and ties the stroke to the paper object
 * that lists it. Points are relative to the actor's transform, so SetDrawnOnActor decides where
 * they lie in the world. Listing and unlisting go through SetDrawnOnActor and EndPlay, which keep
 * the paper object's set in step with DrawnOnActor.
 */
#include "Actors/Strokes/Stroke.h"

#include "Actors/Paper/PaperActor.h"
#include "Actors/Paper/PaperProceduralMeshComponent.h"
#include "Engine/EngineTypes.h"

AStroke::AStroke()
	: Locations()
	, Normals()
	, Vertices()
	, Triangles()
	, DrawnOnActor(nullptr)
	, Drawer(nullptr)
	, StrokeOffset(1.f)
	, DefaultThickness(5.f)
	, DefaultDeviationDistance(5.f)
	, DefaultDeviationAngle(45.f)
	, Material(nullptr)
	, Thickness(5.f)
	, DeviationDistance(5.f)
	, DeviationAngle(45.f)
{
	PrimaryActorTick.bCanEverTick = false;
	ProceduralMesh = CreateDefaultSubobject<UPaperProceduralMeshComponent>(TEXT("PROCEDURAL_PAPER_MESH"));
	SetRootComponent(ProceduralMesh);
	ProceduralMesh->SetCastShadow(false);
	// Detectors and stroke followers find strokes by overlaps against the ribbon's collision.
	ProceduralMesh->bGenerateOverlapEvents = true;
}

void AStroke::BeginPlay()
{
	Super::BeginPlay();
	// Overwrites the working values, so a thickness or deviation set before begin play is lost.
	DeviationDistance = DefaultDeviationDistance;
	DeviationAngle = DefaultDeviationAngle;
	Thickness = DefaultThickness;
	ProceduralMesh->SetMaterial(0, Material);
}

void AStroke::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	Super::EndPlay(EndPlayReason);
	// The paper object may be destroyed before its stroke.
	if (IsValid(DrawnOnActor))
	{
		DrawnOnActor->RemoveDrawStroke(this);
	}
}

FLinearColor AStroke::GetColor() const
{
	return FLinearColor(0.f, 0.f, 0.f, 0.f);
}

FArchive& AStroke::SerializeStroke(FArchive& Ar)
{
	// The order of these lines is the data format: a change makes stored strokes unreadable.
	// Vertices and triangles are not included, so a loaded stroke has only its points and normals
	// to build a ribbon from.
	Ar << Thickness;
	Ar << StrokeOffset;
	Ar << DeviationAngle;
	Ar << DeviationDistance;
	Ar << Locations;
	Ar << Normals;
	return Ar;
}

void AStroke::CopyStrokeSettings(const AStroke& Source)
{
	// Copies the defaults as well as the working values, so a later BeginPlay resets to the
	// source's defaults. Points and paper object are left alone, and Material is only stored here;
	// BeginPlay puts it on the mesh.
	Drawer = Source.Drawer;
	StrokeOffset = Source.StrokeOffset;
	DefaultThickness = Source.DefaultThickness;
	DefaultDeviationDistance = Source.DefaultDeviationDistance;
	DefaultDeviationAngle = Source.DefaultDeviationAngle;
	Material = Source.Material;
	Thickness = Source.Thickness;
	DeviationDistance = Source.DeviationDistance;
	DeviationAngle = Source.DeviationAngle;
}

void AStroke::SetDrawnOnActor(APaperActor* InDrawnOnActor)
{
	// Avoids unlisting and relisting the stroke on the same paper object.
	if (InDrawnOnActor == DrawnOnActor)
	{
		return;
	}
	if (IsValid(DrawnOnActor))
	{
		DrawnOnActor->RemoveDrawStroke(this);
	}
	DrawnOnActor = InDrawnOnActor;
	DetachFromActor(FDetachmentTransformRules::KeepWorldTransform);
	if (DrawnOnActor == nullptr)
	{
		return;
	}
	const USceneComponent* PaperRoot = DrawnOnActor->GetRootComponent();
	SetActorTransform(PaperRoot != nullptr ? PaperRoot->GetComponentTransform() : FTransform::Identity);
	// Unit scale must be set after the transform, which brings the paper's scale along, and before
	// attaching, which keeps world values. On paper of scale 2 the relative scale becomes 0.5, so
	// 10 cm in the stroke stays 10 cm.
	SetActorScale3D(FVector(1.f, 1.f, 1.f));
	AttachToActor(DrawnOnActor, FAttachmentTransformRules(EAttachmentRule::KeepWorld, true));
	// Listed last, when the stroke is already placed and attached.
	DrawnOnActor->AddDrawStroke(this);
}

void AStroke::SetThickness(float InThickness)
{
	Thickness = InThickness;
}

float AStroke::GetThickness() const
{
	return Thickness;
}

float AStroke::GetDeviationDistance() const
{
	return DeviationDistance;
}

float AStroke::GetDeviationAngle() const
{
	return DeviationAngle;
}

int32 AStroke::GetNearestLocationIndex(const FVector& Location)
{
	if (Locations.Num() == 0)
	{
		return -1;
	}
	// Converts the query once into stroke space instead of every point into world space.
	const FVector Local = GetActorTransform().InverseTransformPosition(Location);
	int32 NearestIndex = 0;
	float NearestDistSquared = FVector::DistSquared(Locations[0], Local);
	for (int32 Index = 1; Index < Locations.Num(); ++Index)
	{
		const float DistSquared = FVector::DistSquared(Locations[Index], Local);
		// The strict comparison keeps the lower index on ties: squared distances 9, 4, 4 give
		// index 1.
		if (DistSquared < NearestDistSquared)
		{
			NearestDistSquared = DistSquared;
			NearestIndex = Index;
		}
	}
	return NearestIndex;
}

void AStroke::RecreateFromFile(FString&)
{
}

const TArray<FVector>& AStroke::GetLocations() const
{
	return Locations;
}

const TArray<FVector>& AStroke::GetNormals() const
{
	return Normals;
}

APaperActor* AStroke::GetDrawnOnActor() const
{
	return DrawnOnActor;
}

ADrawer* AStroke::GetDrawer() const
{
	return Drawer;
}

UPaperProceduralMeshComponent* AStroke::GetProceduralMesh() const
{
	return ProceduralMesh;
}

/*
 * Shows a colour through a dynamic material set up at construction and, from begin play on, passes
 * that same colour to each pencil that enters the box. Both the material and the pencils read the
 * one Color field.
 */
#include "Actors/Tools/PaletteColor.h"

#include "Actors/Tools/Pencil.h"
#include "Components/BoxComponent.h"
#include "Components/SceneComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Materials/MaterialInstanceDynamic.h"

APaletteColor::APaletteColor()
	: Color(0.f, 0.f, 0.f, 0.f)
	, MaterialColorParameter(TEXT("Color"))
	, DynamicMaterial(nullptr)
{
	Root = CreateDefaultSubobject<USceneComponent>(TEXT("ROOT"));
	SetRootComponent(Root);
	ColorBoundingBox = CreateDefaultSubobject<UBoxComponent>(TEXT("COLOR_BOUNDS"));
	ColorBoundingBox->SetupAttachment(Root);
	ColorMesh = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("COLOR_MESH"));
	ColorMesh->SetupAttachment(Root);
}

void APaletteColor::OnConstruction(const FTransform& Transform)
{
	Super::OnConstruction(Transform);
	// Construction can run many times for one patch, such as when it is moved in the editor, so an
	// existing instance is kept, while the colour below is sent on every run to pick up an edited
	// Color.
	if (DynamicMaterial == nullptr)
	{
		DynamicMaterial = ColorMesh->CreateDynamicMaterialInstance(0, nullptr);
		ColorMesh->SetMaterial(0, DynamicMaterial);
	}
	if (DynamicMaterial != nullptr)
	{
		DynamicMaterial->SetVectorParameterValue(MaterialColorParameter, Color);
	}
}

void APaletteColor::BeginPlay()
{
	Super::BeginPlay();
	ColorBoundingBox->OnComponentBeginOverlap.AddDynamic(this, &APaletteColor::OnComponentOverlap);
}

void APaletteColor::OnComponentOverlap(UPrimitiveComponent*, AActor* OtherActor, UPrimitiveComponent*, int32, bool, const FHitResult&)
{
	if (APencil* Pencil = Cast<APencil>(OtherActor))
	{
		Pencil->SetColor(Color);
	}
}

const FLinearColor& APaletteColor::GetPatchColor() const
{
	return Color;
}

UMaterialInstanceDynamic* APaletteColor::GetDynamicMaterial() const
{
	return DynamicMaterial;
}

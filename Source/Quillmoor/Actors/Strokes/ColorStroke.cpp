#include "Actors/Strokes/ColorStroke.h"

#include "Actors/Paper/PaperProceduralMeshComponent.h"
#include "Materials/MaterialInstanceDynamic.h"

AColorStroke::AColorStroke()
	: ColorParameterName(TEXT("Color"))
	, DynamicMaterial(nullptr)
	, Color(0.f, 0.f, 0.f, 0.f)
{
}

FLinearColor AColorStroke::GetColor() const
{
	return Color;
}

void AColorStroke::SetColor(const FLinearColor& InColor)
{
	Color = InColor;
	if (DynamicMaterial == nullptr)
	{
		DynamicMaterial = ProceduralMesh->CreateAndSetMaterialInstanceDynamic(0);
	}
	if (DynamicMaterial != nullptr)
	{
		DynamicMaterial->SetVectorParameterValue(ColorParameterName, InColor);
	}
}

UMaterialInstanceDynamic* AColorStroke::GetDynamicMaterial() const
{
	return DynamicMaterial;
}

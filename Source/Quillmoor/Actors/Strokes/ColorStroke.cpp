/*
 * Stores a stroke's colour and shows it through a dynamic material in slot 0. Copying from another
 * coloured stroke ends in SetColor as well, so stored and shown colour change together.
 */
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
		// Stays null when the slot has no material; the colour is still stored, and the next
		// SetColor tries again.
		DynamicMaterial = ProceduralMesh->CreateAndSetMaterialInstanceDynamic(0);
	}
	if (DynamicMaterial != nullptr)
	{
		DynamicMaterial->SetVectorParameterValue(ColorParameterName, InColor);
	}
}

void AColorStroke::CopyStrokeSettings(const AStroke& Source)
{
	Super::CopyStrokeSettings(Source);
	const AColorStroke* ColorSource = Cast<AColorStroke>(&Source);
	if (ColorSource == nullptr)
	{
		return;
	}
	ColorParameterName = ColorSource->ColorParameterName;
	// A slice hands over the source's own dynamic material; this stroke shows its colour through one of its own.
	UMaterialInstanceDynamic* SourceMaterial = ColorSource->DynamicMaterial;
	if (SourceMaterial != nullptr && DynamicMaterial != SourceMaterial && ProceduralMesh->GetMaterial(0) == SourceMaterial)
	{
		// Creating a dynamic instance returns the one already in the slot, if any. Putting the
		// parent back first gives a stroke without an instance a new one, so recolouring it leaves
		// the source alone.
		ProceduralMesh->SetMaterial(0, SourceMaterial->Parent);
	}
	SetColor(ColorSource->Color);
}

UMaterialInstanceDynamic* AColorStroke::GetDynamicMaterial() const
{
	return DynamicMaterial;
}

/*
 * Keeps one selected colour, gives it to coloured strokes as they spawn, and raises script events
 * when the colour is set or the current stroke is updated.
 */
#include "Actors/Tools/Pencil.h"

#include "Actors/Strokes/ColorStroke.h"
#include "Actors/Strokes/Stroke.h"

APencil::APencil()
	: SelectedColor(0.f, 0.f, 0.f, 0.f)
{
}

void APencil::BeginPlay()
{
	Super::BeginPlay();
	// Old and new colour are the same here, so a script can show the starting colour without
	// waiting for a SetColor call.
	ColorChanged(SelectedColor, SelectedColor);
}

void APencil::UpdateStroke(const FHitResult& Hit)
{
	Super::UpdateStroke(Hit);
	if (AStroke* Stroke = GetCurrentStroke())
	{
		StrokeUpdated(Stroke);
	}
}

void APencil::StrokeSpawned(AStroke* Stroke)
{
	Super::StrokeSpawned(Stroke);
	if (AColorStroke* ColorStroke = Cast<AColorStroke>(Stroke))
	{
		ColorStroke->SetColor(SelectedColor);
	}
}

void APencil::ColorChanged_Implementation(FLinearColor, FLinearColor)
{
}

FLinearColor APencil::GetColor() const
{
	return SelectedColor;
}

void APencil::SetColor(FLinearColor InColor)
{
	const FLinearColor OldColor = SelectedColor;
	SelectedColor = InColor;
	ColorChanged(OldColor, InColor);
}

/*
 * Copies the painted colours of LOD 0 at begin play, swaps the matching ones in the copy and hands
 * the copy to SetInstancedVertexColors.
 */
#include "Components/VertexColorReplacementComponent.h"

#include "Components/StaticMeshComponent.h"
#include "GameFramework/Actor.h"
#include "Libraries/PaperFunctionLibrary.h"
#include "Rendering/ColorVertexBuffer.h"

namespace
{
	/** Whether red, green and blue each differ by less than Tolerance; alpha is not compared. */
	bool IsWithinTolerance(const FColor& Vertex, const FColor& Replaced, int32 Tolerance)
	{
		// The comparison is strict: with a tolerance of 10 a difference of 9 matches and 10 does
		// not, and a tolerance of 0 matches nothing.
		return FMath::Abs(static_cast<int32>(Vertex.R) - static_cast<int32>(Replaced.R)) < Tolerance
			&& FMath::Abs(static_cast<int32>(Vertex.G) - static_cast<int32>(Replaced.G)) < Tolerance
			&& FMath::Abs(static_cast<int32>(Vertex.B) - static_cast<int32>(Replaced.B)) < Tolerance;
	}
}

UVertexColorReplacementComponent::UVertexColorReplacementComponent()
	: ReplacedColor(0.f, 0.f, 0.f, 0.f)
	, ComponentName(NAME_None)
	, Tolerance(0)
{
	PrimaryComponentTick.bCanEverTick = false;
}

void UVertexColorReplacementComponent::BeginPlay()
{
	Super::BeginPlay();
	AActor* Owner = GetOwner();
	UStaticMeshComponent* Mesh = Owner != nullptr
		? Cast<UStaticMeshComponent>(Owner->GetComponentByClass(UStaticMeshComponent::StaticClass()))
		: nullptr;
	if (Mesh == nullptr || Mesh->LODData.Num() == 0 || Mesh->LODData[0].OverrideVertexColors == nullptr || ReplacementColors.Num() == 0)
	{
		return;
	}

	const int32 NumColors = ReplacementColors.Num();
	// FRand can return 1, which the minimum catches: with four colours, 0.6 gives index 2, while
	// 1.0 gives 4 and is lowered to 3.
	const int32 Picked = FMath::Min(NumColors - 1, FMath::TruncToInt(FMath::FRand() * static_cast<float>(NumColors)));
	const FColor Replacement = ReplacementColors[Picked].ToFColor(true);
	const FColor Replaced = ReplacedColor.ToFColor(true);

	TArray<FColor> Colors;
	Mesh->LODData[0].OverrideVertexColors->GetVertexColors(Colors);
	for (FColor& Vertex : Colors)
	{
		if (IsWithinTolerance(Vertex, Replaced, Tolerance))
		{
			// The whole colour is assigned, so the vertex takes the replacement's alpha as well.
			Vertex = Replacement;
		}
	}
	UPaperFunctionLibrary::SetInstancedVertexColors(Mesh, Colors);
}

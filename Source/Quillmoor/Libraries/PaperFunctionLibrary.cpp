/*
 * Measures paper objects and distances, and forwards debug text to the game mode's panel.
 */
#include "Libraries/PaperFunctionLibrary.h"

#include "Actors/Paper/PaperActor.h"
#include "Components/MeshComponent.h"
#include "DebugWidget.h"
#include "Engine/World.h"
#include "PaperGamemode.h"

float UPaperFunctionLibrary::GetVolume(APaperActor* PaperActor)
{
	const UMeshComponent* Mesh = PaperActor != nullptr ? PaperActor->GetMesh() : nullptr;
	if (Mesh == nullptr)
	{
		return 0.f;
	}
	const FVector Origin = Mesh->Bounds.Origin;
	const FVector Extent = Mesh->Bounds.BoxExtent;
	// The box is aligned to the world axes, so the result can change as the object rotates.
	// Half-extents of 1, 2 and 3 give 4 * 2 * 6 = 48.
	return ((Origin.Y + Extent.Y) - (Origin.Y - Extent.Y)) * ((Origin.X + Extent.X) - (Origin.X - Extent.X))
		* ((Origin.Z + Extent.Z) - (Origin.Z - Extent.Z));
}

float UPaperFunctionLibrary::HorizontalDistance(FVector A, FVector B)
{
	// For example, (0, 0, 5) and (3, 4, 9) are 5 apart.
	return FMath::Sqrt(FMath::Square(B.X - A.X) + FMath::Square(B.Y - A.Y));
}

void UPaperFunctionLibrary::PrintVR(UObject* WorldContext, FString Content, float Duration)
{
	const UWorld* World = WorldContext != nullptr ? WorldContext->GetWorld() : nullptr;
	if (World == nullptr)
	{
		return;
	}
	// The game mode exists only on the server, so on a network client nothing is printed.
	const APaperGamemode* GameMode = Cast<APaperGamemode>(World->GetAuthGameMode());
	UDebugWidget* DebugWidget = GameMode != nullptr ? GameMode->GetDebugWidget() : nullptr;
	if (GameMode != nullptr && GameMode->GetPrintDebugVR() && DebugWidget != nullptr)
	{
		DebugWidget->AddMessage(Content, FLinearColor::Red, Duration);
	}
}

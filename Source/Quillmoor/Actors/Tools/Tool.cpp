/*
 * Turns the pressed state into a per-frame call and gathers the tool's static meshes, so that
 * their collision can be switched together when it is picked up or dropped. Subclasses change the
 * main mesh, handle and collision by overriding.
 */
#include "Actors/Tools/Tool.h"

#include "Components/PrimitiveComponent.h"
#include "Components/StaticMeshComponent.h"

ATool::ATool()
	: bPressed(false)
{
	PrimaryActorTick.bCanEverTick = true;
}

void ATool::BeginPlay()
{
	Super::BeginPlay();
	for (UActorComponent* Component : GetComponentsByClass(UStaticMeshComponent::StaticClass()))
	{
		ToolMeshComponents.Add(static_cast<UStaticMeshComponent*>(Component));
	}
}

void ATool::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	if (bPressed)
	{
		// Calling through the interface's Execute function lets a script override of the pressed
		// tick run in place of the native one.
		ICarryable::Execute_PressedTick(this, DeltaSeconds);
	}
}

bool ATool::CanBeCut() const
{
	return false;
}

bool ATool::CanBeGlued() const
{
	return false;
}

UPrimitiveComponent* ATool::GetMainMesh() const
{
	return Mesh;
}

void ATool::GetHandleTransform(USceneComponent*& OutComponent, FName& OutSocketName) const
{
	OutComponent = StaticMesh;
	OutSocketName = FName(TEXT("Handle"));
}

void ATool::SetMeshCollisionPreset(const FName& ProfileName)
{
	if (StaticMesh != nullptr)
	{
		StaticMesh->SetCollisionProfileName(ProfileName);
	}
}

const TArray<UStaticMeshComponent*>& ATool::GetToolMeshComponents() const
{
	return ToolMeshComponents;
}

// Works on the list filled at begin play, so it changes nothing before then. Two meshes and three
// channels make six changes.
void ATool::SetGrabIgnoreResponses(ECollisionResponse Response)
{
	for (UStaticMeshComponent* Component : ToolMeshComponents)
	{
		if (!IsValid(Component))
		{
			continue;
		}
		for (const TEnumAsByte<ECollisionChannel> Channel : OnGrabIgnoreTypes)
		{
			Component->SetCollisionResponseToChannel(Channel, Response);
		}
	}
}

/*
 * Runs the tool scrap's work per frame after the inherited following: drop dead tools, move the
 * handle target to the mesh socket, then start or finish a fetch. ForgetDestroyedTools has to come
 * before UpdateFetch, which uses the tool unchecked once a fetch is under way.
 */
#include "Actors/Scraps/ToolScrap.h"

#include "Actors/Player/PaperPawn.h"
#include "Actors/Tools/Tool.h"
#include "Camera/CameraComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Components/ScrapMovementComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Interfaces/Grabable.h"
#include "PhysicsEngine/PhysicsHandleComponent.h"

void AToolScrap::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	ForgetDestroyedTools();
	UpdateHandleTarget();
	if (PaperPawn)
	{
		UpdateFetch();
	}
}

void AToolScrap::ForgetDestroyedTools()
{
	if (!GrabbedTool.IsValid() && PhysicsHandle->GetGrabbedComponent())
	{
		// The carried tool is gone (erased, cut, streamed out): nothing is held any more.
		PhysicsHandle->ReleaseComponent();
		GrabbedTool = nullptr;
	}
	if (bFetchingTool && !AssociatedTool.IsValid())
	{
		bFetchingTool = false;
		// Ends the flight too, as its destination no longer exists.
		Movement->bMovingToTarget = false;
	}
}

void AToolScrap::UpdateHandleTarget()
{
	PhysicsHandle->SetTargetLocationAndRotation(
		MainMesh->GetSocketLocation(ToolGrabSocketName), MainMesh->GetSocketRotation(ToolGrabSocketName));
}

void AToolScrap::UpdateFetch()
{
	const bool bCarrying = GrabbedTool.IsValid();
	if (bCarrying && !bFetchingTool)
	{
		return;
	}
	ATool* Tool = AssociatedTool.Get();
	if (!bFetchingTool)
	{
		// Compares squares to save a root; the bound is inclusive, so at the default of 200 a tool
		// exactly 200 cm away is fetched.
		if (Tool && FVector::DistSquared(Tool->GetMainMesh()->GetComponentLocation(), GetCameraLocation())
				>= FMath::Square(MaximumDistanceToTool))
		{
			FetchAssociatedTool();
		}
		// FetchAssociatedTool leaves the flag unset when someone holds the tool.
		if (!bFetchingTool)
		{
			return;
		}
	}
	const FVector ToolLocation = Tool->GetMainMesh()->GetComponentLocation();
	// Either test ends the fetch. With the default limits, a tool 2600 cm from the camera is
	// grabbed from afar, even in the tick the fetch began.
	if (FVector::DistSquared(ToolLocation, GetActorLocation()) < FMath::Square(ToolPickupDistance)
		|| FVector::DistSquared(ToolLocation, GetCameraLocation()) > FMath::Square(MaximumToolDistanceToPlayer))
	{
		GrabTool(Tool, nullptr);
		// Cleared after GrabTool, so OnGrab still sees IsFetchingTool answer true.
		bFetchingTool = false;
	}
}

void AToolScrap::FetchAssociatedTool()
{
	ATool* Tool = AssociatedTool.Get();
	if (!Tool || IGrabable::Execute_GetHoldingActor(Tool))
	{
		return;
	}
	Movement->MoveToComponent(Tool->GetMainMesh());
	bFetchingTool = true;
	OnFetch();
}

FVector AToolScrap::GetCameraLocation() const
{
	// Needs a valid PaperPawn, which Tick checks before UpdateFetch.
	return PaperPawn->Camera->GetComponentLocation();
}

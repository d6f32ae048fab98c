/*
 * Runs the aiming half of a hand's teleport, from showing the markers to reporting where the pawn
 * should land. ActivateTeleportation opens an aim; while it lasts, UpdateTeleportation traces an
 * arc, projects its end onto the navigation data and passes the result on to the arc and marker
 * drawing. The verdict is kept in bIsValidTeleportDestination and the spot in the position of
 * TeleportCylinder, which GetTeleportDestination reads back. TargetedPortal carries the portal
 * under the arc from one update to the next, so a change of target can be noticed.
 * DeactivateTeleportation ends the aim and hides the markers and the arc.
 */
#include "Actors/Player/NativeMotionController.h"

#include "AI/Navigation/NavigationData.h"
#include "AI/Navigation/NavigationSystem.h"
#include "AI/Navigation/NavigationTypes.h"
#include "Actors/Player/TeleportBlocker.h"
#include "Actors/Player/TeleportationPortalActor.h"
#include "Components/ArrowComponent.h"
#include "Components/SplineComponent.h"
#include "Components/SplineMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/World.h"
#include "HeadMountedDisplayFunctionLibrary.h"
#include "Kismet/GameplayStatics.h"
#include "Kismet/KismetMathLibrary.h"
#include "MotionControllerComponent.h"
#include "SteamVRChaperoneComponent.h"
#include "UObject/UObjectGlobals.h"

// Teleport aiming: the arc, its segment pool, the navigation projection, the markers and the portals.

namespace
{
	/** Half the diagonal of a unit cube: the reach of a projection box of half extent 1. */
	constexpr float ProjectionBoxHalfDiagonal = 1.7320508f;

	/** Length in cm of the stub an invalid aim shows. */
	constexpr float InvalidArcLength = 20.f;

	/** Height in cm above the target that the target placement trace starts from. */
	constexpr float CylinderTraceHeight = 200.f;

	/** The agent whose navigation data the aim is projected onto. */
	const FNavAgentProperties TeleportAgent(10.f, 10.f);
}

void ANativeMotionController::BeginPlay()
{
	Super::BeginPlay();
	SetupRoomScaleMesh();
	TeleportCylinder->SetHiddenInGame(true, true);
	RoomScaleMesh->SetHiddenInGame(true, true);
}

// Fits RoomScaleMesh to the play area. Without bounds, or with a corner at nearly zero, it returns
// early and leaves bRoomScaleMeshValid as it was, and that flag decides whether
// ActivateTeleportation shows the mesh.
void ANativeMotionController::SetupRoomScaleMesh()
{
	const TArray<FVector> Bounds = SteamVRChaperone->GetBounds();
	if (Bounds.Num() == 0)
	{
		return;
	}
	for (const FVector& Point : Bounds)
	{
		if (Point.IsNearlyZero(0.01f))
		{
			return;
		}
	}
	FVector Center;
	FRotator Rotation;
	float SideX = 0.f;
	float SideY = 0.f;
	UKismetMathLibrary::MinimumAreaRectangle(this, Bounds, FVector(0.f, 0.f, 1.f), Center, Rotation, SideX, SideY, false);
	// Refuses the rectangle when both sides are 100 to within 0.01: 100 by 100 gives false, 100 by
	// 250 gives true.
	bRoomScaleMeshValid = FMath::Abs(SideX - 100.f) > 0.01f || FMath::Abs(SideY - 100.f) > 0.01f;
	if (bRoomScaleMeshValid)
	{
		RoomScaleMesh->SetWorldScale3D(FVector(SideX, SideY, ChaperoneMeshHeight));
		RoomScaleMesh->SetRelativeRotation(Rotation);
	}
}

void ANativeMotionController::ActivateTeleportation()
{
	bIsTeleportActive = true;
	TeleportCylinder->SetHiddenInGame(false, true);
	RoomScaleMesh->SetHiddenInGame(!bRoomScaleMeshValid, true);
	// Reference for GetAimRotationDelta, taken anew whenever an aim starts.
	AimStartRotation = Motion->GetComponentRotation();
}

void ANativeMotionController::DeactivateTargetedPortal()
{
	if (ATeleportationPortalActor* Portal = TargetedPortal)
	{
		// Cleared before the portal is told, so code run by ReceiveDeactivate already sees no
		// target and a nested call does nothing.
		TargetedPortal = nullptr;
		if (IsValid(Portal))
		{
			Portal->ReceiveDeactivate();
		}
	}
}

void ANativeMotionController::DeactivateTeleportation()
{
	// TeleportPressed calls this for the opposite hand whether or not it is aiming; an idle hand
	// leaves here.
	if (!bIsTeleportActive)
	{
		return;
	}
	bIsTeleportActive = false;
	TeleportCylinder->SetHiddenInGame(true, true);
	ArcEndPoint->SetHiddenInGame(true, true);
	RoomScaleMesh->SetHiddenInGame(true, true);
	if (TargetedPortal != nullptr)
	{
		ATeleportationPortalActor* Portal = TargetedPortal;
		if (IsValid(Portal))
		{
			// The portal's listeners hear of the use before the portal is deactivated.
			Portal->OnUse.Broadcast(Portal, Portal->GetDestinationLocation());
		}
		DeactivateTargetedPortal();
	}
	for (USplineMeshComponent* Segment : SplineMeshes)
	{
		if (Segment != nullptr)
		{
			Segment->SetVisibility(false, true);
		}
	}
}

void ANativeMotionController::UpdateTeleportation()
{
	if (!bIsTeleportActive)
	{
		return;
	}
	TArray<FVector> PathPoints;
	FVector TargetLocation = FVector::ZeroVector;
	FVector ArcEnd = FVector::ZeroVector;
	bIsValidTeleportDestination = TraceTeleportTarget(PathPoints, TargetLocation, ArcEnd);
	TeleportCylinder->SetHiddenInGame(!bIsValidTeleportDestination, true);

	FHitResult Floor;
	FCollisionQueryParams Params(TEXT("TeleportCylinder"));
	Params.AddIgnoredActor(this);
	// Looks straight down from above the target to the target itself, so the cylinder rests on
	// geometry that lies over the projected point. With no hit it takes the projected point as it
	// is.
	const bool bFloorHit = GetWorld()->LineTraceSingleByChannel(Floor, TargetLocation + FVector(0.f, 0.f, CylinderTraceHeight),
		TargetLocation, TeleporterTraceTypes, Params);
	TeleportCylinder->SetWorldLocation(bFloorHit ? Floor.ImpactPoint : TargetLocation);

	// Rumbles on both edges, when the aim becomes valid and when it stops being valid, but not
	// while the verdict stays the same.
	if (bIsValidTeleportDestination != bWasValidTeleportDestination)
	{
		Rumble(ValidTeleportationRumble);
	}
	bWasValidTeleportDestination = bIsValidTeleportDestination;
	DrawTeleportArc(bIsValidTeleportDestination, PathPoints);
	PlaceTeleportMarkers(ArcEnd, bIsValidTeleportDestination);
}

// Searches a box of half extent ProjectionNavigationExtends around Point. OutProjected is written
// on success and otherwise keeps the caller's value, so TraceTeleportTarget, which starts it at
// zero, reports the origin after a failure.
bool ANativeMotionController::ProjectToNavigation(const FVector& Point, FVector& OutProjected) const
{
	const UWorld* World = GetWorld();
	const UNavigationSystem* NavSystem = World != nullptr ? World->GetNavigationSystem() : nullptr;
	if (NavSystem == nullptr)
	{
		return false;
	}
	const ANavigationData* NavData = NavSystem->GetNavDataForProps(TeleportAgent);
	if (NavData == nullptr)
	{
		return false;
	}
	FNavLocation Projected(OutProjected);
	if (!NavSystem->ProjectPointToNavigation(Point, Projected, FVector(ProjectionNavigationExtends), NavData,
			NavData->GetDefaultQueryFilter()))
	{
		return false;
	}
	OutProjected = Projected.Location;
	return true;
}

bool ANativeMotionController::TraceTeleportTarget(TArray<FVector>& OutPathPoints, FVector& OutNavMeshLocation, FVector& OutTraceLocation)
{
	FPredictProjectilePathParams Predict;
	Predict.StartLocation = ArcDirection->GetComponentLocation();
	Predict.LaunchVelocity = ArcDirection->GetForwardVector() * TeleporterLaunchVelocity;
	Predict.bTraceWithCollision = true;
	Predict.ProjectileRadius = 0.f;
	// Two seconds at 20 steps a second make about 40 steps at most. Raising the time lengthens the
	// arc, raising the frequency refines it, and both add mesh segments.
	Predict.MaxSimTime = 2.f;
	Predict.bTraceWithChannel = true;
	Predict.TraceChannel = TeleporterTraceTypes;
	Predict.SimFrequency = 20.f;
	// Zero means no override, so the world's gravity bends the arc.
	Predict.OverrideGravityZ = 0.f;
	Predict.DrawDebugType = EDrawDebugTrace::None;
	Predict.DrawDebugTime = 1.f;
	Predict.bTraceComplex = false;
	FPredictProjectilePathResult Result;
	const bool bHit = UGameplayStatics::PredictProjectilePath(this, Predict, Result);

	OutPathPoints.Reset(Result.PathData.Num() + 1);
	for (const FPredictProjectilePathPointData& Point : Result.PathData)
	{
		OutPathPoints.Add(Point.Location);
	}
	// On a miss this point is of no use for drawing, but the aim is then invalid and
	// DrawTeleportArc shows its stub instead of these points.
	OutPathPoints.Add(Result.HitResult.Location);
	OutTraceLocation = Result.HitResult.Location;

	FVector Projected = FVector::ZeroVector;
	bool bProjected = false;
	AActor* HitActor = bHit ? Result.HitResult.GetActor() : nullptr;
	// A blocker refuses the aim before any projection, even where navigation data lies close by.
	if (HitActor != nullptr && HitActor->IsA(ATeleportBlocker::StaticClass()))
	{
		OutNavMeshLocation = FVector::ZeroVector;
		return false;
	}
	if (ATeleportationPortalActor* Portal = Cast<ATeleportationPortalActor>(HitActor))
	{
		OutNavMeshLocation = Portal->GetDestinationLocation();
		if (Portal != TargetedPortal)
		{
			// TargetedPortal still names the former portal here. Storing the new one before
			// DeactivateTargetedPortal runs would switch off the portal just activated.
			Portal->ReceiveActivate();
			DeactivateTargetedPortal();
		}
		bProjected = ProjectToNavigation(Portal->GetDestinationLocation(), Projected);
		TargetedPortal = Portal;
	}
	else
	{
		bProjected = ProjectToNavigation(OutTraceLocation, Projected);
		DeactivateTargetedPortal();
	}
	OutNavMeshLocation = Projected;

	if (!bHit || !bProjected || Projected.Equals(OutTraceLocation, 0.0001f))
	{
		return false;
	}
	// A portal's point lies near its destination, which can be far from where the arc hit, so it
	// skips the distance test. Any other point may be as far away as a corner of the projection
	// box: an extent of 100 allows about 173.2.
	return TargetedPortal != nullptr
		|| FVector::Dist(OutTraceLocation, Projected) <= ProjectionNavigationExtends * ProjectionBoxHalfDiagonal;
}

// Rebuilds the spline and lays one mesh segment between neighbouring points. SplineMeshes is a
// pool: it grows when an arc needs more segments than before, and spare ones are hidden rather
// than destroyed.
void ANativeMotionController::DrawTeleportArc(bool bValidDestination, const TArray<FVector>& PathPoints)
{
	TArray<FVector> Stub;
	const TArray<FVector>* Points = &PathPoints;
	if (!bValidDestination)
	{
		const FVector Start = ArcDirection->GetComponentLocation();
		Stub = { Start, Start + ArcDirection->GetForwardVector() * InvalidArcLength };
		Points = &Stub;
	}

	ArcSpline->ClearSplinePoints(false);
	for (const FVector& Point : *Points)
	{
		// World positions are stored as local ones and read back as local, so the spline's own
		// transform does not enter. The segments are created without a parent, which makes their
		// local space world space.
		ArcSpline->AddSplinePoint(Point, ESplineCoordinateSpace::Local, false);
	}
	const int32 NumSplinePoints = ArcSpline->GetNumberOfSplinePoints();
	if (NumSplinePoints > 0)
	{
		// The points were added without an update, so this call, or UpdateSpline for an empty
		// path, does the one rebuild the tangents below depend on.
		ArcSpline->SetSplinePointType(NumSplinePoints - 1, ESplinePointType::CurveClamped, true);
	}
	else
	{
		ArcSpline->UpdateSpline();
	}

	for (int32 Index = 0; Index + 1 < NumSplinePoints; ++Index)
	{
		if (!SplineMeshes.IsValidIndex(Index))
		{
			USplineMeshComponent* Segment = NewObject<USplineMeshComponent>(this);
			Segment->SetStaticMesh(TeleportationArcMesh);
			Segment->SetMaterial(0, TeleportationArcMaterial);
			Segment->SetStartScale(FVector2D(4.f, 4.f));
			Segment->SetEndScale(FVector2D(4.f, 4.f));
			Segment->SetBoundaryMax(1.f);
			Segment->RegisterComponent();
			SplineMeshes.Add(Segment);
		}
		USplineMeshComponent* Segment = SplineMeshes[Index];
		Segment->SetVisibility(true, true);
		Segment->SetStartAndEnd((*Points)[Index], ArcSpline->GetTangentAtSplinePoint(Index, ESplineCoordinateSpace::Local),
			(*Points)[Index + 1], ArcSpline->GetTangentAtSplinePoint(Index + 1, ESplineCoordinateSpace::Local), true);
	}
	// Five points use segments 0 to 3, so a pool of ten hides 4 to 9. The lower bound of 0 covers
	// an empty path.
	for (int32 Index = FMath::Max(Points->Num() - 1, 0); Index < SplineMeshes.Num(); ++Index)
	{
		SplineMeshes[Index]->SetVisibility(false, true);
	}
}

void ANativeMotionController::PlaceTeleportMarkers(const FVector& TraceLocation, bool bValidDestination)
{
	ArcEndPoint->SetHiddenInGame(!(bValidDestination && bIsTeleportActive), true);
	ArcEndPoint->SetWorldLocation(TraceLocation, false, nullptr, ETeleportType::TeleportPhysics);

	FRotator HeadRotation;
	FVector HeadPosition;
	UHeadMountedDisplayFunctionLibrary::GetOrientationAndPosition(HeadRotation, HeadPosition);
	const FRotator HeadYaw(0.f, HeadRotation.Yaw, 0.f);
	// Head yaw is measured in tracking space, so combining it with TeleportRotation points the
	// arrow where the player will look after landing: head yaw 30 and teleport yaw 90 give 120.
	Arrow->SetWorldRotation(HeadYaw.Quaternion() * TeleportRotation.Quaternion());
	RoomScaleMesh->SetWorldRotation(TeleportRotation);
}

void ANativeMotionController::GetTeleportDestination(FVector& OutLocation, FRotator& OutRotation) const
{
	FRotator HeadRotation;
	FVector HeadPosition;
	UHeadMountedDisplayFunctionLibrary::GetOrientationAndPosition(HeadRotation, HeadPosition);
	HeadPosition.Z = 0.f;
	// Puts the head, not the tracking origin, over the cylinder. With the cylinder at (300, 200),
	// a head offset of (50, 0) and a yaw of 90, the offset turns into (0, 50) and the pawn goes to
	// (300, 150).
	OutLocation = TeleportCylinder->GetComponentLocation() - TeleportRotation.RotateVector(HeadPosition);
	OutRotation = TeleportRotation;
}

// The controller's turn since ActivateTeleportation, in the frame of the starting rotation: a
// start yaw of 20 and a current yaw of 50 give 30.
FRotator ANativeMotionController::GetAimRotationDelta() const
{
	const FTransform AimStart(AimStartRotation, FVector::ZeroVector, FVector::OneVector);
	return Motion->GetComponentTransform().GetRelativeTransform(AimStart).Rotator();
}

void ANativeMotionController::UpdateRoomScaleMeshLocation()
{
	if (!RoomScaleMesh->IsVisible())
	{
		return;
	}
	FRotator HeadRotation;
	FVector HeadPosition;
	UHeadMountedDisplayFunctionLibrary::GetOrientationAndPosition(HeadRotation, HeadPosition);
	// Undoes the head's yaw before the offset is negated: a head at (50, 0) with yaw 90 becomes
	// (0, -50), and the mesh moves to (0, 50).
	const FVector Local = FRotator(0.f, HeadRotation.Yaw, 0.f).UnrotateVector(HeadPosition);
	RoomScaleMesh->SetRelativeLocation(FVector(-Local.X, -Local.Y, 0.f));
}

/*
 * Holds raw head and controller poses in one shared instance and hands them out relative to a
 * resettable base. Setters store poses unchanged, even while disconnected; the pose getters apply
 * the base on each read, so a reset changes later results without rewriting stored poses. Being
 * disconnected hides the poses, device name and play area, and makes tracking origin and base
 * changes do nothing.
 */
#include "SimulatedHMD.h"

FSimulatedHMD& FSimulatedHMD::Get()
{
	static FSimulatedHMD Instance;
	return Instance;
}

FSimulatedHMD::FSimulatedHMD()
{
	Reset();
}

void FSimulatedHMD::Reset()
{
	bConnected = true;
	DeviceName = FName(TEXT("SteamVR"));
	TrackingOrigin = EHMDTrackingOrigin::Eye;
	Head = FTrackedPose();
	Controllers.Empty();
	PlayAreaBounds.Empty();
	BaseOrientation = FQuat::Identity;
	BaseOffset = FVector::ZeroVector;
	TrackingOriginHistory.Empty();
	OrientationResets.Empty();
}

void FSimulatedHMD::SetConnected(bool bInConnected)
{
	bConnected = bInConnected;
}

void FSimulatedHMD::SetDeviceName(FName InDeviceName)
{
	DeviceName = InDeviceName;
}

void FSimulatedHMD::SetHeadPose(const FRotator& InOrientation, const FVector& InPosition)
{
	Head.Orientation = InOrientation;
	Head.Position = InPosition;
	Head.bTracked = true;
}

void FSimulatedHMD::SetControllerPose(EControllerHand Hand, const FRotator& InOrientation, const FVector& InPosition)
{
	FTrackedPose& Pose = Controllers.FindOrAdd(Hand);
	Pose.Orientation = InOrientation;
	Pose.Position = InPosition;
	Pose.bTracked = true;
}

void FSimulatedHMD::SetControllerTracked(EControllerHand Hand, bool bTracked)
{
	// Keeps the stored pose, so switching tracking back on reports that pose again.
	Controllers.FindOrAdd(Hand).bTracked = bTracked;
}

void FSimulatedHMD::SetPlayAreaBounds(const TArray<FVector>& InBounds)
{
	PlayAreaBounds = InBounds;
}

FName FSimulatedHMD::GetDeviceName() const
{
	return bConnected ? DeviceName : NAME_None;
}

void FSimulatedHMD::GetOrientationAndPosition(FRotator& OutOrientation, FVector& OutPosition) const
{
	if (!bConnected)
	{
		OutOrientation = FRotator::ZeroRotator;
		OutPosition = FVector::ZeroVector;
		return;
	}
	ApplyBase(Head, OutOrientation, OutPosition);
}

bool FSimulatedHMD::GetControllerOrientationAndPosition(EControllerHand Hand, FRotator& OutOrientation, FVector& OutPosition) const
{
	const FTrackedPose* Pose = Controllers.Find(Hand);
	if (!bConnected || Pose == nullptr || !Pose->bTracked)
	{
		// The outputs are left unwritten here, so callers must check the result before using them.
		return false;
	}
	ApplyBase(*Pose, OutOrientation, OutPosition);
	return true;
}

TArray<FVector> FSimulatedHMD::GetPlayAreaBounds() const
{
	return bConnected ? PlayAreaBounds : TArray<FVector>();
}

void FSimulatedHMD::SetTrackingOrigin(EHMDTrackingOrigin::Type NewOrigin)
{
	if (!bConnected)
	{
		return;
	}
	TrackingOrigin = NewOrigin;
	TrackingOriginHistory.Add(NewOrigin);
}

void FSimulatedHMD::ResetOrientationAndPosition(float Yaw, EOrientPositionSelector::Type Options)
{
	if (!bConnected)
	{
		return;
	}
	if (Options == EOrientPositionSelector::Orientation || Options == EOrientPositionSelector::OrientationAndPosition)
	{
		// Only the heading is rebased; pitch and roll stay as tracked. With the head at yaw 90 and
		// Yaw 30 the base is 60, so later reads give 90 - 60 = 30.
		BaseOrientation = FRotator(0.f, Head.Orientation.Yaw - Yaw, 0.f).Quaternion();
	}
	if (Options == EOrientPositionSelector::Position || Options == EOrientPositionSelector::OrientationAndPosition)
	{
		BaseOffset = Head.Position;
	}
	FHMDOrientationReset& Record = OrientationResets.AddDefaulted_GetRef();
	Record.Yaw = Yaw;
	Record.Options = Options;
}

void FSimulatedHMD::ApplyBase(const FTrackedPose& Raw, FRotator& OutOrientation, FVector& OutPosition) const
{
	const FQuat Inverse = BaseOrientation.Inverse();
	OutOrientation = (Inverse * Raw.Orientation.Quaternion()).Rotator();
	// BaseOffset is a raw position, so it comes off before the rotation. With a base yaw of 90, a
	// point 50 cm along raw Y from the offset reads as (50, 0, 0).
	OutPosition = Inverse.RotateVector(Raw.Position - BaseOffset);
}

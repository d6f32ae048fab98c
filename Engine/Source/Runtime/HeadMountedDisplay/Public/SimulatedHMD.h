#pragma once

#include "CoreMinimal.h"
#include "HeadMountedDisplayTypes.h"
#include "InputCoreTypes.h"

/** One orientation or position reset, as the headset received it. */
struct FHMDOrientationReset
{
	/** The yaw the player's current heading becomes, in degrees. */
	float Yaw = 0.f;
	/** What was reset. */
	EOrientPositionSelector::Type Options = EOrientPositionSelector::OrientationAndPosition;
};

/**
 * The headset the platform runs with: its connection, device name, tracking origin and play area, the raw pose of
 * the head and of each hand in tracking space (cm and degrees), and the base that resets take. Tests and the player
 * program set the raw state; the engine reads poses with the base applied, as a tracking system reports them.
 * There is one headset per process.
 */
class HEADMOUNTEDDISPLAY_API FSimulatedHMD
{
public:
	/** The headset of this process. */
	static FSimulatedHMD& Get();

	/** Back to the start-up state: connected as "SteamVR", eye-level origin, head and hands at rest, untracked hands,
	 * no play area, no base and nothing recorded. */
	void Reset();

	// Raw device state, set by tests and the player program.

	/** Connects or disconnects the headset; a disconnected one reports no pose, name or hands. */
	void SetConnected(bool bInConnected);

	bool IsConnected() const
	{
		return bConnected;
	}

	void SetDeviceName(FName InDeviceName);

	/** The raw head pose in tracking space. */
	void SetHeadPose(const FRotator& InOrientation, const FVector& InPosition);

	/** The raw pose of a hand in tracking space; the hand becomes tracked. */
	void SetControllerPose(EControllerHand Hand, const FRotator& InOrientation, const FVector& InPosition);

	/** Loses or regains the tracking of a hand; an untracked hand keeps its last pose. */
	void SetControllerTracked(EControllerHand Hand, bool bTracked);

	/** The play-area corners in tracking space, in cm. */
	void SetPlayAreaBounds(const TArray<FVector>& InBounds);

	// What the engine reads.

	/** The device name, or NAME_None without a headset. */
	FName GetDeviceName() const;

	/** The head pose with the reset base applied; zero without a headset. */
	void GetOrientationAndPosition(FRotator& OutOrientation, FVector& OutPosition) const;

	/** The pose of a tracked hand with the reset base applied; false (outputs untouched) when the hand is not
	 * tracked or there is no headset. */
	bool GetControllerOrientationAndPosition(EControllerHand Hand, FRotator& OutOrientation, FVector& OutPosition) const;

	/** The play-area corners; empty without a headset. */
	TArray<FVector> GetPlayAreaBounds() const;

	void SetTrackingOrigin(EHMDTrackingOrigin::Type NewOrigin);

	EHMDTrackingOrigin::Type GetTrackingOrigin() const
	{
		return TrackingOrigin;
	}

	/** Takes the current raw pose as the base: the current heading becomes Yaw and/or the current position becomes
	 * the origin of the tracking space. */
	void ResetOrientationAndPosition(float Yaw, EOrientPositionSelector::Type Options);

	// Recorded calls, for tests.

	/** Every tracking origin set, in order. */
	const TArray<EHMDTrackingOrigin::Type>& GetTrackingOriginHistory() const
	{
		return TrackingOriginHistory;
	}

	/** Every reset, in order. */
	const TArray<FHMDOrientationReset>& GetOrientationResets() const
	{
		return OrientationResets;
	}

private:
	struct FTrackedPose
	{
		FRotator Orientation = FRotator::ZeroRotator;
		FVector Position = FVector::ZeroVector;
		bool bTracked = false;
	};

	FSimulatedHMD();

	/** A raw pose in the tracking space the base gives. */
	void ApplyBase(const FTrackedPose& Raw, FRotator& OutOrientation, FVector& OutPosition) const;

	bool bConnected;
	FName DeviceName;
	EHMDTrackingOrigin::Type TrackingOrigin;
	FTrackedPose Head;
	TMap<EControllerHand, FTrackedPose> Controllers;
	TArray<FVector> PlayAreaBounds;

	/** The yaw the raw heading is turned back by. */
	FQuat BaseOrientation;
	/** The raw position that is the origin of the tracking space. */
	FVector BaseOffset;

	TArray<EHMDTrackingOrigin::Type> TrackingOriginHistory;
	TArray<FHMDOrientationReset> OrientationResets;
};

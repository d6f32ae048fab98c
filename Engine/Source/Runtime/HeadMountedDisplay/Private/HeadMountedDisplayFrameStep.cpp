#include "Camera/CameraComponent.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "MotionControllerComponent.h"
#include "SimulatedHMD.h"

namespace HeadMountedDisplay
{
	/** A camera locked to the headset takes the head pose as its transform relative to its parent. */
	static void ApplyHeadPose(UCameraComponent& Camera)
	{
		FSimulatedHMD& HMD = FSimulatedHMD::Get();
		if (!Camera.bLockToHmd || !HMD.IsConnected())
		{
			return;
		}
		FRotator Orientation;
		FVector Position;
		HMD.GetOrientationAndPosition(Orientation, Position);
		Camera.SetRelativeLocationAndRotation(Position, Orientation);
	}

	/** The devices step of every frame: tracked poses reach the cameras and motion controllers that follow them. */
	static void ApplyDevicePoses(UWorld& World, float)
	{
		for (FActorIterator It(&World); It; ++It)
		{
			const TArray<UActorComponent*> Components = It->GetComponents();
			for (UActorComponent* Component : Components)
			{
				if (Component == nullptr || !Component->IsRegistered())
				{
					continue;
				}
				if (UMotionControllerComponent* MotionController = Cast<UMotionControllerComponent>(Component))
				{
					MotionController->UpdateTrackedPose();
				}
				else if (UCameraComponent* Camera = Cast<UCameraComponent>(Component))
				{
					ApplyHeadPose(*Camera);
				}
			}
		}
	}

	static const FDelegateHandle DevicesHook = FWorldDelegates::AddFrameHook(EWorldFrameStep::Devices, &ApplyDevicePoses);
}

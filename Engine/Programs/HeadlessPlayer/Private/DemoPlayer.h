#pragma once

#include "CoreMinimal.h"

#include <cstdint>
#include <functional>
#include <vector>

class AActor;
class ANativeMotionController;
class FDemoLog;
struct FDemoRoom;

/**
 * The scripted player: a timeline of steps, each of which sets the headset's and hands' poses and presses the
 * controllers' buttons for one frame at a time, through the simulated headset and the player controller's input
 * actions, until its goal is met. Hands move at a human speed with a small tremor drawn from the seed.
 */
class FDemoPlayer
{
public:
	FDemoPlayer(FDemoRoom& InRoom, FDemoLog& InLog, uint32_t Seed);

	/** Sets this frame's poses and buttons; call before the world's tick. */
	void Act();

	/** True once every step is done (or one gave up). */
	bool IsDone() const
	{
		return CurrentStep >= Steps.size();
	}

	/** The step under way, or the last one. */
	const char* GetStepName() const;

	/** The number of steps done and in the timeline. */
	int32 GetStepsDone() const
	{
		return StepsDone;
	}

	int32 GetStepCount() const
	{
		return static_cast<int32>(Steps.size());
	}

	/** True when a step gave up before its goal. */
	bool HasGivenUp() const
	{
		return bGaveUp;
	}

private:
	struct FStep
	{
		const char* Name;
		/** Seconds before the step gives up. */
		float TimeLimit;
		/** Runs once a frame; answers whether the step is done. */
		std::function<bool()> Act;
		/** When set and true as the step comes up, the step is passed over. */
		std::function<bool()> Skip = nullptr;
	};

	struct FHandState
	{
		/** Where the hand is in tracking space, and its orientation. */
		FVector Position;
		FRotator Orientation = FRotator::ZeroRotator;
	};

	void AddSteps();

	/** Steps that make up the road. */
	void AddWait(const char* Name, float Seconds);
	void AddTeleport(const char* Name, std::function<FVector()> Target, bool bLeft);
	void AddTake(const char* Name, std::function<AActor*()> Tool, std::function<FVector()> Handle);
	void AddMoveTool(const char* Name, std::function<FVector()> Goal);
	void AddStroke(const char* Name, std::function<FVector()> From, std::function<FVector()> To, float Speed);
	void AddPress(const char* Name, float Seconds);
	void AddDrop(const char* Name);
	/** Makes the step added last one that is passed over while Skip holds. */
	void SkipLastWhen(std::function<bool()> Skip);

	/** Moves a hand toward a world location by at most Speed cm this frame; true when it is there. */
	bool MoveHandToward(FHandState& Hand, const FVector& World, float Speed);
	FVector ToTracking(const FVector& World) const;
	FVector ToWorld(const FVector& Tracking) const;
	void ApplyPoses();
	void Input(const TCHAR* Action, bool bPressed);
	float Tremor();

	ANativeMotionController* RightHand() const;

	FDemoRoom& Room;
	FDemoLog& Log;
	uint64_t TremorState;
	std::vector<FStep> Steps;
	size_t CurrentStep = 0;
	int32 StepFrame = 0;
	int32 StepsDone = 0;
	bool bGaveUp = false;
	bool bStepStarted = false;

	FVector HeadPosition = FVector(0.f, 0.f, 170.f);
	FRotator HeadOrientation = FRotator::ZeroRotator;
	FHandState Left;
	FHandState Right;
	/** The tool in the right hand and the offset from the point that works to the hand, measured when taken. */
	AActor* HeldTool = nullptr;
	std::function<FVector()> ToolPoint;
	FVector ToolOffset = FVector::ZeroVector;
	/** Progress of a stroke along its line, cm. */
	float Along = 0.f;
	/** Frames counted by the step under way, and whether it has let its button go. */
	int32 Counter = 0;
	bool bLetGo = false;
};

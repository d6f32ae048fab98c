#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"

class UObject;
class UWorld;

/** A timer callback. */
DECLARE_DELEGATE(FTimerDelegate);

/** The callback of a timer: a native delegate, a dynamic delegate or a function. */
struct ENGINE_API FTimerUnifiedDelegate
{
	FTimerUnifiedDelegate() = default;

	explicit FTimerUnifiedDelegate(const FTimerDelegate& D)
		: FuncDelegate(D)
	{
	}

	explicit FTimerUnifiedDelegate(const FTimerDynamicDelegate& D)
		: FuncDynDelegate(D)
	{
	}

	explicit FTimerUnifiedDelegate(TFunction<void()>&& Callback)
		: FuncCallback(MoveTemp(Callback))
	{
	}

	/** Calls whichever callback is bound (a delegate whose object is gone is not called). */
	void Execute();

	/** Whether a callback is bound whose object (if any) still exists. */
	bool IsBound() const;

	/** Whether the callback belongs to Object. */
	bool IsBoundToObject(const void* Object) const;

	void Unbind();

	FTimerDelegate FuncDelegate;
	FTimerDynamicDelegate FuncDynDelegate;
	TFunction<void()> FuncCallback;
};

/** Where a timer is in its life. */
enum class ETimerStatus : uint8
{
	/** Set during a frame before the timers ran: starts counting when they run. */
	Pending,
	/** Counting down. */
	Active,
	/** Held; the remaining time is kept. */
	Paused,
	/** Its callback is running. */
	Executing,
	/** Cleared while its callback was running; freed when the callback returns. */
	Removed,
};

/** One timer. */
struct ENGINE_API FTimerData
{
	/** Calls again each Rate seconds after the first call. */
	uint8 bLoop : 1;

	/** Only runs while its callback is bound (timers without a callback measure time only). */
	uint8 bRequiresDelegate : 1;

	ETimerStatus Status = ETimerStatus::Pending;

	/** Seconds between calls. */
	float Rate = 0.f;

	/** Game time of the next call; the remaining seconds while pending or paused. */
	double ExpireTime = 0.0;

	/** When the timer was armed, for the order of timers due at the same time. */
	uint64 ArmOrder = 0;

	/** Identifies the timer's current place in the queue of active timers. */
	uint64 QueueEntry = 0;

	FTimerUnifiedDelegate TimerDelegate;

	FTimerHandle Handle;

	FTimerData()
		: bLoop(false)
		, bRequiresDelegate(false)
	{
	}
};

/**
 * The timers of a world, counting game time: they stop while the world is paused. Timers due in a frame fire
 * at the timer step, in order of due time, then in the order they were armed. A timer set during a frame before
 * the timer step starts counting at that step; one set for the next tick fires in the next frame's timer step.
 * A late looping timer fires once for each interval it missed, in the same step.
 */
class ENGINE_API FTimerManager
{
public:
	/** The most calls a late looping timer makes in one frame to catch up; the rest of its catch-up is dropped. */
	static constexpr int32 MaxCatchUpCalls = 1000;

	explicit FTimerManager(UWorld* InOwningWorld = nullptr);
	~FTimerManager();
	FTimerManager(const FTimerManager&) = delete;
	FTimerManager& operator=(const FTimerManager&) = delete;

	/** Advances the timers' time and fires those due (the world calls it in its timer step). */
	void Tick(float DeltaTime);

	/** Marks the start of a frame: timers set from now until Tick start counting at Tick. */
	void BeginFrame();

	/**
	 * Sets a timer calling a method of an object, every Rate seconds when looping; the first call comes after
	 * FirstDelay when it is not negative, else after Rate. Setting an existing handle restarts it; a Rate that
	 * is not finite and above zero is reported and clears it.
	 */
	template<class UserClass>
	void SetTimer(FTimerHandle& InOutHandle, UserClass* InObj, void (UserClass::*InTimerMethod)(), float InRate, bool InbLoop = false,
		float InFirstDelay = -1.f)
	{
		InternalSetTimer(InOutHandle, FTimerUnifiedDelegate(FTimerDelegate::CreateUObject(InObj, InTimerMethod)), InRate, InbLoop,
			InFirstDelay);
	}

	template<class UserClass>
	void SetTimer(FTimerHandle& InOutHandle, UserClass* InObj, void (UserClass::*InTimerMethod)() const, float InRate,
		bool InbLoop = false, float InFirstDelay = -1.f)
	{
		InternalSetTimer(InOutHandle, FTimerUnifiedDelegate(FTimerDelegate::CreateUObject(InObj, InTimerMethod)), InRate, InbLoop,
			InFirstDelay);
	}

	void SetTimer(FTimerHandle& InOutHandle, const FTimerDelegate& InDelegate, float InRate, bool InbLoop, float InFirstDelay = -1.f);
	void SetTimer(FTimerHandle& InOutHandle, const FTimerDynamicDelegate& InDynDelegate, float InRate, bool InbLoop,
		float InFirstDelay = -1.f);
	void SetTimer(FTimerHandle& InOutHandle, TFunction<void()>&& Callback, float InRate, bool InbLoop, float InFirstDelay = -1.f);

	/** Sets a timer without a callback, to measure time. */
	void SetTimer(FTimerHandle& InOutHandle, float InRate, bool InbLoop, float InFirstDelay = -1.f);

	/** Sets a timer firing once in the next frame's timer step (never in the current frame). */
	template<class UserClass>
	FTimerHandle SetTimerForNextTick(UserClass* InObj, void (UserClass::*InTimerMethod)())
	{
		return InternalSetTimerForNextTick(FTimerUnifiedDelegate(FTimerDelegate::CreateUObject(InObj, InTimerMethod)));
	}

	template<class UserClass>
	FTimerHandle SetTimerForNextTick(UserClass* InObj, void (UserClass::*InTimerMethod)() const)
	{
		return InternalSetTimerForNextTick(FTimerUnifiedDelegate(FTimerDelegate::CreateUObject(InObj, InTimerMethod)));
	}

	FTimerHandle SetTimerForNextTick(const FTimerDelegate& InDelegate);
	FTimerHandle SetTimerForNextTick(const FTimerDynamicDelegate& InDynDelegate);
	FTimerHandle SetTimerForNextTick(TFunction<void()>&& Callback);

	/** Clears a timer and invalidates the handle; safe on invalid and finished handles, and inside the timer's callback. */
	void ClearTimer(FTimerHandle& InHandle);

	/** Clears every timer whose callback belongs to Object. */
	void ClearAllTimersForObject(const void* Object);

	/** Holds a timer, keeping its remaining time. */
	void PauseTimer(FTimerHandle InHandle);

	/** Lets a held timer count again. */
	void UnPauseTimer(FTimerHandle InHandle);

	/** The timer's rate, or -1 when there is no such timer. */
	float GetTimerRate(FTimerHandle InHandle) const;

	/** The timer exists and is not paused. */
	bool IsTimerActive(FTimerHandle InHandle) const;

	/** The timer exists and is paused. */
	bool IsTimerPaused(FTimerHandle InHandle) const;

	/** The timer exists and waits for the timer step to start counting. */
	bool IsTimerPending(FTimerHandle InHandle) const;

	/** The timer exists. */
	bool TimerExists(FTimerHandle InHandle) const;

	/** Seconds since the timer was set or last fired, or -1 when there is no such timer. */
	float GetTimerElapsed(FTimerHandle InHandle) const;

	/** Seconds until the timer fires, or -1 when there is no such timer. */
	float GetTimerRemaining(FTimerHandle InHandle) const;

	/** The data of a timer, or null when there is no such timer. */
	const FTimerData* FindTimer(const FTimerHandle& InHandle) const;

	/** Whether the timer step of the current frame ran. */
	bool HasBeenTickedThisFrame() const
	{
		return bTickedThisFrame;
	}

	/** The game time the timers count. */
	double GetInternalTime() const
	{
		return InternalTime;
	}

	/** The number of timers. */
	int32 GetNumTimers() const
	{
		return NumTimers;
	}

private:
	struct FQueueEntry
	{
		double ExpireTime;
		uint64 ArmOrder;
		uint64 Entry;
		FTimerHandle Handle;
	};

	void InternalSetTimer(FTimerHandle& InOutHandle, FTimerUnifiedDelegate&& InDelegate, float InRate, bool InbLoop, float InFirstDelay);
	FTimerHandle InternalSetTimerForNextTick(FTimerUnifiedDelegate&& InDelegate);
	void InternalClearTimer(FTimerHandle InHandle);
	FTimerData& AddTimer(FTimerUnifiedDelegate&& InDelegate);
	void RemoveTimer(FTimerData& Timer);
	FTimerData* FindTimerData(const FTimerHandle& InHandle) const;
	void Activate(FTimerData& Timer);
	void PushActive(FTimerData& Timer);
	void FireDueTimers();
	void ActivatePendingTimers();

	UWorld* OwningWorld;
	TArray<TUniquePtr<FTimerData>> Timers;
	TArray<int32> FreeSlots;
	TArray<FQueueEntry> ActiveQueue;
	TArray<FTimerHandle> PendingTimers;
	FTimerHandle CurrentlyExecutingTimer;
	double InternalTime;
	uint64 LastSerialNumber;
	uint64 LastArmOrder;
	uint64 LastQueueEntry;
	int32 NumTimers;
	bool bTickedThisFrame;
};

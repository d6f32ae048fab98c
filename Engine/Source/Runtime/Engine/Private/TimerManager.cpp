/*
 * Runs callbacks after a delay, once or in a loop, on a clock that advances only in Tick. Timers
 * live in reused slots, and a handle pairs the slot index with a serial number so that old handles
 * stop matching. Active timers wait in a heap ordered by due time. ExpireTime is a point on the
 * clock while a timer is active, but the time remaining while it is pending or paused. BeginFrame
 * opens each frame; timers set between it and the end of firing stay pending until Tick has fired
 * the due ones.
 */
#include "TimerManager.h"

#include <algorithm>

// FTimerUnifiedDelegate

void FTimerUnifiedDelegate::Execute()
{
	if (FuncDelegate.IsBound())
	{
		FuncDelegate.Execute();
	}
	else if (FuncDynDelegate.IsBound())
	{
		FuncDynDelegate.ExecuteIfBound();
	}
	else if (FuncCallback)
	{
		FuncCallback();
	}
}

bool FTimerUnifiedDelegate::IsBound() const
{
	return FuncDelegate.IsBound() || FuncDynDelegate.IsBound() || static_cast<bool>(FuncCallback);
}

bool FTimerUnifiedDelegate::IsBoundToObject(const void* Object) const
{
	if (Object == nullptr)
	{
		return false;
	}
	if (FuncDelegate.IsBound())
	{
		return FuncDelegate.IsBoundToObject(Object);
	}
	if (FuncDynDelegate.IsBound())
	{
		return FuncDynDelegate.IsBoundToObject(Object);
	}
	// A TFunction callback names no object, so ClearAllTimersForObject does not reach timers that
	// use one.
	return false;
}

void FTimerUnifiedDelegate::Unbind()
{
	FuncDelegate.Unbind();
	FuncDynDelegate.Unbind();
	FuncCallback = nullptr;
}

// FTimerManager

namespace
{
	/** Orders the queue so that its front is the timer due first, then the one armed first. */
	struct FQueueOrder
	{
		template<typename EntryType>
		bool operator()(const EntryType& A, const EntryType& B) const
		{
			if (A.ExpireTime != B.ExpireTime)
			{
				// The standard heap functions keep the greatest element in front, hence the
				// reversed comparison.
				return A.ExpireTime > B.ExpireTime;
			}
			return A.ArmOrder > B.ArmOrder;
		}
	};
}

// Starts as already ticked, so timers set before the first BeginFrame go straight into the queue.
FTimerManager::FTimerManager(UWorld* InOwningWorld)
	: OwningWorld(InOwningWorld)
	, InternalTime(0.0)
	, LastSerialNumber(0)
	, LastArmOrder(0)
	, LastQueueEntry(0)
	, NumTimers(0)
	, bTickedThisFrame(true)
{
}

FTimerManager::~FTimerManager() = default;

void FTimerManager::BeginFrame()
{
	bTickedThisFrame = false;
}

void FTimerManager::Tick(float DeltaTime)
{
	InternalTime += DeltaTime;
	FireDueTimers();
	// Set only after firing, so that timers set by callbacks during the frame's step are pending
	// and cannot fire in the loop that created them.
	bTickedThisFrame = true;
	ActivatePendingTimers();
}

void FTimerManager::FireDueTimers()
{
	while (ActiveQueue.Num() > 0)
	{
		// A copy, because the pop below and the callbacks change the queue.
		const FQueueEntry Top = ActiveQueue[0];
		FTimerData* Timer = FindTimerData(Top.Handle);
		// Clearing or pausing a timer leaves its heap entry behind. The entry number tells such a
		// leftover from the current entry of a timer that was paused and resumed.
		const bool bCurrent = Timer != nullptr && Timer->Status == ETimerStatus::Active && Timer->QueueEntry == Top.Entry;
		// The comparison is strict: a timer due exactly now waits for a later tick.
		if (bCurrent && !(InternalTime > Timer->ExpireTime))
		{
			break;
		}
		std::pop_heap(ActiveQueue.GetData(), ActiveQueue.GetData() + ActiveQueue.Num(), FQueueOrder());
		ActiveQueue.Pop(false);
		if (!bCurrent)
		{
			continue;
		}
		// Timers set without a delegate pass this test and keep running as plain clocks.
		if (Timer->bRequiresDelegate && !Timer->TimerDelegate.IsBound())
		{
			// The callback's object is gone.
			RemoveTimer(*Timer);
			continue;
		}

		// A late looping timer fires once for each interval it missed, up to a bound; the rest of its catch-up is dropped.
		int32 CallCount = 1;
		bool bCatchUpDropped = false;
		if (Timer->bLoop)
		{
			// With a rate of 0.5, due at 1.0 and the clock at 2.2, Missed is 2.4: the timer is
			// called 3 times and is next due at 1.0 + 3 * 0.5 = 2.5.
			const double Missed = (InternalTime - Timer->ExpireTime) / Timer->Rate;
			// Compared as a double before the conversion below, so a huge value never has to fit
			// into an int32.
			bCatchUpDropped = !(Missed < static_cast<double>(MaxCatchUpCalls - 1));
			CallCount = bCatchUpDropped ? MaxCatchUpCalls : FMath::TruncToInt(static_cast<float>(Missed)) + 1;
		}
		CurrentlyExecutingTimer = Timer->Handle;
		Timer->Status = ETimerStatus::Executing;
		int32 Calls = 0;
		// The status is read again after each call, so a callback that clears or pauses its own
		// timer stops the remaining calls. Timer stays valid even if callbacks add timers, as each
		// one is allocated separately and Timers only holds the pointers.
		while (Calls < CallCount && Timer->Status == ETimerStatus::Executing)
		{
			++Calls;
			Timer->TimerDelegate.Execute();
		}
		// Must come before the switch: while the handle still matches, RemoveTimer only marks the
		// timer and does not free its slot.
		CurrentlyExecutingTimer.Invalidate();

		switch (Timer->Status)
		{
		case ETimerStatus::Executing:
			if (Timer->bLoop && (!Timer->bRequiresDelegate || Timer->TimerDelegate.IsBound()))
			{
				// After a dropped catch-up the next call is one interval from now, never due in this frame.
				Timer->ExpireTime = bCatchUpDropped ? InternalTime + Timer->Rate : Timer->ExpireTime + static_cast<double>(Calls) * Timer->Rate;
				PushActive(*Timer);
			}
			else
			{
				RemoveTimer(*Timer);
			}
			break;
		// Cleared by its own callback; this second call does the removal that the first one put
		// off.
		case ETimerStatus::Removed:
			RemoveTimer(*Timer);
			break;
		// For a timer due at 1.0 with a rate of 0.5 that pauses in its first call at 1.2, 1.0 +
		// 0.5 - 1.2 = 0.3 remains.
		case ETimerStatus::Paused:
			// Paused by its own callback: the next interval is held.
			Timer->ExpireTime = bCatchUpDropped ? static_cast<double>(Timer->Rate)
				: FMath::Max(0.0, Timer->ExpireTime + static_cast<double>(Calls) * Timer->Rate - InternalTime);
			break;
		default:
			break;
		}
	}
}

void FTimerManager::ActivatePendingTimers()
{
	const int32 NumPending = PendingTimers.Num();
	for (int32 Index = 0; Index < NumPending; ++Index)
	{
		if (FTimerData* Timer = FindTimerData(PendingTimers[Index]))
		{
			if (Timer->Status == ETimerStatus::Pending)
			{
				// The delay starts counting from the clock as this tick has just advanced it, so
				// the frame's own DeltaTime is not taken off.
				Timer->ExpireTime += InternalTime;
				PushActive(*Timer);
			}
		}
	}
	PendingTimers.RemoveAt(0, NumPending, false);
}

void FTimerManager::PushActive(FTimerData& Timer)
{
	Timer.Status = ETimerStatus::Active;
	// A fresh number outdates any entry the timer still has in the heap.
	Timer.QueueEntry = ++LastQueueEntry;
	ActiveQueue.Add(FQueueEntry{ Timer.ExpireTime, Timer.ArmOrder, Timer.QueueEntry, Timer.Handle });
	std::push_heap(ActiveQueue.GetData(), ActiveQueue.GetData() + ActiveQueue.Num(), FQueueOrder());
}

void FTimerManager::Activate(FTimerData& Timer)
{
	// Before this frame's timer step, a timer waits for it; the remaining time is kept in ExpireTime meanwhile.
	if (HasBeenTickedThisFrame())
	{
		Timer.ExpireTime += InternalTime;
		PushActive(Timer);
	}
	else
	{
		Timer.Status = ETimerStatus::Pending;
		PendingTimers.Add(Timer.Handle);
	}
}

// Takes a free slot or adds one, always under a new serial number. The caller still has to set the
// rate, the loop flag and ExpireTime, and then activate the timer.
FTimerData& FTimerManager::AddTimer(FTimerUnifiedDelegate&& InDelegate)
{
	int32 Index;
	if (FreeSlots.Num() > 0)
	{
		Index = FreeSlots.Pop(false);
	}
	else
	{
		Index = Timers.Add(MakeUnique<FTimerData>());
	}
	FTimerData& Timer = *Timers[Index];
	// Read before the move below, which may leave InDelegate empty.
	Timer.bRequiresDelegate = InDelegate.IsBound();
	Timer.TimerDelegate = MoveTemp(InDelegate);
	Timer.ArmOrder = ++LastArmOrder;
	Timer.Handle.SetIndexAndSerialNumber(Index, ++LastSerialNumber);
	++NumTimers;
	return Timer;
}

void FTimerManager::RemoveTimer(FTimerData& Timer)
{
	if (Timer.Handle == CurrentlyExecutingTimer)
	{
		// The callback is running: its delegate is freed when it returns.
		Timer.Status = ETimerStatus::Removed;
		return;
	}
	// Read first, because the handle is invalidated before the slot goes back to FreeSlots.
	const int32 Index = Timer.Handle.GetIndex();
	if (Timer.Status == ETimerStatus::Pending)
	{
		PendingTimers.RemoveSingle(Timer.Handle);
	}
	Timer.TimerDelegate.Unbind();
	Timer.Handle.Invalidate();
	Timer.Status = ETimerStatus::Removed;
	Timer.bLoop = false;
	Timer.QueueEntry = 0;
	FreeSlots.Add(Index);
	--NumTimers;
}

FTimerData* FTimerManager::FindTimerData(const FTimerHandle& InHandle) const
{
	if (!InHandle.IsValid())
	{
		return nullptr;
	}
	const int32 Index = InHandle.GetIndex();
	if (!Timers.IsValidIndex(Index))
	{
		return nullptr;
	}
	FTimerData* Timer = Timers[Index].Get();
	// The status test hides a timer that was cleared inside its own callback: its handle still
	// matches until the callback returns.
	if (Timer->Handle != InHandle || Timer->Status == ETimerStatus::Removed)
	{
		return nullptr;
	}
	return Timer;
}

const FTimerData* FTimerManager::FindTimer(const FTimerHandle& InHandle) const
{
	return FindTimerData(InHandle);
}

void FTimerManager::InternalSetTimer(FTimerHandle& InOutHandle, FTimerUnifiedDelegate&& InDelegate, float InRate, bool InbLoop,
	float InFirstDelay)
{
	// The timer already under this handle is cleared first, even when the new rate is then
	// refused.
	if (FindTimerData(InOutHandle) != nullptr)
	{
		InternalClearTimer(InOutHandle);
	}
	if (!(InRate > 0.f) || !FMath::IsFinite(InRate))
	{
		// A rate of zero or less clears the timer, as it always has; a rate that is no number at all is refused too.
		ensureMsgf(false, TEXT("SetTimer: a rate of %g seconds is refused (it must be finite and above zero); no timer is set"),
			static_cast<double>(InRate));
		InOutHandle.Invalidate();
		return;
	}
	FTimerData& Timer = AddTimer(MoveTemp(InDelegate));
	Timer.Rate = InRate;
	Timer.bLoop = InbLoop;
	// A negative first delay means none was given. With a rate of 2, a delay of 0 is due by the
	// next tick and then every 2 seconds, while -1 waits the full 2 seconds first.
	Timer.ExpireTime = InFirstDelay >= 0.f ? InFirstDelay : InRate;
	Activate(Timer);
	InOutHandle = Timer.Handle;
}

FTimerHandle FTimerManager::InternalSetTimerForNextTick(FTimerUnifiedDelegate&& InDelegate)
{
	FTimerData& Timer = AddTimer(MoveTemp(InDelegate));
	// A zero rate is allowed here because the timer does not loop, so FireDueTimers never divides
	// by it.
	Timer.Rate = 0.f;
	Timer.bLoop = false;
	// Set even for an unbound delegate, so that such a timer is dropped when due instead of being
	// run.
	Timer.bRequiresDelegate = true;
	Timer.ExpireTime = 0.0;
	Activate(Timer);
	return Timer.Handle;
}

void FTimerManager::InternalClearTimer(FTimerHandle InHandle)
{
	if (FTimerData* Timer = FindTimerData(InHandle))
	{
		RemoveTimer(*Timer);
	}
}

void FTimerManager::SetTimer(FTimerHandle& InOutHandle, const FTimerDelegate& InDelegate, float InRate, bool InbLoop, float InFirstDelay)
{
	InternalSetTimer(InOutHandle, FTimerUnifiedDelegate(InDelegate), InRate, InbLoop, InFirstDelay);
}

void FTimerManager::SetTimer(FTimerHandle& InOutHandle, const FTimerDynamicDelegate& InDynDelegate, float InRate, bool InbLoop,
	float InFirstDelay)
{
	InternalSetTimer(InOutHandle, FTimerUnifiedDelegate(InDynDelegate), InRate, InbLoop, InFirstDelay);
}

void FTimerManager::SetTimer(FTimerHandle& InOutHandle, TFunction<void()>&& Callback, float InRate, bool InbLoop, float InFirstDelay)
{
	InternalSetTimer(InOutHandle, FTimerUnifiedDelegate(MoveTemp(Callback)), InRate, InbLoop, InFirstDelay);
}

void FTimerManager::SetTimer(FTimerHandle& InOutHandle, float InRate, bool InbLoop, float InFirstDelay)
{
	// The empty delegate makes a timer that calls nothing and serves only to be queried by its
	// handle.
	InternalSetTimer(InOutHandle, FTimerUnifiedDelegate(), InRate, InbLoop, InFirstDelay);
}

FTimerHandle FTimerManager::SetTimerForNextTick(const FTimerDelegate& InDelegate)
{
	return InternalSetTimerForNextTick(FTimerUnifiedDelegate(InDelegate));
}

FTimerHandle FTimerManager::SetTimerForNextTick(const FTimerDynamicDelegate& InDynDelegate)
{
	return InternalSetTimerForNextTick(FTimerUnifiedDelegate(InDynDelegate));
}

FTimerHandle FTimerManager::SetTimerForNextTick(TFunction<void()>&& Callback)
{
	return InternalSetTimerForNextTick(FTimerUnifiedDelegate(MoveTemp(Callback)));
}

void FTimerManager::ClearTimer(FTimerHandle& InHandle)
{
	InternalClearTimer(InHandle);
	// The caller's handle is reset even if it no longer named a timer.
	InHandle.Invalidate();
}

void FTimerManager::ClearAllTimersForObject(const void* Object)
{
	if (Object == nullptr)
	{
		return;
	}
	// RemoveTimer frees slots without shrinking Timers, so the loop can go on while it removes.
	for (const TUniquePtr<FTimerData>& Timer : Timers)
	{
		if (Timer->Status != ETimerStatus::Removed && Timer->TimerDelegate.IsBoundToObject(Object))
		{
			RemoveTimer(*Timer);
		}
	}
}

void FTimerManager::PauseTimer(FTimerHandle InHandle)
{
	FTimerData* Timer = FindTimerData(InHandle);
	if (Timer == nullptr || Timer->Status == ETimerStatus::Paused)
	{
		return;
	}
	switch (Timer->Status)
	{
	case ETimerStatus::Active:
		// Turns the due time into time remaining: due at 5 with the clock at 3 leaves 2.
		Timer->ExpireTime -= InternalTime;
		break;
	case ETimerStatus::Pending:
		// ExpireTime already holds the remaining time here, so only the waiting entry has to go.
		PendingTimers.RemoveSingle(Timer->Handle);
		break;
	case ETimerStatus::Executing:
		if (!Timer->bLoop)
		{
			// A one-shot timer pausing itself has nothing left to hold.
			RemoveTimer(*Timer);
			return;
		}
		// For a looping timer, FireDueTimers works out the remaining time once the callback
		// returns.
		break;
	default:
		break;
	}
	Timer->Status = ETimerStatus::Paused;
}

void FTimerManager::UnPauseTimer(FTimerHandle InHandle)
{
	FTimerData* Timer = FindTimerData(InHandle);
	// A timer that paused itself cannot resume within the same callback, because its ExpireTime is
	// not yet a remaining time.
	if (Timer == nullptr || Timer->Status != ETimerStatus::Paused || Timer->Handle == CurrentlyExecutingTimer)
	{
		return;
	}
	Activate(*Timer);
}

float FTimerManager::GetTimerRate(FTimerHandle InHandle) const
{
	const FTimerData* Timer = FindTimerData(InHandle);
	return Timer != nullptr ? Timer->Rate : -1.f;
}

bool FTimerManager::IsTimerActive(FTimerHandle InHandle) const
{
	const FTimerData* Timer = FindTimerData(InHandle);
	// Pending and executing timers count as active too.
	return Timer != nullptr && Timer->Status != ETimerStatus::Paused;
}

bool FTimerManager::IsTimerPaused(FTimerHandle InHandle) const
{
	const FTimerData* Timer = FindTimerData(InHandle);
	return Timer != nullptr && Timer->Status == ETimerStatus::Paused;
}

bool FTimerManager::IsTimerPending(FTimerHandle InHandle) const
{
	const FTimerData* Timer = FindTimerData(InHandle);
	return Timer != nullptr && Timer->Status == ETimerStatus::Pending;
}

bool FTimerManager::TimerExists(FTimerHandle InHandle) const
{
	return FindTimerData(InHandle) != nullptr;
}

float FTimerManager::GetTimerElapsed(FTimerHandle InHandle) const
{
	const FTimerData* Timer = FindTimerData(InHandle);
	if (Timer == nullptr)
	{
		return -1.f;
	}
	switch (Timer->Status)
	{
	case ETimerStatus::Active:
	case ETimerStatus::Executing:
		// Rate minus the time left: a rate of 5, due at 12 with the clock at 10, gives 3 elapsed.
		return static_cast<float>(Timer->Rate - (Timer->ExpireTime - InternalTime));
	default:
		return static_cast<float>(Timer->Rate - Timer->ExpireTime);
	}
}

float FTimerManager::GetTimerRemaining(FTimerHandle InHandle) const
{
	const FTimerData* Timer = FindTimerData(InHandle);
	if (Timer == nullptr)
	{
		return -1.f;
	}
	switch (Timer->Status)
	{
	case ETimerStatus::Active:
		return static_cast<float>(Timer->ExpireTime - InternalTime);
	case ETimerStatus::Executing:
		// An executing timer is already past its due time, so the subtraction used for active ones
		// would go below zero.
		return 0.f;
	default:
		// Pending and paused timers store the remaining time itself, so the clock plays no part.
		return static_cast<float>(Timer->ExpireTime);
	}
}

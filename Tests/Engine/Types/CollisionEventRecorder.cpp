/*
 * Binds to components' collision events and keeps them in one list, in the order raised, for tests
 * to query. Watch attaches the handlers, each handler reduces its event to the common record
 * shape, and Record appends it and then runs the optional hook. Watched components share the list,
 * so queries pick entries by kind and component.
 */
#include "CollisionEventRecorder.h"

#include "Components/PrimitiveComponent.h"

void UCollisionEventRecorder::Watch(UPrimitiveComponent* Component)
{
	// AddDynamic binds each handler by function name, so the handlers must stay UFUNCTIONs in the
	// header. Component must not be null.
	Component->OnComponentBeginOverlap.AddDynamic(this, &UCollisionEventRecorder::HandleBeginOverlap);
	Component->OnComponentEndOverlap.AddDynamic(this, &UCollisionEventRecorder::HandleEndOverlap);
	Component->OnComponentHit.AddDynamic(this, &UCollisionEventRecorder::HandleHit);
	Component->OnComponentSleep.AddDynamic(this, &UCollisionEventRecorder::HandleSleep);
	Component->OnComponentWake.AddDynamic(this, &UCollisionEventRecorder::HandleWake);
}

int32 UCollisionEventRecorder::Count(const TCHAR* Kind, const UPrimitiveComponent* Component) const
{
	return Filter(Kind, Component).Num();
}

TArray<FRecordedCollisionEvent> UCollisionEventRecorder::Filter(const TCHAR* Kind, const UPrimitiveComponent* Component) const
{
	const FName KindName(Kind);
	return Events.FilterByPredicate([KindName, Component](const FRecordedCollisionEvent& Event)
	{
		// A null Component acts as a wildcard: asking for "Hit" with null gives the hits of all
		// watched components.
		return Event.Kind == KindName && (Component == nullptr || Event.Component == Component);
	});
}

void UCollisionEventRecorder::HandleBeginOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
	int32, bool, const FHitResult& SweepResult)
{
	Record({ FName(TEXT("BeginOverlap")), OverlappedComponent, OtherActor, OtherComp, FVector::ZeroVector, SweepResult });
}

void UCollisionEventRecorder::HandleEndOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32)
{
	Record({ FName(TEXT("EndOverlap")), OverlappedComponent, OtherActor, OtherComp, FVector::ZeroVector, FHitResult() });
}

void UCollisionEventRecorder::HandleHit(UPrimitiveComponent* HitComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
	FVector NormalImpulse, const FHitResult& Hit)
{
	Record({ FName(TEXT("Hit")), HitComponent, OtherActor, OtherComp, NormalImpulse, Hit });
}

void UCollisionEventRecorder::HandleSleep(UPrimitiveComponent* SleepingComponent, FName)
{
	// Sleeping and waking involve no second party, so the other actor and component are null and
	// the impulse is zero.
	Record({ FName(TEXT("Sleep")), SleepingComponent, nullptr, nullptr, FVector::ZeroVector, FHitResult() });
}

void UCollisionEventRecorder::HandleWake(UPrimitiveComponent* WakingComponent, FName)
{
	Record({ FName(TEXT("Wake")), WakingComponent, nullptr, nullptr, FVector::ZeroVector, FHitResult() });
}

void UCollisionEventRecorder::Record(FRecordedCollisionEvent&& Event)
{
	// Stored before the hook runs, so the hook already finds the new event through Events, Count
	// and Filter.
	Events.Add(Event);
	if (OnEvent)
	{
		OnEvent(Events.Last());
	}
}

/*
 * Changes and reads the collision settings, which live in BodyInstance except for the overlap
 * event flag. A setter that changes something ends in OnComponentCollisionSettingsChanged, which
 * brings navigation, the physics filter and the current overlaps up to date.
 */
#include "Components/PrimitiveComponent.h"

#include "AI/Navigation/NavigationSystem.h"
#include "GameFramework/Actor.h"

void UPrimitiveComponent::SetCollisionProfileName(FName InCollisionProfileName)
{
	BodyInstance.SetCollisionProfileName(InCollisionProfileName);
	// Runs without comparing first, unlike the setters for single settings.
	OnComponentCollisionSettingsChanged();
}

FName UPrimitiveComponent::GetCollisionProfileName() const
{
	return BodyInstance.GetCollisionProfileName();
}

void UPrimitiveComponent::SetCollisionEnabled(ECollisionEnabled::Type NewType)
{
	if (BodyInstance.GetCollisionEnabled() != NewType)
	{
		BodyInstance.SetCollisionEnabled(NewType);
		OnComponentCollisionSettingsChanged();
	}
}

ECollisionEnabled::Type UPrimitiveComponent::GetCollisionEnabled() const
{
	return BodyInstance.GetCollisionEnabled();
}

bool UPrimitiveComponent::IsCollisionEnabled() const
{
	// The actor's switch wins over the component's setting. GetCollisionEnabled ignores the actor,
	// so it can still report query collision while this returns false.
	const AActor* Owner = GetOwner();
	if (Owner != nullptr && !Owner->GetActorEnableCollision())
	{
		return false;
	}
	return GetCollisionEnabled() != ECollisionEnabled::NoCollision;
}

bool UPrimitiveComponent::IsQueryCollisionEnabled() const
{
	return IsCollisionEnabled() && CollisionEnabledHasQuery(GetCollisionEnabled());
}

bool UPrimitiveComponent::IsPhysicsCollisionEnabled() const
{
	return IsCollisionEnabled() && CollisionEnabledHasPhysics(GetCollisionEnabled());
}

void UPrimitiveComponent::SetCollisionObjectType(ECollisionChannel Channel)
{
	if (BodyInstance.GetObjectType() != Channel)
	{
		BodyInstance.SetObjectType(Channel);
		OnComponentCollisionSettingsChanged();
	}
}

ECollisionChannel UPrimitiveComponent::GetCollisionObjectType() const
{
	return BodyInstance.GetObjectType();
}

void UPrimitiveComponent::SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse)
{
	// The result of the body's setter decides whether the update below is needed.
	if (BodyInstance.SetResponseToChannel(Channel, NewResponse))
	{
		OnComponentCollisionSettingsChanged();
	}
}

void UPrimitiveComponent::SetCollisionResponseToAllChannels(ECollisionResponse NewResponse)
{
	if (BodyInstance.SetResponseToAllChannels(NewResponse))
	{
		OnComponentCollisionSettingsChanged();
	}
}

void UPrimitiveComponent::SetCollisionResponseToChannels(const FCollisionResponseContainer& NewResponses)
{
	if (BodyInstance.SetResponseToChannels(NewResponses))
	{
		OnComponentCollisionSettingsChanged();
	}
}

ECollisionResponse UPrimitiveComponent::GetCollisionResponseToChannel(ECollisionChannel Channel) const
{
	return BodyInstance.GetResponseToChannel(Channel);
}

const FCollisionResponseContainer& UPrimitiveComponent::GetCollisionResponseToChannels() const
{
	return BodyInstance.GetResponseToChannels();
}

void UPrimitiveComponent::SetGenerateOverlapEvents(bool bInGenerateOverlapEvents)
{
	if (static_cast<bool>(bGenerateOverlapEvents) != bInGenerateOverlapEvents)
	{
		bGenerateOverlapEvents = bInGenerateOverlapEvents;
		// Switching the flag off ends the overlaps in progress, because the update then finds
		// nothing that may overlap. Switching it on begins those already present.
		OnComponentCollisionSettingsChanged();
	}
}

bool UPrimitiveComponent::GetGenerateOverlapEvents() const
{
	return bGenerateOverlapEvents;
}

void UPrimitiveComponent::OnComponentCollisionSettingsChanged()
{
	if (IsRegistered())
	{
		UNavigationSystem::UpdateComponentInNavOctree(*this);
	}
	if (!IsRegistered())
	{
		return;
	}
	// The filter goes to the body before overlaps are looked up, so that the scene is not asked
	// with the old responses.
	BodyInstance.UpdatePhysicsFilterData();
	// May begin or end overlaps and so run handlers. When called from a handler during this
	// component's own update, it just requests another pass.
	UpdateOwnOverlaps(true);
}

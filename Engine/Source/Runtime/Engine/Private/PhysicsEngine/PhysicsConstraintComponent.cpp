/*
 * Joins the bodies of two components, or one body and the world, through ConstraintInstance.
 * SetConstrainedComponents stores both sides and then builds the constraint, which happens only
 * while this component is registered. Breaking or unregistering ends the constraint but leaves the
 * stored sides as they are.
 */
#include "PhysicsEngine/PhysicsConstraintComponent.h"

#include "Components/PrimitiveComponent.h"
#include "PhysicsEngine/BodyInstance.h"

namespace
{
	/**
	 * The body of a component's bone (its own even when welded: the physics scene joins the body it is welded
	 * into), or null when the component is gone or has none.
	 */
	FBodyInstance* GetComponentBody(UPrimitiveComponent* Component, FName BoneName)
	{
		if (!IsValid(Component) || !Component->IsRegistered())
		{
			return nullptr;
		}
		// The bone's own body is preferred; the welded lookup is a fallback for when that one is
		// missing or not valid.
		for (const bool bGetWelded : {false, true})
		{
			FBodyInstance* Body = Component->GetBodyInstance(BoneName, bGetWelded);
			if (Body != nullptr && Body->IsValidBodyInstance())
			{
				return Body;
			}
		}
		return nullptr;
	}
}

UPhysicsConstraintComponent::UPhysicsConstraintComponent()
	: OverrideComponent1(nullptr)
	, OverrideComponent2(nullptr)
{
}

void UPhysicsConstraintComponent::SetConstrainedComponents(UPrimitiveComponent* Component1, FName BoneName1, UPrimitiveComponent* Component2,
	FName BoneName2)
{
	OverrideComponent1 = Component1;
	OverrideComponent2 = Component2;
	ConstraintInstance.ConstraintBone1 = Component1 != nullptr ? BoneName1 : NAME_None;
	ConstraintInstance.ConstraintBone2 = Component2 != nullptr ? BoneName2 : NAME_None;
	InitComponentConstraint();
}

void UPhysicsConstraintComponent::BreakConstraint()
{
	ConstraintInstance.TermConstraint();
}

// Also true when no constraint was ever made, not just after a break.
bool UPhysicsConstraintComponent::IsBroken() const
{
	return ConstraintInstance.IsTerminated();
}

void UPhysicsConstraintComponent::GetConstrainedComponents(UPrimitiveComponent*& OutComponent1, FName& OutBoneName1,
	UPrimitiveComponent*& OutComponent2, FName& OutBoneName2) const
{
	OutComponent1 = OverrideComponent1;
	OutBoneName1 = ConstraintInstance.ConstraintBone1;
	OutComponent2 = OverrideComponent2;
	OutBoneName2 = ConstraintInstance.ConstraintBone2;
}

void UPhysicsConstraintComponent::OnUnregister()
{
	ConstraintInstance.TermConstraint();
	Super::OnUnregister();
}

void UPhysicsConstraintComponent::InitComponentConstraint()
{
	ConstraintInstance.TermConstraint();
	// The old constraint is already gone at this point, so an unregistered component keeps its new
	// sides but holds nothing.
	if (!IsRegistered())
	{
		return;
	}
	FBodyInstance* Body1 = GetComponentBody(OverrideComponent1, ConstraintInstance.ConstraintBone1);
	FBodyInstance* Body2 = GetComponentBody(OverrideComponent2, ConstraintInstance.ConstraintBone2);
	// One null side ties the other body to the world; with two there is nothing to tie.
	if (Body1 != nullptr || Body2 != nullptr)
	{
		ConstraintInstance.InitConstraint(Body1, Body2);
	}
}

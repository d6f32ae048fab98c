/*
 * Keeps a shape's bounds, navigation entry, rendering and physics geometry in step when its size
 * changes. The body setup is created on demand and refreshed whenever it is fetched.
 */
#include "Components/ShapeComponent.h"

#include "AI/Navigation/NavigationSystem.h"
#include "PhysicsEngine/BodySetup.h"
#include "UObject/UObjectGlobals.h"

UShapeComponent::UShapeComponent()
	: ShapeColor(223, 149, 157, 255)
	, bDrawOnlyIfSelected(false)
	, ShapeBodySetup(nullptr)
{
	SetCollisionProfileName(TEXT("OverlapAllDynamic"));
	bHiddenInGame = true;
}

void UShapeComponent::OnShapeSizeChanged(bool bUpdateOverlaps)
{
	UpdateBounds();
	if (IsRegistered())
	{
		UNavigationSystem::UpdateComponentInNavOctree(*this);
	}
	MarkRenderStateDirty();
	if (IsPhysicsStateCreated())
	{
		// GetBodySetup runs UpdateBodySetup first, so the body receives the new size; overlaps are
		// tested after that.
		BodyInstance.UpdateBodyGeometry(GetBodySetup());
		if (bUpdateOverlaps && IsCollisionEnabled() && GetOwner() != nullptr)
		{
			UpdateOverlaps();
		}
	}
}

UBodySetup* UShapeComponent::GetBodySetup()
{
	UpdateBodySetup();
	return ShapeBodySetup;
}

void UShapeComponent::UpdateBodySetup()
{
}

UBodySetup* UShapeComponent::CreateShapeBodySetupIfNeeded()
{
	if (ShapeBodySetup == nullptr)
	{
		ShapeBodySetup = NewObject<UBodySetup>(this, NAME_None, RF_Transient);
		// Complex traces use the simple shape too.
		ShapeBodySetup->CollisionTraceFlag = CTF_UseSimpleAsComplex;
	}
	return ShapeBodySetup;
}

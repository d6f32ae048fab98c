/*
 * Caches the owner cast to a tool scrap at initialisation; with any other owner, the holding query
 * answers false.
 */
#include "Actors/Scraps/ToolScrapAnimationInstance.h"

#include "Actors/Scraps/ToolScrap.h"

void UToolScrapAnimationInstance::NativeInitializeAnimation()
{
	Super::NativeInitializeAnimation();
	ToolScrapOwner = Cast<AToolScrap>(GetOwningActor());
}

AToolScrap* UToolScrapAnimationInstance::GetToolScrapOwner() const
{
	return ToolScrapOwner;
}

bool UToolScrapAnimationInstance::IsOwnerHoldingTool() const
{
	return IsValid(ToolScrapOwner) && ToolScrapOwner->IsHoldingTool();
}

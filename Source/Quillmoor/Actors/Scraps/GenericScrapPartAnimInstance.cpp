#include "Actors/Scraps/GenericScrapPartAnimInstance.h"

EGenericScrapAnimation UGenericScrapPartAnimInstance::GetAnimationState() const
{
	return AnimationState;
}

void UGenericScrapPartAnimInstance::SetAnimationState(EGenericScrapAnimation ScrapAnimation)
{
	AnimationState = ScrapAnimation;
}

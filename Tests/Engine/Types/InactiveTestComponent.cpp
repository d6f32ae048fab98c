/*
 * Overrides the activity query with a constant, so activating the component does not change the
 * answer.
 */
#include "InactiveTestComponent.h"

bool UInactiveTestComponent::IsActive() const
{
	return false;
}

/*
 * Provides the fallback agent size, the marker for an invalid location and the comparison of
 * agents. A negative step height counts as unset and is read as the fallback.
 */
#include "AI/Navigation/NavigationTypes.h"

#include <cfloat>

namespace FNavigationSystem
{
	const FVector InvalidLocation = FVector(FLT_MAX, FLT_MAX, FLT_MAX);
	const float FallbackAgentRadius = 35.f;
	const float FallbackAgentHeight = 144.f;
	const float FallbackAgentStepHeight = 35.f;
}

const FNavAgentProperties FNavAgentProperties::DefaultProperties(FNavigationSystem::FallbackAgentRadius, FNavigationSystem::FallbackAgentHeight);

float FNavAgentProperties::GetStepHeight() const
{
	return AgentStepHeight >= 0.f ? AgentStepHeight : FNavigationSystem::FallbackAgentStepHeight;
}

// Step heights are compared as resolved, so an agent with -1 matches one with 35. The differences
// must be strictly below Precision, so a Precision of 0 matches nothing.
bool FNavAgentProperties::IsEquivalent(const FNavAgentProperties& Other, float Precision) const
{
	return FMath::Abs(AgentRadius - Other.AgentRadius) < Precision && FMath::Abs(AgentHeight - Other.AgentHeight) < Precision
		&& FMath::Abs(GetStepHeight() - Other.GetStepHeight()) < Precision;
}

FNavDataConfig::FNavDataConfig(float Radius, float Height)
	: FNavAgentProperties(Radius, Height)
	, Name(TEXT("Default"))
	, DefaultQueryExtent(50.f, 50.f, 250.f)
{
}

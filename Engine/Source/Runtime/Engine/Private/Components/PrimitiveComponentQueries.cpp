/*
 * Runs a line trace against this component's own physics body, with the query's complex-trace and
 * face-index options.
 */
#include "Components/PrimitiveComponent.h"

bool UPrimitiveComponent::LineTraceComponent(FHitResult& OutHit, const FVector Start, const FVector End, const FCollisionQueryParams& Params)
{
	return BodyInstance.LineTrace(OutHit, Start, End, Params.bTraceComplex, Params.bReturnFaceIndex);
}

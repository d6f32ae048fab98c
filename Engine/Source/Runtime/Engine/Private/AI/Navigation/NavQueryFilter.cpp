/*
 * Hands out one shared, immutable default query filter, made on first use.
 */
#include "AI/Navigation/NavQueryFilter.h"

const TSharedPtr<const FNavigationQueryFilter>& FNavigationQueryFilter::GetDefault()
{
	static const TSharedPtr<const FNavigationQueryFilter> DefaultFilter = MakeShared<const FNavigationQueryFilter>();
	return DefaultFilter;
}

#pragma once

#include "CoreMinimal.h"
#include "Templates/SharedPointer.h"

/**
 * What a navigation query may cross and what crossing costs. The stand-in's navigation data has one area and one
 * kind of polygon, so every filter passes every walkable polygon at its length: each filter is the default one.
 */
class ENGINE_API FNavigationQueryFilter
{
public:
	/** The filter of queries that name none. */
	static const TSharedPtr<const FNavigationQueryFilter>& GetDefault();
};

/** A query filter shared between queries; null means the navigation data's default filter. */
typedef TSharedPtr<const FNavigationQueryFilter> FSharedConstNavQueryFilter;
typedef TSharedPtr<FNavigationQueryFilter> FSharedNavQueryFilter;

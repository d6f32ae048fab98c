#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "NavigationTypes.generated.h"

class ANavMeshBoundsVolume;

/** A polygon of navigation data; INVALID_NAVNODEREF names none. */
typedef uint64 NavNodeRef;

#define INVALID_NAVNODEREF (0)

/** A query extent asking for the navigation data's default one. */
#define INVALID_NAVEXTENT (FVector::ZeroVector)

namespace FNavigationSystem
{
	/** A location that is no location: the largest float in every component. */
	extern ENGINE_API const FVector InvalidLocation;

	/** The radius of the default agent, in cm. */
	extern ENGINE_API const float FallbackAgentRadius;

	/** The height of the default agent, in cm. */
	extern ENGINE_API const float FallbackAgentHeight;

	/** The step height of agents that name none, in cm. */
	extern ENGINE_API const float FallbackAgentStepHeight;

	FORCEINLINE bool IsValidLocation(const FVector& TestLocation)
	{
		return TestLocation != InvalidLocation;
	}

	FORCEINLINE bool IsValidExtent(const FVector& TestExtent)
	{
		return TestExtent != INVALID_NAVEXTENT;
	}
}

/** How a path is searched. The stand-in has one graph: both modes search the polygons. */
UENUM()
namespace EPathFindingMode
{
	enum Type
	{
		/** A search over the navigation polygons. */
		Regular,
		/** A search over clusters of polygons first; answered as Regular. */
		Hierarchical,
	};
}

/** The size of an agent that moves on navigation. A negative radius or height makes the properties invalid. */
USTRUCT(BlueprintType)
struct ENGINE_API FNavAgentProperties
{
	GENERATED_BODY()

	FNavAgentProperties(float Radius = -1.f, float Height = -1.f)
		: AgentRadius(Radius)
		, AgentHeight(Height)
		, AgentStepHeight(-1.f)
	{
	}

	/** The radius of the agent's cylinder, in cm. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MovementProperties", meta = (DisplayName = "Nav Agent Radius"))
	float AgentRadius;

	/** The height of the agent's cylinder, in cm. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MovementProperties", meta = (DisplayName = "Nav Agent Height"))
	float AgentHeight;

	/** The highest step the agent climbs, in cm; negative uses the navigation default (35). */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MovementProperties", meta = (DisplayName = "Nav Agent Step Height"))
	float AgentStepHeight;

	/** Radius and height are not negative. */
	bool IsValid() const
	{
		return AgentRadius >= 0.f && AgentHeight >= 0.f;
	}

	/** The step height in force: AgentStepHeight, or the default when it is negative. */
	float GetStepHeight() const;

	/** Radius, height and step height in force each differ by less than Precision (cm). */
	bool IsEquivalent(const FNavAgentProperties& Other, float Precision = 5.f) const;

	bool operator==(const FNavAgentProperties& Other) const
	{
		return IsEquivalent(Other);
	}

	/** The half size of the agent's box: radius, radius, half the height. */
	FVector GetExtent() const
	{
		return FVector(AgentRadius, AgentRadius, AgentHeight / 2.f);
	}

	/** The default agent: radius 35, height 144. */
	static const FNavAgentProperties DefaultProperties;
};

/** An agent navigation data is built for, with the data's name and query settings. */
USTRUCT(BlueprintType)
struct ENGINE_API FNavDataConfig : public FNavAgentProperties
{
	GENERATED_BODY()

	explicit FNavDataConfig(float Radius = FNavigationSystem::FallbackAgentRadius, float Height = FNavigationSystem::FallbackAgentHeight);

	/** The name of the agent. */
	UPROPERTY(EditAnywhere, Category = "Display")
	FName Name;

	/** Half size of the box searched around points by queries that name no extent, in cm. */
	UPROPERTY(EditAnywhere, Category = "Querying")
	FVector DefaultQueryExtent;
};

/** A point on navigation data and the polygon it lies on. */
USTRUCT(BlueprintType)
struct ENGINE_API FNavLocation
{
	GENERATED_BODY()

	explicit FNavLocation(const FVector& InLocation = FVector::ZeroVector, NavNodeRef InNodeRef = INVALID_NAVNODEREF)
		: Location(InLocation)
		, NodeRef(InNodeRef)
	{
	}

	/** The location, in world space (cm). */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Default")
	FVector Location;

	/** The polygon under the location; valid until the data is rebuilt. */
	NavNodeRef NodeRef;

	bool HasNodeRef() const
	{
		return NodeRef != INVALID_NAVNODEREF;
	}

	operator FVector() const
	{
		return Location;
	}
};

/** A box navigation is built in, and the volume it comes from. */
struct FNavigationBounds
{
	/** The volume the box was taken from. */
	TWeakObjectPtr<ANavMeshBoundsVolume> Volume;

	/** The box, axis-aligned in world space (cm). */
	FBox AreaBox = FBox(ForceInit);
};

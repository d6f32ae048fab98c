/*
 * Runs a glue blob from placement to removal. SetGluedTo ties it to its first paper object; the
 * first qualifying overlap of its box then fills ActorOne and ActorTwo, disarms it, may join the
 * two components with the constraint and notifies both actors. EndPlay sends the matching
 * torn-apart events. GluedComponents links the two halves: it must hold an entry for each glued
 * actor by the time the blob ends.
 */
#include "Actors/Tools/GlueBlop.h"

#include "Actors/Paper/PaperActor.h"
#include "Actors/Tools/Glue.h"
#include "Components/BoxComponent.h"
#include "Components/StaticMeshComponent.h"
#include "PhysicsEngine/PhysicsConstraintComponent.h"
#include "QuillmoorTypes.h"

AGlueBlop::AGlueBlop()
	: EraseChannel(ECC_WorldStatic)
	, ActorOne(nullptr)
	, ActorTwo(nullptr)
	, OriginGlue(nullptr)
	, StuckOnComponent(nullptr)
	, bArmed(true)
	, bConstrained(false)
	, ActorOneDistance(0.f)
	, ActorTwoDistance(0.f)
{
	Plane = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("PLANE"));
	SetRootComponent(Plane);
	Collision = CreateDefaultSubobject<UBoxComponent>(TEXT("BLOP_COLLISION"));
	Collision->SetupAttachment(Plane);
	Constraint = CreateDefaultSubobject<UPhysicsConstraintComponent>(TEXT("CONSTRAINT"));
	Constraint->SetupAttachment(GetRootComponent());
}

void AGlueBlop::BeginPlay()
{
	Super::BeginPlay();
	Collision->OnComponentBeginOverlap.AddDynamic(this, &AGlueBlop::OnBoxOverlap);
}

void AGlueBlop::SetGluedTo(APaperActor* PaperActor, UPrimitiveComponent* Component)
{
	StuckOnComponent = Component;
	// NotifyTornApart looks this entry up for the owner, so the blob must be stuck on before it
	// can glue a pair.
	GluedComponents.Add(PaperActor, Component);
	AttachToActor(PaperActor, FAttachmentTransformRules::KeepWorldTransform);
}

APaperActor* AGlueBlop::GetOtherActor(const APaperActor* A) const
{
	if (A == nullptr)
	{
		return nullptr;
	}
	if (A == ActorOne)
	{
		return ActorTwo;
	}
	if (A == ActorTwo)
	{
		return ActorOne;
	}
	return nullptr;
}

float AGlueBlop::GetGlueStretch() const
{
	// Glued at distances 3 and 4 with the actors 7 apart, the stretch is 0, and 2 once they are 9
	// apart. A blob off the line between them starts below zero: actors 5 apart give -2. Before
	// gluing it is 0.
	const float Distance = ActorOne != nullptr ? ActorOne->GetDistanceTo(ActorTwo) : 0.f;
	return Distance - ActorOneDistance - ActorTwoDistance;
}

bool AGlueBlop::IsArmed() const
{
	return bArmed;
}

bool AGlueBlop::IsConstrained() const
{
	return bConstrained;
}

bool AGlueBlop::ShouldConstrain_Implementation(APaperActor* One, APaperActor* Two)
{
	return One == nullptr || !One->IsGluedTo(Two);
}

void AGlueBlop::OnBoxOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32,
	bool, const FHitResult&)
{
	// A glued blob keeps its pair: late overlaps are not even looked at.
	if (!bArmed)
	{
		return;
	}
	APaperActor* Touching = Cast<APaperActor>(OtherActor);
	APaperActor* Owner = Cast<APaperActor>(GetOwner());
	// A refused overlap leaves the blob armed for the next one.
	if (!CanGlue(Touching, Owner))
	{
		return;
	}

	ActorOne = Touching;
	ActorTwo = Owner;
	// Disarmed before the constraint and events below, so an overlap they cause returns early
	// instead of replacing the pair.
	bArmed = false;
	ActorOneDistance = GetDistanceTo(ActorOne);
	ActorTwoDistance = GetDistanceTo(ActorTwo);
	GluedComponents.Add(ActorOne, OtherComp);

	// The joint is decided before either actor is notified of this blob.
	const bool bMadeConstraint = ConstrainGluedComponents(OtherComp);
	BlockEraseChannelOnly();
	NotifyGlued(OverlappedComponent, OtherComp, bMadeConstraint);
}

bool AGlueBlop::CanGlue(const APaperActor* Touching, const APaperActor* Owner) const
{
	// The owner's own overlap with the box is ruled out by Touching != Owner.
	return Touching != nullptr && Owner != nullptr && Touching != Owner && Touching->CanBeGlued() && Owner->CanBeGlued();
}

bool AGlueBlop::ConstrainGluedComponents(UPrimitiveComponent* OtherComp)
{
	if (!ShouldConstrain(ActorOne, ActorTwo))
	{
		return false;
	}
	// NAME_None names no bone, so the joint holds the components as a whole.
	Constraint->SetConstrainedComponents(StuckOnComponent, NAME_None, OtherComp, NAME_None);
	bConstrained = true;
	return true;
}

void AGlueBlop::BlockEraseChannelOnly()
{
	// The order matters: ignoring all channels last would also wipe the erase channel's block.
	Collision->SetCollisionResponseToAllChannels(ECR_Ignore);
	Collision->SetCollisionResponseToChannel(EraseChannel, ECR_Block);
}

void AGlueBlop::NotifyGlued(UPrimitiveComponent* OverlappedComponent, UPrimitiveComponent* OtherComp, bool bMadeConstraint)
{
	FGlueEvent Event;
	Event.Glue = OriginGlue;
	Event.GluedComponentOne = OverlappedComponent;
	Event.GluedComponentTwo = OtherComp;
	Event.OtherActor = ActorTwo;
	Event.Connection = this;
	Event.bConstrained = bMadeConstraint;
	ActorOne->OnGlued(Event);
	// Only OtherActor changes between the two calls; both actors receive the same component pair.
	Event.OtherActor = ActorOne;
	ActorTwo->OnGlued(Event);
}

void AGlueBlop::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	Super::EndPlay(EndPlayReason);
	Collision->OnComponentBeginOverlap.RemoveDynamic(this, &AGlueBlop::OnBoxOverlap);
	// Both actors are set together when gluing, so a blob that never glued notifies nobody.
	if (ActorOne != nullptr)
	{
		NotifyTornApart(ActorOne, ActorTwo);
	}
	if (ActorTwo != nullptr)
	{
		NotifyTornApart(ActorTwo, ActorOne);
	}
}

void AGlueBlop::NotifyTornApart(APaperActor* Receiver, APaperActor* Other)
{
	UPrimitiveComponent** ThisComponent = GluedComponents.Find(Receiver);
	// A missing entry breaks the rule that gluing records both actors, so it stops here rather
	// than at the dereference below.
	checkf(ThisComponent != nullptr, TEXT("Glue blob %s holds no component of %s, which it glued"), *GetName(), *Receiver->GetName());
	UPrimitiveComponent** OtherComponent = Other != nullptr ? GluedComponents.Find(Other) : nullptr;

	FTornEvent Event;
	// Find returns pointers into the map, so their values are copied before the receiver's handler
	// runs.
	Event.OtherComponent = OtherComponent != nullptr ? *OtherComponent : nullptr;
	Event.ThisComponent = *ThisComponent;
	Event.Connection = this;
	Event.OtherActor = Other;
	Receiver->OnTornApart(Event);
}

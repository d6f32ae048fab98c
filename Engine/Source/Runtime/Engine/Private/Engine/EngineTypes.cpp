/*
 * Implements small value types that describe collision responses, attachment rules, query hits and
 * timer handles. The response container is a fixed table of 32 channels whose setters report
 * whether anything really changed, so callers can skip follow-up work. The hit constructors all
 * lead to the one that takes a time, which Reset also uses, so the defaults live in one place. The
 * static hit helpers split an array into blocking hits and the rest.
 */
#include "Engine/EngineTypes.h"

#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"

FCollisionResponseContainer::FCollisionResponseContainer()
{
	SetAllChannels(ECR_Block);
}

FCollisionResponseContainer::FCollisionResponseContainer(ECollisionResponse DefaultResponse)
{
	SetAllChannels(DefaultResponse);
}

bool FCollisionResponseContainer::SetResponse(ECollisionChannel Channel, ECollisionResponse NewResponse)
{
	// Channel indexes a table of 32 entries directly, so a value outside 0 to 31 stops here.
	check(Channel >= 0 && Channel < 32);
	const uint8 Value = static_cast<uint8>(NewResponse);
	if (EnumArray[Channel] == Value)
	{
		return false;
	}
	EnumArray[Channel] = Value;
	return true;
}

bool FCollisionResponseContainer::SetAllChannels(ECollisionResponse NewResponse)
{
	bool bChanged = false;
	for (uint8& Response : EnumArray)
	{
		// The comparison has to come before the write below; |= keeps an earlier change recorded
		// when later channels already match.
		bChanged |= Response != static_cast<uint8>(NewResponse);
		Response = static_cast<uint8>(NewResponse);
	}
	return bChanged;
}

bool FCollisionResponseContainer::ReplaceChannels(ECollisionResponse OldResponse, ECollisionResponse NewResponse)
{
	bool bChanged = false;
	for (uint8& Response : EnumArray)
	{
		// Replacing a response by itself writes nothing and reports no change.
		if (Response == static_cast<uint8>(OldResponse) && OldResponse != NewResponse)
		{
			Response = static_cast<uint8>(NewResponse);
			bChanged = true;
		}
	}
	return bChanged;
}

FCollisionResponseContainer FCollisionResponseContainer::CreateMinContainer(const FCollisionResponseContainer& A,
	const FCollisionResponseContainer& B)
{
	FCollisionResponseContainer Result;
	for (int32 Index = 0; Index < 32; ++Index)
	{
		// Works on the numeric order Ignore, Overlap, Block, so the weaker response wins: Block
		// with Overlap gives Overlap, and Ignore with anything gives Ignore.
		Result.EnumArray[Index] = FMath::Min(A.EnumArray[Index], B.EnumArray[Index]);
	}
	return Result;
}

const FCollisionResponseContainer& FCollisionResponseContainer::GetDefaultResponseContainer()
{
	static const FCollisionResponseContainer Default(ECR_Block);
	return Default;
}

bool FCollisionResponseContainer::operator==(const FCollisionResponseContainer& Other) const
{
	for (int32 Index = 0; Index < 32; ++Index)
	{
		if (EnumArray[Index] != Other.EnumArray[Index])
		{
			return false;
		}
	}
	return true;
}

FAttachmentTransformRules FAttachmentTransformRules::KeepRelativeTransform(EAttachmentRule::KeepRelative, false);
FAttachmentTransformRules FAttachmentTransformRules::KeepWorldTransform(EAttachmentRule::KeepWorld, false);
// Location and rotation snap, while the scale keeps its world value.
FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetNotIncludingScale(EAttachmentRule::SnapToTarget,
	EAttachmentRule::SnapToTarget, EAttachmentRule::KeepWorld, false);
FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetIncludingScale(EAttachmentRule::SnapToTarget, false);

FDetachmentTransformRules FDetachmentTransformRules::KeepRelativeTransform(EDetachmentRule::KeepRelative, true);
FDetachmentTransformRules FDetachmentTransformRules::KeepWorldTransform(EDetachmentRule::KeepWorld, true);

namespace
{
	// Detachment has no target to snap to, so SnapToTarget turns into KeepWorld, as KeepWorld
	// itself does.
	EDetachmentRule DetachmentRuleOf(EAttachmentRule Rule)
	{
		return Rule == EAttachmentRule::KeepRelative ? EDetachmentRule::KeepRelative : EDetachmentRule::KeepWorld;
	}
}

FDetachmentTransformRules::FDetachmentTransformRules(const FAttachmentTransformRules& AttachmentRules, bool bInCallModify)
	: LocationRule(DetachmentRuleOf(AttachmentRules.LocationRule))
	, RotationRule(DetachmentRuleOf(AttachmentRules.RotationRule))
	, ScaleRule(DetachmentRuleOf(AttachmentRules.ScaleRule))
	, bCallModify(bInCallModify)
{
}

FHitResult::FHitResult()
	: FHitResult(1.f)
{
}

FHitResult::FHitResult(float InTime)
	: bBlockingHit(false)
	, bStartPenetrating(false)
	, Time(InTime)
	, Distance(0.f)
	, PenetrationDepth(0.f)
	, Item(0)
	, FaceIndex(0)
{
}

FHitResult::FHitResult(AActor* InActor, UPrimitiveComponent* InComponent, const FVector& HitLoc, const FVector& HitNorm)
	: FHitResult(1.f)
{
	// There is one point and one normal to work with, so the shape's location and the impact share
	// them. bBlockingHit stays false, so the hit counts as an overlap until the flag is set.
	Location = HitLoc;
	ImpactPoint = HitLoc;
	Normal = HitNorm;
	ImpactNormal = HitNorm;
	Actor = InActor;
	Component = InComponent;
}

void FHitResult::Reset(float InTime, bool bPreserveTraceData)
{
	// Copied first because the assignment below overwrites the whole struct, trace ends included.
	const FVector SavedTraceStart = TraceStart;
	const FVector SavedTraceEnd = TraceEnd;
	*this = FHitResult(InTime);
	if (bPreserveTraceData)
	{
		TraceStart = SavedTraceStart;
		TraceEnd = SavedTraceEnd;
	}
}

AActor* FHitResult::GetActor() const
{
	return Actor.Get();
}

UPrimitiveComponent* FHitResult::GetComponent() const
{
	return Component.Get();
}

const FHitResult* FHitResult::GetFirstBlockingHit(const TArray<FHitResult>& InHits)
{
	for (const FHitResult& Hit : InHits)
	{
		if (Hit.bBlockingHit)
		{
			// Points into the caller's array, so it is valid only until that array is changed or
			// destroyed.
			return &Hit;
		}
	}
	return nullptr;
}

int32 FHitResult::GetNumBlockingHits(const TArray<FHitResult>& InHits)
{
	int32 Count = 0;
	for (const FHitResult& Hit : InHits)
	{
		Count += Hit.bBlockingHit ? 1 : 0;
	}
	return Count;
}

int32 FHitResult::GetNumOverlapHits(const TArray<FHitResult>& InHits)
{
	// Whatever does not block counts as an overlap: five hits with two blocking give three.
	return InHits.Num() - GetNumBlockingHits(InHits);
}

FOverlapResult::FOverlapResult()
	: ItemIndex(0)
	, bBlockingHit(false)
{
}

AActor* FOverlapResult::GetActor() const
{
	return Actor.Get();
}

UPrimitiveComponent* FOverlapResult::GetComponent() const
{
	return Component.Get();
}

void FTimerHandle::SetIndexAndSerialNumber(int32 Index, uint64 SerialNumber)
{
	check(Index >= 0 && Index < MaxIndex);
	// Serial 0 is refused, which keeps a handle for index 0 distinct from a zero value.
	check(SerialNumber > 0 && SerialNumber < MaxSerialNumber);
	// The serial sits above the low IndexBits bits and the index fills them: index 3 with serial 2
	// gives (2 << IndexBits) + 3.
	Handle = (SerialNumber << IndexBits) | static_cast<uint64>(Index);
}

FString FTimerHandle::ToString() const
{
	return FString::Printf(TEXT("%llu"), static_cast<unsigned long long>(Handle));
}

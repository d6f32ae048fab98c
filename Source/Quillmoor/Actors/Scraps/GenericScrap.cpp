/*
 * Builds the creature's look by drawing table entries, putting them on the five mesh components
 * and re-attaching the limbs and head to the torso. Shuffle does this during construction, at
 * begin play or on a script's call, and ends with a random scale and voice. The controller
 * pointers cache each part's animation instance; SetAnimationState reaches the parts only through
 * them, so they must be current before it is called.
 */
#include "Actors/Scraps/GenericScrap.h"

#include "Actors/Scraps/GenericScrapPartAnimInstance.h"
#include "Components/ScrapMovementComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/World.h"
#include "PaperGamemode.h"

namespace
{
	/** A random entry of Table, drawing one number; none (and no draw) for an empty table. */
	template<class T>
	const T* DrawEntry(const TArray<T>& Table)
	{
		// RandHelper yields 0 to Num - 1, so the index is valid for a table that has entries.
		return Table.IsEmpty() ? nullptr : &Table[FMath::RandHelper(Table.Num())];
	}

	UGenericScrapPartAnimInstance* GetPartController(const USkeletalMeshComponent* Component)
	{
		// Gives null when the component has no animation instance or one of another class.
		return Cast<UGenericScrapPartAnimInstance>(Component->GetAnimInstance());
	}
}

AGenericScrap::AGenericScrap()
	: HeadController(nullptr)
	, LegsController(nullptr)
	, TorsoController(nullptr)
	, LeftArmController(nullptr)
	, RightArmController(nullptr)
	, MinScale(1.f)
	, MaxScale(1.25f)
	, bForceSet(false)
	, ForceIndex(0)
	, DefaultState(EGenericScrapAnimation::IDLE)
	, bShuffleOnConstruction(true)
	, bShuffleOnBeginPlay(false)
	, bAutoMove(false)
{
	// The torso comes first because the other four parts attach to its sockets.
	Torso = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("TORSO"));
	Torso->SetupAttachment(Root);
	Head = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("HEAD"));
	Head->SetupAttachment(Torso, TEXT("Head"));
	LeftArm = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("LEFT_ARM"));
	LeftArm->SetupAttachment(Torso, TEXT("LeftArm"));
	RightArm = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("RIGHT_ARM"));
	RightArm->SetupAttachment(Torso, TEXT("RightArm"));
	Legs = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("LEGS"));
	Legs->SetupAttachment(Torso, TEXT("Legs"));
}

void AGenericScrap::OnConstruction(const FTransform& Transform)
{
	Super::OnConstruction(Transform);
	if (bShuffleOnConstruction)
	{
		// Construction can run repeatedly for an actor placed in the editor, and each run draws a
		// new look.
		Shuffle();
	}
}

void AGenericScrap::BeginPlay()
{
	Super::BeginPlay();
	if (bShuffleOnBeginPlay)
	{
		Shuffle();
	}
	// Fetched again even without a shuffle, because the state set next reaches only the cached
	// instances.
	UpdateControllers();
	SetAnimationState(DefaultState);
	if (bAutoMove)
	{
		Movement->Activate(true);
	}
	// The game mode exists only on the server; elsewhere the cast gives null and HeightOffset
	// keeps its value.
	if (const APaperGamemode* GameMode = Cast<APaperGamemode>(GetWorld()->GetAuthGameMode()))
	{
		Movement->HeightOffset = GameMode->GetGenericScrapSwarmHeightOffset();
	}
}

void AGenericScrap::LookAt(USceneComponent* /*Component*/)
{
}

void AGenericScrap::SetAnimationState(EGenericScrapAnimation State)
{
	for (UGenericScrapPartAnimInstance* Controller : { HeadController, TorsoController, LeftArmController, RightArmController, LegsController })
	{
		// Parts without a suitable animation instance are skipped, and the others still get the
		// state.
		if (IsValid(Controller))
		{
			Controller->SetAnimationState(State);
		}
	}
}

void AGenericScrap::Shuffle()
{
	// All four draws happen even when a forced set replaces them below.
	const FGenericScrapPart* HeadPart = DrawEntry(HeadParts);
	const FGenericScrapPart* LegsPart = DrawEntry(LegParts);
	const FGenericScrapPart* TorsoPart = DrawEntry(TorsoParts);
	const FGenericArmsSet* ArmsSet = DrawEntry(ArmParts);
	// The index must fit all four tables: with ForceIndex 2 and only two arm sets, the random
	// entries stay in use.
	if (bForceSet && ForceIndex >= 0 && HeadParts.IsValidIndex(ForceIndex) && LegParts.IsValidIndex(ForceIndex)
		&& TorsoParts.IsValidIndex(ForceIndex) && ArmParts.IsValidIndex(ForceIndex))
	{
		HeadPart = &HeadParts[ForceIndex];
		LegsPart = &LegParts[ForceIndex];
		TorsoPart = &TorsoParts[ForceIndex];
		ArmsSet = &ArmParts[ForceIndex];
	}
	// Checked before anything is changed, so a missing entry cannot leave a half-exchanged body.
	if (!HeadPart || !LegsPart || !TorsoPart || !ArmsSet)
	{
		return;
	}

	SetGenericPart(Head, HeadPart, HeadController);
	SetGenericPart(Legs, LegsPart, LegsController);
	SetGenericPart(Torso, TorsoPart, TorsoController);
	SetGenericPart(LeftArm, &ArmsSet->LeftArm, LeftArmController);
	SetGenericPart(RightArm, &ArmsSet->RightArm, RightArmController);

	// Location snaps to the socket while world rotation and scale are kept. The attachments follow
	// the torso's SetGenericPart call because the sockets come from its mesh.
	const FAttachmentTransformRules AtSocket(EAttachmentRule::SnapToTarget, EAttachmentRule::KeepWorld, EAttachmentRule::KeepWorld, true);
	Head->AttachToComponent(Torso, AtSocket, TEXT("Head"));
	Legs->AttachToComponent(Torso, AtSocket, TEXT("Legs"));
	LeftArm->AttachToComponent(Torso, AtSocket, TEXT("LeftArm"));
	RightArm->AttachToComponent(Torso, AtSocket, TEXT("RightArm"));

	// With the default limits 1 and 1.25, a draw of 0.4 gives a scale of 1.1.
	const float Scale = MinScale + FMath::FRand() * (MaxScale - MinScale);
	// Replaces the actor's scale, including one set when it was placed.
	SetActorScale3D(FVector(Scale));
	GiveRandomVoice();
}

// Puts mesh, animation class and material on one component and stores the resulting animation
// instance in the caller's controller member, which is passed by reference.
void AGenericScrap::SetGenericPart(USkeletalMeshComponent* Component, const FGenericScrapPart* Part,
	UGenericScrapPartAnimInstance*& OutController)
{
	if (!Part)
	{
		return;
	}
	Component->SetSkeletalMesh(Part->Mesh);
	UClass* AnimClass = Part->AnimInstanceClass.Get();
	// A class of another kind counts as none: the part then has no controller and
	// SetAnimationState passes it over.
	Component->SetAnimInstanceClass(AnimClass && AnimClass->IsChildOf(UGenericScrapPartAnimInstance::StaticClass()) ? AnimClass : nullptr);
	// Only material slot 0 is set, and a part without materials leaves that slot alone.
	if (UMaterialInterface* const* Material = DrawEntry(Part->PossibleMaterials))
	{
		Component->SetMaterial(0, *Material);
	}
	// Read last, because setting the class above replaces the animation instance.
	OutController = GetPartController(Component);
}

void AGenericScrap::UpdateControllers()
{
	HeadController = GetPartController(Head);
	TorsoController = GetPartController(Torso);
	LegsController = GetPartController(Legs);
	LeftArmController = GetPartController(LeftArm);
	RightArmController = GetPartController(RightArm);
}

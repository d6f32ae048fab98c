/*
 * Listens for its owner being cut and passes its settings on to the pieces. A new piece gets a
 * fresh copy, which starts following sleep and wake in its own begin play; a piece that is the
 * owner itself keeps this component, which starts following at once. Copies listen for cuts too,
 * so pieces of pieces are covered.
 */
#include "Components/SleepCollisionResponseComponent.h"

#include "Actors/Paper/PaperActor.h"
#include "Actors/Paper/ProceduralPaperActor.h"
#include "Components/MeshComponent.h"
#include "PhysicsEngine/BodyInstance.h"
#include "UObject/UObjectGlobals.h"

USleepCollisionResponseComponent::USleepCollisionResponseComponent()
	: Channel(ECC_WorldStatic)
	, SleepResponse(ECR_Ignore)
	, WakeResponse(ECR_Ignore)
	, PaperOwner(nullptr)
	, bIsCutCopy(false)
	, bFollowsSleepAndWake(false)
{
	PrimaryComponentTick.bCanEverTick = true;
}

bool USleepCollisionResponseComponent::IsActive() const
{
	// Activity is tied to the cut flag alone, so the engine's usual activation does not change the
	// answer.
	return bIsCutCopy;
}

void USleepCollisionResponseComponent::BeginPlay()
{
	Super::BeginPlay();
	PaperOwner = Cast<APaperActor>(GetOwner());
	if (PaperOwner == nullptr)
	{
		return;
	}
	PaperOwner->OnCutEvent.AddDynamic(this, &USleepCollisionResponseComponent::OnCut);
	if (!IsActive())
	{
		return;
	}
	FollowSleepAndWake();
}

void USleepCollisionResponseComponent::FollowSleepAndWake()
{
	UMeshComponent* Mesh = PaperOwner->GetMesh();
	// An owner that stays a piece can be cut again and come back here; the flag keeps the handlers
	// from being bound twice. Without a mesh the flag stays clear, so a later cut can try again.
	if (Mesh == nullptr || bFollowsSleepAndWake)
	{
		return;
	}
	bFollowsSleepAndWake = true;
	Mesh->OnComponentWake.AddDynamic(this, &USleepCollisionResponseComponent::Wake);
	Mesh->OnComponentSleep.AddDynamic(this, &USleepCollisionResponseComponent::Sleep);
	Mesh->SetCollisionResponseToChannel(Channel, WakeResponse);
	if (FBodyInstance* Body = Mesh->GetBodyInstance(NAME_None, true))
	{
		// The body sends sleep and wake notifications only with this flag set.
		Body->bGenerateWakeEvents = true;
	}
}

void USleepCollisionResponseComponent::OnCut(APaperActor*, const FCutEvent& Arguments)
{
	for (AProceduralPaperActor* Piece : { Arguments.FrontHalf, Arguments.BackHalf })
	{
		if (Piece == nullptr)
		{
			continue;
		}
		// Happens when a procedural object is cut, as it remains the front half.
		if (Piece == GetOwner())
		{
			// The object stays one of its own pieces: it keeps this component, now following its body.
			bIsCutCopy = true;
			FollowSleepAndWake();
			continue;
		}
		CopyOnto(Piece);
	}
}

void USleepCollisionResponseComponent::CopyOnto(APaperActor* Piece) const
{
	USleepCollisionResponseComponent* Copy = NewObject<USleepCollisionResponseComponent>(Piece, GetClass());
	Copy->Channel = Channel;
	Copy->WakeResponse = WakeResponse;
	Copy->SleepResponse = SleepResponse;
	Copy->bIsCutCopy = true;
	// Registration comes last because it can run begin play on a piece already in play, and that
	// reads the cut flag and the channel settings.
	Copy->RegisterComponent();
}

void USleepCollisionResponseComponent::Sleep(UPrimitiveComponent*, FName)
{
	if (PaperOwner != nullptr && PaperOwner->GetMesh() != nullptr)
	{
		PaperOwner->GetMesh()->SetCollisionResponseToChannel(Channel, SleepResponse);
	}
}

void USleepCollisionResponseComponent::Wake(UPrimitiveComponent*, FName)
{
	if (PaperOwner != nullptr && PaperOwner->GetMesh() != nullptr)
	{
		PaperOwner->GetMesh()->SetCollisionResponseToChannel(Channel, WakeResponse);
	}
}

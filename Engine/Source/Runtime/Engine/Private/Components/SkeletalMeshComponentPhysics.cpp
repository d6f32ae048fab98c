#include "Components/SkeletalMeshComponent.h"

#include "Engine/SkeletalMesh.h"
#include "PhysicsEngine/BodySetup.h"
#include "UObject/UObjectGlobals.h"

UBodySetup* USkeletalMeshComponent::GetBodySetup()
{
	if (SkeletalMesh == nullptr)
	{
		return nullptr;
	}
	if (BoundsBodySetup == nullptr)
	{
		BoundsBodySetup = NewObject<UBodySetup>(this, NAME_None, RF_Transient);
		BoundsBodySetup->CollisionTraceFlag = CTF_UseSimpleAsComplex;
	}
	const FBox MeshBox = SkeletalMesh->GetBounds().GetBox();
	const FVector Size = MeshBox.GetSize().ComponentMax(FVector(1.f));
	BoundsBodySetup->RemoveSimpleCollision();
	BoundsBodySetup->AggGeom.BoxElems.Add(FKBoxElem(Size.X, Size.Y, Size.Z, MeshBox.GetCenter()));
	return BoundsBodySetup;
}

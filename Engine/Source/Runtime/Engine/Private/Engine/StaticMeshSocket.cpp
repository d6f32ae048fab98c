/*
 * Places a socket relative to a static mesh component, as a transform or a matrix; both report
 * failure when the component is null.
 */
#include "Engine/StaticMeshSocket.h"

#include "Components/StaticMeshComponent.h"

UStaticMeshSocket::UStaticMeshSocket()
	: RelativeLocation(FVector::ZeroVector)
	, RelativeRotation(FRotator::ZeroRotator)
	, RelativeScale(FVector(1.f))
{
}

FTransform UStaticMeshSocket::GetSocketLocalTransform() const
{
	return FTransform(RelativeRotation, RelativeLocation, RelativeScale);
}

bool UStaticMeshSocket::GetSocketTransform(FTransform& OutTransform, const UStaticMeshComponent* MeshComp) const
{
	if (MeshComp == nullptr)
	{
		return false;
	}
	// The local offset is applied first, then the component's transform, so the socket follows its
	// component.
	OutTransform = GetSocketLocalTransform() * MeshComp->GetComponentTransform();
	return true;
}

bool UStaticMeshSocket::GetSocketMatrix(FMatrix& OutMatrix, const UStaticMeshComponent* MeshComp) const
{
	FTransform SocketTransform;
	if (!GetSocketTransform(SocketTransform, MeshComp))
	{
		// OutMatrix is left untouched on failure.
		return false;
	}
	OutMatrix = SocketTransform.ToMatrixWithScale();
	return true;
}

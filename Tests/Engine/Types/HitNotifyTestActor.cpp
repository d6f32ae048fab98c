/*
 * Records a hit before passing it to the base class, so whatever the base call triggers already
 * finds it in Hits.
 */
#include "HitNotifyTestActor.h"

void AHitNotifyTestActor::NotifyHit(UPrimitiveComponent* MyComp, AActor* Other, UPrimitiveComponent* OtherComp, bool bSelfMoved,
	FVector HitLocation, FVector HitNormal, FVector NormalImpulse, const FHitResult& Hit)
{
	Hits.Add({ MyComp, Other, OtherComp, HitNormal, NormalImpulse });
	Super::NotifyHit(MyComp, Other, OtherComp, bSelfMoved, HitLocation, HitNormal, NormalImpulse, Hit);
}

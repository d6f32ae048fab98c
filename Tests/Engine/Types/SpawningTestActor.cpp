/*
 * Spawns a child named after itself, such as A_Child for A, and samples its play state as soon as
 * SpawnActor returns.
 */
#include "SpawningTestActor.h"

#include "Engine/World.h"

void ASpawningTestActor::BeginPlay()
{
	Super::BeginPlay();
	FActorSpawnParameters Parameters;
	Parameters.Name = FName(*(GetName() + TEXT("_Child")));
	Parameters.Owner = this;
	Spawned = GetWorld()->SpawnActor<ATestActor>(Parameters);
	bSpawnedHadBegunPlay = Spawned != nullptr && Spawned->HasActorBegunPlay();
}

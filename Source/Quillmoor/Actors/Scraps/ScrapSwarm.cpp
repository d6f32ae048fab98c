/*
 * Lets the swarm actor tick, though its class declares no Tick override.
 */
#include "Actors/Scraps/ScrapSwarm.h"

AScrapSwarm::AScrapSwarm()
{
	PrimaryActorTick.bCanEverTick = true;
}

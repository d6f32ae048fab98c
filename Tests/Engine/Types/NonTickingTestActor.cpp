/*
 * Turns off the actor tick that the ATestActor constructor, which runs first, turned on.
 */
#include "NonTickingTestActor.h"

ANonTickingTestActor::ANonTickingTestActor()
{
	PrimaryActorTick.bCanEverTick = false;
}

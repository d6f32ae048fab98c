/*
 * Starts a game state with no game mode; AGameModeBase fills in AuthorityGameMode after spawning
 * it.
 */
#include "GameFramework/GameStateBase.h"

#include "GameFramework/GameModeBase.h"

AGameStateBase::AGameStateBase()
	: AuthorityGameMode(nullptr)
{
}

#include "Actors/Tools/GlueBlop.h"

#include "Actors/Paper/PaperActor.h"

APaperActor* AGlueBlop::GetOtherActor(const APaperActor* A) const
{
	if (A == nullptr)
	{
		return nullptr;
	}
	if (A == ActorOne)
	{
		return ActorTwo;
	}
	if (A == ActorTwo)
	{
		return ActorOne;
	}
	return nullptr;
}

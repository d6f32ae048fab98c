/*
 * Keeps an actor's set of the glue blops that join it to other actors and answers queries about
 * it. Glue and tear events add and remove entries. The partner queries turn each weak entry into
 * the actor on its far side through GetGluedPartner, so a destroyed blop or partner counts as no
 * connection. CollectGluedActors is one step of a graph walk whose work list and visited set are
 * passed in by the caller.
 */
#include "Actors/Paper/PaperActor.h"

#include "Actors/Tools/GlueBlop.h"

void APaperActor::OnGlued_Implementation(FGlueEvent& Event)
{
	AddGlueConnection(Event.Connection);
}

void APaperActor::OnTornApart_Implementation(FTornEvent& Event)
{
	RemoveGlueConnection(Event.Connection);
}

void APaperActor::AddGlueConnection(AGlueBlop* Connection)
{
	if (Connection != nullptr)
	{
		GlueConnections.Add(TWeakObjectPtr<AGlueBlop>(Connection));
	}
}

void APaperActor::RemoveGlueConnection(AGlueBlop* Connection)
{
	GlueConnections.Remove(TWeakObjectPtr<AGlueBlop>(Connection));
}

TSet<AGlueBlop*> APaperActor::GetGlueConnections() const
{
	TSet<AGlueBlop*> Connections;
	for (const TWeakObjectPtr<AGlueBlop>& Connection : GlueConnections)
	{
		// Entries whose blop is gone are skipped here, not removed from the set.
		if (AGlueBlop* Live = Connection.Get())
		{
			Connections.Add(Live);
		}
	}
	return Connections;
}

APaperActor* APaperActor::GetGluedPartner(const TWeakObjectPtr<AGlueBlop>& Connection) const
{
	const AGlueBlop* Blop = Connection.Get();
	APaperActor* Partner = Blop != nullptr ? Blop->GetOtherActor(this) : nullptr;
	return IsValid(Partner) ? Partner : nullptr;
}

bool APaperActor::IsGluedTo(APaperActor* OtherActor) const
{
	if (OtherActor == nullptr)
	{
		return false;
	}
	for (const TWeakObjectPtr<AGlueBlop>& Connection : GlueConnections)
	{
		if (GetGluedPartner(Connection) == OtherActor)
		{
			return true;
		}
	}
	return false;
}

TArray<AGlueBlop*> APaperActor::GetGlueConnectionsTo(APaperActor* OtherActor) const
{
	TArray<AGlueBlop*> Connections;
	if (OtherActor == nullptr)
	{
		return Connections;
	}
	for (const TWeakObjectPtr<AGlueBlop>& Connection : GlueConnections)
	{
		if (GetGluedPartner(Connection) == OtherActor)
		{
			// Cannot be null: a partner was found, so the blop resolved just above.
			Connections.Add(Connection.Get());
		}
	}
	return Connections;
}

AGlueBlop* APaperActor::GetStaticGlueConnection() const
{
	for (const TWeakObjectPtr<AGlueBlop>& Connection : GlueConnections)
	{
		const APaperActor* Partner = GetGluedPartner(Connection);
		if (Partner != nullptr && !Partner->bIsDynamic)
		{
			return Connection.Get();
		}
	}
	return nullptr;
}

void APaperActor::CollectGluedActors(TArray<APaperActor*>& WorkList, TSet<APaperActor*>& Visited, bool bIncludeStatic)
{
	// An actor that fails this check queues no partners and is not marked visited, so the walk
	// does not pass through it.
	if (!IsRelevantForHold(bIncludeStatic))
	{
		return;
	}
	for (const TWeakObjectPtr<AGlueBlop>& Connection : GlueConnections)
	{
		APaperActor* Partner = GetGluedPartner(Connection);
		// Two blops to the same partner queue it once: the second finds it in WorkList already.
		if (Partner == nullptr || Visited.Contains(Partner) || WorkList.Contains(Partner))
		{
			continue;
		}
		WorkList.Add(Partner);
	}
	Visited.Add(this);
}

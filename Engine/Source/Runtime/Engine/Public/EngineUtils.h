#pragma once

#include "CoreMinimal.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

/**
 * Iterates the actors of class T (subclasses included) of a world, in spawn order, skipping destroyed ones.
 * Actors spawned during the iteration are visited too.
 */
template<class T>
class TActorIterator
{
public:
	explicit TActorIterator(const UWorld* InWorld, TSubclassOf<AActor> InClass = T::StaticClass())
		: Level(InWorld != nullptr ? InWorld->PersistentLevel : nullptr)
		, Class(InClass)
	{
		Advance();
	}

	explicit operator bool() const
	{
		return Current != nullptr;
	}

	bool operator!() const
	{
		return Current == nullptr;
	}

	TActorIterator& operator++()
	{
		Advance();
		return *this;
	}

	T* operator*() const
	{
		return Current;
	}

	T* operator->() const
	{
		return Current;
	}

private:
	void Advance()
	{
		Current = nullptr;
		if (Level == nullptr)
		{
			return;
		}
		while (++Index < Level->Actors.Num())
		{
			AActor* Actor = Level->Actors[Index];
			if (Actor != nullptr && !Actor->IsPendingKillPending() && (Class == nullptr || Actor->IsA(Class)))
			{
				Current = static_cast<T*>(Actor);
				return;
			}
		}
	}

	const ULevel* Level;
	UClass* Class;
	int32 Index = -1;
	T* Current = nullptr;
};

/** Iterates every actor of a world in spawn order. */
class FActorIterator : public TActorIterator<AActor>
{
public:
	explicit FActorIterator(const UWorld* InWorld)
		: TActorIterator<AActor>(InWorld)
	{
	}
};

/** The actors of class T of a world, for range-based loops. */
template<class T>
class TActorRange
{
public:
	explicit TActorRange(const UWorld* InWorld, TSubclassOf<AActor> InClass = T::StaticClass())
		: World(InWorld)
		, Class(InClass)
	{
	}

	class FIterator
	{
	public:
		explicit FIterator(TActorIterator<T>&& InIterator)
			: Iterator(MoveTemp(InIterator))
		{
		}

		FIterator& operator++()
		{
			++Iterator;
			return *this;
		}

		T* operator*() const
		{
			return *Iterator;
		}

		bool operator!=(const FIterator&) const
		{
			return static_cast<bool>(Iterator);
		}

	private:
		TActorIterator<T> Iterator;
	};

	FIterator begin() const
	{
		return FIterator(TActorIterator<T>(World, Class));
	}

	FIterator end() const
	{
		return FIterator(TActorIterator<T>(nullptr));
	}

private:
	const UWorld* World;
	TSubclassOf<AActor> Class;
};

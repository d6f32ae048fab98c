#pragma once

#include "CoreTypes.h"
#include "UObject/Class.h"
#include "UObject/UObjectArray.h"

/** Every live object of class T (or a subclass), in creation order; default objects and destroyed objects skipped. */
template<class T>
class TObjectIterator
{
public:
	explicit TObjectIterator(EObjectFlags InExclusionFlags = RF_ClassDefaultObject)
		: ExclusionFlags(InExclusionFlags)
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

	TObjectIterator& operator++()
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
		while (++Index < GUObjectArray.GetObjectArrayNum())
		{
			const FUObjectItem* Item = GUObjectArray.IndexToObject(Index);
			if (Item->Object == nullptr || Item->IsPendingKill())
			{
				continue;
			}
			UObject* Object = reinterpret_cast<UObject*>(Item->Object);
			if (!Object->HasAnyFlags(ExclusionFlags) && Object->GetClass() != nullptr && Object->IsA(T::StaticClass()))
			{
				Current = static_cast<T*>(Object);
				return;
			}
		}
	}

	EObjectFlags ExclusionFlags;
	int32 Index = -1;
	T* Current = nullptr;
};

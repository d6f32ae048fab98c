/*
 * Holds a class pointer whose base is enforced on the way in: raw pointers pass through Checked at
 * run time, while conversion from TSubclassOf<U> is constrained at compile time and copies the
 * pointer directly.
 */
#pragma once

#include "CoreTypes.h"
#include "UObject/Class.h"

#include <type_traits>

/** A class that is T or a subclass of T; anything else is held as null. */
template<class T>
class TSubclassOf
{
public:
	TSubclassOf() = default;

	TSubclassOf(std::nullptr_t)
	{
	}

	TSubclassOf(UClass* From)
		: Class(Checked(From))
	{
	}

	template<class U>
		requires std::is_base_of_v<T, U>
	TSubclassOf(const TSubclassOf<U>& From)
		: Class(*From)
	{
	}

	TSubclassOf& operator=(UClass* From)
	{
		/* A class outside T replaces the earlier value with null instead of leaving it. */
		Class = Checked(From);
		return *this;
	}

	template<class U>
		requires std::is_base_of_v<T, U>
	TSubclassOf& operator=(const TSubclassOf<U>& From)
	{
		Class = *From;
		return *this;
	}

	UClass* Get() const
	{
		return Class;
	}

	UClass* operator*() const
	{
		return Class;
	}

	UClass* operator->() const
	{
		return Class;
	}

	operator UClass*() const
	{
		return Class;
	}

	/** The default object of the class, or null. */
	T* GetDefaultObject() const
	{
		/* The cast needs no test because a non-null Class derives from T. */
		return Class != nullptr ? static_cast<T*>(Class->GetDefaultObject()) : nullptr;
	}

	bool operator==(const TSubclassOf& Other) const
	{
		return Class == Other.Class;
	}

	bool operator==(const UClass* Other) const
	{
		return Class == Other;
	}

	bool operator==(decltype(nullptr)) const
	{
		return Class == nullptr;
	}

	friend uint32 GetTypeHash(const TSubclassOf& Value)
	{
		return PointerHash(Value.Class);
	}

private:
	static UClass* Checked(UClass* From)
	{
		return From != nullptr && From->IsChildOf(T::StaticClass()) ? From : nullptr;
	}

	UClass* Class = nullptr;
};

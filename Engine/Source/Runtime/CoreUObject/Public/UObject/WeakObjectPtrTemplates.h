#pragma once

#include "CoreTypes.h"
#include "UObject/WeakObjectPtr.h"

#include <type_traits>

/** A typed weak object reference: Get() answers null once the object is destroyed or freed. */
template<class T>
struct TWeakObjectPtr
{
	TWeakObjectPtr() = default;

	TWeakObjectPtr(std::nullptr_t)
	{
	}

	template<class U>
		requires std::is_convertible_v<U*, T*>
	TWeakObjectPtr(U* Object)
		: WeakPtr(static_cast<const UObject*>(static_cast<const T*>(Object)))
	{
	}

	template<class U>
		requires std::is_convertible_v<U*, T*>
	TWeakObjectPtr(const TWeakObjectPtr<U>& Other)
		: WeakPtr(Other.GetWeakPtr())
	{
	}

	template<class U>
		requires std::is_convertible_v<U*, T*>
	TWeakObjectPtr& operator=(U* Object)
	{
		WeakPtr = static_cast<const UObject*>(static_cast<const T*>(Object));
		return *this;
	}

	T* Get() const
	{
		return static_cast<T*>(WeakPtr.Get());
	}

	T* Get(bool bEvenIfPendingKill) const
	{
		return static_cast<T*>(WeakPtr.Get(bEvenIfPendingKill));
	}

	T* operator->() const
	{
		return Get();
	}

	T& operator*() const
	{
		return *Get();
	}

	bool IsValid() const
	{
		return WeakPtr.IsValid();
	}

	bool IsValid(bool bEvenIfPendingKill) const
	{
		return WeakPtr.IsValid(bEvenIfPendingKill);
	}

	explicit operator bool() const
	{
		return IsValid();
	}

	bool IsStale(bool bIncludingIfPendingKill = true) const
	{
		return WeakPtr.IsStale(bIncludingIfPendingKill);
	}

	bool IsExplicitlyNull() const
	{
		return WeakPtr.IsExplicitlyNull();
	}

	void Reset()
	{
		WeakPtr.Reset();
	}

	const FWeakObjectPtr& GetWeakPtr() const
	{
		return WeakPtr;
	}

	template<class U>
	bool operator==(const TWeakObjectPtr<U>& Other) const
	{
		return WeakPtr == Other.GetWeakPtr();
	}

	template<class U>
		requires std::is_convertible_v<U*, const T*> || std::is_convertible_v<const T*, U*>
	bool operator==(U* Other) const
	{
		return Get() == Other;
	}

	bool operator==(std::nullptr_t) const
	{
		return !IsValid();
	}

	friend uint32 GetTypeHash(const TWeakObjectPtr& Ptr)
	{
		return GetTypeHash(Ptr.WeakPtr);
	}

private:
	FWeakObjectPtr WeakPtr;
};

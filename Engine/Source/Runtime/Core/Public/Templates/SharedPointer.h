#pragma once

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"
#include "Templates/UnrealTemplate.h"

#include <memory>

/** Thread-safety mode of shared pointers; reference counts are always atomic here. */
enum class ESPMode
{
	NotThreadSafe,
	ThreadSafe,
	Fast = NotThreadSafe
};

template<typename ObjectType, ESPMode Mode = ESPMode::NotThreadSafe>
class TSharedRef;

template<typename ObjectType, ESPMode Mode = ESPMode::NotThreadSafe>
class TSharedPtr;

template<typename ObjectType, ESPMode Mode = ESPMode::NotThreadSafe>
class TWeakPtr;

/** A raw pointer on its way into shared ownership; see MakeShareable. */
template<typename ObjectType>
struct TRawPtrProxy
{
	ObjectType* Object;
};

/** Shared ownership that may be null. */
template<typename ObjectType, ESPMode Mode>
class TSharedPtr : public std::shared_ptr<ObjectType>
{
	using Super = std::shared_ptr<ObjectType>;

public:
	using Super::Super;

	TSharedPtr() = default;

	TSharedPtr(const Super& Other)
		: Super(Other)
	{
	}

	TSharedPtr(Super&& Other)
		: Super(MoveTemp(Other))
	{
	}

	template<typename OtherType>
	TSharedPtr(const TRawPtrProxy<OtherType>& Proxy)
		: Super(Proxy.Object)
	{
	}

	bool IsValid() const
	{
		return Super::get() != nullptr;
	}

	ObjectType* Get() const
	{
		return Super::get();
	}

	void Reset()
	{
		Super::reset();
	}

	/** A reference to the same object; the pointer must not be null. */
	TSharedRef<ObjectType, Mode> ToSharedRef() const
	{
		checkf(IsValid(), TEXT("ToSharedRef called on a null shared pointer"));
		return TSharedRef<ObjectType, Mode>(static_cast<const Super&>(*this));
	}

	int32 GetSharedReferenceCount() const
	{
		return static_cast<int32>(Super::use_count());
	}

	bool IsUnique() const
	{
		return Super::use_count() == 1;
	}
};

/** Shared ownership that is never null. */
template<typename ObjectType, ESPMode Mode>
class TSharedRef : public std::shared_ptr<ObjectType>
{
	using Super = std::shared_ptr<ObjectType>;

public:
	template<typename OtherType>
	TSharedRef(const TSharedRef<OtherType, Mode>& Other)
		: Super(Other)
	{
	}

	explicit TSharedRef(const Super& Other)
		: Super(Other)
	{
		checkf(Super::get() != nullptr, TEXT("A shared reference cannot be null"));
	}

	template<typename OtherType>
	TSharedRef(const TRawPtrProxy<OtherType>& Proxy)
		: Super(Proxy.Object)
	{
		checkf(Proxy.Object != nullptr, TEXT("A shared reference cannot be null"));
	}

	ObjectType& Get() const
	{
		return *Super::get();
	}

	bool IsValid() const
	{
		return true;
	}

	TSharedPtr<ObjectType, Mode> ToSharedPtr() const
	{
		return TSharedPtr<ObjectType, Mode>(static_cast<const Super&>(*this));
	}

	int32 GetSharedReferenceCount() const
	{
		return static_cast<int32>(Super::use_count());
	}

	bool IsUnique() const
	{
		return Super::use_count() == 1;
	}
};

/** Observes a shared object without keeping it alive. */
template<typename ObjectType, ESPMode Mode>
class TWeakPtr : public std::weak_ptr<ObjectType>
{
	using Super = std::weak_ptr<ObjectType>;

public:
	using Super::Super;

	TWeakPtr() = default;

	TWeakPtr(const Super& Other)
		: Super(Other)
	{
	}

	/** A shared pointer to the object, or null once it is gone. */
	TSharedPtr<ObjectType, Mode> Pin() const
	{
		return TSharedPtr<ObjectType, Mode>(Super::lock());
	}

	bool IsValid() const
	{
		return !Super::expired();
	}

	void Reset()
	{
		Super::reset();
	}

	bool HasSameObject(const void* InOtherPtr) const
	{
		return Pin().Get() == InOtherPtr;
	}
};

/** Base of classes that hand out shared references to themselves. */
template<typename ObjectType, ESPMode Mode = ESPMode::NotThreadSafe>
class TSharedFromThis : public std::enable_shared_from_this<ObjectType>
{
public:
	TSharedRef<ObjectType, Mode> AsShared()
	{
		return TSharedRef<ObjectType, Mode>(std::enable_shared_from_this<ObjectType>::shared_from_this());
	}

	TSharedRef<const ObjectType, Mode> AsShared() const
	{
		return TSharedRef<const ObjectType, Mode>(std::shared_ptr<const ObjectType>(std::enable_shared_from_this<ObjectType>::shared_from_this()));
	}

protected:
	template<typename OtherType>
	static TSharedRef<OtherType, Mode> SharedThis(OtherType* This)
	{
		return TSharedRef<OtherType, Mode>(std::static_pointer_cast<OtherType>(This->AsShared()));
	}
};

/** Makes a new object owned by a shared reference. */
template<typename ObjectType, ESPMode Mode = ESPMode::NotThreadSafe, typename... ArgsType>
TSharedRef<ObjectType, Mode> MakeShared(ArgsType&&... Args)
{
	return TSharedRef<ObjectType, Mode>(std::make_shared<ObjectType>(Forward<ArgsType>(Args)...));
}

/** Hands a raw heap object to shared ownership: assign the result to a TSharedPtr or TSharedRef. */
template<typename ObjectType>
TRawPtrProxy<ObjectType> MakeShareable(ObjectType* Object)
{
	return TRawPtrProxy<ObjectType>{ Object };
}

template<typename ToType, typename FromType, ESPMode Mode>
TSharedPtr<ToType, Mode> StaticCastSharedPtr(const TSharedPtr<FromType, Mode>& Ptr)
{
	return TSharedPtr<ToType, Mode>(std::static_pointer_cast<ToType>(static_cast<const std::shared_ptr<FromType>&>(Ptr)));
}

template<typename ToType, typename FromType, ESPMode Mode>
TSharedRef<ToType, Mode> StaticCastSharedRef(const TSharedRef<FromType, Mode>& Ref)
{
	return TSharedRef<ToType, Mode>(std::static_pointer_cast<ToType>(static_cast<const std::shared_ptr<FromType>&>(Ref)));
}

/*
 * Wraps std::optional so that reading an unset value through GetValue, * or -> stops the program
 * with a message. Get and GetPtrOrNull are the ways to read without that check failing, as they
 * handle the unset case themselves.
 */
#pragma once

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"
#include "Templates/UnrealTemplate.h"

#include <optional>

/** Tag for constructing an unset optional. */
struct FNullOpt
{
	/* The int parameter leaves the tag without a default constructor, so {} cannot produce one. */
	explicit constexpr FNullOpt(int)
	{
	}
};

inline constexpr FNullOpt NullOpt{ 0 };

/** A value that may be unset. */
template<typename OptionalType>
class TOptional
{
public:
	using ElementType = OptionalType;

	TOptional() = default;

	/* Implicit, so a function returning TOptional can simply return NullOpt. */
	TOptional(FNullOpt)
	{
	}

	TOptional(const OptionalType& InValue)
		: Storage(InValue)
	{
	}

	TOptional(OptionalType&& InValue)
		: Storage(MoveTemp(InValue))
	{
	}

	TOptional& operator=(const OptionalType& InValue)
	{
		Storage = InValue;
		return *this;
	}

	TOptional& operator=(OptionalType&& InValue)
	{
		Storage = MoveTemp(InValue);
		return *this;
	}

	template<typename... ArgsType>
	OptionalType& Emplace(ArgsType&&... Args)
	{
		/* An existing value is destroyed before the new one is built, so the arguments must not
		   refer to it. */
		return Storage.emplace(Forward<ArgsType>(Args)...);
	}

	void Reset()
	{
		Storage.reset();
	}

	bool IsSet() const
	{
		return Storage.has_value();
	}

	explicit operator bool() const
	{
		return IsSet();
	}

	OptionalType& GetValue()
	{
		CheckSet();
		return *Storage;
	}

	const OptionalType& GetValue() const
	{
		CheckSet();
		return *Storage;
	}

	/** The value, or DefaultValue when unset. */
	const OptionalType& Get(const OptionalType& DefaultValue) const
	{
		/* Returns a reference, so a temporary passed as DefaultValue must not be used past the
		   full expression. */
		return IsSet() ? *Storage : DefaultValue;
	}

	OptionalType* GetPtrOrNull()
	{
		return IsSet() ? &*Storage : nullptr;
	}

	const OptionalType* GetPtrOrNull() const
	{
		return IsSet() ? &*Storage : nullptr;
	}

	OptionalType* operator->()
	{
		return &GetValue();
	}

	const OptionalType* operator->() const
	{
		return &GetValue();
	}

	OptionalType& operator*()
	{
		return GetValue();
	}

	const OptionalType& operator*() const
	{
		return GetValue();
	}

	bool operator==(const TOptional& Other) const
	{
		/* Two unset optionals are equal, and an unset one differs from any set one. */
		return Storage == Other.Storage;
	}

private:
	void CheckSet() const
	{
		checkf(IsSet(), TEXT("It is an error to call GetValue() on an unset TOptional. Please either check IsSet() or use Get(DefaultValue) instead."));
	}

	std::optional<OptionalType> Storage;
};

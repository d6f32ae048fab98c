#pragma once

/** Ordering by operator<, the default of the sorts. */
template<typename T = void>
struct TLess
{
	bool operator()(const T& A, const T& B) const
	{
		return A < B;
	}
};

template<>
struct TLess<void>
{
	template<typename T, typename U>
	bool operator()(const T& A, const U& B) const
	{
		return A < B;
	}
};

/** Ordering by reversed operator<. */
template<typename T = void>
struct TGreater
{
	bool operator()(const T& A, const T& B) const
	{
		return B < A;
	}
};

template<>
struct TGreater<void>
{
	template<typename T, typename U>
	bool operator()(const T& A, const U& B) const
	{
		return B < A;
	}
};

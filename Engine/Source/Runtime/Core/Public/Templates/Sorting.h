#pragma once

/** Calls the predicate on the elements, or on what they point to when they are pointers. */
template<typename ElementType, typename PredicateType>
struct TDereferenceWrapper
{
	const PredicateType& Predicate;

	bool operator()(const ElementType& A, const ElementType& B) const
	{
		return Predicate(A, B);
	}
};

template<typename ElementType, typename PredicateType>
struct TDereferenceWrapper<ElementType*, PredicateType>
{
	const PredicateType& Predicate;

	bool operator()(ElementType* A, ElementType* B) const
	{
		return Predicate(*A, *B);
	}
};

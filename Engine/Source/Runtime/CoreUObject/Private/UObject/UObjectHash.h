#pragma once

#include "Containers/Array.h"
#include "CoreTypes.h"
#include "UObject/NameTypes.h"
#include "UObject/UObjectBase.h"

class UObject;

/**
 * The list of an outer's inner objects, in creation order: the outer holds the first; each inner its next (null
 * after the last) and its previous (the first's previous is the last). Objects without an outer form one more such
 * list. Kept by the object hash.
 */
struct FUObjectHashLinks
{
	static UObjectBase* FirstInner(const UObjectBase* Object)
	{
		return Object->FirstInner;
	}

	static UObjectBase* NextInner(const UObjectBase* Object)
	{
		return Object->NextInner;
	}

	static UObjectBase*& FirstInnerRef(UObjectBase* Outer);
	static void Link(UObjectBase* Object);
	static void Unlink(UObjectBase* Object);

	/** Detaches the inner objects of an object that is freed before them. */
	static void Orphan(UObjectBase* Outer);
};

/** Objects by outer and name, for lookups in constant time, and each object's inner objects. */
namespace UObjectHash
{
	void Add(UObjectBase* Object);
	void Remove(UObjectBase* Object);

	/** The object named Name directly inside Outer (the first one created, should there be several); null Outer: no outer. */
	UObject* Find(const UObject* Outer, FName Name);

	/**
	 * Calls Visitor, in creation order, for each object named Name that has no outer or whose outer has none;
	 * stops when it returns false.
	 */
	template<class TVisitor>
	void ForEachNamed(FName Name, TVisitor&& Visitor);

	/** The objects ForEachNamed visits, in creation order. */
	TArray<UObjectBase*> FindNamedWithoutOuterOrInOne(FName Name);

	/** Calls Visitor for each object directly inside Outer, in creation order. The visitor must not create or free objects. */
	template<class TVisitor>
	void ForEachInner(const UObjectBase* Outer, TVisitor&& Visitor);
}

template<class TVisitor>
void UObjectHash::ForEachNamed(FName Name, TVisitor&& Visitor)
{
	for (UObjectBase* Object : FindNamedWithoutOuterOrInOne(Name))
	{
		if (!Visitor(reinterpret_cast<UObject*>(Object)))
		{
			return;
		}
	}
}

template<class TVisitor>
void UObjectHash::ForEachInner(const UObjectBase* Outer, TVisitor&& Visitor)
{
	for (UObjectBase* Inner = FUObjectHashLinks::FirstInner(Outer); Inner != nullptr; Inner = FUObjectHashLinks::NextInner(Inner))
	{
		Visitor(reinterpret_cast<UObject*>(Inner));
	}
}

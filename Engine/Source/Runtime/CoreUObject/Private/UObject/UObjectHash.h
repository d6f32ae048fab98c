#pragma once

#include "CoreTypes.h"
#include "UObject/NameTypes.h"
#include "UObject/UObjectBase.h"

class UObject;

/**
 * The list of an outer's inner objects, in creation order: the outer holds the first; each inner its next (null
 * after the last) and its previous (the first's previous is the last). Kept by the object hash.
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

	/** Whether the object is listed among the objects that may be top level, by name. */
	static bool IsInTopLevelNames(const UObjectBase* Object)
	{
		return Object->bInTopLevelNames;
	}

	static void SetInTopLevelNames(UObjectBase* Object, bool bIn)
	{
		Object->bInTopLevelNames = bIn;
	}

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

	/** Calls Visitor for each object named Name that may be top level (no outer, or an outer that has none); stops when it returns false. */
	template<class TVisitor>
	void ForEachNamed(FName Name, TVisitor&& Visitor);

	const void* Bucket(FName Name, int32& OutNum);

	/** Calls Visitor for each object directly inside Outer, in creation order. The visitor must not create or free objects. */
	template<class TVisitor>
	void ForEachInner(const UObjectBase* Outer, TVisitor&& Visitor);
}

template<class TVisitor>
void UObjectHash::ForEachNamed(FName Name, TVisitor&& Visitor)
{
	int32 Num = 0;
	UObjectBase* const* Objects = static_cast<UObjectBase* const*>(Bucket(Name, Num));
	for (int32 Index = 0; Index < Num; ++Index)
	{
		if (!Visitor(reinterpret_cast<UObject*>(Objects[Index])))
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

#pragma once

#include "CoreTypes.h"
#include "UObject/NameTypes.h"

class UObjectBase;
class UObject;

/** Objects by name, for lookups by outer and name. */
namespace UObjectHash
{
	void Add(UObjectBase* Object);
	void Remove(UObjectBase* Object);

	/** The object named Name directly inside Outer; with a null Outer, the first top-level object so named. */
	UObject* Find(const UObject* Outer, FName Name);

	/** Calls Visitor for each object named Name; stops when it returns false. */
	template<class TVisitor>
	void ForEachNamed(FName Name, TVisitor&& Visitor);

	const void* Bucket(FName Name, int32& OutNum);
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

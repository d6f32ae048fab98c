#include "UObject/UObjectHash.h"

#include "Containers/Array.h"
#include "Containers/Map.h"
#include "UObject/UObjectBase.h"

namespace
{
	// Never destroyed: objects live until the process ends.
	TMap<FName, TArray<UObjectBase*>>& Names()
	{
		static TMap<FName, TArray<UObjectBase*>>* Map = new TMap<FName, TArray<UObjectBase*>>();
		return *Map;
	}
}

void UObjectHash::Add(UObjectBase* Object)
{
	Names().FindOrAdd(Object->GetFName()).Add(Object);
}

void UObjectHash::Remove(UObjectBase* Object)
{
	if (TArray<UObjectBase*>* Objects = Names().Find(Object->GetFName()))
	{
		Objects->RemoveSingle(Object);
		if (Objects->Num() == 0)
		{
			Names().Remove(Object->GetFName());
		}
	}
}

UObject* UObjectHash::Find(const UObject* Outer, FName Name)
{
	if (const TArray<UObjectBase*>* Objects = Names().Find(Name))
	{
		for (UObjectBase* Object : *Objects)
		{
			if (Object->GetOuter() == Outer)
			{
				return reinterpret_cast<UObject*>(Object);
			}
		}
	}
	return nullptr;
}

const void* UObjectHash::Bucket(FName Name, int32& OutNum)
{
	const TArray<UObjectBase*>* Objects = Names().Find(Name);
	OutNum = Objects != nullptr ? Objects->Num() : 0;
	return Objects != nullptr ? Objects->GetData() : nullptr;
}

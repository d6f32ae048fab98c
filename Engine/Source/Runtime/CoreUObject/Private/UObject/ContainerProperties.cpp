/*
 * Implements comparison, text export and type naming for array, set and map properties. The three
 * share one path: Collect uses the container's type-erased ForEach to gather element pointers, and
 * the inner properties then compare or print those elements. Arrays and sets use just the keys;
 * maps use keys and values.
 */
#include "UObject/UnrealType.h"

IMPLEMENT_FIELD(FArrayProperty, FProperty, "ArrayProperty")
IMPLEMENT_FIELD(FSetProperty, FProperty, "SetProperty")
IMPLEMENT_FIELD(FMapProperty, FProperty, "MapProperty")

namespace
{
	// Parallel arrays: Keys[i] and Values[i] belong to the same element. They point into the
	// container and own nothing, so they must not be used after it changes.
	struct FElements
	{
		TArray<const void*> Keys;
		TArray<const void*> Values;
	};

	/** The elements of a set or map container, in order. */
	FElements Collect(const FCppTypeOps* Ops, const void* Container)
	{
		FElements Elements;
		// The lambda captures nothing and receives its target through the context pointer, as a
		// plain callback requires.
		Ops->Container->ForEach(Container, &Elements, [](void* Context, const void* Key, const void* Value)
		{
			FElements* Target = static_cast<FElements*>(Context);
			Target->Keys.Add(Key);
			Target->Values.Add(Value);
		});
		return Elements;
	}

	// Compares sizes first, then elements pairwise in iteration order: the arrays 1,2 and 2,1
	// differ at index 0. ValueProp is null for containers that have no separate values.
	bool ElementsIdentical(const FCppTypeOps* Ops, const void* A, const void* B, const FProperty* KeyProp, const FProperty* ValueProp,
		uint32 PortFlags)
	{
		if (A == nullptr || B == nullptr)
		{
			// Two null containers are identical; a null and a real one are not, even if the real
			// one is empty.
			return A == B;
		}
		const FElements First = Collect(Ops, A);
		const FElements Second = Collect(Ops, B);
		if (First.Keys.Num() != Second.Keys.Num())
		{
			return false;
		}
		for (int32 Index = 0; Index < First.Keys.Num(); ++Index)
		{
			if (!KeyProp->Identical(First.Keys[Index], Second.Keys[Index], PortFlags))
			{
				return false;
			}
			if (ValueProp != nullptr && !ValueProp->Identical(First.Values[Index], Second.Values[Index], PortFlags))
			{
				return false;
			}
		}
		return true;
	}
}

FArrayProperty::~FArrayProperty()
{
	// The array property owns its inner property.
	delete Inner;
}

bool FArrayProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	return ElementsIdentical(Ops, A, B, Inner, nullptr, PortFlags);
}

void FArrayProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void*, UObject*, int32, UObject*) const
{
	// Elements are written by the inner property, separated by commas inside parentheses: 1, 2 and
	// 3 give (1,2,3), and an empty array gives ().
	const FElements Elements = Collect(Ops, PropertyValue);
	ValueStr += TEXT("(");
	for (int32 Index = 0; Index < Elements.Keys.Num(); ++Index)
	{
		if (Index > 0)
		{
			ValueStr += TEXT(",");
		}
		Inner->ExportTextItem(ValueStr, Elements.Keys[Index]);
	}
	ValueStr += TEXT(")");
}

FString FArrayProperty::GetCPPType() const
{
	return FString(TEXT("TArray<")) + Inner->GetCPPType() + TEXT(">");
}

FSetProperty::~FSetProperty()
{
	delete ElementProp;
}

bool FSetProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	return ElementsIdentical(Ops, A, B, ElementProp, nullptr, PortFlags);
}

void FSetProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void*, UObject*, int32, UObject*) const
{
	const FElements Elements = Collect(Ops, PropertyValue);
	ValueStr += TEXT("(");
	for (int32 Index = 0; Index < Elements.Keys.Num(); ++Index)
	{
		if (Index > 0)
		{
			ValueStr += TEXT(",");
		}
		// Just the first two arguments are passed on, so elements are exported without a default
		// value or parent object from the caller.
		ElementProp->ExportTextItem(ValueStr, Elements.Keys[Index]);
	}
	ValueStr += TEXT(")");
}

FString FSetProperty::GetCPPType() const
{
	return FString(TEXT("TSet<")) + ElementProp->GetCPPType() + TEXT(">");
}

FMapProperty::~FMapProperty()
{
	// Both inner properties are owned by the map property.
	delete KeyProp;
	delete ValueProp;
}

bool FMapProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	return ElementsIdentical(Ops, A, B, KeyProp, ValueProp, PortFlags);
}

void FMapProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void*, UObject*, int32, UObject*) const
{
	const FElements Elements = Collect(Ops, PropertyValue);
	ValueStr += TEXT("(");
	for (int32 Index = 0; Index < Elements.Keys.Num(); ++Index)
	{
		if (Index > 0)
		{
			ValueStr += TEXT(",");
		}
		// Each pair gets its own parentheses, so a map of 1 to 10 and 2 to 20 is written
		// ((1,10),(2,20)).
		ValueStr += TEXT("(");
		KeyProp->ExportTextItem(ValueStr, Elements.Keys[Index]);
		ValueStr += TEXT(",");
		ValueProp->ExportTextItem(ValueStr, Elements.Values[Index]);
		ValueStr += TEXT(")");
	}
	ValueStr += TEXT(")");
}

FString FMapProperty::GetCPPType() const
{
	// Nested containers work through recursion, for example TMap<int32, TArray<float>>.
	return FString(TEXT("TMap<")) + KeyProp->GetCPPType() + TEXT(", ") + ValueProp->GetCPPType() + TEXT(">");
}

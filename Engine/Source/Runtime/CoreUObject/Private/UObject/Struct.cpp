/*
 * Owns a struct's properties, marks those that hold instanced objects, and builds the chain that
 * leads from them to the inherited ones. Properties are appended first; StaticLink then marks and
 * joins them, ending in the super struct's chain as it is at that moment. The super struct must
 * therefore be set and linked beforehand.
 */
#include "UObject/Class.h"

#include "UObject/UnrealType.h"

UStruct::~UStruct()
{
	FField* Field = ChildProperties;
	while (Field != nullptr)
	{
		// Read before the delete, since the link lives in the field itself.
		FField* Next = Field->Next;
		delete Field;
		Field = Next;
	}
}

void UStruct::SetSuperStruct(UStruct* NewSuperStruct)
{
	SuperStruct = NewSuperStruct;
}

void UStruct::AddCppProperty(FProperty* Property)
{
	// Tail points at the link to fill rather than at a field, so an empty list needs no special
	// case.
	FField** Tail = &ChildProperties;
	while (*Tail != nullptr)
	{
		Tail = &(*Tail)->Next;
	}
	*Tail = Property;
}

void UStruct::AddChild(UField* Field)
{
	UField** Tail = &Children;
	while (*Tail != nullptr)
	{
		Tail = &(*Tail)->Next;
	}
	*Tail = Field;
}

FProperty* UStruct::FindPropertyByName(FName Name) const
{
	for (TFieldIterator<FProperty> It(this); It; ++It)
	{
		if (It->GetFName() == Name)
		{
			return *It;
		}
	}
	return nullptr;
}

namespace
{
	constexpr EPropertyFlags InstancedMarks = static_cast<EPropertyFlags>(CPF_InstancedReference | CPF_ContainsInstancedReference);

	bool IsDefaultToInstanced(const UClass* Class)
	{
		for (; Class != nullptr; Class = Class->GetSuperClass())
		{
			if (Class->HasAnyClassFlags(CLASS_DefaultToInstanced))
			{
				return true;
			}
		}
		return false;
	}

	/**
	 * Marks references to objects of DefaultToInstanced classes (components) as instanced, as the engine marks
	 * component references, and containers and structs that hold them. Answers whether Property holds one.
	 */
	bool MarkInstancedReferences(FProperty* Property)
	{
		if (Property == nullptr)
		{
			return false;
		}
		const FObjectProperty* ObjectProperty = CastField<FObjectProperty>(Property);
		// Class references are object properties too, but they refer to a class and not to an
		// instance, so they are left out.
		if (ObjectProperty != nullptr && !Property->IsA<FClassProperty>() && IsDefaultToInstanced(ObjectProperty->PropertyClass))
		{
			Property->SetPropertyFlags(static_cast<EPropertyFlags>(CPF_InstancedReference | CPF_ExportObject));
			return true;
		}
		if (Property->HasAnyPropertyFlags(InstancedMarks))
		{
			return true;
		}
		bool bContains = false;
		if (FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property))
		{
			bContains = MarkInstancedReferences(ArrayProperty->Inner);
		}
		else if (FSetProperty* SetProperty = CastField<FSetProperty>(Property))
		{
			bContains = MarkInstancedReferences(SetProperty->ElementProp);
		}
		else if (FMapProperty* MapProperty = CastField<FMapProperty>(Property))
		{
			// Both calls run before the results are combined; calling them inside the || would
			// leave the value unmarked whenever the key holds a reference.
			const bool bKey = MarkInstancedReferences(MapProperty->KeyProp);
			const bool bValue = MarkInstancedReferences(MapProperty->ValueProp);
			bContains = bKey || bValue;
		}
		else if (const FStructProperty* StructProperty = CastField<FStructProperty>(Property))
		{
			// Members are only read here, so the struct must already be linked for its chain and
			// marks to exist.
			const FProperty* Member = StructProperty->Struct->PropertyLink;
			for (; Member != nullptr && !bContains; Member = Member->PropertyLinkNext)
			{
				bContains = Member->HasAnyPropertyFlags(InstancedMarks);
			}
		}
		if (bContains)
		{
			Property->SetPropertyFlags(CPF_ContainsInstancedReference);
		}
		return bContains;
	}
}

void UStruct::StaticLink()
{
	if (!IsA(UFunction::StaticClass()))
	{
		for (FField* Field = ChildProperties; Field != nullptr; Field = Field->Next)
		{
			MarkInstancedReferences(CastField<FProperty>(Field));
		}
	}
	// Own properties A and B with a super chain of C give A, B, C. Without own properties,
	// PropertyLink is simply the super's chain.
	FProperty** Link = &PropertyLink;
	for (FField* Field = ChildProperties; Field != nullptr; Field = Field->Next)
	{
		if (FProperty* Property = CastField<FProperty>(Field))
		{
			*Link = Property;
			Link = &Property->PropertyLinkNext;
		}
	}
	*Link = SuperStruct != nullptr ? SuperStruct->PropertyLink : nullptr;
}

#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/ScriptValue.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

/** Checks of reflected declarations as content sees them, and reads of members content may not read. */
namespace ReflectedDeclaration
{
	/** Access of a reflected property as content sees it. */
	enum class EAccess : uint8
	{
		None,
		Edit,
		EditDefaults,
		EditReadWrite,
		VisibleReadOnly,
	};

	inline EPropertyFlags FlagsOf(EAccess Access)
	{
		switch (Access)
		{
		case EAccess::Edit:
			return CPF_Edit;
		case EAccess::EditDefaults:
			return static_cast<EPropertyFlags>(CPF_Edit | CPF_DisableEditOnInstance);
		case EAccess::EditReadWrite:
			return static_cast<EPropertyFlags>(CPF_Edit | CPF_BlueprintVisible);
		case EAccess::VisibleReadOnly:
			return static_cast<EPropertyFlags>(CPF_Edit | CPF_EditConst | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
		default:
			return CPF_None;
		}
	}

	struct FPropertyRow
	{
		const TCHAR* Name;
		EAccess Access;
		bool bPublic = false;
	};

	/** The properties Class declares itself, in declaration order, with their access and native visibility. */
	inline void ExpectDeclaredProperties(UClass* Class, std::initializer_list<FPropertyRow> Rows)
	{
		constexpr EPropertyFlags Compared = static_cast<EPropertyFlags>(CPF_Edit | CPF_EditConst | CPF_BlueprintVisible
			| CPF_BlueprintReadOnly | CPF_BlueprintAssignable | CPF_BlueprintCallable | CPF_DisableEditOnInstance
			| CPF_DisableEditOnTemplate);
		TArray<FString> Declared;
		for (TFieldIterator<FProperty> It(Class, EFieldIteratorFlags::ExcludeSuper); It; ++It)
		{
			Declared.Add(It->GetName());
		}
		TArray<FString> Expected;
		for (const FPropertyRow& Row : Rows)
		{
			Expected.Add(Row.Name);
		}
		ASSERT_EQ(Declared, Expected);
		for (const FPropertyRow& Row : Rows)
		{
			SCOPED_TRACE(Row.Name);
			const FProperty* Property = Class->FindPropertyByName(Row.Name);
			ASSERT_NE(Property, nullptr);
			EXPECT_EQ(Property->PropertyFlags & Compared, FlagsOf(Row.Access));
			EXPECT_EQ(Property->HasAnyPropertyFlags(CPF_NativeAccessSpecifierPublic), Row.bPublic);
		}
	}

	/** The value of a reflected property of Object, whatever its access. */
	template<class T>
	T Read(const UObject* Object, const TCHAR* Name)
	{
		const FProperty* Property = Object->GetClass()->FindPropertyByName(Name);
		check(Property != nullptr && TScriptValue<T>::CanRead(Property));
		return TScriptValue<T>::Read(Property, Property->ContainerPtrToValuePtr<void>(Object));
	}
}

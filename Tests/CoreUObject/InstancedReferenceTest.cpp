/*
 * Checks which properties of UTestTool are marked as instanced because the class they refer to is
 * DefaultToInstanced. A direct reference carries the instanced flags itself, whereas an array or
 * struct that holds such references carries only the "contains" flag. The parameterised test looks
 * each property up by name and compares just these marks; the separate test covers the struct's
 * own member and the class flag that results.
 */
#include "CoreUObject.h"
#include "TestScriptTypes.h"

#include <gtest/gtest.h>
#include <ostream>

struct FInstancedCase
{
	const TCHAR* Name;
	/** Flags of the property itself, and of its element for containers. */
	EPropertyFlags Expected;
	// Read only when the property is an array; for other kinds the value is not compared.
	EPropertyFlags ExpectedInner;

	// GoogleTest finds this friend by argument-dependent lookup and prints the case by name
	// instead of as raw bytes.
	friend void PrintTo(const FInstancedCase& Case, std::ostream* Out)
	{
		*Out << Case.Name;
	}
};

class InstancedReferences : public testing::TestWithParam<FInstancedCase>
{
};

constexpr EPropertyFlags InstancedFlags = static_cast<EPropertyFlags>(CPF_InstancedReference | CPF_ExportObject);

TEST_P(InstancedReferences, MarkReferencesToDefaultToInstancedClasses)
{
	const FInstancedCase& Case = GetParam();
	const FProperty* Property = UTestTool::StaticClass()->FindPropertyByName(FName(Case.Name));
	ASSERT_NE(Property, nullptr);
	// Masking with all three marks makes the comparison exact for them, so an unexpected mark
	// fails too, while unrelated flags such as access specifiers are ignored.
	constexpr EPropertyFlags Marks = static_cast<EPropertyFlags>(InstancedFlags | CPF_ContainsInstancedReference);
	EXPECT_EQ(Property->PropertyFlags & Marks, Case.Expected) << Case.Name;
	if (const FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property))
	{
		EXPECT_EQ(ArrayProperty->Inner->PropertyFlags & Marks, Case.ExpectedInner) << Case.Name;
	}
}

INSTANTIATE_TEST_SUITE_P(Reflection, InstancedReferences, testing::Values(
	// The mesh's class inherits DefaultToInstanced from its super class.
	FInstancedCase{TEXT("Mesh"), InstancedFlags, CPF_None},
	FInstancedCase{TEXT("Parts"), CPF_ContainsInstancedReference, InstancedFlags},
	FInstancedCase{TEXT("Slot"), CPF_ContainsInstancedReference, CPF_None},
	FInstancedCase{TEXT("Anything"), CPF_None, CPF_None},
	FInstancedCase{TEXT("Partner"), CPF_None, CPF_None},
	FInstancedCase{TEXT("SpareClass"), CPF_None, CPF_None},
	FInstancedCase{TEXT("Steps"), CPF_None, CPF_None}));

TEST(InstancedReferences, StructMembersAndTheirClassesAreMarkedToo)
{
	const FProperty* SlotComponent = FTestComponentSlot::StaticStruct()->FindPropertyByName(TEXT("Component"));
	EXPECT_TRUE(SlotComponent->HasAllPropertyFlags(InstancedFlags));
	EXPECT_TRUE(UTestTool::StaticClass()->HasAnyClassFlags(CLASS_HasInstancedReference));
	// The counterpart class must stay unflagged, which shows that the flag is not simply set on
	// every class.
	EXPECT_FALSE(UTestToolListener::StaticClass()->HasAnyClassFlags(CLASS_HasInstancedReference));
}

/*
 * Checks the reflection data of the test types against their declarations and then uses it to
 * touch real objects. Properties are found by name on the class and tested for flags, kind and C++
 * type; the same records then read, write, copy, compare and print values inside instances. Struct
 * and enum records are covered too, including members that reflection does not list and enum
 * values that are not contiguous.
 */
#include "CoreUObject.h"
#include "TestEvents.h"
#include "TestTypes.h"

#include <gtest/gtest.h>

struct FPropertyFlagsCase
{
	const TCHAR* Name;
	EPropertyFlags Expected;
	// Flags of which none may be set. Flags named in neither field are not checked, so a case need
	// not list everything.
	EPropertyFlags Absent;
};

class PropertyFlags : public testing::TestWithParam<FPropertyFlagsCase>
{
};

TEST_P(PropertyFlags, FollowTheSpecifiers)
{
	const FPropertyFlagsCase& Case = GetParam();
	// UTestDerived also yields inherited properties, so base class members can be tested through
	// it.
	FProperty* Property = UTestDerived::StaticClass()->FindPropertyByName(FName(Case.Name));
	ASSERT_NE(Property, nullptr) << Case.Name;
	EXPECT_TRUE(Property->HasAllPropertyFlags(Case.Expected)) << Case.Name;
	EXPECT_FALSE(Property->HasAnyPropertyFlags(Case.Absent)) << Case.Name;
}

// Joining flags with | gives an integer, which does not convert back to the enum by itself.
constexpr EPropertyFlags Flags(uint64 Value)
{
	return static_cast<EPropertyFlags>(Value);
}

// Absent mostly holds the flags that a similar specifier would have set. For example, "Defaults"
// must be blocked on instances but not on templates, and "Label" is the reverse.
INSTANTIATE_TEST_SUITE_P(Reflection, PropertyFlags, testing::Values(
	FPropertyFlagsCase{TEXT("Speed"), Flags(CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic | CPF_ZeroConstructor | CPF_IsPlainOldData),
		Flags(CPF_BlueprintReadOnly | CPF_EditConst | CPF_DisableEditOnInstance | CPF_DisableEditOnTemplate)},
	FPropertyFlagsCase{TEXT("Defaults"), Flags(CPF_Edit | CPF_DisableEditOnInstance | CPF_BlueprintVisible | CPF_BlueprintReadOnly),
		Flags(CPF_DisableEditOnTemplate | CPF_EditConst)},
	FPropertyFlagsCase{TEXT("Label"), Flags(CPF_Edit | CPF_DisableEditOnTemplate), Flags(CPF_BlueprintVisible | CPF_IsPlainOldData)},
	FPropertyFlagsCase{TEXT("Tag"), Flags(CPF_Edit | CPF_EditConst | CPF_Transient), Flags(CPF_DisableEditOnTemplate | CPF_DisableEditOnInstance)},
	FPropertyFlagsCase{TEXT("bNativeBool"), Flags(CPF_Edit | CPF_EditConst | CPF_DisableEditOnInstance), CPF_None},
	FPropertyFlagsCase{TEXT("bBitA"), Flags(CPF_Edit | CPF_EditConst | CPF_DisableEditOnTemplate), CPF_None},
	FPropertyFlagsCase{TEXT("Owned"), Flags(CPF_PersistentInstance | CPF_ExportObject | CPF_InstancedReference), CPF_Edit},
	FPropertyFlagsCase{TEXT("OnSignal"), Flags(CPF_BlueprintAssignable | CPF_BlueprintCallable), CPF_BlueprintVisible},
	FPropertyFlagsCase{TEXT("Kind"), CPF_UObjectWrapper, CPF_Edit},
	FPropertyFlagsCase{TEXT("ProtectedValue"), CPF_NativeAccessSpecifierProtected, CPF_NativeAccessSpecifierPublic},
	FPropertyFlagsCase{TEXT("PrivateValue"), Flags(CPF_NativeAccessSpecifierPrivate | CPF_BlueprintReadOnly), CPF_Edit}));

TEST(Reflection, PropertyKindsAndTypes)
{
	UClass* Class = UTestDerived::StaticClass();
	auto Find = [Class](const TCHAR* Name) { return Class->FindPropertyByName(FName(Name)); };
	EXPECT_NE(CastField<FFloatProperty>(Find(TEXT("Speed"))), nullptr);
	EXPECT_NE(CastField<FNumericProperty>(Find(TEXT("Defaults"))), nullptr);
	// A class reference is an object property whose objects are classes, so PropertyClass is
	// UClass itself. The limit on which classes fit is kept separately in MetaClass.
	EXPECT_EQ(CastField<FObjectProperty>(Find(TEXT("Kind")))->PropertyClass, UClass::StaticClass());
	EXPECT_EQ(CastField<FClassProperty>(Find(TEXT("Kind")))->MetaClass, UTestBase::StaticClass());
	EXPECT_EQ(CastField<FWeakObjectProperty>(Find(TEXT("Weak")))->PropertyClass, UObject::StaticClass());
	EXPECT_EQ(CastField<FMulticastDelegateProperty>(Find(TEXT("OnSignal")))->SignatureFunction->GetName(),
		FString(TEXT("TestSignal__DelegateSignature")));
	EXPECT_EQ(CastField<FStructProperty>(Find(TEXT("Location")))->Struct, TBaseStructure<FVector>::Get());
	EXPECT_EQ(CastField<FEnumProperty>(Find(TEXT("Mode")))->GetEnum(), StaticEnum<ETestMode>());
	// A scoped enum gets an enum property wrapping a numeric one, here a byte. The namespaced enum
	// below is a plain byte property that points to its enum.
	EXPECT_NE(CastField<FByteProperty>(CastField<FEnumProperty>(Find(TEXT("Mode")))->GetUnderlyingProperty()), nullptr);
	EXPECT_EQ(CastField<FByteProperty>(Find(TEXT("Legacy")))->Enum, StaticEnum<ETestLegacy::Type>());
	// A fixed C array stays one property with a dimension; it is not an array property.
	EXPECT_EQ(Find(TEXT("Fixed"))->ArrayDim, 3);
	EXPECT_EQ(Find(TEXT("Lists"))->GetCPPType(), FString(TEXT("TMap<FName, TArray<int32>>")));
	EXPECT_EQ(Find(TEXT("Payloads"))->GetCPPType(), FString(TEXT("TArray<FTestPayload>")));
	EXPECT_EQ(Find(TEXT("Kind"))->GetCPPType(), FString(TEXT("TSubclassOf<UTestBase>")));
	// Lookup through the derived class still reports the class that declared the property.
	EXPECT_EQ(Find(TEXT("Speed"))->GetOwnerClass(), UTestBase::StaticClass());
	EXPECT_EQ(Find(TEXT("NotAProperty")), nullptr);

	// Own properties first, in declaration order; the super's after them.
	TFieldIterator<FProperty> It(UTestBase::StaticClass());
	EXPECT_EQ(It->GetFName(), FName(TEXT("Speed")));
	++It;
	EXPECT_EQ(It->GetFName(), FName(TEXT("Defaults")));
}

TEST(Reflection, BitFieldsAndValuesThroughProperties)
{
	UTestDerived* Object = NewObject<UTestDerived>();
	FBoolProperty* BitA = CastField<FBoolProperty>(UTestDerived::StaticClass()->FindPropertyByName(TEXT("bBitA")));
	FBoolProperty* BitB = CastField<FBoolProperty>(UTestDerived::StaticClass()->FindPropertyByName(TEXT("bBitB")));
	ASSERT_NE(BitA, nullptr);
	// A bit field has no address of its own, so the property has to work through a mask instead of
	// a whole bool.
	EXPECT_FALSE(BitA->IsNativeBool());
	// Setting one bit must leave its neighbour alone, which a write of the full byte would not.
	BitB->SetPropertyValue_InContainer(Object, true);
	EXPECT_TRUE(Object->bBitB);
	EXPECT_FALSE(Object->bBitA);
	EXPECT_FALSE(BitA->GetPropertyValue_InContainer(Object));
	// Now the other direction: a write in C++ must be visible through the property.
	Object->bBitA = 1;
	EXPECT_TRUE(BitA->GetPropertyValue_InContainer(Object));

	FIntProperty* Defaults = CastField<FIntProperty>(UTestDerived::StaticClass()->FindPropertyByName(TEXT("Defaults")));
	Defaults->SetPropertyValue_InContainer(Object, 42);
	EXPECT_EQ(Object->Defaults, 42);
}

TEST(Reflection, ExportTextIsReadable)
{
	UTestDerived* Object = NewObject<UTestDerived>();
	Object->Payloads.Add(FTestPayload{3, nullptr});
	Object->Lists.Add(TEXT("A"), {1, 2});
	UClass* Class = UTestDerived::StaticClass();
	auto Export = [&](const TCHAR* Name) { return Class->FindPropertyByName(FName(Name))->ExportText_InContainer(Object); };
	EXPECT_EQ(Export(TEXT("Speed")), FString(TEXT("1.500000")));
	EXPECT_EQ(Export(TEXT("Label")), FString(TEXT("\"base\"")));
	EXPECT_EQ(Export(TEXT("bNativeBool")), FString(TEXT("True")));
	EXPECT_EQ(Export(TEXT("Mode")), FString(TEXT("Walk")));
	EXPECT_EQ(Export(TEXT("Location")), FString(TEXT("(X=1.000000,Y=2.000000,Z=3.000000)")));
	// Only reflected members are printed, so Hidden does not appear. The outer parentheses belong
	// to the array and the inner ones to the struct.
	EXPECT_EQ(Export(TEXT("Payloads")), FString(TEXT("((Count=3,Target=None))")));
	// Three levels nest here: the map, its key and value pair, and the array (1,2) as the value.
	EXPECT_EQ(Export(TEXT("Lists")), FString(TEXT("((A,(1,2)))")));
	EXPECT_EQ(Export(TEXT("Fixed")), FString(TEXT("(1.000000,2.000000,3.000000)")));
	// Set only now, since no earlier export reads it. A class prints as its full path and not as a
	// bare name.
	Object->Kind = UTestDerived::StaticClass();
	EXPECT_EQ(Export(TEXT("Kind")), FString(TEXT("/Script/CoreUObjectTestTypes.TestDerived")));
}

TEST(ScriptStructs, NativeCopiesKeepUnreflectedMembers)
{
	UScriptStruct* Struct = FTestPayload::StaticStruct();
	// With this flag the struct is copied by its C++ copy operation. Copying property by property
	// would lose Hidden, which has no property.
	EXPECT_TRUE(Struct->HasStructFlags(STRUCT_CopyNative));
	EXPECT_EQ(Struct->GetStructureSize(), static_cast<int32>(sizeof(FTestPayload)));
	FTestPayload Source;
	Source.Count = 5;
	Source.Hidden = FVector(7.f, 8.f, 9.f);
	FTestPayload Copy;
	Struct->CopyScriptStruct(&Copy, &Source);
	EXPECT_EQ(Copy.Count, 5);
	EXPECT_EQ(Copy.Hidden, Source.Hidden);
	EXPECT_TRUE(Struct->CompareScriptStruct(&Copy, &Source));
	// The comparison must notice a single changed member, so the result before this line was not
	// trivially true.
	Copy.Count = 6;
	EXPECT_FALSE(Struct->CompareScriptStruct(&Copy, &Source));

	UTestDerived* From = NewObject<UTestDerived>();
	UTestDerived* To = NewObject<UTestDerived>();
	From->Payloads.Add(Source);
	FProperty* Payloads = UTestDerived::StaticClass()->FindPropertyByName(TEXT("Payloads"));
	// Copies the whole array through its property; the elements must again be copied natively for
	// Hidden to arrive.
	Payloads->CopyCompleteValue_InContainer(To, From);
	ASSERT_EQ(To->Payloads.Num(), 1);
	EXPECT_EQ(To->Payloads[0].Hidden, Source.Hidden);
	EXPECT_TRUE(Payloads->Identical_InContainer(To, From));

	// Raw bytes with the struct's size and alignment. InitializeStruct has to build the value
	// before it is read, and DestroyStruct must end it because no destructor runs for a byte
	// array.
	alignas(FTestPayload) uint8 Storage[sizeof(FTestPayload)];
	Struct->InitializeStruct(Storage);
	EXPECT_EQ(reinterpret_cast<FTestPayload*>(Storage)->Count, 0);
	Struct->DestroyStruct(Storage);
}

TEST(Enums, NamesValuesAndMax)
{
	UEnum* Enum = StaticEnum<ETestMode>();
	ASSERT_NE(Enum, nullptr);
	// The generated MAX entry is counted along with Idle, Walk and Run.
	EXPECT_EQ(Enum->NumEnums(), 4);
	EXPECT_EQ(Enum->GetNameByIndex(0), FName(TEXT("ETestMode::Idle")));
	// Index and value are different things here: value 3 is Walk, while index 3 is the MAX entry.
	EXPECT_EQ(Enum->GetNameByValue(3), FName(TEXT("ETestMode::Walk")));
	EXPECT_EQ(Enum->GetNameStringByValue(4), FString(TEXT("Run")));
	EXPECT_EQ(Enum->GetNameByIndex(3), FName(TEXT("ETestMode::ETestMode_MAX")));
	// MAX is one above the largest declared value: Run is 4, so MAX is 5.
	EXPECT_EQ(Enum->GetValueByIndex(3), 5);
	EXPECT_EQ(Enum->GetMaxEnumValue(), 5);
	EXPECT_EQ(Enum->GetValueByName(TEXT("ETestMode::Run")), 4);
	EXPECT_EQ(Enum->GetValueByNameString(TEXT("Walk")), 3);
	EXPECT_EQ(Enum->GetValueByNameString(TEXT("Sprint")), INDEX_NONE);
	EXPECT_TRUE(Enum->IsValidEnumValue(3));
	// Value 1 lies in the gap below Walk. Being under the maximum is not enough; an entry must
	// have exactly this value.
	EXPECT_FALSE(Enum->IsValidEnumValue(1));
	EXPECT_EQ(UEnum::GetValueAsString(ETestMode::Run), FString(TEXT("ETestMode::Run")));

	UEnum* Legacy = StaticEnum<ETestLegacy::Type>();
	ASSERT_NE(Legacy, nullptr);
	EXPECT_EQ(Legacy->GetCppForm(), UEnum::ECppForm::Namespaced);
	EXPECT_EQ(Legacy->GetNameByValue(1), FName(TEXT("ETestLegacy::Second")));
	// Entries are qualified with the namespace and not with the inner type name. Second is 1, so
	// MAX becomes 2.
	EXPECT_EQ(Legacy->GetNameByValue(2), FName(TEXT("ETestLegacy::ETestLegacy_MAX")));
}

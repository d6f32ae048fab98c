/*
 * Checks what type registration leaves behind: classes, structs, enums and delegate signatures
 * that can be found by path, their packages and super chains, and the default object of a class.
 * The tests hold no state of their own beyond a few objects they create, and read the global type
 * tables through FindObject, StaticClass and GetDefault. Class flags are checked by a
 * parameterized suite whose table pairs a class with flags it must have, flags it must lack and
 * its config name. The last test runs registration a second time and compares the result with what
 * was there before.
 */
#include "CoreUObject.h"
#include "TestEvents.h"
#include "TestTypes.h"

#include <gtest/gtest.h>

TEST(Registration, TypesAreFoundByPathWithoutPrefix)
{
	// Registered names drop the U or F of the C++ name, so UTestDerived is TestDerived, while the
	// enum below keeps its E.
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/CoreUObjectTestTypes.TestDerived")), UTestDerived::StaticClass());
	// A bare name resolves as well when no outer is given.
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("TestDerived")), UTestDerived::StaticClass());
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/CoreUObject.Object")), UObject::StaticClass());
	// The quoted form with the class name in front must lead to the same object as the plain path.
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("Class'/Script/CoreUObject.Interface'")), UInterface::StaticClass());
	EXPECT_EQ(FindObject<UScriptStruct>(nullptr, TEXT("/Script/CoreUObjectTestTypes.TestPayload")), FTestPayload::StaticStruct());
	EXPECT_EQ(FindObject<UScriptStruct>(nullptr, TEXT("/Script/CoreUObject.Vector")), TBaseStructure<FVector>::Get());
	EXPECT_EQ(FindObject<UEnum>(nullptr, TEXT("/Script/CoreUObjectTestTypes.ETestMode")), StaticEnum<ETestMode>());
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/CoreUObjectTestTypes.TestUsable")), UTestUsable::StaticClass());
	// A name that merely begins with a registered one must yield null, so lookup has to compare
	// whole names.
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("TestUsableX")), nullptr);

	UFunction* Signature = FindObject<UFunction>(nullptr, TEXT("/Script/CoreUObjectTestTypes.TestSignal__DelegateSignature"));
	ASSERT_NE(Signature, nullptr);
	// A multicast signature carries both flags. The single-cast one below has FUNC_Delegate
	// without FUNC_MulticastDelegate.
	EXPECT_TRUE(Signature->HasAllFunctionFlags(FUNC_Delegate | FUNC_MulticastDelegate));
	EXPECT_EQ(Signature->NumParms, 2);
	// The reflected size must equal that of the C++ parameter struct, padding included, or the two
	// would disagree about the layout of one buffer.
	EXPECT_EQ(Signature->ParmsSize, sizeof(FTestSignal::FParms));
	UFunction* Query = FindObject<UFunction>(nullptr, TEXT("/Script/CoreUObjectTestTypes.TestQuery__DelegateSignature"));
	ASSERT_NE(Query, nullptr);
	EXPECT_TRUE(Query->HasAnyFunctionFlags(FUNC_Delegate));
	EXPECT_FALSE(Query->HasAnyFunctionFlags(FUNC_MulticastDelegate));
	ASSERT_NE(Query->GetReturnProperty(), nullptr);
	// The return value's offset is kept both on the property and on the function, and the two must
	// agree.
	EXPECT_EQ(Query->GetReturnProperty()->GetOffset_ForInternal(), Query->ReturnValueOffset);
}

TEST(Registration, PathNamesAndPackages)
{
	EXPECT_EQ(UTestDerived::StaticClass()->GetPathName(), FString(TEXT("/Script/CoreUObjectTestTypes.TestDerived")));
	EXPECT_EQ(UObject::StaticClass()->GetFullName(), FString(TEXT("Class /Script/CoreUObject.Object")));
	UPackage* Package = UTestDerived::StaticClass()->GetOutermost();
	EXPECT_TRUE(Package->HasAnyPackageFlags(PKG_CompiledIn));
	EXPECT_TRUE(Package->GetGuid().IsValid());
	// Packages of two modules must not share a GUID.
	EXPECT_NE(Package->GetGuid(), UObject::StaticClass()->GetOutermost()->GetGuid());

	// The fixed name makes the path predictable. With a null outer the object lands in
	// /Engine/Transient.
	UTestOwner* Owner = NewObject<UTestOwner>(nullptr, TEXT("PathOwner"));
	// A dot separates the package from its top-level object, a colon separates that object from
	// its subobject.
	EXPECT_EQ(Owner->Part->GetPathName(), FString(TEXT("/Engine/Transient.PathOwner:Part")));
	EXPECT_EQ(FindObject<UTestDerived>(nullptr, TEXT("/Engine/Transient.PathOwner:Part")), Owner->Part);
	// The class default object owns a Part of its own, so the path runs through
	// Default__TestOwner.
	EXPECT_EQ(GetDefault<UTestOwner>()->Part->GetPathName(),
		FString(TEXT("/Script/CoreUObjectTestTypes.Default__TestOwner:Part")));
}

TEST(Registration, SuperChainsAndInterfaces)
{
	EXPECT_EQ(UTestReverted::StaticClass()->GetSuperClass(), UTestDerived::StaticClass());
	EXPECT_EQ(UTestDerived::StaticClass()->GetSuperClass(), UTestBase::StaticClass());
	EXPECT_EQ(UTestBase::StaticClass()->GetSuperClass(), UObject::StaticClass());
	EXPECT_EQ(UObject::StaticClass()->GetSuperClass(), nullptr);
	// UClass is described by itself, which closes the chain of classes of classes.
	EXPECT_EQ(UClass::StaticClass()->GetClass(), UClass::StaticClass());
	EXPECT_TRUE(UClass::StaticClass()->IsChildOf(UStruct::StaticClass()));
	EXPECT_EQ(UTestUsable::StaticClass()->GetSuperClass(), UInterface::StaticClass());
	EXPECT_TRUE(UTestUsable::StaticClass()->HasAllClassFlags(CLASS_Interface | CLASS_Abstract | CLASS_MinimalAPI));
	EXPECT_TRUE(UTestEventDerived::StaticClass()->ImplementsInterface(UTestUsable::StaticClass()));
	// Implementing an interface counts as implementing the interface class it derives from.
	EXPECT_TRUE(UTestEventDerived::StaticClass()->ImplementsInterface(UInterface::StaticClass()));
	EXPECT_FALSE(UTestListener::StaticClass()->ImplementsInterface(UTestUsable::StaticClass()));
	// Interface operations live on the interface class, not on the classes implementing it.
	EXPECT_NE(UTestUsable::StaticClass()->FindFunctionByName(TEXT("Use")), nullptr);
	EXPECT_EQ(UTestEventObject::StaticClass()->FindFunctionByName(TEXT("Use")), nullptr);
}

struct FClassFlagsCase
{
	// A function pointer, so the class is asked for when the test body runs and not when the table
	// is built.
	UClass* (*Class)();
	EClassFlags Expected;
	// One of these flags being set is enough to fail the case. CLASS_None makes the check pass for
	// any class.
	EClassFlags Absent;
	const TCHAR* ConfigName;
};

class ClassFlagsInheritance : public testing::TestWithParam<FClassFlagsCase>
{
};

TEST_P(ClassFlagsInheritance, FollowTheSuperClass)
{
	const FClassFlagsCase& Case = GetParam();
	UClass* Class = Case.Class();
	EXPECT_TRUE(Class->HasAllClassFlags(Case.Expected)) << *Class->GetName();
	EXPECT_FALSE(Class->HasAnyClassFlags(Case.Absent)) << *Class->GetName();
	EXPECT_EQ(Class->GetConfigName(), FName(Case.ConfigName)) << *Class->GetName();
}

// Flags that UTestBase and UTestDerived both have. CLASS_Abstract stays out because it does not
// pass to the derived class. The cast is needed since combining the enumerators with | gives an
// integer.
constexpr EClassFlags Inherited = static_cast<EClassFlags>(CLASS_Transient | CLASS_NotPlaceable | CLASS_DefaultToInstanced | CLASS_EditInlineNew | CLASS_Config);

INSTANTIATE_TEST_SUITE_P(Registration, ClassFlagsInheritance, testing::Values(
	FClassFlagsCase{&UObject::StaticClass, CLASS_Native, static_cast<EClassFlags>(CLASS_Abstract | CLASS_Transient), TEXT("Engine")},
	FClassFlagsCase{&UTestBase::StaticClass, static_cast<EClassFlags>(Inherited | CLASS_Abstract | CLASS_Native), CLASS_None, TEXT("Game")},
	FClassFlagsCase{&UTestDerived::StaticClass, Inherited, CLASS_Abstract, TEXT("Game")},
	FClassFlagsCase{&UTestReverted::StaticClass, static_cast<EClassFlags>(CLASS_DefaultToInstanced | CLASS_Config),
		static_cast<EClassFlags>(CLASS_Transient | CLASS_NotPlaceable | CLASS_EditInlineNew | CLASS_Abstract), TEXT("Input")},
	FClassFlagsCase{&UTestOwner::StaticClass, CLASS_Native, Inherited, TEXT("Engine")}));

TEST(Registration, DefaultObjectsRanTheirConstructors)
{
	const UTestDerived* Default = GetDefault<UTestDerived>();
	ASSERT_NE(Default, nullptr);
	EXPECT_TRUE(Default->HasAllFlags(static_cast<EObjectFlags>(RF_ClassDefaultObject | RF_ArchetypeObject)));
	EXPECT_EQ(Default->GetName(), FString(TEXT("Default__TestDerived")));
	EXPECT_FLOAT_EQ(Default->Speed, 1.5f);
	// An abstract class has a default object too, although NewObject refuses to make instances of
	// it.
	EXPECT_NE(GetDefault<UTestBase>(), nullptr);
	const UTestOwner* Owner = GetDefault<UTestOwner>();
	ASSERT_NE(Owner->Part, nullptr);
	// A subobject of a default object serves as a template itself, hence the archetype flag next
	// to RF_DefaultSubObject.
	EXPECT_TRUE(Owner->Part->HasAllFlags(static_cast<EObjectFlags>(RF_DefaultSubObject | RF_ArchetypeObject)));
	EXPECT_EQ(Owner->Part->GetOuter(), Owner);
}

TEST(Registration, RunningTheStartAgainIsHarmless)
{
	UObject* Before = UTestDerived::StaticClass()->GetDefaultObject();
	// Counted before the second run, so properties that were linked twice would show up as a
	// larger number afterwards.
	const int32 Properties = [] {
		int32 Count = 0;
		for (TFieldIterator<FProperty> It(UTestBase::StaticClass()); It; ++It)
		{
			++Count;
		}
		return Count;
	}();
	ProcessNewlyLoadedUObjects();
	// Compares addresses: a default object that was built anew would fail here even with equal
	// values.
	EXPECT_EQ(UTestDerived::StaticClass()->GetDefaultObject(), Before);
	int32 After = 0;
	for (TFieldIterator<FProperty> It(UTestBase::StaticClass()); It; ++It)
	{
		++After;
	}
	EXPECT_EQ(After, Properties);
}

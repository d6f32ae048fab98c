/*
 * Exercises interface calls made through the static Execute_ functions, which take the object as
 * their first argument. They work for classes that inherit the C++ interface and for script
 * classes that only list it, and they prefer a script override over the native body. Calling the
 * interface's own event stubs directly is fatal, as is passing null or an object whose class lacks
 * the interface.
 */
#include "CoreUObject.h"
#include "TestEvents.h"
#include "TestScriptClass.h"

#include <gtest/gtest.h>

TEST(Interfaces, ExecuteEntriesCallTheNativeImplementation)
{
	UTestEventObject* Base = NewObject<UTestEventObject>();
	UTestEventObject* Derived = NewObject<UTestEventDerived>();
	EXPECT_EQ(ITestUsable::Execute_Use(Base, Base, 3), 3);
	// The same argument gives 3 on the base object and 30 on the derived one, so the object passed
	// first picks the body.
	EXPECT_EQ(ITestUsable::Execute_Use(Derived, Base, 3), 30);
	EXPECT_EQ(ITestUsable::Execute_GetUseName(Derived), FName(TEXT("Native")));
	ITestUsable::Execute_Used(Derived);
}

TEST(Interfaces, ExecuteEntriesPreferScriptOverrides)
{
	FTestScriptClass Script(UTestEventDerived::StaticClass(), TEXT("ScriptUsable_C"));
	Script.Override(TEXT("Use"), [](UObject* Context, UFunction* Function, void* Parms)
	{
		UTestEventObject* User = FTestScriptClass::Param<UTestEventObject*>(Function, Parms, TEXT("User"));
		// The sign tells whether the object argument arrived intact: Object is passed as both
		// context and user, so -7 is expected and 7 would mean a different pointer.
		FTestScriptClass::Param<int32>(Function, Parms, TEXT("ReturnValue")) = User == Context ? -7 : 7;
	});
	UTestEventObject* Object = NewObject<UTestEventObject>(nullptr, Script.Get());
	EXPECT_EQ(ITestUsable::Execute_Use(Object, Object, 3), -7);
	// Operations the script does not override stay native.
	EXPECT_EQ(ITestUsable::Execute_GetUseName(Object), FName(TEXT("Native")));
}

TEST(Interfaces, ScriptClassesImplementInterfacesWithoutNativePart)
{
	FTestScriptClass Script(UObject::StaticClass(), TEXT("ScriptOnlyUsable_C"));
	Script.Implement(UTestUsable::StaticClass());
	int32 UsedCalls = 0;
	// The lambda captures a local by reference, so the counter must outlive every call made
	// through this class.
	Script.Override(TEXT("Used"), [&UsedCalls](UObject*, UFunction*, void*) { ++UsedCalls; });
	UObject* Object = NewObject<UObject>(nullptr, Script.Get());
	EXPECT_TRUE(Object->Implements<UTestUsable>());
	// Implements asks the class, while Cast needs a C++ subobject to point at. This class has only
	// the former, so code that tests the cast alone would miss it.
	EXPECT_EQ(Cast<ITestUsable>(Object), nullptr);
	ITestUsable::Execute_Used(Object);
	EXPECT_EQ(UsedCalls, 1);
	// Not overridden, no native part: the result stays empty.
	EXPECT_EQ(ITestUsable::Execute_Use(Object, nullptr, 3), 0);
	EXPECT_EQ(ITestUsable::Execute_GetUseName(Object), FName(NAME_None));
}

TEST(InterfacesDeathTest, StubsAndExecuteEntriesCheckTheirCallers)
{
	UTestEventObject* Object = NewObject<UTestEventObject>();
	ITestUsable* Usable = Cast<ITestUsable>(Object);
	EXPECT_DEATH(Usable->Use(Object, 1), "Do not directly call Event functions in Interfaces. Call Execute_Use instead.");
	EXPECT_DEATH(Usable->GetUseName(), "Do not directly call Event functions in Interfaces. Call Execute_GetUseName instead.");
	EXPECT_DEATH(Usable->Used(), "Do not directly call Event functions in Interfaces. Call Execute_Used instead.");
	EXPECT_DEATH(ITestUsable::Execute_Use(nullptr, Object, 1), "O != NULL");
	// The expected text is a regular expression, hence the escaped parentheses. UTestListener is a
	// valid object, so this gets past the null check and fails on the interface check.
	EXPECT_DEATH(ITestUsable::Execute_Use(NewObject<UTestListener>(), Object, 1),
		"O->GetClass\\(\\)->ImplementsInterface\\(UTestUsable::StaticClass\\(\\)\\)");
}

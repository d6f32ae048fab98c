/*
 * Exercises calls to reflected functions, both through the generated C++ wrappers and directly
 * through ProcessEvent. In each case the arguments and the result travel in one parameter record,
 * whose layout comes from the function's properties. A call runs a script override if the object's
 * class has or inherits one, otherwise the most derived native body, and otherwise leaves a zero
 * result. The script cases build a class at run time with FTestScriptClass and read or write the
 * record by parameter name.
 */
#include "CoreUObject.h"
#include "TestEvents.h"
#include "TestScriptClass.h"

#include <gtest/gtest.h>

TEST(ProcessEvent, NativeEventRunsTheMostDerivedImplementation)
{
	UTestEventObject* Base = NewObject<UTestEventObject>();
	UTestEventObject* Derived = NewObject<UTestEventDerived>();
	FTestPayload Payload;
	Payload.Hidden = FVector(1.f, 2.f, 3.f);
	// The base body returns 5 + 1 and stores 5 in the payload. The call on Derived returns 5 + 2
	// and leaves 105, although both go through the same static type.
	EXPECT_EQ(Base->Compute(5, Payload), 6);
	EXPECT_EQ(Payload.Count, 5);
	EXPECT_EQ(Derived->Compute(5, Payload), 7);
	EXPECT_EQ(Payload.Count, 105);
	// Hidden must come back unchanged, so the payload has to be carried whole and not only by its
	// reflected members.
	EXPECT_EQ(Payload.Hidden, FVector(1.f, 2.f, 3.f));
}

TEST(ProcessEvent, ScriptEventWithoutImplementationReturnsZero)
{
	UTestEventObject* Object = NewObject<UTestEventObject>();
	// There is no native body to fall back on, so the result is whatever the record holds
	// initially, which has to be the zero vector.
	EXPECT_EQ(Object->Locate(2.f), FVector::ZeroVector);
}

TEST(ProcessEvent, FunctionFlagsFollowTheSpecifiers)
{
	UClass* Class = UTestEventObject::StaticClass();
	UFunction* Compute = Class->FindFunctionByName(TEXT("Compute"));
	ASSERT_NE(Compute, nullptr);
	EXPECT_TRUE(Compute->HasAllFunctionFlags(FUNC_Event | FUNC_BlueprintEvent | FUNC_Native | FUNC_HasOutParms | FUNC_Public));
	// The return value counts as a parameter: Value, Payload and ReturnValue make 3.
	EXPECT_EQ(Compute->NumParms, 3);
	FProperty* PayloadParam = Compute->FindPropertyByName(TEXT("Payload"));
	EXPECT_TRUE(PayloadParam->HasAllPropertyFlags(CPF_Parm | CPF_OutParm | CPF_ReferenceParm));
	EXPECT_TRUE(Compute->GetReturnProperty()->HasAllPropertyFlags(CPF_Parm | CPF_OutParm | CPF_ReturnParm));

	UFunction* Locate = Class->FindFunctionByName(TEXT("Locate"));
	EXPECT_TRUE(Locate->HasAllFunctionFlags(FUNC_Event | FUNC_BlueprintEvent | FUNC_Const));
	EXPECT_FALSE(Locate->HasAnyFunctionFlags(FUNC_Native));
	UFunction* Twice = Class->FindFunctionByName(TEXT("Twice"));
	EXPECT_TRUE(Twice->HasAllFunctionFlags(FUNC_Native | FUNC_Static | FUNC_BlueprintCallable));
	UFunction* GetUseName = UTestUsable::StaticClass()->FindFunctionByName(TEXT("GetUseName"));
	EXPECT_TRUE(GetUseName->HasAllFunctionFlags(FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Const));
	UFunction* Signal = Class->FindFunctionByName(TEXT("OnSignal"));
	EXPECT_TRUE(Signal->FindPropertyByName(TEXT("Payload"))->HasAllPropertyFlags(CPF_Parm | CPF_ConstParm));
	EXPECT_FALSE(Signal->FindPropertyByName(TEXT("Payload"))->HasAnyPropertyFlags(CPF_OutParm));
}

TEST(ProcessEvent, CallsNativeFunctionsThroughTheirRecord)
{
	UFunction* Twice = UTestEventObject::StaticClass()->FindFunctionByName(TEXT("Twice"));
	TArray<uint8> Parms;
	// ParmsSize covers the arguments and the return value, so one zeroed buffer holds the whole
	// record. The properties give the offsets into it.
	Parms.SetNumZeroed(Twice->ParmsSize);
	*Twice->FindPropertyByName(TEXT("Value"))->ContainerPtrToValuePtr<int32>(Parms.GetData()) = 21;
	// Twice is static and needs no particular instance, but ProcessEvent is a member, so the class
	// default object serves as the target.
	GetMutableDefault<UTestEventObject>()->ProcessEvent(Twice, Parms.GetData());
	EXPECT_EQ(*Twice->GetReturnProperty()->ContainerPtrToValuePtr<int32>(Parms.GetData()), 42);
}

TEST(ProcessEvent, ScriptOverridesRunFirstAndSeeTheRecord)
{
	FTestScriptClass Script(UTestEventDerived::StaticClass(), TEXT("ScriptEvents_C"));
	Script.Override(TEXT("Compute"), [](UObject*, UFunction* Function, void* Parms)
	{
		const int32 Value = FTestScriptClass::Param<int32>(Function, Parms, TEXT("Value"));
		// Param yields a reference into the record. The caller's Payload sees -1 only because the
		// wrapper copies out parameters back after the call.
		FTestScriptClass::Param<FTestPayload>(Function, Parms, TEXT("Payload")).Count = -1;
		FTestScriptClass::Param<int32>(Function, Parms, TEXT("ReturnValue")) = Value * 100;
	});
	Script.Override(TEXT("Locate"), [](UObject*, UFunction* Function, void* Parms)
	{
		const float Scale = FTestScriptClass::Param<float>(Function, Parms, TEXT("Scale"));
		FTestScriptClass::Param<FVector>(Function, Parms, TEXT("ReturnValue")) = FVector(Scale, 0.f, 0.f);
	});
	UTestEventObject* Object = NewObject<UTestEventObject>(nullptr, Script.Get());
	ASSERT_NE(Object, nullptr);
	EXPECT_EQ(Object->GetClass(), Script.Get());
	FTestPayload Payload;
	EXPECT_EQ(Object->Compute(3, Payload), 300);
	EXPECT_EQ(Payload.Count, -1);
	EXPECT_EQ(Object->Locate(4.f), FVector(4.f, 0.f, 0.f));

	// A native object of the parent class is not affected.
	FTestPayload Other;
	EXPECT_EQ(NewObject<UTestEventDerived>()->Compute(3, Other), 5);

	// A subclass of the script class inherits the override.
	FTestScriptClass Child(Script.Get(), TEXT("ScriptEventsChild_C"));
	// The inherited lambda yields 2 * 100. The native body would have returned 4.
	EXPECT_EQ(NewObject<UTestEventObject>(nullptr, Child.Get())->Compute(2, Other), 200);
}

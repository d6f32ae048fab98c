/*
 * Carries out what scripts ask of live objects: calling functions, reaching properties, and
 * binding or unbinding multicast delegates. Each request finds its member by name through
 * reflection and tests the object, the member's kind and its access flags before acting. Failed
 * tests go through Refuse, which names the caller, the action and the reason, and the caller then
 * receives false or null. The helpers at the top word those reasons and decide whether two
 * functions agree in their parameters.
 */
#include "UObject/ScriptContext.h"

#include "Misc/AssertionMacros.h"
#include "Templates/UnrealTemplate.h"
#include "UObject/Class.h"
#include "UObject/ScriptDelegates.h"

namespace
{
	/** Why a property lacks Flag (Required) or has it (forbidden), as the specifiers say it. */
	FString DescribeAccessFlag(const FProperty* Property, EPropertyFlags Flag, bool bRequired)
	{
		const FString Name = Property->GetName();
		// The named cases have one fixed reading each: CPF_Edit is worded as missing and
		// CPF_EditConst as present. The default case alone looks at bRequired, so a flag used the
		// other way round needs its own wording.
		switch (Flag)
		{
		case CPF_BlueprintVisible:
			return Name + TEXT(" is not visible to scripts (neither BlueprintReadOnly nor BlueprintReadWrite)");
		case CPF_BlueprintReadOnly:
			return Name + TEXT(" is BlueprintReadOnly");
		case CPF_Edit:
			return Name + TEXT(" is not editable");
		case CPF_EditConst:
			return Name + TEXT(" is visible only (VisibleAnywhere, VisibleDefaultsOnly or VisibleInstanceOnly)");
		case CPF_DisableEditOnInstance:
			return Name + TEXT(" is editable on defaults only (EditDefaultsOnly)");
		case CPF_DisableEditOnTemplate:
			return Name + TEXT(" is editable on instances only (EditInstanceOnly)");
		case CPF_BlueprintAssignable:
			return Name + TEXT(" is not BlueprintAssignable");
		case CPF_BlueprintCallable:
			return Name + TEXT(" is not BlueprintCallable");
		default:
			return FString::Printf(TEXT("%s %s the flag 0x%llx"), *Name, bRequired ? TEXT("lacks") : TEXT("has"),
				static_cast<unsigned long long>(Flag));
		}
	}

	/** The first flag of Flags, lowest bit first. */
	EPropertyFlags FirstFlag(uint64 Flags)
	{
		// ANDs the value with its two's complement negative, which keeps the lowest set bit: 12
		// (binary 1100) gives 4 (binary 0100). Zero gives zero.
		return static_cast<EPropertyFlags>(Flags & (~Flags + 1));
	}

	UFunction* RootSignature(UFunction* Function)
	{
		// Climbs from an override to the function that first declared it, so all overrides of one
		// function share a root. Null comes back as null.
		while (Function != nullptr && Function->GetSuperFunction() != nullptr)
		{
			Function = Function->GetSuperFunction();
		}
		return Function;
	}

	/** The same parameters, in the same places: what a handler of a delegate must take. */
	bool HaveSameParameters(const UFunction* A, const UFunction* B)
	{
		TFieldIterator<FProperty> ItA(A);
		TFieldIterator<FProperty> ItB(B);
		for (; ItA && ItB; ++ItA, ++ItB)
		{
			// Offset and C++ type must agree pair by pair; parameter names are not compared.
			if (ItA->GetOffset_ForInternal() != ItB->GetOffset_ForInternal() || ItA->GetCPPType() != ItB->GetCPPType())
			{
				return false;
			}
		}
		// Both iterators must be exhausted. A handler with two parameters against a delegate with
		// one leaves ItA unfinished and fails, even if the first pair matched.
		return !ItA && !ItB && A->ParmsSize == B->ParmsSize;
	}
}

FScriptContext::FScriptContext(FString InCaller)
	: Caller(MoveTemp(InCaller))
{
}

bool FScriptContext::Refuse(const TCHAR* Action, const UObject* Object, FName Member, const FString& Reason) const
{
	const FString Message = FString::Printf(TEXT("%s: %s of %s on %s refused: %s"), *Caller, Action, *Member.ToString(),
		Object != nullptr ? *Object->GetName() : TEXT("None"), *Reason);
	const bool bAccessAllowed = false;
	// The condition is false, so the message is reported and false is returned for the caller to
	// pass on.
	return ensureMsgf(bAccessAllowed, TEXT("%s"), *Message);
}

UFunction* FScriptContext::FindCallableFunction(UObject* Object, FName FunctionName) const
{
	if (!IsValid(Object))
	{
		Refuse(TEXT("call"), Object, FunctionName, TEXT("the object is null or destroyed"));
		return nullptr;
	}
	UFunction* Function = Object->FindFunction(FunctionName);
	// Runs only if the object's own lookup found nothing, and stops climbing at the first class
	// whose interfaces supply the function.
	for (const UClass* Class = Object->GetClass(); Function == nullptr && Class != nullptr; Class = Class->GetSuperClass())
	{
		for (const FImplementedInterface& Interface : Class->Interfaces)
		{
			// Keeps the first match while the remaining interfaces of this class are passed over.
			Function = Function != nullptr ? Function : Interface.Class->FindFunctionByName(FunctionName);
		}
	}
	if (Function == nullptr)
	{
		Refuse(TEXT("call"), Object, FunctionName, Object->GetClass()->GetName() + TEXT(" has no function ") + FunctionName.ToString());
		return nullptr;
	}
	// Either flag is enough, because the test asks for any of the two.
	if (!Function->HasAnyFunctionFlags(static_cast<EFunctionFlags>(FUNC_BlueprintCallable | FUNC_BlueprintPure)))
	{
		Refuse(TEXT("call"), Object, FunctionName, FunctionName.ToString()
			+ (Function->HasAnyFunctionFlags(FUNC_BlueprintEvent) ? TEXT(" is an event scripts implement, not BlueprintCallable")
																: TEXT(" is not BlueprintCallable")));
		return nullptr;
	}
	return Function;
}

bool FScriptContext::CallFunction(UObject* Object, FName FunctionName, FScriptParms& Parms) const
{
	UFunction* Function = FindCallableFunction(Object, FunctionName);
	if (Function == nullptr)
	{
		return false;
	}
	// Comparing roots lets a record made for a parent's function serve a child's override of it,
	// while an unrelated function of the same name is refused. A record without a function has a
	// null root and fails as well.
	if (!Parms || RootSignature(Parms.GetFunction()) != RootSignature(Function))
	{
		return Refuse(TEXT("call"), Object, FunctionName, FString(TEXT("the record is for ")) + Parms.GetFunctionPath());
	}
	// The call works directly on the record's memory, so output values are found in Parms
	// afterwards.
	Object->ProcessEvent(Function, Parms.GetData());
	return true;
}

FProperty* FScriptContext::FindAccessibleProperty(const TCHAR* Action, const UObject* Object, FName PropertyName,
	EPropertyFlags Required, EPropertyFlags Forbidden) const
{
	if (!IsValid(Object))
	{
		Refuse(Action, Object, PropertyName, TEXT("the object is null or destroyed"));
		return nullptr;
	}
	FProperty* Property = Object->GetClass()->FindPropertyByName(PropertyName);
	if (Property == nullptr)
	{
		Refuse(Action, Object, PropertyName, Object->GetClass()->GetName() + TEXT(" has no property ") + PropertyName.ToString());
		return nullptr;
	}
	// All Required flags must be present, whereas a single Forbidden flag below is enough to
	// refuse.
	if (!Property->HasAllPropertyFlags(Required))
	{
		// The mask leaves the flags that are required but missing. With Required 0x5 and a
		// property holding 0x4, it yields 0x1, and that flag is described.
		Refuse(Action, Object, PropertyName, DescribeAccessFlag(Property, FirstFlag(Required & ~Property->PropertyFlags), true));
		return nullptr;
	}
	if (Property->HasAnyPropertyFlags(Forbidden))
	{
		Refuse(Action, Object, PropertyName, DescribeAccessFlag(Property, FirstFlag(Forbidden & Property->PropertyFlags), false));
		return nullptr;
	}
	// Tested last, so an access problem is reported in preference to the array size.
	if (Property->ArrayDim > 1)
	{
		Refuse(Action, Object, PropertyName, PropertyName.ToString() + TEXT(" is a fixed-size array, which scripts do not reach"));
		return nullptr;
	}
	return Property;
}

FMulticastDelegateProperty* FScriptContext::FindDelegate(const TCHAR* Action, const UObject* Object, FName DelegateName,
	EPropertyFlags Required) const
{
	if (!IsValid(Object))
	{
		Refuse(Action, Object, DelegateName, TEXT("the object is null or destroyed"));
		return nullptr;
	}
	FProperty* Property = Object->GetClass()->FindPropertyByName(DelegateName);
	if (Property == nullptr)
	{
		Refuse(Action, Object, DelegateName, Object->GetClass()->GetName() + TEXT(" has no property ") + DelegateName.ToString());
		return nullptr;
	}
	// CastField gives null for a property of another class, so a wrong kind is reported before any
	// missing flag.
	FMulticastDelegateProperty* DelegateProperty = CastField<FMulticastDelegateProperty>(Property);
	if (DelegateProperty == nullptr)
	{
		Refuse(Action, Object, DelegateName, DelegateName.ToString() + TEXT(" is not a multicast delegate"));
		return nullptr;
	}
	if (!Property->HasAllPropertyFlags(Required))
	{
		// Required is passed whole, without FirstFlag, so a combination of flags would get the
		// hexadecimal wording. Both callers here pass a single flag.
		Refuse(Action, Object, DelegateName, DescribeAccessFlag(Property, Required, true));
		return nullptr;
	}
	return DelegateProperty;
}

bool FScriptContext::BindDelegate(UObject* Object, FName DelegateName, UObject* Target, FName FunctionName) const
{
	FMulticastDelegateProperty* Property = FindDelegate(TEXT("binding"), Object, DelegateName, CPF_BlueprintAssignable);
	if (Property == nullptr)
	{
		return false;
	}
	if (!IsValid(Target))
	{
		return Refuse(TEXT("binding"), Object, DelegateName, TEXT("the target object is null or destroyed"));
	}
	UFunction* Handler = Target->FindFunction(FunctionName);
	if (Handler == nullptr)
	{
		return Refuse(TEXT("binding"), Object, DelegateName, Target->GetClass()->GetName() + TEXT(" has no function ")
			+ FunctionName.ToString());
	}
	// A broadcast hands the same parameter memory to every handler, so a handler with another
	// layout would misread it.
	if (!HaveSameParameters(Handler, Property->SignatureFunction))
	{
		return Refuse(TEXT("binding"), Object, DelegateName, FunctionName.ToString() + TEXT(" does not take the parameters of ")
			+ Property->SignatureFunction->GetName());
	}
	// The property describes where the delegate lies; this turns that into the address of the
	// delegate inside Object.
	FMulticastScriptDelegate* Delegate = Property->ContainerPtrToValuePtr<FMulticastScriptDelegate>(Object);
	// Tested here so that a repeated binding is refused with the caller's name, before Add would
	// raise its own report.
	if (Delegate->Contains(Target, FunctionName))
	{
		return Refuse(TEXT("binding"), Object, DelegateName, FunctionName.ToString() + TEXT(" of ") + Target->GetName()
			+ TEXT(" is bound already"));
	}
	FScriptDelegate Binding;
	Binding.BindUFunction(Target, FunctionName);
	Delegate->Add(Binding);
	return true;
}

bool FScriptContext::UnbindDelegate(UObject* Object, FName DelegateName, UObject* Target, FName FunctionName) const
{
	FMulticastDelegateProperty* Property = FindDelegate(TEXT("unbinding"), Object, DelegateName, CPF_BlueprintAssignable);
	if (Property == nullptr)
	{
		return false;
	}
	FMulticastScriptDelegate* Delegate = Property->ContainerPtrToValuePtr<FMulticastScriptDelegate>(Object);
	// A binding that is absent is no error: the result is false without a report. A null Target
	// also ends here, since Contains matches no binding for it.
	if (!Delegate->Contains(Target, FunctionName))
	{
		return false;
	}
	Delegate->Remove(Target, FunctionName);
	return true;
}

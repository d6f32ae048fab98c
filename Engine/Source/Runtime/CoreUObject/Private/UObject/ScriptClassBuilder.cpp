/*
 * Collects the parts of a class defined by script and then assembles them into a
 * UBlueprintGeneratedClass under a native parent. Interfaces, event implementations and custom
 * events are checked as they are added and kept in pending lists; a request that breaks a rule is
 * reported through Refuse and leaves the lists unchanged. Interfaces must be added before the
 * events they declare, because signatures are looked up in the parent and in the interfaces
 * gathered so far. Build runs once per builder, checks the parent and the name, and moves the
 * pending parts into the new class.
 */
#include "UObject/ScriptClassBuilder.h"

#include "Misc/AssertionMacros.h"
#include "Templates/UnrealTemplate.h"
#include "UObject/Object.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

namespace
{
	/** Whether content may derive from Class: the nearest class that says so decides (Blueprintable, NotBlueprintable). */
	bool IsBlueprintBase(const UClass* Class)
	{
		static const FName IsBlueprintBaseKey(TEXT("IsBlueprintBase"));
		for (; Class != nullptr; Class = Class->GetSuperClass())
		{
			// The nearest class with the key ends the walk, so a class marked true under a parent
			// marked false is allowed, while an unmarked child of that parent is not.
			if (Class->HasMetaData(IsBlueprintBaseKey))
			{
				return !Class->GetMetaData(IsBlueprintBaseKey).Equals(TEXT("false"));
			}
		}
		// No class in the chain states a preference, which counts as permission.
		return true;
	}

	FString OwnerName(const UFunction* Function)
	{
		return Function->GetOuter()->GetName() + TEXT(".") + Function->GetName();
	}
}

FScriptClassBuilder::FScriptClassBuilder(const TCHAR* InName, UClass* InParent, UPackage* InPackage)
	: Name(InName)
	, Parent(InParent)
	, Package(InPackage != nullptr ? InPackage : CreatePackage(TEXT("/Game/Scripts")))
{
	// The initializers above only store Parent, so this check comes before its first use.
	checkf(Parent != nullptr, TEXT("The script class %s needs a parent class"), InName);
}

bool FScriptClassBuilder::Refuse(const TCHAR* Action, const FString& Member, const FString& Reason) const
{
	const FString Message = FString::Printf(TEXT("%s: %s of %s refused: %s"), *Name, Action, *Member, *Reason);
	const bool bMemberAllowed = false;
	// ensureMsgf reports the message and returns its condition, which is false here. Callers can
	// therefore write "return Refuse(...)" to report and fail in one step.
	return ensureMsgf(bMemberAllowed, TEXT("%s"), *Message);
}

FString FScriptClassBuilder::DefaultName(FName SubobjectName, FName PropertyName)
{
	// Gives "Mesh.Mass" for property Mass of subobject Mesh, and plain "Mass" when the subobject
	// name is None.
	return SubobjectName.IsNone() ? PropertyName.ToString() : SubobjectName.ToString() + TEXT(".") + PropertyName.ToString();
}

const FProperty* FScriptClassBuilder::FindEditableDefault(FName SubobjectName, FName PropertyName) const
{
	const FString Member = DefaultName(SubobjectName, PropertyName);
	const UClass* Owner = Parent;
	if (!SubobjectName.IsNone())
	{
		// The class being built does not exist yet, so the subobject is looked up in the parent's
		// default object.
		const UObject* ParentDefault = Parent->GetDefaultObject();
		const UObject* Subobject = ParentDefault != nullptr ? ParentDefault->GetDefaultSubobjectByName(SubobjectName) : nullptr;
		if (Subobject == nullptr)
		{
			Refuse(TEXT("default"), Member, Parent->GetName() + TEXT(" has no default subobject ") + SubobjectName.ToString());
			return nullptr;
		}
		// The lookup uses the class of the actual subobject, so properties of a more derived class
		// than the parent declares are found too.
		Owner = Subobject->GetClass();
	}
	const FProperty* Property = Owner->FindPropertyByName(PropertyName);
	FString Reason;
	// The null test must come first, since the later branches dereference Property. The first rule
	// that fails supplies the reason, and an empty Reason means that the property passed them all.
	if (Property == nullptr)
	{
		Reason = Owner->GetName() + TEXT(" has no property ") + PropertyName.ToString();
	}
	else if (!Property->HasAnyPropertyFlags(CPF_Edit))
	{
		Reason = PropertyName.ToString() + TEXT(" is not editable");
	}
	else if (Property->HasAnyPropertyFlags(CPF_EditConst))
	{
		Reason = PropertyName.ToString() + TEXT(" is visible only (VisibleAnywhere, VisibleDefaultsOnly or VisibleInstanceOnly)");
	}
	else if (Property->HasAnyPropertyFlags(CPF_DisableEditOnTemplate))
	{
		Reason = PropertyName.ToString() + TEXT(" is editable on instances only (EditInstanceOnly)");
	}
	else if (Property->ArrayDim > 1)
	{
		Reason = PropertyName.ToString() + TEXT(" is a fixed-size array, which scripts do not reach");
	}
	if (!Reason.IsEmpty())
	{
		Refuse(TEXT("default"), Member, Reason);
		return nullptr;
	}
	return Property;
}

bool FScriptClassBuilder::ImplementInterface(UClass* InterfaceClass)
{
	static const FName CannotImplementKey(TEXT("CannotImplementInterfaceInBlueprint"));
	const FString Member = InterfaceClass != nullptr ? InterfaceClass->GetName() : FString(TEXT("None"));
	// The null test guards the flag test; Member was already set to "None" for that case.
	if (InterfaceClass == nullptr || !InterfaceClass->HasAnyClassFlags(CLASS_Interface))
	{
		return Refuse(TEXT("interface"), Member, Member + TEXT(" is not an interface"));
	}
	// Covers interfaces inherited from the parent as well as those added earlier to this builder.
	if (Parent->ImplementsInterface(InterfaceClass) || Interfaces.Contains(InterfaceClass))
	{
		return Refuse(TEXT("interface"), Member, Member + TEXT(" is implemented already"));
	}
	// The presence of the first key is enough, whatever its value. IsBlueprintBase, in contrast,
	// reads the value and also looks at the interface's superclasses.
	if (InterfaceClass->HasMetaData(CannotImplementKey) || !IsBlueprintBase(InterfaceClass))
	{
		return Refuse(TEXT("interface"), Member, Member + TEXT(" cannot be implemented by scripts"));
	}
	Interfaces.Add(InterfaceClass);
	return true;
}

UFunction* FScriptClassBuilder::FindEventSignature(FName EventName) const
{
	// The first match wins: the parent's own functions, then the interfaces of the parent chain
	// from the most derived class upward, then those added to this builder in the order they were
	// added.
	if (UFunction* Function = Parent->FindFunctionByName(EventName))
	{
		return Function;
	}
	for (const UClass* Class = Parent; Class != nullptr; Class = Class->GetSuperClass())
	{
		for (const FImplementedInterface& Interface : Class->Interfaces)
		{
			if (UFunction* Function = Interface.Class->FindFunctionByName(EventName))
			{
				return Function;
			}
		}
	}
	for (const UClass* Interface : Interfaces)
	{
		if (UFunction* Function = Interface->FindFunctionByName(EventName))
		{
			return Function;
		}
	}
	return nullptr;
}

bool FScriptClassBuilder::IsNameTaken(FName EventName) const
{
	// Looks at pending functions alone. Inherited names are left to the callers, because Implement
	// needs them to exist and AddCustomEvent needs them to be absent.
	return Functions.ContainsByPredicate([EventName](const FPendingFunction& Pending) { return Pending.Name == EventName; });
}

bool FScriptClassBuilder::Implement(FName EventName, FScriptEventBody Body)
{
	const FString Member = EventName.ToString();
	if (IsNameTaken(EventName))
	{
		return Refuse(TEXT("implementation"), Member, Member + TEXT(" is implemented already"));
	}
	UFunction* Signature = FindEventSignature(EventName);
	if (Signature == nullptr)
	{
		return Refuse(TEXT("implementation"), Member, Parent->GetName() + TEXT(" and its interfaces have no function ") + Member
			+ TEXT(" (implement interfaces before their operations)"));
	}
	// A function without this flag may exist and be callable, yet it is not open to implementation
	// by scripts.
	if (!Signature->HasAnyFunctionFlags(FUNC_BlueprintEvent))
	{
		return Refuse(TEXT("implementation"), Member, OwnerName(Signature)
			+ TEXT(" is not an event (BlueprintNativeEvent or BlueprintImplementableEvent)"));
	}
	// An empty body is treated as a programming error and stops here, unlike the rule violations
	// above, which are refused and let the caller go on.
	checkf(static_cast<bool>(Body), TEXT("%s: the implementation of %s has no body"), *Name, *Member);
	// The last value is bCustomEvent; Build reads it to choose the extra function flags.
	Functions.Add(FPendingFunction{EventName, Signature, MoveTemp(Body), false});
	return true;
}

bool FScriptClassBuilder::AddCustomEvent(FName EventName, UFunction* DelegateSignature, FScriptEventBody Body)
{
	const FString Member = EventName.ToString();
	// The signature supplies the parameters of the event, so it must be a delegate signature and
	// not an ordinary function.
	if (DelegateSignature == nullptr || !DelegateSignature->HasAnyFunctionFlags(FUNC_Delegate))
	{
		return Refuse(TEXT("custom event"), Member, TEXT("a custom event takes the parameters of a delegate signature"));
	}
	// The second test keeps a custom event from overriding an inherited or interface function by
	// accident; such a function goes through Implement.
	if (IsNameTaken(EventName) || FindEventSignature(EventName) != nullptr)
	{
		return Refuse(TEXT("custom event"), Member, TEXT("the class has a function ") + Member + TEXT(" already"));
	}
	checkf(static_cast<bool>(Body), TEXT("%s: the custom event %s has no body"), *Name, *Member);
	Functions.Add(FPendingFunction{EventName, DelegateSignature, MoveTemp(Body), true});
	return true;
}

UBlueprintGeneratedClass* FScriptClassBuilder::Build()
{
	checkf(!bBuilt, TEXT("The script class %s is built already"), *Name);
	// Set before the checks below, so a refused build also uses up the builder and a second call
	// stops at the check above.
	bBuilt = true;
	FString Reason;
	if (Parent->HasAnyClassFlags(CLASS_Interface))
	{
		Reason = Parent->GetName() + TEXT(" is an interface");
	}
	else if (!IsBlueprintBase(Parent))
	{
		Reason = Parent->GetName() + TEXT(" is NotBlueprintable");
	}
	else if (Parent->ClassConstructor == nullptr)
	{
		Reason = Parent->GetName() + TEXT(" has no native constructor");
	}
	else if (StaticFindObjectFast(nullptr, Package, FName(*Name)) != nullptr)
	{
		Reason = Package->GetName() + TEXT(" has an object named ") + Name + TEXT(" already");
	}
	if (!Reason.IsEmpty())
	{
		Refuse(TEXT("build"), Name, Reason);
		return nullptr;
	}

	UBlueprintGeneratedClass* Class = NewObject<UBlueprintGeneratedClass>(Package, UBlueprintGeneratedClass::StaticClass(),
		FName(*Name), RF_Public);
	// The superclass must be set before Bind, which takes the native constructor from it. This is
	// why a parent without a ClassConstructor is refused above.
	Class->SetSuperStruct(Parent);
	Class->ClassFlags |= CLASS_CompiledFromBlueprint;
	Class->Bind();
	for (UClass* Interface : Interfaces)
	{
		Class->AddScriptInterface(Interface);
	}
	for (FScriptDefault& Default : Defaults)
	{
		Class->AddDefaultOverride(MoveTemp(Default));
	}
	for (FPendingFunction& Pending : Functions)
	{
		// A custom event borrows its signature from a delegate, so the flags that make it a
		// callable event are added here. An implementation adds none.
		const EFunctionFlags ExtraFlags = Pending.bCustomEvent
			? static_cast<EFunctionFlags>(FUNC_Event | FUNC_BlueprintEvent | FUNC_BlueprintCallable)
			: FUNC_None;
		// The body moves into the closure and lives as long as the closure does. The frame is
		// local to one call, so a body must not keep a reference to it.
		FScriptFunctionBody RunBody = [Body = MoveTemp(Pending.Body)](UObject* Self, UFunction* Function, void* Parms)
		{
			FScriptFrame Frame(Self, Function, Parms);
			Body(Frame);
		};
		Class->AddScriptFunction(Pending.Name, Pending.Signature, MoveTemp(RunBody), ExtraFlags);
	}
	// Linking comes after the interfaces, defaults and functions are in place, so that it sees the
	// complete class.
	Class->StaticLink();
	// The entries of both lists were moved from in the loops above, so their remains are dropped.
	Defaults.Reset();
	Functions.Reset();
	return Class;
}

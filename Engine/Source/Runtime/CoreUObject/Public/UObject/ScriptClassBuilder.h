#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "UObject/BlueprintGeneratedClass.h"
#include "UObject/Class.h"
#include "UObject/NameTypes.h"
#include "UObject/ScriptFrame.h"
#include "UObject/ScriptValue.h"

#include <type_traits>

class UPackage;

/**
 * Makes a script class, as content does: a parent (native or script), defaults over the parent's by property
 * name (components' too), implementations of the parent's events and of interface operations. Each step is
 * checked against the parent's reflection when it is made; a refused step is reported (ensure) naming the class,
 * the member and the reason, returns false and leaves the class without it:
 * - a default needs a property editable on defaults (EditAnywhere or EditDefaultsOnly) and a value of its type;
 * - a subobject default needs a default subobject of that name on the parent's default object;
 * - an implementation needs an event (BlueprintNativeEvent or BlueprintImplementableEvent) of the parent or of an
 *   interface implemented already (implement interfaces first).
 *
 *     FScriptClassBuilder Builder(TEXT("BP_Pencil"), APencil::StaticClass());
 *     Builder.SetDefault(TEXT("TraceLength"), 20.f);
 *     Builder.SetSubobjectDefault(TEXT("Mesh"), TEXT("bHiddenInGame"), true);
 *     Builder.Implement(TEXT("Drop"), [](FScriptFrame& Frame) { Frame.SetReturnValue(false); });
 *     UBlueprintGeneratedClass* Class = Builder.Build();
 */
class COREUOBJECT_API FScriptClassBuilder
{
public:
	/** A class named InName deriving from InParent, made in InPackage (the content package /Game/Scripts when null). */
	FScriptClassBuilder(const TCHAR* InName, UClass* InParent, UPackage* InPackage = nullptr);

	/** Sets the default of one of the class's properties. */
	template<class T>
	bool SetDefault(FName PropertyName, const T& Value)
	{
		return AddDefault<ScriptValue::TDecay<T>>(NAME_None, PropertyName, Value);
	}

	/** Sets the default of a property of the default subobject (component) SubobjectName. */
	template<class T>
	bool SetSubobjectDefault(FName SubobjectName, FName PropertyName, const T& Value)
	{
		return AddDefault<ScriptValue::TDecay<T>>(SubobjectName, PropertyName, Value);
	}

	/** Lists an interface as implemented by the class; its operations may be implemented afterwards. */
	bool ImplementInterface(UClass* InterfaceClass);

	/** Implements an event of the parent or of an implemented interface; it runs instead of the parent's. */
	bool Implement(FName EventName, FScriptEventBody Body);

	/**
	 * Adds an event of the class's own, with the parameters of a delegate signature: a handler scripts bind to
	 * delegates, and call.
	 */
	bool AddCustomEvent(FName EventName, UFunction* DelegateSignature, FScriptEventBody Body);

	/** Makes the class; null (reported) when the parent cannot have script classes or the name is taken. Once. */
	UBlueprintGeneratedClass* Build();

private:
	struct FPendingFunction
	{
		FName Name;
		UFunction* Signature = nullptr;
		FScriptEventBody Body;
		bool bCustomEvent = false;
	};

	template<class T>
	bool AddDefault(FName SubobjectName, FName PropertyName, const T& Value)
	{
		const FProperty* Property = FindEditableDefault(SubobjectName, PropertyName);
		if (Property == nullptr)
		{
			return false;
		}
		FString Reason;
		if (!TScriptValue<T>::CanWrite(Property, Value, &Reason))
		{
			return Refuse(TEXT("default"), DefaultName(SubobjectName, PropertyName), Reason);
		}
		if constexpr (std::is_same_v<T, const TCHAR*>)
		{
			// Keeps the text: the literal's storage may not outlive the class.
			Defaults.Add(FScriptDefault{SubobjectName, Property, [Property, Text = FString(Value)](void* Address)
			{
				TScriptValue<const TCHAR*>::Write(Property, Address, *Text);
			}});
		}
		else
		{
			Defaults.Add(FScriptDefault{SubobjectName, Property, [Property, Value](void* Address)
			{
				TScriptValue<T>::Write(Property, Address, Value);
			}});
		}
		return true;
	}

	/** The property a default may be set on; reports and answers null otherwise. */
	const FProperty* FindEditableDefault(FName SubobjectName, FName PropertyName) const;

	/** The event EventName of the parent or of the interfaces implemented so far. */
	UFunction* FindEventSignature(FName EventName) const;

	bool IsNameTaken(FName EventName) const;

	/** Reports "<Class>: <Action> of <Member> refused: <Reason>"; returns false. */
	bool Refuse(const TCHAR* Action, const FString& Member, const FString& Reason) const;

	static FString DefaultName(FName SubobjectName, FName PropertyName);

	FString Name;
	UClass* Parent;
	UPackage* Package;
	TArray<FScriptDefault> Defaults;
	TArray<UClass*> Interfaces;
	TArray<FPendingFunction> Functions;
	bool bBuilt = false;
};

#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Templates/Optional.h"
#include "UObject/NameTypes.h"
#include "UObject/Object.h"
#include "UObject/ScriptParms.h"
#include "UObject/ScriptValue.h"
#include "UObject/UnrealType.h"

/**
 * What a script may do to objects, checked against the access the reflected declarations grant: call
 * BlueprintCallable functions (pure ones included, interface operations through their execute entries, static
 * functions of libraries on their default object), read BlueprintVisible properties and write those not
 * BlueprintReadOnly, bind BlueprintAssignable delegates and broadcast BlueprintCallable ones; level files edit
 * the instance-editable properties of placed objects. A refusal is reported (ensure) naming the caller, the
 * member and the reason, and does nothing: the result is false or empty. Values are checked as TScriptValue
 * checks them, without conversions.
 */
class COREUOBJECT_API FScriptContext
{
public:
	/** Caller names the script in reports: a script class, a level file. */
	explicit FScriptContext(FString InCaller = TEXT("Script"));

	const FString& GetCaller() const
	{
		return Caller;
	}

	/**
	 * Calls FunctionName on Object with Args as its parameters, in order, the return value left out. The result
	 * holds the record after the call (the return value and the out parameters), or nothing when refused.
	 */
	template<class... ArgTypes>
	FScriptParms CallFunction(UObject* Object, FName FunctionName, const ArgTypes&... Args) const
	{
		UFunction* Function = FindCallableFunction(Object, FunctionName);
		if (Function == nullptr)
		{
			return FScriptParms();
		}
		FScriptParms Parms(Function);
		if (!SetArguments(TEXT("call"), Object, FunctionName, Parms, Args...))
		{
			return FScriptParms();
		}
		Object->ProcessEvent(Function, Parms.GetData());
		return Parms;
	}

	/**
	 * Calls FunctionName on Object with a record made for it (or for a function of the same signature, such as an
	 * override of it), which receives the results. Returns whether the call ran.
	 */
	bool CallFunction(UObject* Object, FName FunctionName, FScriptParms& Parms) const;

	/** The value of a BlueprintVisible property, read as a T; empty when refused. */
	template<class T>
	TOptional<T> GetProperty(const UObject* Object, FName PropertyName) const
	{
		const FProperty* Property = FindAccessibleProperty(TEXT("read"), Object, PropertyName, CPF_BlueprintVisible, CPF_None);
		if (Property == nullptr)
		{
			return TOptional<T>();
		}
		if (!TScriptValue<T>::CanRead(Property))
		{
			Refuse(TEXT("read"), Object, PropertyName, FString::Printf(TEXT("%s holds %s, it cannot be read as %s"),
				*Property->GetName(), *Property->GetCPPType(), *TScriptValue<T>::TypeName()));
			return TOptional<T>();
		}
		return TOptional<T>(TScriptValue<T>::Read(Property, Property->ContainerPtrToValuePtr<void>(Object)));
	}

	/** Writes a BlueprintVisible property that is not BlueprintReadOnly. */
	template<class T>
	bool SetProperty(UObject* Object, FName PropertyName, const T& Value) const
	{
		const FProperty* Property = FindAccessibleProperty(TEXT("write"), Object, PropertyName, CPF_BlueprintVisible,
			CPF_BlueprintReadOnly);
		return Property != nullptr && WriteProperty<ScriptValue::TDecay<T>>(TEXT("write"), Object, Property, Value);
	}

	/** Sets a property of a placed object as a level file does: editable, not EditConst, not EditDefaultsOnly. */
	template<class T>
	bool EditInstanceProperty(UObject* Object, FName PropertyName, const T& Value) const
	{
		if (Object != nullptr && Object->IsTemplate())
		{
			return Refuse(TEXT("instance edit"), Object, PropertyName, TEXT("the object is a template; script classes set defaults"));
		}
		const FProperty* Property = FindAccessibleProperty(TEXT("instance edit"), Object, PropertyName, CPF_Edit,
			static_cast<EPropertyFlags>(CPF_EditConst | CPF_DisableEditOnInstance));
		return Property != nullptr && WriteProperty<ScriptValue::TDecay<T>>(TEXT("instance edit"), Object, Property, Value);
	}

	/** Binds FunctionName of Target to a BlueprintAssignable multicast delegate of Object. */
	bool BindDelegate(UObject* Object, FName DelegateName, UObject* Target, FName FunctionName) const;

	/** Removes a binding made to a BlueprintAssignable delegate; returns whether there was one. */
	bool UnbindDelegate(UObject* Object, FName DelegateName, UObject* Target, FName FunctionName) const;

	/** Broadcasts a BlueprintCallable multicast delegate of Object with Args as the signature's parameters. */
	template<class... ArgTypes>
	bool BroadcastDelegate(UObject* Object, FName DelegateName, const ArgTypes&... Args) const
	{
		FMulticastDelegateProperty* Property = FindDelegate(TEXT("broadcast"), Object, DelegateName, CPF_BlueprintCallable);
		if (Property == nullptr)
		{
			return false;
		}
		FScriptParms Parms(Property->SignatureFunction);
		if (!SetArguments(TEXT("broadcast"), Object, DelegateName, Parms, Args...))
		{
			return false;
		}
		Property->ContainerPtrToValuePtr<FMulticastScriptDelegate>(Object)->ProcessMulticastDelegate(Parms.GetData());
		return true;
	}

private:
	/** A callable function of Object: its class's (script overrides first), then its interfaces'. */
	UFunction* FindCallableFunction(UObject* Object, FName FunctionName) const;

	/** A property of Object with all of Required and none of Forbidden. */
	FProperty* FindAccessibleProperty(const TCHAR* Action, const UObject* Object, FName PropertyName, EPropertyFlags Required,
		EPropertyFlags Forbidden) const;

	FMulticastDelegateProperty* FindDelegate(const TCHAR* Action, const UObject* Object, FName DelegateName,
		EPropertyFlags Required) const;

	/** Reports "<Caller>: <Action> of <Member> on <Object> refused: <Reason>"; returns false. */
	bool Refuse(const TCHAR* Action, const UObject* Object, FName Member, const FString& Reason) const;

	template<class T>
	bool WriteProperty(const TCHAR* Action, UObject* Object, const FProperty* Property, const T& Value) const
	{
		FString Reason;
		if (!TScriptValue<T>::CanWrite(Property, Value, &Reason))
		{
			return Refuse(Action, Object, Property->GetFName(), Reason);
		}
		TScriptValue<T>::Write(Property, Property->ContainerPtrToValuePtr<void>(Object), Value);
		return true;
	}

	template<class... ArgTypes>
	bool SetArguments(const TCHAR* Action, const UObject* Object, FName Member, FScriptParms& Parms, const ArgTypes&... Args) const
	{
		const TArray<FProperty*> Parameters = Parms.GetParameters();
		if (Parameters.Num() != static_cast<int32>(sizeof...(ArgTypes)))
		{
			return Refuse(Action, Object, Member, FString::Printf(TEXT("%s takes %d parameters, %d given"), *Parms.GetFunctionPath(),
				Parameters.Num(), static_cast<int32>(sizeof...(ArgTypes))));
		}
		[[maybe_unused]] int32 Index = 0;
		return (SetArgument<ScriptValue::TDecay<ArgTypes>>(Action, Object, Member, Parms, Parameters[Index++], Args) && ...);
	}

	template<class T>
	bool SetArgument(const TCHAR* Action, const UObject* Object, FName Member, FScriptParms& Parms, const FProperty* Parameter,
		const T& Value) const
	{
		FString Reason;
		if (!TScriptValue<T>::CanWrite(Parameter, Value, &Reason))
		{
			return Refuse(Action, Object, Member, Reason);
		}
		TScriptValue<T>::Write(Parameter, Parameter->ContainerPtrToValuePtr<void>(Parms.GetData()), Value);
		return true;
	}

	FString Caller;
};

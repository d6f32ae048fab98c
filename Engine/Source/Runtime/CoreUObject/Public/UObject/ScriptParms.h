#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Misc/AssertionMacros.h"
#include "UObject/Class.h"
#include "UObject/NameTypes.h"
#include "UObject/ScriptValue.h"
#include "UObject/UnrealType.h"

/**
 * The parameter record of a reflected function, its values read and written by parameter name and checked
 * against their properties (TScriptValue): asking for a parameter the function does not have, or for a value
 * of another type, is fatal. The record is owned (a call a script makes) or borrowed (the record of a running
 * call). An empty one, without function, is what a refused call returns.
 */
class COREUOBJECT_API FScriptParms
{
public:
	FScriptParms() = default;

	/** A new record for Function, each parameter holding the empty value of its type. */
	explicit FScriptParms(UFunction* InFunction);

	/** The record Data of a running call of Function, owned by the caller. */
	FScriptParms(UFunction* InFunction, void* InData);

	~FScriptParms();
	FScriptParms(FScriptParms&& Other) noexcept;
	FScriptParms& operator=(FScriptParms&& Other) noexcept;
	FScriptParms(const FScriptParms&) = delete;
	FScriptParms& operator=(const FScriptParms&) = delete;

	/** Whether there is a record: false for a refused call. */
	explicit operator bool() const
	{
		return Function != nullptr;
	}

	UFunction* GetFunction() const
	{
		return Function;
	}

	void* GetData() const
	{
		return Data;
	}

	/** The parameters in declaration order, the return value left out. */
	TArray<FProperty*> GetParameters() const;

	/** The parameter Name ("ReturnValue" names the result); fatal when the function has none so named. */
	FProperty* FindParamChecked(FName Name) const;

	/** The return value's property; fatal when the function returns nothing. */
	FProperty* GetReturnPropertyChecked() const;

	/** "BP_Pencil.Drop": the function, for messages. */
	FString GetFunctionPath() const;

	/** A parameter's value as a T: its own type, or an object through a base class. */
	template<class T>
	T GetParam(FName Name) const
	{
		return ReadValue<T>(FindParamChecked(Name));
	}

	/** A parameter's value in place; T must be exactly its type. */
	template<class T>
	T& GetParamRef(FName Name)
	{
		FProperty* Property = FindParamChecked(Name);
		checkf(TScriptValue<T>::IsHeldBy(Property), TEXT("%s: the parameter %s holds %s, not %s"), *GetFunctionPath(),
			*Property->GetName(), *Property->GetCPPType(), *TScriptValue<T>::TypeName());
		return *Property->ContainerPtrToValuePtr<T>(Data);
	}

	template<class T>
	void SetParam(FName Name, const T& Value)
	{
		WriteValue<ScriptValue::TDecay<T>>(FindParamChecked(Name), Value);
	}

	template<class T>
	T GetReturnValue() const
	{
		return ReadValue<T>(GetReturnPropertyChecked());
	}

	template<class T>
	void SetReturnValue(const T& Value)
	{
		WriteValue<ScriptValue::TDecay<T>>(GetReturnPropertyChecked(), Value);
	}

private:
	template<class T>
	T ReadValue(const FProperty* Property) const
	{
		checkf(TScriptValue<T>::CanRead(Property), TEXT("%s: the parameter %s holds %s, it cannot be read as %s"), *GetFunctionPath(),
			*Property->GetName(), *Property->GetCPPType(), *TScriptValue<T>::TypeName());
		return TScriptValue<T>::Read(Property, Property->ContainerPtrToValuePtr<void>(Data));
	}

	template<class T>
	void WriteValue(const FProperty* Property, const T& Value)
	{
		FString Reason;
		checkf(TScriptValue<T>::CanWrite(Property, Value, &Reason), TEXT("%s: %s"), *GetFunctionPath(), *Reason);
		TScriptValue<T>::Write(Property, Property->ContainerPtrToValuePtr<void>(Data), Value);
	}

	void Release();

	UFunction* Function = nullptr;
	void* Data = nullptr;
	bool bOwnsData = false;
};

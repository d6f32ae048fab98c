#pragma once

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"
#include "Templates/Function.h"
#include "UObject/Class.h"
#include "UObject/NameTypes.h"
#include "UObject/Object.h"
#include "UObject/ScriptContext.h"
#include "UObject/ScriptParms.h"

class FScriptFrame;

/** The body of a script function: reads its parameters from the frame and writes its results there. */
using FScriptEventBody = TFunction<void(FScriptFrame& Frame)>;

/**
 * A running script function: the object it runs on, its parameters by name and its result, the parent's
 * implementation, and the context that checks what it does to other objects. Asking for a parameter that does not
 * exist, or for one as another type, is fatal (see FScriptParms).
 */
class COREUOBJECT_API FScriptFrame
{
public:
	FScriptFrame(UObject* InSelf, UFunction* InFunction, void* InParms);

	/** The object the function runs on, as a T; fatal when it is not one. */
	template<class T = UObject>
	T* GetSelf() const
	{
		checkf(Self->IsA(T::StaticClass()), TEXT("%s: %s is not a %s"), *Parms.GetFunctionPath(), *Self->GetName(),
			*T::StaticClass()->GetName());
		return static_cast<T*>(Self);
	}

	UFunction* GetFunction() const
	{
		return Parms.GetFunction();
	}

	/** The record itself, to pass on to a call of the same signature. */
	FScriptParms& GetParms()
	{
		return Parms;
	}

	template<class T>
	T GetParam(FName Name) const
	{
		return Parms.GetParam<T>(Name);
	}

	/** A reference or out parameter in place; T must be exactly its type. */
	template<class T>
	T& GetParamRef(FName Name)
	{
		CheckOutParam(Name);
		return Parms.GetParamRef<T>(Name);
	}

	/** Sets a reference or out parameter; the caller receives it. */
	template<class T>
	void SetParam(FName Name, const T& Value)
	{
		CheckOutParam(Name);
		Parms.SetParam(Name, Value);
	}

	/** The result so far: empty until set, or what the parent's implementation returned. */
	template<class T>
	T GetReturnValue() const
	{
		return Parms.GetReturnValue<T>();
	}

	template<class T>
	void SetReturnValue(const T& Value)
	{
		Parms.SetReturnValue(Value);
	}

	/**
	 * Runs the parent's implementation on these parameters: a super script class's, else the native
	 * implementation of a native event or interface operation; an implementable event has none.
	 */
	void CallParent();

	/** What the script may do to objects, reported as this script class's doing. */
	const FScriptContext& GetContext() const
	{
		return Context;
	}

private:
	void CheckOutParam(FName Name) const;

	UObject* Self;
	FScriptParms Parms;
	FScriptContext Context;
};

/*
 * Holds one script call on an object: it wraps the caller's parameter memory, can run the parent
 * function, and checks that a named parameter may be written back.
 */
#include "UObject/ScriptFrame.h"

#include "UObject/UnrealType.h"

FScriptFrame::FScriptFrame(UObject* InSelf, UFunction* InFunction, void* InParms)
	: Self(InSelf)
	, Parms(InFunction, InParms)
	, Context(InFunction->GetOuter()->GetName())
{
	check(Self != nullptr);
}

void FScriptFrame::CallParent()
{
	if (UFunction* Parent = Parms.GetFunction()->GetSuperFunction())
	{
		// The parent works on the same memory, so what it writes there is seen by this frame.
		Parent->Invoke(Self, Parms.GetData());
	}
}

void FScriptFrame::CheckOutParam(FName Name) const
{
	const FProperty* Property = Parms.FindParamChecked(Name);
	checkf(Property->HasAnyPropertyFlags(CPF_OutParm) && !Property->HasAnyPropertyFlags(CPF_ReturnParm),
		TEXT("%s: %s is not a reference or out parameter (the result is set with SetReturnValue)"), *Parms.GetFunctionPath(),
		*Name.ToString());
}

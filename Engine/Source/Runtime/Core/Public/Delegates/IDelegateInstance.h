#pragma once

#include "CoreTypes.h"
#include "Delegates/DelegateHandle.h"
#include "Templates/UniquePtr.h"
#include "UObject/NameTypes.h"

class UObject;

/** One bound callable of a delegate with the signature FuncType. */
template<typename FuncType>
class IBaseDelegateInstance;

template<typename RetValType, typename... ParamTypes>
class IBaseDelegateInstance<RetValType(ParamTypes...)>
{
public:
	IBaseDelegateInstance()
		: Handle(FDelegateHandle::GenerateNewHandle)
	{
	}

	virtual ~IBaseDelegateInstance() = default;

	/** A copy with the same handle. */
	virtual TUniquePtr<IBaseDelegateInstance> Clone() const = 0;

	virtual RetValType Execute(ParamTypes... Params) const = 0;

	/** False once the object the binding calls is gone. */
	virtual bool IsSafeToExecute() const = 0;

	/** True when the binding calls a method of UserObject. */
	virtual bool HasSameObject(const void* UserObject) const = 0;

	/** The reflected function's name for bindings by name, else NAME_None. */
	virtual FName GetFunctionName() const
	{
		return NAME_None;
	}

	/** The object of object-bound bindings while it lives, else null. */
	virtual UObject* GetUObject() const
	{
		return nullptr;
	}

	FDelegateHandle GetHandle() const
	{
		return Handle;
	}

protected:
	IBaseDelegateInstance(const IBaseDelegateInstance&) = default;

private:
	FDelegateHandle Handle;
};

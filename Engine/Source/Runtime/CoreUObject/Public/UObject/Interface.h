#pragma once

#include "CoreTypes.h"
#include "UObject/Object.h"
#include "Interface.generated.h"

/** The base of the U-classes of interfaces; the native I-class beside each holds the operations. */
UCLASS(Abstract)
class COREUOBJECT_API UInterface : public UObject
{
	GENERATED_BODY()
};

/** The native side of UInterface. */
class COREUOBJECT_API IInterface
{
protected:
	virtual ~IInterface() = default;

public:
	typedef UInterface UClassType;
};

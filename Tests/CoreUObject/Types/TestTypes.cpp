/*
 * Creates the owner's Part in the constructor, as a default subobject.
 */
#include "TestTypes.h"

#include "UObject/ObjectInitializer.h"

UTestOwner::UTestOwner(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Part = CreateDefaultSubobject<UTestDerived>(TEXT("Part"));
}

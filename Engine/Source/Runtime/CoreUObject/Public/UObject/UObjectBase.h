#pragma once

#include "CoreTypes.h"
#include "UObject/NameTypes.h"
#include "UObject/ObjectMacros.h"
#include "UObject/UObjectArray.h"

class UObject;
class UClass;

/**
 * What every object has: its class, name, outer, flags and its slot in the global object array. The fields are
 * set from the object initializer in effect when the object is constructed (NewObject), so that the native
 * constructor already sees the final class, name and outer.
 */
class COREUOBJECT_API UObjectBase
{
	friend class FObjectInitializer;
	friend struct FObjectSystemInternals;
	friend struct FUObjectHashLinks;

protected:
	UObjectBase();

public:
	UObjectBase(const UObjectBase&) = delete;
	UObjectBase& operator=(const UObjectBase&) = delete;
	virtual ~UObjectBase();

	UClass* GetClass() const
	{
		return ClassPrivate;
	}

	UObject* GetOuter() const
	{
		return OuterPrivate;
	}

	FName GetFName() const
	{
		return NamePrivate;
	}

	/** The object's index in the global object array. */
	int32 GetUniqueID() const
	{
		return InternalIndex;
	}

	EObjectFlags GetFlags() const
	{
		return ObjectFlags;
	}

	bool HasAnyFlags(EObjectFlags FlagsToCheck) const
	{
		return (ObjectFlags & FlagsToCheck) != 0;
	}

	bool HasAllFlags(EObjectFlags FlagsToCheck) const
	{
		return (ObjectFlags & FlagsToCheck) == FlagsToCheck;
	}

	void SetFlags(EObjectFlags NewFlags)
	{
		ObjectFlags |= NewFlags;
	}

	void ClearFlags(EObjectFlags FlagsToClear)
	{
		ObjectFlags &= ~FlagsToClear;
	}

	EObjectFlags GetMaskedFlags(EObjectFlags Mask = RF_AllFlags) const
	{
		return ObjectFlags & Mask;
	}

	bool IsPendingKill() const
	{
		return GUObjectArray.IndexToObject(InternalIndex)->IsPendingKill();
	}

	bool HasAnyInternalFlags(EInternalObjectFlags FlagsToCheck) const
	{
		return GUObjectArray.IndexToObject(InternalIndex)->HasAnyFlags(FlagsToCheck);
	}

	void SetInternalFlags(EInternalObjectFlags FlagsToSet) const
	{
		GUObjectArray.IndexToObject(InternalIndex)->SetFlags(FlagsToSet);
	}

	void ClearInternalFlags(EInternalObjectFlags FlagsToClear) const
	{
		GUObjectArray.IndexToObject(InternalIndex)->ClearFlags(FlagsToClear);
	}

private:
	void Register();

	EObjectFlags ObjectFlags = RF_NoFlags;
	int32 InternalIndex = INDEX_NONE;
	UClass* ClassPrivate = nullptr;
	FName NamePrivate;
	UObject* OuterPrivate = nullptr;

	// The object's place among its outer's inner objects, and the first of its own (see FUObjectHashLinks).
	UObjectBase* FirstInner = nullptr;
	UObjectBase* NextInner = nullptr;
	UObjectBase* PrevInner = nullptr;
};

#pragma once

#include "CoreTypes.h"
#include "Misc/Guid.h"
#include "UObject/Object.h"
#include "Package.generated.h"

/** The outermost object: a package such as "/Script/Quillmoor" holds the types of a module. */
UCLASS()
class COREUOBJECT_API UPackage : public UObject
{
	GENERATED_BODY()

public:
	UPackage() = default;

	EPackageFlags GetPackageFlags() const
	{
		return PackageFlags;
	}

	bool HasAnyPackageFlags(EPackageFlags Flags) const
	{
		return (PackageFlags & Flags) != 0;
	}

	void SetPackageFlags(EPackageFlags Flags)
	{
		PackageFlags |= Flags;
	}

	void ClearPackageFlags(EPackageFlags Flags)
	{
		PackageFlags &= ~Flags;
	}

	/** For compiled-in packages: a hash of the declarations the header tool generated the package from. */
	const FGuid& GetGuid() const
	{
		return Guid;
	}

	void SetGuid(const FGuid& InGuid)
	{
		Guid = InGuid;
	}

private:
	EPackageFlags PackageFlags = PKG_None;
	FGuid Guid;
};

#pragma once

#include "CoreMinimal.h"

class UPackage;

/** Writes what a compiled-in script package registers: classes, structures, enumerations, signatures. */
class FPackageReport
{
public:
	explicit FPackageReport(UPackage* InPackage);

	FString ToString() const;

private:
	void AppendClasses(FString& Out) const;
	void AppendStructures(FString& Out) const;
	void AppendEnumerations(FString& Out) const;
	void AppendSignatures(FString& Out) const;

	UPackage* Package;
	TArray<UObject*> Members;
};

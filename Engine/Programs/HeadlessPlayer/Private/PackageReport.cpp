/*
 * Writes a text report of the reflected types in one package. The constructor gathers the
 * package's direct members once, and ToString passes them through four sections that each pick one
 * kind, sort it by name and append to the same string. The sorting keeps the output independent of
 * the order of registration.
 */
#include "PackageReport.h"

#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

namespace
{
	struct FFlagName
	{
		EClassFlags Flag;
		const TCHAR* Name;
	};

	// Flags print in this table's order, and a class flag that is not listed here does not show in
	// the report.
	const FFlagName ReportedClassFlags[] = {
		{ CLASS_Abstract, TEXT("abstract") },
		{ CLASS_Interface, TEXT("interface") },
		{ CLASS_NotPlaceable, TEXT("not placeable") },
		{ CLASS_Transient, TEXT("transient") },
		{ CLASS_EditInlineNew, TEXT("edit-inline-new") },
		{ CLASS_DefaultToInstanced, TEXT("default-to-instanced") },
	};

	// Compares the exact class, so an object of a subclass of T is left out. Sort hands the
	// predicate references although the array holds pointers.
	template<class T>
	TArray<T*> MembersOfType(const TArray<UObject*>& Members)
	{
		TArray<T*> Result;
		for (UObject* Member : Members)
		{
			if (Member->GetClass() == T::StaticClass())
			{
				Result.Add(static_cast<T*>(Member));
			}
		}
		Result.Sort([](const T& A, const T& B) { return A.GetName() < B.GetName(); });
		return Result;
	}

	FString DescribeParameters(const UStruct* Struct)
	{
		FString Out;
		// The iterator also visits inherited properties by default, so a derived structure lists
		// its parent's members too.
		for (TFieldIterator<FProperty> It(Struct); It; ++It)
		{
			if (!Out.IsEmpty())
			{
				Out += TEXT(", ");
			}
			// A const reference parameter carries both flags: an FString named Text then reads
			// "const FString& Text".
			if (It->HasAnyPropertyFlags(CPF_ConstParm))
			{
				Out += TEXT("const ");
			}
			Out += It->GetCPPType();
			if (It->HasAnyPropertyFlags(CPF_OutParm))
			{
				Out += TEXT("&");
			}
			Out += TEXT(" ");
			Out += It->GetName();
		}
		return Out;
	}
}

FPackageReport::FPackageReport(UPackage* InPackage)
	: Package(InPackage)
{
	// With false, nested objects are skipped: functions inside classes do not appear, only those
	// whose outer is the package itself.
	GetObjectsWithOuter(Package, Members, false);
}

FString FPackageReport::ToString() const
{
	FString Out = FString::Printf(TEXT("Package %s\n"), *Package->GetName());
	AppendClasses(Out);
	AppendStructures(Out);
	AppendEnumerations(Out);
	AppendSignatures(Out);
	return Out;
}

void FPackageReport::AppendClasses(FString& Out) const
{
	const TArray<UClass*> Classes = MembersOfType<UClass>(Members);
	Out += FString::Printf(TEXT("\nClasses (%d)\n"), Classes.Num());
	for (UClass* Class : Classes)
	{
		FString Flags;
		for (const FFlagName& Flag : ReportedClassFlags)
		{
			if (Class->HasAnyClassFlags(Flag.Flag))
			{
				Flags += FString::Printf(TEXT(", %s"), Flag.Name);
			}
		}
		for (const FImplementedInterface& Interface : Class->Interfaces)
		{
			Flags += FString::Printf(TEXT(", implements %s"), *Interface.Class->GetName());
		}
		Out += FString::Printf(TEXT("  %-34s super %-26s config \"%s\"%s\n"), *Class->GetName(),
			*Class->GetSuperClass()->GetName(), *Class->ClassConfigName.ToString(), *Flags);
	}
}

void FPackageReport::AppendStructures(FString& Out) const
{
	const TArray<UScriptStruct*> Structs = MembersOfType<UScriptStruct>(Members);
	Out += FString::Printf(TEXT("\nStructures (%d)\n"), Structs.Num());
	for (UScriptStruct* Struct : Structs)
	{
		// This local hides the field of the same name from here on; the field was already read
		// above. An empty structure prints as {}, others get a space inside each brace.
		const FString Members = DescribeParameters(Struct);
		Out += FString::Printf(TEXT("  %-34s {%s%s%s}\n"), *Struct->GetName(), Members.IsEmpty() ? TEXT("") : TEXT(" "), *Members,
			Members.IsEmpty() ? TEXT("") : TEXT(" "));
	}
}

void FPackageReport::AppendEnumerations(FString& Out) const
{
	const TArray<UEnum*> Enums = MembersOfType<UEnum>(Members);
	Out += FString::Printf(TEXT("\nEnumerations (%d)\n"), Enums.Num());
	for (UEnum* Enum : Enums)
	{
		FString Values;
		// NumEnums also counts a generated _MAX entry where the enumeration has one, so that is
		// listed as well.
		for (int32 Index = 0; Index < Enum->NumEnums(); ++Index)
		{
			// The cast makes the argument match %lld on platforms where int64 is another type.
			Values += FString::Printf(TEXT(" %s=%lld"), *Enum->GetNameByIndex(Index).ToString(),
				static_cast<long long>(Enum->GetValueByIndex(Index)));
		}
		Out += FString::Printf(TEXT("  %-34s%s\n"), *Enum->GetName(), *Values);
	}
}

void FPackageReport::AppendSignatures(FString& Out) const
{
	const TArray<UFunction*> Signatures = MembersOfType<UFunction>(Members);
	Out += FString::Printf(TEXT("\nDelegate signatures (%d)\n"), Signatures.Num());
	for (UFunction* Signature : Signatures)
	{
		// A function is a UStruct whose properties are its parameters, so DescribeParameters
		// serves signatures and structures alike.
		const TCHAR* Kind = Signature->HasAnyFunctionFlags(FUNC_MulticastDelegate) ? TEXT("multicast") : TEXT("single-cast");
		Out += FString::Printf(TEXT("  %-52s %-11s (%s)\n"), *Signature->GetName(), Kind, *DescribeParameters(Signature));
	}
}

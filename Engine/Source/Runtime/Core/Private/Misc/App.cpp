/*
 * Keeps one process-wide project name in a function-local static, created on first use; an empty
 * name or "None" in any letter case counts as unset.
 */
#include "Misc/App.h"

#include "Containers/UnrealString.h"

namespace
{
	FString& GetProjectNameStorage()
	{
		static FString ProjectName(TEXT("None"));
		return ProjectName;
	}
}

const TCHAR* FApp::GetProjectName()
{
	// The pointer refers to the stored string's own buffer, so it should not be held across
	// SetProjectName.
	return *GetProjectNameStorage();
}

void FApp::SetProjectName(const TCHAR* InProjectName)
{
	GetProjectNameStorage() = InProjectName;
}

bool FApp::HasProjectName()
{
	const FString& Name = GetProjectNameStorage();
	return !Name.IsEmpty() && !Name.Equals(TEXT("None"), ESearchCase::IgnoreCase);
}

#include "CoreMinimal.h"
#include "Misc/App.h"
#include "Modules/ModuleManager.h"
#include "PackageReport.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <cstdio>

int main()
{
	ProcessNewlyLoadedUObjects();

	const FName GameName(FApp::GetProjectName());
	IModuleInterface* GameModule = FModuleManager::Get().LoadModule(GameName);
	if (GameModule == nullptr || !GameModule->IsGameModule())
	{
		std::fprintf(stderr, "No primary game module is registered.\n");
		return 1;
	}

	const FString PackageName = FString(TEXT("/Script/")) + GameName.ToString();
	UPackage* Package = FindPackage(nullptr, *PackageName);
	if (Package == nullptr)
	{
		std::fprintf(stderr, "The game module registers no package %s.\n", *PackageName);
		return 1;
	}

	std::printf("Game module %s\n%s", *GameName.ToString(), *FPackageReport(Package).ToString());
	return 0;
}

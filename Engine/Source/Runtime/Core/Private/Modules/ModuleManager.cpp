/*
 * Keeps a registry of modules by name and creates each module object on demand. RegisterModule
 * stores only a factory, LoadModule runs it and starts the module, and UnloadModule shuts the
 * object down but keeps the registration, so the module can be loaded again. LoadOrder records the
 * sequence of loads, which UnloadModulesAtShutdown walks backwards. A module must be registered
 * before it can be loaded.
 */
#include "Modules/ModuleManager.h"

#include <algorithm>

FModuleManager& FModuleManager::Get()
{
	// Built on first use and destroyed during static destruction, which is when the destructor
	// below runs.
	static FModuleManager Manager;
	return Manager;
}

FModuleManager::~FModuleManager()
{
	// Modules still loaded at exit are destroyed without a shut-down call: the libraries they use may be gone.
	for (TUniquePtr<FModuleInfo>& Info : Modules)
	{
		Info->Module.Reset();
	}
}

void FModuleManager::RegisterModule(FName Name, FInitializeModuleFunction InitializeFunction)
{
	checkf(FindModule(Name) == nullptr, TEXT("Module '%s' is registered twice"), *Name.ToString());
	checkf(InitializeFunction.IsSet(), TEXT("Module '%s' has no factory"), *Name.ToString());
	// Each entry has its own allocation, so pointers from FindModule stay valid when Modules
	// grows, even if a module registers others while it starts.
	TUniquePtr<FModuleInfo> Info = MakeUnique<FModuleInfo>();
	Info->Name = Name;
	Info->InitializeFunction = MoveTemp(InitializeFunction);
	Modules.Add(MoveTemp(Info));
}

IModuleInterface* FModuleManager::LoadModule(FName Name)
{
	FModuleInfo* Info = FindModule(Name);
	if (!Info)
	{
		return nullptr;
	}
	// A module that is already loaded is returned as it is, without a second StartupModule.
	if (!Info->Module.IsValid())
	{
		// Stored before StartupModule runs, so a nested LoadModule or GetModule for the same name
		// finds this object instead of creating another.
		Info->Module.Reset(Info->InitializeFunction());
		checkf(Info->Module.IsValid(), TEXT("Module '%s' factory returned null"), *Name.ToString());
		Info->LoadOrder = NextLoadOrder++;
		Info->Module->StartupModule();
	}
	return Info->Module.Get();
}

IModuleInterface* FModuleManager::GetModule(FName Name) const
{
	const FModuleInfo* Info = FindModule(Name);
	// Null both for an unknown name and for a module that is registered but not loaded.
	return Info ? Info->Module.Get() : nullptr;
}

bool FModuleManager::IsModuleLoaded(FName Name) const
{
	return GetModule(Name) != nullptr;
}

bool FModuleManager::UnloadModule(FName Name)
{
	FModuleInfo* Info = FindModule(Name);
	if (!Info || !Info->Module.IsValid())
	{
		return false;
	}
	// Taken out of the entry first, so during the callbacks the module already counts as unloaded
	// and a nested UnloadModule returns false. The object itself lives until this function
	// returns.
	TUniquePtr<IModuleInterface> Module = MoveTemp(Info->Module);
	Info->LoadOrder = INDEX_NONE;
	Module->PreUnloadCallback();
	Module->ShutdownModule();
	return true;
}

void FModuleManager::UnloadModulesAtShutdown()
{
	// A separate list is needed because sorting must not disturb the registration order in
	// Modules.
	TArray<FModuleInfo*> Loaded;
	for (TUniquePtr<FModuleInfo>& Info : Modules)
	{
		if (Info->Module.IsValid())
		{
			Loaded.Add(Info.Get());
		}
	}
	// Highest LoadOrder first, so the module loaded last is unloaded first. The array holds
	// pointers, but Sort hands the predicate the objects they point to.
	Loaded.Sort([](const FModuleInfo& A, const FModuleInfo& B) { return A.LoadOrder > B.LoadOrder; });
	for (FModuleInfo* Info : Loaded)
	{
		// If an earlier shutdown already unloaded this module, the call just returns false.
		UnloadModule(Info->Name);
	}
}

TArray<FName> FModuleManager::GetModuleNames() const
{
	TArray<FName> Names;
	for (const TUniquePtr<FModuleInfo>& Info : Modules)
	{
		Names.Add(Info->Name);
	}
	return Names;
}

FModuleManager::FModuleInfo* FModuleManager::FindModule(FName Name)
{
	for (TUniquePtr<FModuleInfo>& Info : Modules)
	{
		if (Info->Name == Name)
		{
			return Info.Get();
		}
	}
	return nullptr;
}

const FModuleManager::FModuleInfo* FModuleManager::FindModule(FName Name) const
{
	for (const TUniquePtr<FModuleInfo>& Info : Modules)
	{
		if (Info->Name == Name)
		{
			return Info.Get();
		}
	}
	return nullptr;
}

#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Misc/App.h"
#include "Misc/AssertionMacros.h"
#include "Modules/ModuleInterface.h"
#include "Templates/Function.h"
#include "Templates/UniquePtr.h"
#include "UObject/NameTypes.h"

/** A module with no start-up or shut-down work. */
class FDefaultModuleImpl : public IModuleInterface
{
};

/** A game module with no start-up or shut-down work. */
class FDefaultGameModuleImpl : public FDefaultModuleImpl
{
public:
	bool IsGameModule() const override
	{
		return true;
	}
};

/** Registry of the modules linked into the process, loading each on first request. */
class CORE_API FModuleManager
{
public:
	using FInitializeModuleFunction = TFunction<IModuleInterface*()>;

	static FModuleManager& Get();

	/** Registers a module's factory under Name; registering a name twice is an error. */
	void RegisterModule(FName Name, FInitializeModuleFunction InitializeFunction);

	/** The module, created and started on the first call; null for an unknown name. */
	IModuleInterface* LoadModule(FName Name);

	/** The loaded module, or null when it is not loaded. */
	IModuleInterface* GetModule(FName Name) const;

	bool IsModuleLoaded(FName Name) const;

	/** Shuts the module down and destroys it; false when it was not loaded. */
	bool UnloadModule(FName Name);

	/** Shuts down every loaded module, the last loaded first. */
	void UnloadModulesAtShutdown();

	/** Names of the registered modules, in registration order. */
	TArray<FName> GetModuleNames() const;

	template<typename TModuleInterface>
	static TModuleInterface& LoadModuleChecked(FName Name)
	{
		IModuleInterface* Module = Get().LoadModule(Name);
		checkf(Module != nullptr, TEXT("Module '%s' is not registered"), *Name.ToString());
		return static_cast<TModuleInterface&>(*Module);
	}

	template<typename TModuleInterface>
	static TModuleInterface* LoadModulePtr(FName Name)
	{
		return static_cast<TModuleInterface*>(Get().LoadModule(Name));
	}

	template<typename TModuleInterface>
	static TModuleInterface& GetModuleChecked(FName Name)
	{
		IModuleInterface* Module = Get().GetModule(Name);
		checkf(Module != nullptr, TEXT("Module '%s' is not loaded"), *Name.ToString());
		return static_cast<TModuleInterface&>(*Module);
	}

	~FModuleManager();

private:
	struct FModuleInfo
	{
		FName Name;
		FInitializeModuleFunction InitializeFunction;
		TUniquePtr<IModuleInterface> Module;
		int32 LoadOrder = INDEX_NONE;
	};

	FModuleManager() = default;

	FModuleInfo* FindModule(FName Name);
	const FModuleInfo* FindModule(FName Name) const;

	TArray<TUniquePtr<FModuleInfo>> Modules;
	int32 NextLoadOrder = 0;
};

/** Registers ModuleClass under a name when the library holding it is loaded. */
template<typename ModuleClass>
class FStaticallyLinkedModuleRegistrant
{
public:
	explicit FStaticallyLinkedModuleRegistrant(const TCHAR* InModuleName)
	{
		FModuleManager::Get().RegisterModule(FName(InModuleName), []() -> IModuleInterface* { return new ModuleClass(); });
	}
};

/** Records the primary game's name when the library holding it is loaded. */
class FPrimaryGameNameRegistrant
{
public:
	explicit FPrimaryGameNameRegistrant(const TCHAR* InGameName)
	{
		FApp::SetProjectName(InGameName);
	}
};

// Each registers at static initialisation; write them at file scope, followed by a semicolon.
#define IMPLEMENT_MODULE(ModuleImplClass, ModuleName) \
	static FStaticallyLinkedModuleRegistrant<ModuleImplClass> ModuleRegistrant##ModuleName(TEXT(#ModuleName))

#define IMPLEMENT_GAME_MODULE(ModuleImplClass, ModuleName) IMPLEMENT_MODULE(ModuleImplClass, ModuleName)

#define IMPLEMENT_PRIMARY_GAME_MODULE(ModuleImplClass, ModuleName, GameName) \
	static FPrimaryGameNameRegistrant PrimaryGameNameRegistrant##ModuleName(TEXT(GameName)); \
	IMPLEMENT_GAME_MODULE(ModuleImplClass, ModuleName)

/*
 * Registers four small modules through the module macros and drives the module manager through
 * loading, lookup, unloading and misuse. The counting module records its startups and shutdowns in
 * file-level counters, which lets the first test tell a new start from a reused instance. The
 * manager is shared by the tests, so a module one of them loads stays loaded until something
 * unloads it.
 */
#include "Misc/App.h"
#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>

namespace
{
	int32 StartupCalls = 0;
	int32 ShutdownCalls = 0;

	class FCountingModule : public IModuleInterface
	{
	public:
		void StartupModule() override
		{
			++StartupCalls;
		}

		void ShutdownModule() override
		{
			++ShutdownCalls;
		}
	};
}

IMPLEMENT_MODULE(FCountingModule, CoreTestCountingModule);
IMPLEMENT_MODULE(FDefaultModuleImpl, CoreTestPlainModule);
IMPLEMENT_GAME_MODULE(FDefaultGameModuleImpl, CoreTestGameModule);
// The third argument is the project name that PrimaryGameModuleNamesTheProject reads back through
// FApp.
IMPLEMENT_PRIMARY_GAME_MODULE(FDefaultGameModuleImpl, CoreTestPrimaryModule, "CoreTestGame");

TEST(ModuleManager, LoadModuleCreatesAndStartsTheModuleOnce)
{
	FModuleManager& Manager = FModuleManager::Get();
	const FName Name(TEXT("CoreTestCountingModule"));
	StartupCalls = 0;
	ShutdownCalls = 0;
	EXPECT_FALSE(Manager.IsModuleLoaded(Name));
	EXPECT_EQ(Manager.GetModule(Name), nullptr);
	IModuleInterface* Module = Manager.LoadModule(Name);
	ASSERT_NE(Module, nullptr);
	EXPECT_EQ(Manager.LoadModule(Name), Module);
	// Module names ignore case, so the lower-case spelling finds the running instance instead of
	// starting another.
	EXPECT_EQ(Manager.LoadModule(TEXT("coretestcountingmodule")), Module);
	EXPECT_EQ(StartupCalls, 1);
	EXPECT_TRUE(Manager.IsModuleLoaded(Name));
	EXPECT_EQ(Manager.GetModule(Name), Module);
	EXPECT_FALSE(Module->IsGameModule());

	EXPECT_TRUE(Manager.UnloadModule(Name));
	EXPECT_EQ(ShutdownCalls, 1);
	EXPECT_FALSE(Manager.IsModuleLoaded(Name));
	// A second unload returns false because nothing is loaded. The registration survives, so the
	// load below starts the module again and brings StartupCalls to 2.
	EXPECT_FALSE(Manager.UnloadModule(Name));
	ASSERT_NE(Manager.LoadModule(Name), nullptr);
	EXPECT_EQ(StartupCalls, 2);
	// Leaves the module unloaded, which this test expects when it begins, in case it is repeated
	// in one process.
	Manager.UnloadModule(Name);
}

TEST(ModuleManager, GameModulesSayTheyAreGameModules)
{
	const struct
	{
		const TCHAR* Name;
		bool bGame;
	} Cases[] = {
		{ TEXT("CoreTestPlainModule"), false },
		{ TEXT("CoreTestGameModule"), true },
		{ TEXT("CoreTestPrimaryModule"), true },
	};
	for (const auto& Case : Cases)
	{
		IModuleInterface* Module = FModuleManager::Get().LoadModule(Case.Name);
		ASSERT_NE(Module, nullptr) << Case.Name;
		EXPECT_EQ(Module->IsGameModule(), Case.bGame) << Case.Name;
		EXPECT_EQ(&FModuleManager::LoadModuleChecked<IModuleInterface>(Case.Name), Module);
	}
}

TEST(ModuleManager, PrimaryGameModuleNamesTheProject)
{
	EXPECT_STREQ(FApp::GetProjectName(), TEXT("CoreTestGame"));
	EXPECT_TRUE(FApp::HasProjectName());
}

TEST(ModuleManager, RegisteredNamesAreListedAndUnknownNamesGiveNull)
{
	const TArray<FName> Names = FModuleManager::Get().GetModuleNames();
	for (const TCHAR* Name : { TEXT("CoreTestCountingModule"), TEXT("CoreTestPlainModule"), TEXT("CoreTestGameModule"), TEXT("CoreTestPrimaryModule") })
	{
		EXPECT_TRUE(Names.Contains(FName(Name))) << Name;
	}
	EXPECT_FALSE(Names.Contains(FName(TEXT("CoreTestMissingModule"))));
	EXPECT_EQ(FModuleManager::Get().LoadModule(TEXT("CoreTestMissingModule")), nullptr);
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(TEXT("CoreTestMissingModule")));
}

TEST(ModuleManagerDeathTest, MisuseIsFatal)
{
	EXPECT_DEATH(FModuleManager::LoadModuleChecked<IModuleInterface>(TEXT("CoreTestMissingModule")),
		"Module 'CoreTestMissingModule' is not registered");
	// IMPLEMENT_MODULE has already claimed this name, so registering it by hand is the second
	// time.
	EXPECT_DEATH(FModuleManager::Get().RegisterModule(TEXT("CoreTestPlainModule"), []() -> IModuleInterface* { return new FDefaultModuleImpl(); }),
		"Module 'CoreTestPlainModule' is registered twice");
}

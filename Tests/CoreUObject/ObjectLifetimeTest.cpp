/*
 * Follows objects from creation to release: which classes NewObject accepts, what name and outer a
 * new object gets, how casts treat classes and interfaces, and how weak pointers and iterators see
 * destroyed objects. Destruction has two stages. MarkPendingKill makes an object invalid at once
 * but leaves its memory in place, and CollectGarbage later frees it along with its subobjects.
 */
#include "CoreUObject.h"
#include "EnsureCatcher.h"
#include "TestEvents.h"
#include "TestTypes.h"

#include <gtest/gtest.h>

TEST(NewObject, RefusesAbstractClassesAndForeignClasses)
{
	// Must exist before the refused calls, since it records the ensures they raise. Each of the
	// three refusals adds exactly one.
	FEnsureCatcher Ensures;
	EXPECT_EQ(NewObject<UTestBase>(), nullptr);
	EXPECT_TRUE(Ensures.Contains(TEXT("abstract class TestBase")));
	EXPECT_EQ(NewObject<UTestUsable>(), nullptr);
	// The requested class must derive from the template type, and UTestDerived is no
	// UTestListener.
	EXPECT_EQ(NewObject<UTestListener>(nullptr, UTestDerived::StaticClass()), nullptr);
	EXPECT_EQ(Ensures.Num(), 3);
	// An abstract template type is fine as long as the class actually passed can be instantiated.
	EXPECT_NE(NewObject<UTestBase>(nullptr, UTestDerived::StaticClass()), nullptr);
}

TEST(NewObject, GivesUniqueDefaultNamesAndTheRequestedOuter)
{
	UTestOwner* Outer = NewObject<UTestOwner>();
	UTestDerived* First = NewObject<UTestDerived>(Outer);
	UTestDerived* Second = NewObject<UTestDerived>(Outer);
	EXPECT_NE(First->GetFName(), Second->GetFName());
	EXPECT_TRUE(First->GetName().StartsWith(TEXT("TestDerived_")));
	EXPECT_EQ(First->GetOuter(), Outer);
	EXPECT_EQ(First->GetTypedOuter<UTestOwner>(), Outer);
	// With no outer given, the object is placed in the transient package.
	EXPECT_EQ(Outer->GetOuter(), GetTransientPackage());
	EXPECT_EQ(First->GetOutermost(), GetTransientPackage());
	EXPECT_EQ(FindObjectFast<UTestDerived>(Outer, First->GetFName()), First);
	EXPECT_EQ(First->GetArchetype(), GetDefault<UTestDerived>());
	EXPECT_FALSE(First->IsTemplate());
	EXPECT_TRUE(GetDefault<UTestDerived>()->IsTemplate());
}

TEST(NewObject, DefaultSubobjectsBelongToTheirOwner)
{
	UTestOwner* Owner = NewObject<UTestOwner>();
	ASSERT_NE(Owner->Part, nullptr);
	EXPECT_EQ(Owner->Part->GetOuter(), Owner);
	EXPECT_EQ(Owner->Part->GetFName(), FName(TEXT("Part")));
	EXPECT_TRUE(Owner->Part->IsDefaultSubobject());
	EXPECT_FALSE(Owner->Part->HasAnyFlags(RF_ArchetypeObject));
}

TEST(NewObjectDeathTest, DefaultSubobjectsOnlyInConstructors)
{
	UTestOwner* Owner = NewObject<UTestOwner>();
	EXPECT_DEATH(Owner->CreateDefaultSubobject<UTestDerived>(TEXT("Late")), "CreateDefaultSubobject\\(Late\\) is for constructors");
}

TEST(Casts, FollowTheClassAndTheInterfaceTable)
{
	UObject* Object = NewObject<UTestEventDerived>();
	EXPECT_EQ(Cast<UTestEventObject>(Object), Object);
	EXPECT_EQ(Cast<UTestListener>(Object), nullptr);
	// ExactCast wants the very class, so a derived object does not pass as its base.
	EXPECT_EQ(ExactCast<UTestEventObject>(Object), nullptr);
	EXPECT_EQ(ExactCast<UTestEventDerived>(Object), Object);
	ITestUsable* Usable = Cast<ITestUsable>(Object);
	ASSERT_NE(Usable, nullptr);
	// The interface is a separate base subobject, so its address may differ from the object's. The
	// static casts compute the expected address at compile time.
	EXPECT_EQ(static_cast<void*>(Usable), static_cast<void*>(static_cast<ITestUsable*>(static_cast<UTestEventDerived*>(Object))));
	EXPECT_EQ(Cast<UTestEventDerived>(Usable), Object);
	EXPECT_EQ(Cast<ITestUsable>(NewObject<UTestListener>()), nullptr);
	EXPECT_TRUE(Object->Implements<UTestUsable>());
	const UObject* ConstObject = Object;
	const UTestEventObject* ConstResult = Cast<UTestEventObject>(ConstObject);
	EXPECT_EQ(ConstResult, Object);
	TScriptInterface<ITestUsable> Script(Object);
	EXPECT_EQ(Script.GetObject(), Object);
	EXPECT_EQ(Script.GetInterface(), Usable);
}

TEST(Lifetime, DestroyedObjectsAreInvalidAndFreedByGarbageCollection)
{
	UTestOwner* Owner = NewObject<UTestOwner>();
	// Saved now because the owner's memory is gone after the collection.
	UTestDerived* Part = Owner->Part;
	TWeakObjectPtr<UTestOwner> WeakOwner = Owner;
	TWeakObjectPtr<UTestDerived> WeakPart = Part;
	// Held only weakly and never destroyed. It survives the collection below, so being
	// unreferenced is not by itself a reason to be freed.
	FWeakObjectPtr Untouched = NewObject<UTestDerived>();
	EXPECT_TRUE(IsValid(Owner));
	EXPECT_EQ(WeakOwner.Get(), Owner);

	Owner->MarkPendingKill();
	EXPECT_FALSE(IsValid(Owner));
	EXPECT_TRUE(Owner->IsPendingKill());
	EXPECT_EQ(WeakOwner.Get(), nullptr);
	EXPECT_EQ(WeakOwner.Get(true), Owner);
	EXPECT_TRUE(WeakOwner.IsStale());
	// Marking the owner does not mark its part; the part stays valid until the collection frees
	// both.
	EXPECT_EQ(WeakPart.Get(), Part);

	// Has to be read before the collection, while Owner can still be dereferenced.
	const int32 Index = Owner->GetUniqueID();
	CollectGarbage();
	EXPECT_EQ(WeakOwner.Get(true), nullptr);
	EXPECT_EQ(WeakPart.Get(true), nullptr);
	EXPECT_TRUE(Untouched.IsValid());
	EXPECT_FALSE(IsValid(nullptr));

	// A reused slot does not revive weak pointers to the freed object.
	UTestDerived* Reuse = nullptr;
	// Makes up to four objects in the hope of landing on the freed index. The check after the loop
	// must hold whether or not that happens.
	for (int32 Attempt = 0; Attempt < 4 && (Reuse == nullptr || Reuse->GetUniqueID() != Index); ++Attempt)
	{
		Reuse = NewObject<UTestDerived>();
	}
	EXPECT_EQ(WeakOwner.Get(), nullptr);
	TWeakObjectPtr<UTestDerived> Empty;
	// Stale means that a pointer once had a target and lost it, so one that was never set is null
	// but not stale.
	EXPECT_FALSE(Empty.IsStale());
	EXPECT_TRUE(Empty.IsExplicitlyNull());
}

TEST(Lifetime, ObjectIteratorSkipsDestroyedAndDefaultObjects)
{
	UTestListener* Alive = NewObject<UTestListener>();
	UTestListener* Dead = NewObject<UTestListener>();
	Dead->MarkPendingKill();
	bool bSawAlive = false;
	for (TObjectIterator<UTestListener> It; It; ++It)
	{
		EXPECT_NE(*It, Dead);
		EXPECT_FALSE(It->HasAnyFlags(RF_ClassDefaultObject));
		// Other tests may have left listeners alive, so the loop looks for this one instead of
		// counting.
		bSawAlive = bSawAlive || *It == Alive;
	}
	EXPECT_TRUE(bSawAlive);
	CollectGarbage();
}

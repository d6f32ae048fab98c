/*
 * Exercises finding objects by name and outer, listing an outer's contents, and keeping both
 * correct while objects are destroyed. The fixture gives each test its own package with three
 * owners, each of which makes a subobject called "Part", so one name exists under several outers.
 * MarkPendingKill hides an object from lookups, and CollectGarbage then frees it together with
 * what lies inside it. Each test ends by destroying the package, so nothing leaks into the next
 * one.
 */
#include "CoreUObject.h"
#include "TestTypes.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

namespace
{
	/** Owners made in a package of their own, each with its default subobject "Part". */
	class ObjectHash : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// The counter is static and runs on across tests, so no two fixtures share a package
			// name.
			Package = CreatePackage(*FString::Printf(TEXT("/Temp/ObjectHash_%d"), NextPackage++));
			for (int32 Index = 0; Index < 3; ++Index)
			{
				Owners.Add(NewObject<UTestOwner>(Package, FName(*FString::Printf(TEXT("Owner_%d"), Index))));
			}
		}

		void TearDown() override
		{
			// Only the package is marked; the collection that follows takes the owners and their
			// parts with it.
			Package->MarkPendingKill();
			CollectGarbage();
		}

		static inline int32 NextPackage = 0;
		UPackage* Package = nullptr;
		TArray<UTestOwner*> Owners;
	};
}

TEST_F(ObjectHash, ObjectsOfOneNameAreFoundUnderEachOfTheirOuters)
{
	const FName Part(TEXT("Part"));
	for (UTestOwner* Owner : Owners)
	{
		// Three objects share the name "Part", so a lookup that ignored the outer would return the
		// same one for all the owners.
		EXPECT_EQ(FindObjectFast<UTestDerived>(Owner, Part), Owner->Part);
		EXPECT_EQ(FindObject<UTestDerived>(nullptr, *Owner->Part->GetPathName()), Owner->Part);
	}

	// Removing the middle of three entries with the same name checks that those before and after
	// it stay reachable.
	Owners[1]->MarkPendingKill();
	CollectGarbage();

	EXPECT_EQ(FindObjectFast<UTestOwner>(Package, FName(TEXT("Owner_1"))), nullptr);
	EXPECT_EQ(FindObjectFast<UTestDerived>(Owners[0], Part), Owners[0]->Part);
	EXPECT_EQ(FindObjectFast<UTestDerived>(Owners[2], Part), Owners[2]->Part);
	// The freed name is free again in its outer.
	UTestOwner* Again = NewObject<UTestOwner>(Package, FName(TEXT("Owner_1")));
	EXPECT_EQ(FindObjectFast<UTestOwner>(Package, FName(TEXT("Owner_1"))), Again);
	EXPECT_EQ(FindObjectFast<UTestDerived>(Again, Part), Again->Part);
}

TEST_F(ObjectHash, ObjectsWithAnOuterComeInCreationOrderDestroyedOnesLeftOut)
{
	UTestDerived* Inner = NewObject<UTestDerived>(Owners[2]->Part, FName(TEXT("Inner")));
	Owners[0]->MarkPendingKill();

	TArray<UObject*> Direct;
	GetObjectsWithOuter(Package, Direct, false);
	// Parts lie one level deeper, so the non-recursive listing leaves them out.
	EXPECT_EQ(Direct, TArray<UObject*>({ Owners[1], Owners[2] }));

	TArray<UObject*> Nested;
	// Inner was made after every owner and part, so it comes last although its outer is older than
	// it by only one step. Grouping by outer would happen to give the same end.
	GetObjectsWithOuter(Package, Nested, true);
	// Objects inside a destroyed object are still listed until the collection frees them.
	EXPECT_EQ(Nested, TArray<UObject*>({ Owners[0]->Part, Owners[1], Owners[1]->Part, Owners[2], Owners[2]->Part, Inner }));
}

TEST_F(ObjectHash, CollectionFreesWhatIsInsideADestroyedObjectAndNothingElse)
{
	UTestDerived* Inner = NewObject<UTestDerived>(Owners[0]->Part, FName(TEXT("Inner")));
	const TWeakObjectPtr<UTestOwner> Destroyed = Owners[0];
	const TWeakObjectPtr<UTestDerived> DestroyedPart = Owners[0]->Part;
	const TWeakObjectPtr<UTestDerived> DestroyedInner = Inner;
	const TWeakObjectPtr<UTestDerived> KeptPart = Owners[1]->Part;
	Owners[0]->MarkPendingKill();

	CollectGarbage();

	// Get(true) also returns objects that are merely marked, so null here proves that the object
	// was really freed.
	EXPECT_EQ(Destroyed.Get(true), nullptr);
	EXPECT_EQ(DestroyedPart.Get(true), nullptr);
	EXPECT_EQ(DestroyedInner.Get(true), nullptr);
	EXPECT_EQ(KeptPart.Get(), Owners[1]->Part);
	EXPECT_EQ(FindObjectFast<UTestOwner>(Package, FName(TEXT("Owner_2"))), Owners[2]);
}

TEST_F(ObjectHash, ADestroyedObjectSparedByTheKeepFlagsIsFreedByALaterCollection)
{
	// The flag is set on the owner alone and not on its part.
	Owners[0]->SetFlags(RF_Transient);
	const TWeakObjectPtr<UTestOwner> Spared = Owners[0];
	const TWeakObjectPtr<UTestDerived> SparedPart = Owners[0]->Part;
	Owners[0]->MarkPendingKill();

	// Objects with the given flag are kept. The owner survives while its unflagged part is freed,
	// so the part must not be reached through the owner from here on.
	CollectGarbage(RF_Transient);
	EXPECT_EQ(Spared.Get(true), Owners[0]);
	EXPECT_EQ(SparedPart.Get(true), nullptr);

	CollectGarbage();
	EXPECT_EQ(Spared.Get(true), nullptr);
}

TEST_F(ObjectHash, AnyPackageLookupsFindTheFirstObjectMadeWithTheName)
{
	UPackage* Later = CreatePackage(*FString::Printf(TEXT("/Temp/ObjectHashLater_%d"), NextPackage++));
	// Made first, in the package made second.
	UTestOwner* First = NewObject<UTestOwner>(Later, FName(TEXT("HashTwin")));
	UTestOwner* Second = NewObject<UTestOwner>(Package, FName(TEXT("HashTwin")));

	// A null outer searches all packages. Creation order decides between the twins, not the order
	// in which their packages were made.
	EXPECT_EQ(StaticFindObjectFast(UTestOwner::StaticClass(), nullptr, FName(TEXT("HashTwin"))), First);
	EXPECT_EQ(FindObjectFast<UPackage>(nullptr, Later->GetFName()), Later);

	// Destroying Later also frees First inside it, so the search has to move on to Second.
	Later->MarkPendingKill();
	CollectGarbage();
	EXPECT_EQ(StaticFindObjectFast(UTestOwner::StaticClass(), nullptr, FName(TEXT("HashTwin"))), Second);
	EXPECT_EQ(StaticFindObjectFast(UTestOwner::StaticClass(), nullptr, FName(TEXT("NoObjectIsNamedSo"))), nullptr);
}

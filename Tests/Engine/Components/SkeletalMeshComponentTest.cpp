/*
 * Tests a skeletal mesh component in two areas: the life of its animation instance, and the
 * sockets, bones and bounds it takes from its mesh. Two script animation classes append each
 * initialisation and update to one shared log, which NumInitializations and Updates then filter by
 * instance. The fixture empties that log around every test and gives the component a three-bone
 * mesh. The tests drive the component through its setters or by ticking the level, then compare
 * the log or the transforms with values worked out by hand.
 */
#include "Animation/AnimInstance.h"
#include "ComponentTestLevel.h"
#include "Components/SkeletalMeshComponent.h"
#include "CoreMinimal.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/SkeletalMeshSocket.h"
#include "UObject/ScriptClassBuilder.h"

#include <gtest/gtest.h>

namespace
{
	/** What the script animation instances were asked to do: the instance, and the frame time (none for initialisation). */
	struct FAnimCall
	{
		// Compared by address and not dereferenced, so an entry may outlast the instance it names.
		const UObject* Instance;
		TOptional<float> DeltaSeconds;
	};

	TArray<FAnimCall>& AnimCalls()
	{
		// The script callbacks capture nothing and reach the log through this static. It lives as
		// long as the process, so the fixture has to reset it or calls from one test would show up
		// in the next.
		static TArray<FAnimCall> Calls;
		return Calls;
	}

	/** A script animation class that records its initialisations and updates. */
	UClass* MakeRecordingAnimClass(const TCHAR* Name)
	{
		FScriptClassBuilder Builder(Name, UAnimInstance::StaticClass());
		Builder.Implement(TEXT("BlueprintInitializeAnimation"), [](FScriptFrame& Frame)
		{
			// An unset time marks an initialisation; an update always carries a value, even if
			// that value is zero.
			AnimCalls().Add(FAnimCall{ Frame.GetSelf(), TOptional<float>() });
		});
		Builder.Implement(TEXT("BlueprintUpdateAnimation"), [](FScriptFrame& Frame)
		{
			AnimCalls().Add(FAnimCall{ Frame.GetSelf(), Frame.GetParam<float>(TEXT("DeltaTimeX")) });
		});
		return Builder.Build();
	}

	UClass* HandAnimClass()
	{
		// Built on the first call and reused afterwards, so every call gives the same class. Tests
		// that compare classes, or set the same class twice, depend on that.
		static UClass* Class = MakeRecordingAnimClass(TEXT("ABP_RecordingHand"));
		return Class;
	}

	UClass* PartAnimClass()
	{
		static UClass* Class = MakeRecordingAnimClass(TEXT("ABP_RecordingPart"));
		return Class;
	}

	/**
	 * A skeletal mesh component (the owner's root) showing a mesh with the bones Root, Spine (50 cm up) and Head
	 * (30 cm above the spine, turned a quarter to the left), a socket "HeadSocket" 10 cm in front of the head and a
	 * socket "Loose" on a bone the mesh lacks.
	 */
	class FSkeletalMeshComponentTest : public FComponentTestLevel
	{
	protected:
		void SetUp() override
		{
			// The base set-up comes first because MakeMesh uses Owner as the outer of the new
			// mesh.
			FComponentTestLevel::SetUp();
			AnimCalls().Reset();
			Mesh = MakeMesh();
			Component = AddComponent<USkeletalMeshComponent>(TEXT("SKELETAL_MESH"));
			Component->SetSkeletalMesh(Mesh);
		}

		void TearDown() override
		{
			AnimCalls().Reset();
		}

		// Each call gives a separate mesh with the same content, which lets a test change the mesh
		// without changing any bone or socket.
		USkeletalMesh* MakeMesh() const
		{
			USkeletalMesh* NewMesh = NewObject<USkeletalMesh>(Owner);
			const int32 Root = NewMesh->RefSkeleton.AddBone(TEXT("Root"), INDEX_NONE, FTransform::Identity);
			// AddBone takes the index of the parent, so parents are added before their children:
			// Root is 0, Spine 1 and Head 2.
			const int32 Spine = NewMesh->RefSkeleton.AddBone(TEXT("Spine"), Root, FTransform(FVector(0.f, 0.f, 50.f)));
			NewMesh->RefSkeleton.AddBone(TEXT("Head"), Spine, FTransform(FRotator(0.f, 90.f, 0.f), FVector(0.f, 0.f, 30.f)));
			AddSocket(NewMesh, TEXT("HeadSocket"), TEXT("Head"), FVector(10.f, 0.f, 0.f));
			// No bone is called Tail. The socket can be found by name but has no bone to follow.
			AddSocket(NewMesh, TEXT("Loose"), TEXT("Tail"), FVector(1.f, 2.f, 3.f));
			NewMesh->SetImportedBounds(FBoxSphereBounds(FVector(0.f, 0.f, 40.f), FVector(20.f, 10.f, 40.f), 45.f));
			return NewMesh;
		}

		static void AddSocket(USkeletalMesh* InMesh, FName SocketName, FName BoneName, const FVector& Location)
		{
			USkeletalMeshSocket* Socket = NewObject<USkeletalMeshSocket>(InMesh);
			Socket->SocketName = SocketName;
			Socket->BoneName = BoneName;
			Socket->RelativeLocation = Location;
			InMesh->AddSocket(Socket);
		}

		static int32 NumInitializations(const UObject* Instance)
		{
			return AnimCalls().FilterByPredicate([Instance](const FAnimCall& Call) { return Call.Instance == Instance && !Call.DeltaSeconds.IsSet(); }).Num();
		}

		// Frame times come back in the order in which the updates ran, so a test can compare the
		// whole sequence at once.
		static TArray<float> Updates(const UObject* Instance)
		{
			TArray<float> Deltas;
			for (const FAnimCall& Call : AnimCalls())
			{
				if (Call.Instance == Instance && Call.DeltaSeconds.IsSet())
				{
					Deltas.Add(Call.DeltaSeconds.GetValue());
				}
			}
			return Deltas;
		}

		USkeletalMesh* Mesh = nullptr;
		USkeletalMeshComponent* Component = nullptr;
	};
}

TEST_F(FSkeletalMeshComponentTest, TheAnimationInstanceIsMadeAtOnceAndUpdatedEveryFrame)
{
	Component->SetAnimInstanceClass(HandAnimClass());

	UAnimInstance* Instance = Component->GetAnimInstance();
	ASSERT_NE(Instance, nullptr);
	EXPECT_EQ(Instance->GetClass(), HandAnimClass());
	EXPECT_EQ(Instance->GetOuter(), Component);
	EXPECT_EQ(Instance->GetOwningComponent(), Component);
	EXPECT_EQ(Instance->GetOwningActor(), Owner);
	EXPECT_EQ(Component->AnimClass.Get(), HandAnimClass());
	EXPECT_EQ(NumInitializations(Instance), 1);
	// Setting the class initialises the instance straight away, but the first update waits for a
	// tick.
	EXPECT_TRUE(Updates(Instance).IsEmpty());

	Level.Tick(0.25f, 2);
	Component->GlobalAnimRateScale = 0.5f;
	Level.Tick(0.25f);

	// Two frames at full rate pass on 0.25 each; the third is scaled by the rate, 0.25 * 0.5 =
	// 0.125.
	EXPECT_EQ(Updates(Instance), TArray<float>({ 0.25f, 0.25f, 0.125f }));
	EXPECT_EQ(NumInitializations(Instance), 1);
}

TEST_F(FSkeletalMeshComponentTest, OnlyATickingComponentUpdatesItsAnimation)
{
	Component->SetAnimInstanceClass(HandAnimClass());
	// Turning off the component's tick stops the updates while the instance itself stays in place.
	Component->SetComponentTickEnabled(false);

	Level.Tick(0.25f, 3);

	EXPECT_TRUE(Updates(Component->GetAnimInstance()).IsEmpty());
}

TEST_F(FSkeletalMeshComponentTest, ANullClassRemovesTheInstance)
{
	Component->SetAnimInstanceClass(HandAnimClass());
	UAnimInstance* Instance = Component->GetAnimInstance();

	Component->SetAnimInstanceClass(nullptr);
	Level.Tick(0.25f);

	EXPECT_EQ(Component->GetAnimInstance(), nullptr);
	EXPECT_EQ(Component->AnimClass.Get(), nullptr);
	// The component destroys the old instance as well as letting go of it. The pointer is kept
	// from before the change so that this can be seen.
	EXPECT_FALSE(IsValid(Instance));
	EXPECT_TRUE(Updates(Instance).IsEmpty());
}

TEST_F(FSkeletalMeshComponentTest, ChangingTheClassMakesANewInstance)
{
	Component->SetAnimInstanceClass(HandAnimClass());
	UAnimInstance* Hand = Component->GetAnimInstance();

	Component->SetAnimInstanceClass(HandAnimClass());
	// Setting the class that is already in use keeps the instance, and the count of 1 below shows
	// that it was not initialised again either.
	EXPECT_EQ(Component->GetAnimInstance(), Hand);

	Component->SetAnimInstanceClass(PartAnimClass());
	UAnimInstance* Part = Component->GetAnimInstance();

	ASSERT_NE(Part, nullptr);
	EXPECT_NE(Part, Hand);
	EXPECT_EQ(Part->GetClass(), PartAnimClass());
	EXPECT_EQ(NumInitializations(Hand), 1);
	EXPECT_EQ(NumInitializations(Part), 1);
}

TEST_F(FSkeletalMeshComponentTest, ANewMeshReinitialisesTheAnimationWhenAsked)
{
	Component->SetAnimInstanceClass(HandAnimClass());
	UAnimInstance* Instance = Component->GetAnimInstance();

	// The second argument is left at its default, which initialises the existing instance again:
	// one call from the class, one from this mesh.
	Component->SetSkeletalMesh(MakeMesh());
	EXPECT_EQ(NumInitializations(Instance), 2);
	// Passing false swaps the mesh and leaves the animation as it is.
	Component->SetSkeletalMesh(MakeMesh(), false);
	EXPECT_EQ(NumInitializations(Instance), 2);
	// The mesh is already the current one, so nothing is initialised although the default argument
	// would ask for it.
	Component->SetSkeletalMesh(Component->SkeletalMesh);
	EXPECT_EQ(NumInitializations(Instance), 2);
	EXPECT_EQ(Component->GetAnimInstance(), Instance);
}

TEST_F(FSkeletalMeshComponentTest, AClassSetBeforeRegistrationGetsItsInstanceThen)
{
	USkeletalMeshComponent* Part = NewObject<USkeletalMeshComponent>(Owner, TEXT("Part"));
	// Writing the field directly, unlike SetAnimInstanceClass, makes no instance; registration
	// does it later. No mesh is needed for that, as Part has none.
	Part->AnimClass = PartAnimClass();
	EXPECT_EQ(Part->GetAnimInstance(), nullptr);

	Part->RegisterComponent();

	ASSERT_NE(Part->GetAnimInstance(), nullptr);
	EXPECT_EQ(NumInitializations(Part->GetAnimInstance()), 1);
}

TEST_F(FSkeletalMeshComponentTest, SocketsFollowTheirBones)
{
	// The head in component space: the offsets of Spine and Head add up to 50 + 30 = 80, and only
	// Head adds a turn.
	const FTransform HeadLocal(FRotator(0.f, 90.f, 0.f), FVector(0.f, 0.f, 80.f));
	// Transforms combine from left to right, child first: the socket's offset in the head's space,
	// then the head's place in the component.
	const FTransform SocketLocal = FTransform(FVector(10.f, 0.f, 0.f)) * HeadLocal;

	EXPECT_TRUE(TransformsMatch(Component->GetSocketTransform(TEXT("HeadSocket"), RTS_Component), SocketLocal));
	EXPECT_TRUE(TransformsMatch(Component->GetSocketTransform(TEXT("HeadSocket")), SocketLocal * OwnerTransform));
	// The head's quarter turn carries the socket's 10 cm from X to Y, which gives (0, 10, 80) in
	// component space.
	EXPECT_TRUE(Component->GetSocketLocation(TEXT("HeadSocket")).Equals(OwnerTransform.TransformPosition(FVector(0.f, 10.f, 80.f)), 1e-3f));
	EXPECT_TRUE(Mesh->FindSocket(TEXT("HeadSocket"))->GetSocketLocation(Component).Equals(Component->GetSocketLocation(TEXT("HeadSocket"))));
	EXPECT_TRUE(TransformsMatch(Component->GetSocketTransform(TEXT("HeadSocket"), RTS_ParentBoneSpace), FTransform(FVector(10.f, 0.f, 0.f))));
	EXPECT_TRUE(TransformsMatch(Component->GetSocketTransform(TEXT("Spine")), FTransform(FVector(0.f, 0.f, 50.f)) * OwnerTransform));
	// A bone name works like a socket name, and for a bone this space is the one of its own
	// parent, so the result is the bone's reference pose relative to Spine.
	EXPECT_TRUE(TransformsMatch(Component->GetSocketTransform(TEXT("Head"), RTS_ParentBoneSpace), FTransform(FRotator(0.f, 90.f, 0.f), FVector(0.f, 0.f, 30.f))));
	// A socket whose bone is missing and a name that is not known at all both fall back to the
	// component's own transform.
	EXPECT_TRUE(TransformsMatch(Component->GetSocketTransform(TEXT("Loose")), OwnerTransform));
	EXPECT_TRUE(TransformsMatch(Component->GetSocketTransform(TEXT("Nowhere")), OwnerTransform));
}

TEST_F(FSkeletalMeshComponentTest, SocketNamesNameSocketsOrBones)
{
	struct FCase
	{
		const TCHAR* Name;
		bool bExists;
		const TCHAR* Bone;
	};
	const FCase Cases[] = {
		{ TEXT("HeadSocket"), true, TEXT("Head") },
		{ TEXT("Loose"), true, TEXT("Tail") },
		{ TEXT("Spine"), true, TEXT("Spine") },
		{ TEXT("Nowhere"), false, TEXT("None") },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		EXPECT_EQ(Component->DoesSocketExist(Case.Name), Case.bExists);
		// A socket gives the bone it names, even one the mesh lacks; a bone gives itself; an
		// unknown name gives NAME_None, whose text is "None".
		EXPECT_EQ(Component->GetSocketBoneName(Case.Name), FName(Case.Bone));
	}
	EXPECT_EQ(Component->GetNumBones(), 3);
	// FName comparison ignores case, so "head" finds Head.
	EXPECT_EQ(Component->GetBoneIndex(TEXT("head")), 2);
	EXPECT_EQ(Component->GetParentBone(TEXT("Head")), FName(TEXT("Spine")));
	EXPECT_EQ(Component->GetParentBone(TEXT("Root")), NAME_None);
}

TEST_F(FSkeletalMeshComponentTest, BoundsComeFromTheMesh)
{
	// The mesh's centre (0, 0, 40) moves to the owner's place at X = 100. The quarter turn swaps
	// the X and Y extents, from (20, 10, 40) to (10, 20, 40).
	EXPECT_TRUE(Component->Bounds.Origin.Equals(FVector(100.f, 0.f, 40.f), 1e-3f));
	EXPECT_TRUE(Component->Bounds.BoxExtent.Equals(FVector(10.f, 20.f, 40.f), 1e-3f));

	Component->SetSkeletalMesh(nullptr);

	// Without a mesh the bounds shrink to nothing and socket queries fall back as for an unknown
	// name, without failing.
	EXPECT_TRUE(Component->Bounds.BoxExtent.IsZero());
	EXPECT_FALSE(Component->DoesSocketExist(TEXT("HeadSocket")));
	EXPECT_TRUE(TransformsMatch(Component->GetSocketTransform(TEXT("HeadSocket")), OwnerTransform));
}

/*
 * Checks a component that waits on a paper object until it is cut, then switches one collision
 * channel of each piece between a wake and a sleep response. The fixture holds a static sheet
 * above a floor. Place puts a configured component on an actor, Piece spawns falling procedural
 * objects, and Cut hands the original a cut event naming them, so no mesh is really sliced. From
 * there physics drives the tests: pieces fall, come to rest or are woken, and the channel response
 * is read back from their meshes.
 */
#include "Actors/Paper/PaperProceduralMeshComponent.h"
#include "Actors/Paper/ProceduralPaperActor.h"
#include "Actors/Paper/StaticPaperActor.h"
#include "Components/BoxComponent.h"
#include "Components/SleepCollisionResponseComponent.h"
#include "Components/StaticMeshComponent.h"
#include "ContentKit/LevelBlocks.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "Engine/StaticMesh.h"
#include "PaperTestMeshes.h"
#include "PhysicsEngine/BodyInstance.h"
#include "ReflectedDeclaration.h"
#include "UObject/Package.h"
#include "UObject/ScriptClassBuilder.h"
#include "UObject/ScriptContext.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	/** The settings a level designer gives a placed component. */
	struct FResponseSettings
	{
		// The one channel whose response is switched.
		ECollisionChannel Channel;
		// Response on that channel while the body is asleep.
		ECollisionResponse SleepResponse;
		// Response while the body is awake, which a fresh piece also gets right after the cut.
		ECollisionResponse WakeResponse;
	};

	/** Pieces that block the camera channel at rest and only overlap it while they move. */
	constexpr FResponseSettings BlockCameraAtRest{ ECC_Camera, ECR_Block, ECR_Overlap };

	TArray<USleepCollisionResponseComponent*> ComponentsOn(const AActor* Actor)
	{
		TArray<USleepCollisionResponseComponent*> Found;
		for (UActorComponent* Component : Actor->GetComponents())
		{
			// The cast also accepts subclasses, so copies of a scripted class are counted too.
			if (USleepCollisionResponseComponent* Response = Cast<USleepCollisionResponseComponent>(Component))
			{
				Found.Add(Response);
			}
		}
		return Found;
	}

	/**
	 * A room with a floor at height 0, a static paper sheet held still above it that carries a placed component,
	 * and the pieces a cut of it gives: procedural paper objects that fall onto the floor.
	 */
	class FSleepCollisionResponseTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			LevelBlocks::SpawnFloor(Level);
			Sheet = Level.SpawnNamed<AStaticPaperActor>(TEXT("Sheet"), FTransform(FVector(0.f, 0.f, 200.f)));
			Sheet->GetStaticMesh()->SetStaticMesh(PaperTestMeshes::MakeBox(Sheet, FVector(20.f, 20.f, 1.f)));
			// Without this the sheet could fall before a test cuts it.
			Sheet->SetIsDynamic(false);
			// Recorded before a component is placed, so tests can show that the sheet's own
			// response never changes.
			SheetResponse = Sheet->GetStaticMesh()->GetCollisionResponseToChannel(ECC_Camera);
		}

		/** Puts a component on Owner as a level does: made, set up through its editable properties, registered. */
		USleepCollisionResponseComponent* Place(AActor* Owner, const FResponseSettings& Settings, UClass* Class = nullptr)
		{
			USleepCollisionResponseComponent* Component = NewObject<USleepCollisionResponseComponent>(Owner,
				Class != nullptr ? Class : USleepCollisionResponseComponent::StaticClass());
			// The edits go through the reflected properties, as saved level values would, and each
			// one reports whether it was accepted.
			const FScriptContext LevelFile(TEXT("Level"));
			EXPECT_TRUE(LevelFile.EditInstanceProperty(Component, TEXT("Channel"), TEnumAsByte<ECollisionChannel>(Settings.Channel)));
			EXPECT_TRUE(LevelFile.EditInstanceProperty(Component, TEXT("SleepResponse"), TEnumAsByte<ECollisionResponse>(Settings.SleepResponse)));
			EXPECT_TRUE(LevelFile.EditInstanceProperty(Component, TEXT("WakeResponse"), TEnumAsByte<ECollisionResponse>(Settings.WakeResponse)));
			// Registration comes last because the component may start working from here on, and it
			// needs its settings by then.
			Component->RegisterComponent();
			return Component;
		}

		/** A dynamic procedural piece, a 20 cm square 2 cm thick, at Location. */
		AProceduralPaperActor* Piece(const TCHAR* Name, const FVector& Location)
		{
			AProceduralPaperActor* Spawned = Level.SpawnNamed<AProceduralPaperActor>(Name, FTransform(Location));
			PaperTestMeshes::BuildBoxSection(Spawned->GetProceduralMesh(), FVector(10.f, 20.f, 1.f));
			Spawned->SetIsDynamic(true);
			return Spawned;
		}

		/** Cuts Original along the plane x = 0 into Front and Back, delivered as the cut does. */
		static void Cut(APaperActor* Original, AProceduralPaperActor* Front, AProceduralPaperActor* Back)
		{
			FCutEvent Event;
			Event.Original = Original;
			Event.FrontHalf = Front;
			Event.BackHalf = Back;
			// The plane passes through the original's own location, so for a piece at x = 10 it
			// lies at world x = 10.
			Event.PlanePosition = Original->GetActorLocation();
			Event.PlaneNormal = FVector(1.f, 0.f, 0.f);
			// Original may be the same object as Front, as when a procedural piece is cut again.
			Original->OnCut(Event);
		}

		/** The static sheet cut into two pieces that fall side by side. */
		void CutTheSheet()
		{
			// The pieces are 50 cm apart along X, so neither lands on the other.
			Front = Piece(TEXT("Front"), FVector(10.f, 0.f, 100.f));
			Back = Piece(TEXT("Back"), FVector(-40.f, 0.f, 100.f));
			Cut(Sheet, Front, Back);
		}

		static ECollisionResponse Response(const APaperActor* Object, ECollisionChannel Channel = ECC_Camera)
		{
			// GetMesh serves static and procedural objects alike, so one helper reads both the
			// sheet and its pieces.
			return Object->GetMesh()->GetCollisionResponseToChannel(Channel);
		}

		/** Runs frames until every piece has fallen asleep, at most five seconds. */
		void RunUntilAtRest(std::initializer_list<const APaperActor*> Pieces)
		{
			// At 64 frames a second this is 320 frames. Running out of them is not reported here,
			// so callers have to check the sleep state or the response themselves.
			for (int32 Frame = 0; Frame < 5 * 64; ++Frame)
			{
				bool bAllAsleep = true;
				for (const APaperActor* Object : Pieces)
				{
					bAllAsleep = bAllAsleep && !Object->GetMesh()->RigidBodyIsAwake();
				}
				// The check comes before the tick, so pieces already at rest cost no frame.
				if (bAllAsleep)
				{
					return;
				}
				Level.Tick();
			}
		}

		/** Whether a trace on the camera channel straight down onto the piece stops at it. */
		bool CameraTraceStopsAt(const APaperActor* Object) const
		{
			FHitResult Hit;
			const FVector Center = Object->GetActorLocation();
			// A single trace by channel returns true only for a blocking hit; a piece that merely
			// overlaps the camera channel lets it pass. The component comparison rules out a hit
			// on something else.
			return Level->LineTraceSingleByChannel(Hit, Center + FVector(0.f, 0.f, 50.f), Center, ECC_Camera)
				&& Hit.GetComponent() == Object->GetMesh();
		}

		FTestWorld Level;
		AStaticPaperActor* Sheet = nullptr;
		ECollisionResponse SheetResponse = ECR_Ignore;
		AProceduralPaperActor* Front = nullptr;
		AProceduralPaperActor* Back = nullptr;
	};
}

TEST(SleepCollisionResponseDeclaration, PropertiesKeepTheirOrderAndAccess)
{
	using namespace ReflectedDeclaration;
	UClass* Class = USleepCollisionResponseComponent::StaticClass();
	// The list is compared in order. PaperOwner comes last and is the one property a designer
	// cannot edit.
	ExpectDeclaredProperties(Class, {
		{ TEXT("Channel"), EAccess::Edit },
		{ TEXT("SleepResponse"), EAccess::Edit },
		{ TEXT("WakeResponse"), EAccess::Edit },
		{ TEXT("PaperOwner"), EAccess::None },
	});
	// The handlers are looked up by name, so renaming one breaks this test. They must be native,
	// protected and out of reach for Blueprints.
	for (const TCHAR* Handler : { TEXT("OnCut"), TEXT("Sleep"), TEXT("Wake") })
	{
		SCOPED_TRACE(Handler);
		const UFunction* Function = Class->FindFunctionByName(Handler);
		ASSERT_NE(Function, nullptr);
		EXPECT_TRUE(Function->HasAnyFunctionFlags(FUNC_Native));
		EXPECT_FALSE(Function->HasAnyFunctionFlags(FUNC_BlueprintCallable | FUNC_BlueprintEvent));
		EXPECT_TRUE(Function->HasAnyFunctionFlags(FUNC_Protected));
	}

	const USleepCollisionResponseComponent* Defaults = GetDefault<USleepCollisionResponseComponent>();
	EXPECT_EQ(Read<TEnumAsByte<ECollisionChannel>>(Defaults, TEXT("Channel")), ECC_WorldStatic);
	EXPECT_EQ(Read<TEnumAsByte<ECollisionResponse>>(Defaults, TEXT("SleepResponse")), ECR_Ignore);
	EXPECT_EQ(Read<TEnumAsByte<ECollisionResponse>>(Defaults, TEXT("WakeResponse")), ECR_Ignore);
	// The class is able to tick yet starts inactive.
	EXPECT_TRUE(Defaults->PrimaryComponentTick.bCanEverTick);
	EXPECT_FALSE(Defaults->IsActive());
}

TEST_F(FSleepCollisionResponseTest, APlacedComponentOnlyWaitsForACut)
{
	USleepCollisionResponseComponent* Placed = Place(Sheet, BlockCameraAtRest);

	EXPECT_FALSE(Placed->IsActive());
	EXPECT_EQ(Response(Sheet), SheetResponse);
	// Before a cut the sheet's mesh is left untouched: no wake events are requested and neither
	// sleep nor wake is bound. The cut event is the only thing the component listens to.
	EXPECT_FALSE(Sheet->GetStaticMesh()->BodyInstance.bGenerateWakeEvents);
	EXPECT_FALSE(Sheet->GetStaticMesh()->OnComponentSleep.IsBound());
	EXPECT_FALSE(Sheet->GetStaticMesh()->OnComponentWake.IsBound());
	EXPECT_TRUE(Sheet->OnCutEvent.Contains(Placed, TEXT("OnCut")));

	// The sheet coming to rest or waking changes nothing either.
	Sheet->SetIsDynamic(true);
	// Four seconds give the sheet time to fall from height 200 and settle, so both wake and sleep
	// happen without an effect on the response.
	Level.RunFor(4.f);
	EXPECT_EQ(Response(Sheet), SheetResponse);
}

TEST_F(FSleepCollisionResponseTest, EachPieceOfACutGetsOneActiveCopyWithTheSettings)
{
	Place(Sheet, BlockCameraAtRest);
	CutTheSheet();

	for (const AProceduralPaperActor* Half : { Front, Back })
	{
		SCOPED_TRACE(*Half->GetName());
		const TArray<USleepCollisionResponseComponent*> Copies = ComponentsOn(Half);
		// Fatal, because the lines below index the first copy.
		ASSERT_EQ(Copies.Num(), 1);
		EXPECT_TRUE(Copies[0]->IsActive());
		EXPECT_TRUE(Copies[0]->IsCutCopy());
		EXPECT_EQ(Copies[0]->GetOwner(), Half);
		// The pieces are still in the air, so the wake response applies at once, before a wake
		// event could arrive.
		EXPECT_EQ(Response(Half), ECR_Overlap);
		// Without this flag the body would not report sleeping and waking, and the response would
		// never switch.
		EXPECT_TRUE(Half->GetMesh()->BodyInstance.bGenerateWakeEvents);
	}
	// The sheet keeps its placed component and gains no copy, since it is neither half of the cut.
	EXPECT_EQ(ComponentsOn(Sheet).Num(), 1);
	EXPECT_EQ(Response(Sheet), SheetResponse);
}

TEST_F(FSleepCollisionResponseTest, APieceTakesTheSleepResponseAtRestAndTheWakeResponseWhenWoken)
{
	Place(Sheet, BlockCameraAtRest);
	CutTheSheet();
	// While it falls, the piece only overlaps the camera channel, so the trace runs through it.
	EXPECT_FALSE(CameraTraceStopsAt(Front));

	RunUntilAtRest({ Front, Back });
	ASSERT_FALSE(Front->GetMesh()->RigidBodyIsAwake());
	ASSERT_FALSE(Back->GetMesh()->RigidBodyIsAwake());
	// The floor is at height 0, so this shows that the piece lies on it and did not fall asleep in
	// the air.
	EXPECT_LT(Front->GetActorLocation().Z, 5.f);
	EXPECT_EQ(Response(Front), ECR_Block);
	EXPECT_EQ(Response(Back), ECR_Block);
	EXPECT_TRUE(CameraTraceStopsAt(Front));

	// The last argument makes the impulse a change of velocity, so the piece goes up at 200 cm/s
	// whatever its mass.
	Front->GetMesh()->AddImpulse(FVector(0.f, 0.f, 200.f), NAME_None, true);
	Level.Tick();
	ASSERT_TRUE(Front->GetMesh()->RigidBodyIsAwake());
	EXPECT_EQ(Response(Front), ECR_Overlap);
	// Each piece follows its own body: waking the front leaves the sleeping back as it was.
	EXPECT_EQ(Response(Back), ECR_Block);

	RunUntilAtRest({ Front });
	EXPECT_EQ(Response(Front), ECR_Block);
}

TEST_F(FSleepCollisionResponseTest, CuttingAPieceAgainKeepsOneCopyOnEveryPiece)
{
	Place(Sheet, BlockCameraAtRest);
	CutTheSheet();

	// A procedural piece stays the front half of its own cut; the new back half is spawned.
	AProceduralPaperActor* Third = Piece(TEXT("Third"), FVector(60.f, 0.f, 100.f));
	// Front is both the original and the front half here, so it already has an active copy when
	// the event arrives. A second one must not be added.
	Cut(Front, Front, Third);
	AProceduralPaperActor* Fourth = Piece(TEXT("Fourth"), FVector(110.f, 0.f, 100.f));
	Cut(Front, Front, Fourth);

	for (const AProceduralPaperActor* Half : { Front, Back, Third, Fourth })
	{
		SCOPED_TRACE(*Half->GetName());
		const TArray<USleepCollisionResponseComponent*> Copies = ComponentsOn(Half);
		ASSERT_EQ(Copies.Num(), 1);
		EXPECT_TRUE(Copies[0]->IsActive());
		EXPECT_EQ(Response(Half), ECR_Overlap);
		// One binding shows that the repeated cuts did not hook the handler up again, which
		// counting components alone would miss.
		EXPECT_EQ(Half->GetMesh()->OnComponentSleep.NumBindings(), 1);
	}

	RunUntilAtRest({ Front, Back, Third, Fourth });
	// All four must also react to sleep, so the copies made in the later cuts work like the first
	// ones.
	for (const AProceduralPaperActor* Half : { Front, Back, Third, Fourth })
	{
		EXPECT_EQ(Response(Half), ECR_Block) << *Half->GetName();
	}
}

TEST_F(FSleepCollisionResponseTest, APlacedComponentOnAProceduralObjectFollowsItOnceCut)
{
	AProceduralPaperActor* Sheet2 = Piece(TEXT("ProceduralSheet"), FVector(300.f, 0.f, 100.f));
	USleepCollisionResponseComponent* Placed = Place(Sheet2, BlockCameraAtRest);
	const ECollisionResponse Before = Response(Sheet2);
	ASSERT_FALSE(Placed->IsActive());
	// Were the response already Overlap, the check after the cut would prove nothing.
	ASSERT_NE(Before, ECR_Overlap);

	AProceduralPaperActor* NewBack = Piece(TEXT("NewBack"), FVector(250.f, 0.f, 100.f));
	// The object is its own front half, so it takes the path of a recut piece, but with a placed
	// component that was inactive until now.
	Cut(Sheet2, Sheet2, NewBack);

	// The comparison is by pointer: the placed component itself takes over and no copy stands
	// beside it.
	EXPECT_EQ(ComponentsOn(Sheet2), TArray<USleepCollisionResponseComponent*>({ Placed }));
	EXPECT_TRUE(Placed->IsActive());
	EXPECT_EQ(Response(Sheet2), ECR_Overlap);
	ASSERT_EQ(ComponentsOn(NewBack).Num(), 1);

	RunUntilAtRest({ Sheet2, NewBack });
	EXPECT_EQ(Response(Sheet2), ECR_Block);
	EXPECT_EQ(Response(NewBack), ECR_Block);
}

TEST_F(FSleepCollisionResponseTest, ACutWithoutABackPieceGivesTheFrontItsCopy)
{
	Place(Sheet, BlockCameraAtRest);
	Front = Piece(TEXT("Front"), FVector(10.f, 0.f, 100.f));
	// The back half may be null, and the front must still be served.
	Cut(Sheet, Front, nullptr);

	EXPECT_EQ(ComponentsOn(Front).Num(), 1);
	EXPECT_EQ(Response(Front), ECR_Overlap);
}

TEST_F(FSleepCollisionResponseTest, AScriptedComponentIsCopiedAsItsOwnClassWithThePlacedSettings)
{
	FScriptClassBuilder Builder(TEXT("BP_RestingBlocker"), USleepCollisionResponseComponent::StaticClass());
	// The class default differs from the channel placed below. A copy that fell back to its class
	// defaults would act on Visibility and leave the Pawn channel alone.
	Builder.SetDefault(TEXT("Channel"), TEnumAsByte<ECollisionChannel>(ECC_Visibility));
	UClass* Scripted = Builder.Build();
	Place(Sheet, FResponseSettings{ ECC_Pawn, ECR_Overlap, ECR_Ignore }, Scripted);
	CutTheSheet();

	for (const AProceduralPaperActor* Half : { Front, Back })
	{
		SCOPED_TRACE(*Half->GetName());
		const TArray<USleepCollisionResponseComponent*> Copies = ComponentsOn(Half);
		ASSERT_EQ(Copies.Num(), 1);
		EXPECT_EQ(Copies[0]->GetClass(), Scripted);
		// Ignore is the placed wake response, which shows that the settings came along with the
		// class.
		EXPECT_EQ(Response(Half, ECC_Pawn), ECR_Ignore);
	}
	// Putting the body to sleep by hand saves waiting for the fall; the tick after it lets the
	// sleep event reach the component.
	Front->GetMesh()->PutRigidBodyToSleep();
	Level.Tick();
	EXPECT_EQ(Response(Front, ECC_Pawn), ECR_Overlap);
}

TEST_F(FSleepCollisionResponseTest, WithTheDefaultsPiecesIgnoreWorldStaticAwakeAndAsleep)
{
	// Made without Place, so channel and responses keep their class defaults: WorldStatic, ignored
	// both awake and asleep.
	USleepCollisionResponseComponent* Placed = NewObject<USleepCollisionResponseComponent>(Sheet);
	Placed->RegisterComponent();
	CutTheSheet();

	EXPECT_EQ(Response(Front, ECC_WorldStatic), ECR_Ignore);
	EXPECT_EQ(Response(Back, ECC_WorldStatic), ECR_Ignore);
	Front->GetMesh()->PutRigidBodyToSleep();
	Level.Tick();
	ASSERT_FALSE(Front->GetMesh()->RigidBodyIsAwake());
	EXPECT_EQ(Response(Front, ECC_WorldStatic), ECR_Ignore);
	// Ignoring the floor's channel, the awake piece falls through it.
	Level.RunFor(1.f);
	// It started at height 100, so ending below -20 means it went through the floor at 0.
	EXPECT_LT(Back->GetActorLocation().Z, -20.f);
}

TEST_F(FSleepCollisionResponseTest, OnAnObjectThatIsNotPaperTheComponentDoesNothing)
{
	AActor* Crate = LevelBlocks::SpawnBlock(Level, FVector(500.f, 0.f, 50.f), FVector(20.f));
	const ECollisionResponse Before = LevelBlocks::GetBox(Crate)->GetCollisionResponseToChannel(ECC_Camera);
	USleepCollisionResponseComponent* Placed = Place(Crate, FResponseSettings{ ECC_Camera, ECR_Ignore, ECR_Ignore });

	// The owner is a plain actor, so no paper owner is stored and nothing can be bound to a cut.
	EXPECT_EQ(ReflectedDeclaration::Read<APaperActor*>(Placed, TEXT("PaperOwner")), nullptr);
	EXPECT_EQ(LevelBlocks::GetBox(Crate)->GetCollisionResponseToChannel(ECC_Camera), Before);
	EXPECT_FALSE(LevelBlocks::GetBox(Crate)->OnComponentWake.IsBound());
}

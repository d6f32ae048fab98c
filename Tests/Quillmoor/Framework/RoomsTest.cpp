/*
 * Tests how the game state tracks the current and default rooms, which events it raises on a
 * change, and how rooms, animators and overlapping pawns take part. The fixture builds a scripted
 * game state and game mode, starts the level and binds a listener, so that delegate broadcasts and
 * script events share one log. Derived fixtures alter the two classes through hooks that run
 * before they are built. Tests change the room directly or by moving and destroying actors, then
 * compare the log and the current room.
 */
#include "AkAudioDevice.h"
#include "AkAudioEvent.h"
#include "AkComponent.h"
#include "Components/BoxComponent.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "FogAnimator.h"
#include "GameFramework/GameModeBase.h"
#include "PaperGameState.h"
#include "QuillmoorTestListener.h"
#include "RoomActor.h"
#include "SkyLightAnimator.h"
#include "GameFramework/PlayerController.h"
#include "TestOverlapPawn.h"
#include "UObject/ScriptContext.h"
#include "EngineUtils.h"
#include "UObject/ScriptClassBuilder.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	/** Receives the script events of the scripted game state; one log per test. */
	TArray<FString>* GScriptRoomLog = nullptr;

	// Builds a script class under a fresh name, Base followed by a running number, so that
	// repeated fixtures don't ask for the same class twice. Configure runs before Build, while
	// defaults and events can still be set.
	UClass* MakeClass(const TCHAR* Base, UClass* Parent, TFunction<void(FScriptClassBuilder&)> Configure)
	{
		static int32 Made = 0;
		FScriptClassBuilder Builder(*FString::Printf(TEXT("%s_%d"), Base, Made++), Parent);
		Configure(Builder);
		return Builder.Build();
	}

	// Appends an entry such as ReceiveRoomExit:B, or none in place of the name for a null room.
	// The log pointer must be set, which SetUp does before the level starts.
	void LogScriptRoomEvent(FScriptFrame& Frame, const TCHAR* Event)
	{
		ARoomActor* Room = Frame.GetParam<ARoomActor*>(TEXT("Room"));
		GScriptRoomLog->Add(FString(Event) + TEXT(":") + (Room != nullptr ? Room->GetName() : FString(TEXT("none"))));
	}

	/**
	 * A level whose game state is scripted: its room events and the delegates' broadcasts land in one log,
	 * in the order they are raised.
	 */
	class FRoomsTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// The script handlers capture nothing and find the log through this global. Pointing
			// it at the listener's own log is what keeps the relative order of broadcasts and
			// script events visible.
			GScriptRoomLog = &Listener->RoomLog;
			UClass* GameStateClass = MakeClass(TEXT("BP_RoomGameState"), APaperGameState::StaticClass(), [this](FScriptClassBuilder& Builder)
			{
				Builder.Implement(TEXT("ReceiveRoomEntered"), [](FScriptFrame& Frame) { LogScriptRoomEvent(Frame, TEXT("ReceiveRoomEntered")); });
				Builder.Implement(TEXT("ReceiveRoomExit"), [](FScriptFrame& Frame) { LogScriptRoomEvent(Frame, TEXT("ReceiveRoomExit")); });
				// SetUp runs after construction, so this virtual call reaches the override of a
				// derived fixture.
				ConfigureGameState(Builder);
			});
			Level->GameModeClass = MakeClass(TEXT("BP_RoomMode"), AGameModeBase::StaticClass(), [this, GameStateClass](FScriptClassBuilder& Builder)
			{
				// The game state class is built first because it becomes a default of the game
				// mode, which must be complete before BeginPlay.
				Builder.SetDefault(TEXT("GameStateClass"), GameStateClass);
				ConfigureGameMode(Builder);
			});
			Level.BeginPlay();
			GameState = Level->GetGameState<APaperGameState>();
			ASSERT_NE(GameState, nullptr);
			// The game state exists once play has begun, so the delegates can't be bound sooner.
			GameState->OnRoomEnter.AddDynamic(Listener, &UQuillmoorTestListener::OnRoomEnter);
			GameState->OnRoomExit.AddDynamic(Listener, &UQuillmoorTestListener::OnRoomExit);
		}

		void TearDown() override
		{
			// The log belongs to this test's listener, so the global must not keep pointing at it
			// afterwards.
			GScriptRoomLog = nullptr;
		}

		virtual void ConfigureGameState(FScriptClassBuilder&)
		{
		}

		virtual void ConfigureGameMode(FScriptClassBuilder&)
		{
		}

		ARoomActor* Room(const TCHAR* Name)
		{
			return Level.SpawnNamed<ARoomActor>(Name);
		}

		/** The log of one exit (or enter) of a room: the delegate first, then the script event. */
		static TArray<FString> Exit(const TCHAR* Name)
		{
			return { FString(TEXT("OnRoomExit:")) + Name, FString(TEXT("ReceiveRoomExit:")) + Name };
		}

		static TArray<FString> Enter(const TCHAR* Name)
		{
			return { FString(TEXT("OnRoomEnter:")) + Name, FString(TEXT("ReceiveRoomEntered:")) + Name };
		}

		// Joins the pairs made by Exit and Enter into one flat list that can be compared with the
		// log.
		static TArray<FString> Sequence(std::initializer_list<TArray<FString>> Parts)
		{
			TArray<FString> All;
			for (const TArray<FString>& Part : Parts)
			{
				All.Append(Part);
			}
			return All;
		}

		FTestWorld Level{ false };
		UQuillmoorTestListener* Listener = NewObject<UQuillmoorTestListener>();
		APaperGameState* GameState = nullptr;
	};
}

TEST_F(FRoomsTest, SettingTheFirstDefaultRoomEntersItOnce)
{
	ARoomActor* Default = Room(TEXT("D"));
	GameState->SetDefaultRoom(Default);
	// A room is current by now, so the second default is stored without an event and D stays
	// current.
	GameState->SetDefaultRoom(Room(TEXT("Other")));
	EXPECT_EQ(Listener->RoomLog, Enter(TEXT("D")));
	EXPECT_EQ(GameState->GetRoom(), Default);
	EXPECT_EQ(GameState->GetDefaultRoom()->GetName(), FString(TEXT("Other")));
}

namespace
{
	struct FRoomCase
	{
		const char* Name;
		/** Rooms made current one after the other; an empty name leaves the current room. */
		TArray<const TCHAR*> Steps;
		/** Rooms whose exit (-) and enter (+) events follow, in order. */
		TArray<const TCHAR*> Events;
		// Must name a room created by the test body, since it is looked up in the map of rooms.
		const TCHAR* Current;
	};

	// GoogleTest finds this by argument lookup and prints the case's name in place of its raw
	// bytes.
	void PrintTo(const FRoomCase& Case, std::ostream* Out)
	{
		*Out << Case.Name;
	}

	/** Every case starts with D as the default room, entered already. */
	class FRoomSequenceTest : public FRoomsTest, public ::testing::WithParamInterface<FRoomCase>
	{
	};
}

TEST_P(FRoomSequenceTest, RaisesExitAndEnterEventsInOrder)
{
	const FRoomCase& Case = GetParam();
	TMap<FString, ARoomActor*> Rooms;
	for (const TCHAR* Name : { TEXT("D"), TEXT("B"), TEXT("C") })
	{
		Rooms.Add(Name, Room(Name));
	}
	GameState->SetDefaultRoom(Rooms[TEXT("D")]);
	// Removes the events of entering D, so the log holds just what the steps cause.
	Listener->RoomLog.Reset();

	for (const TCHAR* Step : Case.Steps)
	{
		// An empty step passes null, which stands for leaving the current room.
		GameState->SetRoom(*Step == 0 ? nullptr : Rooms[Step]);
	}

	TArray<FString> Expected;
	for (const TCHAR* Event : Case.Events)
	{
		// The first character gives the direction and Event + 1 is the room's name. "-D" becomes
		// OnRoomExit:D followed by ReceiveRoomExit:D.
		Expected.Append(Event[0] == '-' ? Exit(Event + 1) : Enter(Event + 1));
	}
	EXPECT_EQ(Listener->RoomLog, Expected);
	EXPECT_EQ(GameState->GetRoom(), Rooms[Case.Current]);
}

// Entering a room raises an exit for the default room but not for another one: D to B gives -D,
// +B, while B to C adds just +C. Leaving exits the current room and enters the default, so after
// B, C and a null step the log ends with -C, +D and B gets no exit. The function at the end turns
// each case name into a test name, so names must be unique and valid as identifiers.
INSTANTIATE_TEST_SUITE_P(Rooms, FRoomSequenceTest,
	::testing::Values(
		FRoomCase{ "FromTheDefaultRoomIntoB", { TEXT("B") }, { TEXT("-D"), TEXT("+B") }, TEXT("B") },
		FRoomCase{ "FromBIntoAnOverlappingC", { TEXT("B"), TEXT("C") }, { TEXT("-D"), TEXT("+B"), TEXT("+C") }, TEXT("C") },
		FRoomCase{ "LeavingBReturnsToTheDefaultRoom", { TEXT("B"), TEXT("") }, { TEXT("-D"), TEXT("+B"), TEXT("-B"), TEXT("+D") },
			TEXT("D") },
		FRoomCase{ "LeavingCReturnsToTheDefaultRoomNotToB", { TEXT("B"), TEXT("C"), TEXT("") },
			{ TEXT("-D"), TEXT("+B"), TEXT("+C"), TEXT("-C"), TEXT("+D") }, TEXT("D") },
		FRoomCase{ "EnteringTheDefaultRoomsVolume", { TEXT("D") }, { TEXT("-D"), TEXT("+D") }, TEXT("D") },
		FRoomCase{ "LeavingTheDefaultRoomsOwnVolumeExitsItOnce", { TEXT("") }, { TEXT("-D"), TEXT("+D") }, TEXT("D") }),
	[](const ::testing::TestParamInfo<FRoomCase>& Info) { return std::string(Info.param.Name); });

TEST_F(FRoomsTest, WithoutADefaultRoomLeavingChangesNothing)
{
	ARoomActor* B = Room(TEXT("B"));
	GameState->SetRoom(B);
	GameState->SetRoom(nullptr);
	// With no default room to return to, a null step raises no exit and B stays current.
	EXPECT_EQ(Listener->RoomLog, Enter(TEXT("B")));
	EXPECT_EQ(GameState->GetRoom(), B);
}

TEST_F(FRoomsTest, ExitHandlersMayChooseTheNextDefaultRoom)
{
	ARoomActor* D = Room(TEXT("D"));
	ARoomActor* B = Room(TEXT("B"));
	ARoomActor* A = Room(TEXT("A"));
	GameState->SetDefaultRoom(D);
	GameState->SetRoom(B);
	Listener->RoomLog.Reset();
	// The handler changes the default while B is being left. B still counts as current then, so A
	// is stored without being entered, and the null step enters it once afterwards. This works
	// because the default is read after the exit event.
	Listener->OnRoomEvent = [this, B, A](ARoomActor* Changed)
	{
		if (Changed == B)
		{
			GameState->SetDefaultRoom(A);
		}
	};
	GameState->SetRoom(nullptr);
	EXPECT_EQ(Listener->RoomLog, Sequence({ Exit(TEXT("B")), Enter(TEXT("A")) }));
	EXPECT_EQ(GameState->GetRoom(), A);
}

TEST_F(FRoomsTest, DestroyedRoomsCountAsNone)
{
	ARoomActor* D = Room(TEXT("D"));
	ARoomActor* B = Room(TEXT("B"));
	GameState->SetDefaultRoom(D);
	GameState->SetRoom(B);
	Listener->RoomLog.Reset();

	D->Destroy();
	EXPECT_EQ(GameState->GetDefaultRoom(), nullptr);
	// The destroyed default reads as null, so leaving B now behaves as if no default had been set:
	// no event, and B stays current.
	GameState->SetRoom(nullptr);
	EXPECT_TRUE(Listener->RoomLog.IsEmpty());

	B->Destroy();
	EXPECT_EQ(GameState->GetRoom(), nullptr);
	ARoomActor* C = Room(TEXT("C"));
	// Both rooms are gone and none is current, so a new default is entered at once, like the first
	// one.
	GameState->SetDefaultRoom(C);
	EXPECT_EQ(Listener->RoomLog, Enter(TEXT("C")));
}

TEST_F(FRoomsTest, RoomsSetTheirAmbienceVolumeOnceAtBeginPlay)
{
	UClass* QuietRoom = MakeClass(TEXT("BP_QuietRoom"), ARoomActor::StaticClass(), [](FScriptClassBuilder& Builder)
	{
		Builder.SetDefault(TEXT("AmbientVolume"), 40.f);
	});
	// Drops calls recorded earlier, so that the single call expected below comes from this room.
	// The level has already begun play, so spawning the room runs its begin play too.
	FAkAudioDevice::Get()->ClearRecordedCalls();
	ARoomActor* Quiet = Level.Spawn<ARoomActor>(QuietRoom);
	ASSERT_NE(Quiet, nullptr);

	const TArray<FAkRecordedCall> Calls = FAkAudioDevice::Get()->GetRecordedCalls();
	ASSERT_EQ(Calls.Num(), 1);
	EXPECT_EQ(Calls[0].Kind, EAkRecordedCallKind::SetRTPCValue);
	EXPECT_EQ(Calls[0].Name, FString(TEXT("Volume")));
	EXPECT_EQ(Calls[0].Value, 40.f);
	EXPECT_EQ(Calls[0].InterpolationTimeMs, 0);
	EXPECT_EQ(Quiet->GetAmbientVolume(), 40.f);
}

TEST_F(FRoomsTest, SetRoomAmbientOnlyStoresTheEvent)
{
	ARoomActor* B = Room(TEXT("B"));
	UAkAudioEvent* Event = NewObject<UAkAudioEvent>();
	FAkAudioDevice::Get()->ClearRecordedCalls();
	B->SetRoomAmbient(Event);
	EXPECT_EQ(B->GetAmbientEvent(), Event);
	EXPECT_EQ(B->GetMusicEvent(), nullptr);
	// Storing the event must not post it or make another audio call.
	EXPECT_TRUE(FAkAudioDevice::Get()->GetRecordedCalls().IsEmpty());
}

TEST_F(FRoomsTest, WithoutAnimatorClassesNoAnimatorIsSpawned)
{
	EXPECT_EQ(GameState->GetSkyLightAnimator(), nullptr);
	EXPECT_EQ(GameState->GetFogAnimator(), nullptr);
}

namespace
{
	class FAnimatedRoomsTest : public FRoomsTest
	{
	protected:
		void ConfigureGameState(FScriptClassBuilder& Builder) override
		{
			// Set as class defaults because the animators are spawned when the game state begins
			// play, before a test body could assign them.
			Builder.SetDefault(TEXT("SkyLightAnimatorClass"), ASkyLightAnimator::StaticClass());
			Builder.SetDefault(TEXT("FogAnimatorClass"), AFogAnimator::StaticClass());
		}
	};
}

TEST_F(FAnimatedRoomsTest, BeginPlaySpawnsTheSkyLightThenTheFogAnimatorAtTheOrigin)
{
	ASkyLightAnimator* SkyLight = GameState->GetSkyLightAnimator();
	AFogAnimator* Fog = GameState->GetFogAnimator();
	ASSERT_NE(SkyLight, nullptr);
	ASSERT_NE(Fog, nullptr);
	EXPECT_TRUE(SkyLight->GetActorTransform().Equals(FTransform::Identity));
	EXPECT_TRUE(Fog->GetActorTransform().Equals(FTransform::Identity));

	// The iterator visits actors in the order they were added to the level, so the filtered list
	// shows which animator was spawned first.
	TArray<AActor*> Order;
	for (TActorIterator<AActor> It(Level.GetWorld()); It; ++It)
	{
		if (*It == SkyLight || *It == Fog)
		{
			Order.Add(*It);
		}
	}
	EXPECT_EQ(Order, TArray<AActor*>({ SkyLight, Fog }));
}

namespace
{
	/** The player's pawn walks through room volumes placed in the level. */
	class FRoomVolumesTest : public FRoomsTest
	{
	protected:
		void ConfigureGameMode(FScriptClassBuilder& Builder) override
		{
			// Gives the player a pawn with overlap spheres when the level starts, which the room
			// volumes need in order to notice it.
			Builder.SetDefault(TEXT("DefaultPawnClass"), ATestOverlapPawn::StaticClass());
		}

		// Places a cube-shaped room. HalfSize is the distance from the centre to each side, so 50
		// around X = 1000 covers 950 to 1050. The volume is fetched through the script property.
		ARoomActor* RoomAt(const TCHAR* Name, const FVector& Center, float HalfSize)
		{
			ARoomActor* Placed = Level.SpawnNamed<ARoomActor>(Name, FTransform(Center));
			const FScriptContext Script(TEXT("BP_Level"));
			UBoxComponent* Volume = Cast<UBoxComponent>(Script.GetProperty<UObject*>(Placed, TEXT("RoomVolume")).GetValue());
			Volume->SetBoxExtent(FVector(HalfSize));
			return Placed;
		}

		APawn* Player() const
		{
			return Level->GetFirstPlayerController()->GetPawn();
		}
	};
}

TEST_F(FRoomVolumesTest, ThePlayersPawnEntersAndLeavesRooms)
{
	ARoomActor* D = RoomAt(TEXT("D"), FVector(-1000.f, 0.f, 0.f), 50.f);
	ARoomActor* B = RoomAt(TEXT("B"), FVector(1000.f, 0.f, 0.f), 50.f);
	GameState->SetDefaultRoom(D);
	ASSERT_NE(Player(), nullptr);
	// Discards the events of entering D as the default room.
	Listener->RoomLog.Reset();

	// Both spheres of the pawn overlap B: two enter calls, the second from inside B.
	Player()->SetActorLocation(FVector(1000.f, -10.f, 0.f));
	EXPECT_EQ(GameState->GetRoom(), B);
	// The first overlap leaves D and enters B. The second finds B current, and as B is not the
	// default room it adds an enter without an exit.
	EXPECT_EQ(Listener->RoomLog, Sequence({ Exit(TEXT("D")), Enter(TEXT("B")), Enter(TEXT("B")) }));

	Listener->RoomLog.Reset();
	Player()->SetActorLocation(FVector(3000.f, 0.f, 0.f));
	EXPECT_EQ(GameState->GetRoom(), D);
	// Both spheres leave B in this move, yet one exit and one return to D are expected, so the
	// second end of overlap must change nothing.
	EXPECT_EQ(Listener->RoomLog, Sequence({ Exit(TEXT("B")), Enter(TEXT("D")) }));
}

TEST_F(FRoomVolumesTest, OtherActorsInAVolumeChangeNothing)
{
	ARoomActor* B = RoomAt(TEXT("B"), FVector(1000.f, 0.f, 0.f), 50.f);
	Listener->RoomLog.Reset();
	// This pawn has the same class and spheres but is not the player's, so the check must depend
	// on who controls it and not on its type.
	Level.Spawn<ATestOverlapPawn>(FVector(1000.f, 0.f, 0.f));
	EXPECT_TRUE(Listener->RoomLog.IsEmpty());
	EXPECT_NE(GameState->GetRoom(), B);
}

TEST_F(FRoomVolumesTest, DestroyingTheRoomThePlayerStandsInLeavesIt)
{
	struct FCase
	{
		const TCHAR* Name;
		bool bStandInB;
		const TCHAR* Destroyed;
		TArray<FString> Log;
		const TCHAR* CurrentAfter;
	};
	// Destroying the current room acts like leaving it: B gives way to D, while the loss of the
	// default D leaves no room at all. Destroying D while the player is in B raises nothing, since
	// D is not current.
	const FCase Cases[] = {
		{ TEXT("the room the player is in"), true, TEXT("B"), Sequence({ Exit(TEXT("B")), Enter(TEXT("D")) }), TEXT("D") },
		{ TEXT("the default room while the player is in it"), false, TEXT("D"), Exit(TEXT("D")), nullptr },
		{ TEXT("another room"), true, TEXT("D"), {}, TEXT("B") },
	};
	int32 Made = 0;
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Each case has rooms of its own, far from the others', and starts outside every room.
		const FVector Origin(0.f, 10000.f * static_cast<float>(Made), 0.f);
		const FString DName = FString::Printf(TEXT("D%d"), Made);
		// The number is raised here, after the origin and DName have used it, so one case shares
		// it throughout. The second case has D1 and B1 around Y = 10000.
		const FString BName = FString::Printf(TEXT("B%d"), Made++);
		// Moves the pawn 5000 above the new rooms before they are placed, so that placing them
		// starts no overlap.
		Player()->SetActorLocation(Origin + FVector(0.f, 0.f, 5000.f));
		ARoomActor* D = RoomAt(*DName, Origin + FVector(-1000.f, 0.f, 0.f), 50.f);
		ARoomActor* B = RoomAt(*BName, Origin + FVector(1000.f, 0.f, 0.f), 50.f);
		GameState->SetDefaultRoom(D);
		Player()->SetActorLocation(Origin + FVector(Case.bStandInB ? 1000.f : -1000.f, 0.f, 0.f));
		// A wrong start would make the log below meaningless, so the test stops here if the pawn
		// is not in the intended room.
		ASSERT_EQ(GameState->GetRoom(), Case.bStandInB ? B : D);
		Listener->RoomLog.Reset();

		ARoomActor* ToDestroy = FString(Case.Destroyed) == TEXT("B") ? B : D;
		ToDestroy->Destroy();

		TArray<FString> Expected;
		for (const FString& Entry : Case.Log)
		{
			// The table names the rooms by role; this case's rooms carry its number.
			Expected.Add(Entry.Replace(TEXT(":B"), *(TEXT(":") + BName)).Replace(TEXT(":D"), *(TEXT(":") + DName)));
		}
		// By now the names match this case: OnRoomExit:B in the table has become OnRoomExit:B0 in
		// the first one.
		EXPECT_EQ(Listener->RoomLog, Expected);
		ARoomActor* Current = Case.CurrentAfter == nullptr ? nullptr : (FString(Case.CurrentAfter) == TEXT("B") ? B : D);
		EXPECT_EQ(GameState->GetRoom(), Current);
		// Another frame must not change the outcome, for instance through an end of overlap
		// handled late.
		Level.Tick();
		EXPECT_EQ(GameState->GetRoom(), Current);
		// The next case sets its own default room; this one's rooms go.
		GameState->SetDefaultRoom(nullptr);
		// The default was cleared first, so destroying the current room can't lead back to D, and
		// the next case starts with no room. IsValid skips the one the case has already destroyed.
		for (ARoomActor* Left : { D, B })
		{
			if (IsValid(Left))
			{
				Left->Destroy();
			}
		}
	}
}

/*
 * Lays out the demo level: floor and table, the drawing puzzle, two overlapping sheets, the tools,
 * some scenery and the player. The script classes are made on first use and kept in function
 * statics, so rooms built later in the process share them, and a class that needs another, as the
 * pencil needs its line, asks for it while being built. Build sets the game mode first, spawns and
 * edits the actors next, and begins play last, after which the player and pawn can be looked up.
 */
#include "DemoRoom.h"

#include "Actors/Paper/StaticPaperActor.h"
#include "Actors/Paper/VegetationActor.h"
#include "Actors/Player/NativeMotionController.h"
#include "Actors/Player/PaperPawn.h"
#include "Actors/Puzzles/StrokeDetector.h"
#include "Actors/Scraps/GenericScrap.h"
#include "Actors/Scraps/ToolScrap.h"
#include "Actors/Paper/PaperProceduralMeshComponent.h"
#include "Actors/Strokes/ColorStroke.h"
#include "Actors/Tools/Eraser.h"
#include "Actors/Tools/Glue.h"
#include "Actors/Tools/GlueBlop.h"
#include "Actors/Tools/Pencil.h"
#include "Actors/Tools/Scissors.h"
#include "Components/ArrowComponent.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SceneComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Components/StrokeFollowMovementComponent.h"
#include "ContentKit/NavigationFloor.h"
#include "ContentKit/TestWorld.h"
#include "DrawingLevel.h"
#include "Engine/StaticMesh.h"
#include "GameFramework/GameModeBase.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "PaperGameState.h"
#include "PaperTestMeshes.h"
#include "PuzzleLevel.h"
#include "RoomActor.h"
#include "UObject/Package.h"
#include "UObject/ScriptClassBuilder.h"
#include "UObject/ScriptContext.h"

namespace
{
	/** Half the height of the upright tools: the pencil, the tube and the eraser stand on their tips. */
	constexpr float PencilHalfLength = 8.f;
	// Sizes the mesh, the tip's offset and the spawn height alike, so that the three agree.
	constexpr float TubeHalfLength = 6.f;
	constexpr float EraserHalfHeight = 2.f;

	UStaticMesh* Box(const FVector& HalfExtent)
	{
		// The transient package is the outer because these meshes serve class defaults shared
		// between rooms; a sheet's mesh belongs to its sheet instead.
		return PaperTestMeshes::MakeBox(GetTransientPackage(), HalfExtent);
	}

	/** A tool's mesh as content sets it up: a small carried thing leaves the navigation mesh alone. */
	void SetToolMesh(FScriptClassBuilder& Builder, const FVector& HalfExtent)
	{
		// verify still runs its expression in builds without checks, where check would drop the
		// call and leave the mesh unset.
		verify(Builder.SetSubobjectDefault(TEXT("STATIC_MESH"), TEXT("StaticMesh"), Box(HalfExtent)));
		verify(Builder.SetSubobjectDefault(TEXT("STATIC_MESH"), TEXT("bCanEverAffectNavigation"), false));
	}

	/** A tool whose trace arrow points straight down from the bottom of its upright mesh. */
	void PointTipDown(FScriptClassBuilder& Builder, float HalfLength)
	{
		// Runs on each tool as it begins play. HalfLength is captured by value, since the handler
		// outlives this call. The class being built must derive from ADrawer.
		Builder.Implement(TEXT("ReceiveBeginPlay"), [HalfLength](FScriptFrame& Frame)
		{
			ADrawer* Drawer = Frame.GetSelf<ADrawer>();
			// A pitch of -90 turns the arrow from forward to straight down. With a HalfLength of 8
			// it starts at Z -8, the mesh's bottom face.
			Drawer->GetTraceDirectionArrow()->SetRelativeLocationAndRotation(FVector(0.f, 0.f, -HalfLength), FRotator(-90.f, 0.f, 0.f));
		});
	}

	/** The line that the pencil draws: a coloured stroke that the puzzle's channel finds and nothing else meets. */
	UClass* LineClass()
	{
		static UClass* const Class = []
		{
			FScriptClassBuilder Builder(TEXT("BP_DemoLine"), AColorStroke::StaticClass());
			Builder.Implement(TEXT("ReceiveBeginPlay"), [](FScriptFrame& Frame)
			{
				UPrimitiveComponent* Ribbon = Frame.GetSelf<AStroke>()->GetProceduralMesh();
				Ribbon->SetCollisionResponseToAllChannels(ECR_Ignore);
				// Has to follow the call above, which sets every channel and would undo this one.
				Ribbon->SetCollisionResponseToChannel(FDemoRoom::PuzzleChannel, ECR_Block);
			});
			return static_cast<UClass*>(Builder.Build());
		}();
		return Class;
	}

	UClass* PencilClass()
	{
		static UClass* const Class = []
		{
			FScriptClassBuilder Builder(TEXT("BP_DemoPencil"), APencil::StaticClass());
			// The line class is built here if nothing has asked for it yet, so callers need not
			// keep an order.
			Builder.SetDefault(TEXT("StrokeClass"), LineClass());
			Builder.SetDefault(TEXT("SelectedColor"), FLinearColor(0.1f, 0.1f, 0.6f, 1.f));
			SetToolMesh(Builder, FVector(0.6f, 0.6f, PencilHalfLength));
			PointTipDown(Builder, PencilHalfLength);
			return static_cast<UClass*>(Builder.Build());
		}();
		return Class;
	}

	UClass* BlobClass()
	{
		static UClass* const Class = []
		{
			// Wide enough at the tube's smallest scale to reach the sheet under the one it lands on.
			FScriptClassBuilder Builder(TEXT("BP_DemoGlueBlob"), AGlueBlop::StaticClass());
			Builder.SetSubobjectDefault(TEXT("BLOP_COLLISION"), TEXT("BoxExtent"), FVector(80.f));
			return static_cast<UClass*>(Builder.Build());
		}();
		return Class;
	}

	UClass* TubeClass()
	{
		static UClass* const Class = []
		{
			FScriptClassBuilder Builder(TEXT("BP_DemoGlueTube"), AGlue::StaticClass());
			Builder.SetDefault(TEXT("BlopClass"), BlobClass());
			SetToolMesh(Builder, FVector(1.5f, 1.5f, TubeHalfLength));
			PointTipDown(Builder, TubeHalfLength);
			return static_cast<UClass*>(Builder.Build());
		}();
		return Class;
	}

	UClass* EraserClass()
	{
		static UClass* const Class = []
		{
			FScriptClassBuilder Builder(TEXT("BP_DemoEraser"), AEraser::StaticClass());
			// The pencil's lines block this channel alone, so a trace on another one would miss
			// them. The sheets ignore it, so the paper does not get in the way.
			Builder.SetDefault(TEXT("TraceChannel"), TEnumAsByte<ECollisionChannel>(FDemoRoom::PuzzleChannel));
			SetToolMesh(Builder, FVector(4.f, 3.f, EraserHalfHeight));
			Builder.Implement(TEXT("ReceiveBeginPlay"), [](FScriptFrame& Frame)
			{
				// The felt: a box just under the eraser's bottom face (swept at half its extent), clear of its own mesh.
				AEraser* Eraser = Frame.GetSelf<AEraser>();
				Eraser->SweepBox->SetBoxExtent(FVector(8.f, 6.f, 4.f));
				// The centre comes to Z -4.5. Half of the extent of 4 reaches 2 cm either way,
				// from -6.5 to -2.5, which leaves half a centimetre below the mesh's bottom at -2.
				Eraser->SweepBox->SetRelativeLocation(FVector(0.f, 0.f, -EraserHalfHeight - 2.5f));
				// With its own collision off, the box neither blocks nor overlaps things while the
				// eraser is carried.
				Eraser->SweepBox->SetCollisionEnabled(ECollisionEnabled::NoCollision);
			});
			return static_cast<UClass*>(Builder.Build());
		}();
		return Class;
	}

	UClass* ScissorsClass()
	{
		static UClass* const Class = []
		{
			FScriptClassBuilder Builder(TEXT("BP_DemoScissors"), AScissors::StaticClass());
			SetToolMesh(Builder, FVector(6.f, 2.f, 1.f));
			Builder.Implement(TEXT("ReceiveBeginPlay"), [](FScriptFrame& Frame)
			{
				// The blades close under the flat scissors, along their length: the cut plane's normal is their side.
				AScissors* Scissors = Frame.GetSelf<AScissors>();
				// Z -1 is the bottom face of the mesh, whose half height is 1.
				Scissors->FindComponentByClass<UArrowComponent>()->SetRelativeLocationAndRotation(FVector(0.f, 0.f, -1.f), FRotator(-90.f, 0.f, 0.f));
				UCapsuleComponent* Sweep = Scissors->FindComponentByClass<UCapsuleComponent>();
				// Radius first, then half height with the caps included: the capsule is 2 cm wide
				// and 4 cm tall.
				Sweep->SetCapsuleSize(1.f, 2.f);
				Sweep->SetCollisionEnabled(ECollisionEnabled::NoCollision);
			});
			return static_cast<UClass*>(Builder.Build());
		}();
		return Class;
	}

	UClass* PencilScrapClass()
	{
		static UClass* const Class = []
		{
			FScriptClassBuilder Builder(TEXT("BP_DemoPencilScrap"), AToolScrap::StaticClass());
			// Build places no pencil of its own; the scripted player asks the scrap for its tool.
			Builder.SetDefault(TEXT("ToolClass"), TSubclassOf<ATool>(PencilClass()));
			Builder.SetDefault(TEXT("bActiveByDefault"), true);
			verify(Builder.SetSubobjectDefault(TEXT("MAIN_MESH"), TEXT("bCanEverAffectNavigation"), false));
			return static_cast<UClass*>(Builder.Build());
		}();
		return Class;
	}

	/** The hands: things that move with the player leave the navigation mesh alone. */
	UClass* HandClass()
	{
		static UClass* const Class = []
		{
			FScriptClassBuilder Builder(TEXT("BP_DemoHand"), ANativeMotionController::StaticClass());
			for (const TCHAR* Component : { TEXT("MOTION"), TEXT("HANDMESH_SKEL"), TEXT("ARCDIRECTION"), TEXT("ARCSPLINE"), TEXT("GRABCOLLISION"),
					 TEXT("REMOTEGRABCOLLISION"), TEXT("ARCENDPOINT"), TEXT("TELEPORTCYLINDER"), TEXT("RING"), TEXT("ARROW"), TEXT("ROOMSCALEMESH") })
			{
				// The flag belongs to a component, not to the actor, so it is cleared on each one
				// by name. A component added to the hand needs its name in the list too.
				verify(Builder.SetSubobjectDefault(Component, TEXT("bCanEverAffectNavigation"), false));
			}
			return static_cast<UClass*>(Builder.Build());
		}();
		return Class;
	}

	UClass* WandererClass()
	{
		static UClass* const Class = []
		{
			FScriptClassBuilder Builder(TEXT("BP_DemoWanderer"), AGenericScrap::StaticClass());
			verify(Builder.SetSubobjectDefault(TEXT("MAIN_MESH"), TEXT("bCanEverAffectNavigation"), false));
			return static_cast<UClass*>(Builder.Build());
		}();
		return Class;
	}

	UClass* PawnClass()
	{
		static UClass* const Class = []
		{
			FScriptClassBuilder Builder(TEXT("BP_DemoPawn"), APaperPawn::StaticClass());
			Builder.SetDefault(TEXT("MotionControllerClass"), TSubclassOf<ANativeMotionController>(HandClass()));
			return static_cast<UClass*>(Builder.Build());
		}();
		return Class;
	}

	UClass* GameModeClass()
	{
		static UClass* const Class = []
		{
			// The recording panel's mode, so that the player can print the panel's lines.
			FScriptClassBuilder Builder(TEXT("BP_DemoGameMode"), DrawingLevel::RecordingGameModeClass());
			// Deriving from the recording mode keeps its panel and debug switch; these two
			// defaults come on top.
			Builder.SetDefault(TEXT("DefaultPawnClass"), TSubclassOf<APawn>(PawnClass()));
			Builder.SetDefault(TEXT("GameStateClass"), TSubclassOf<AGameStateBase>(APaperGameState::StaticClass()));
			return static_cast<UClass*>(Builder.Build());
		}();
		return Class;
	}

	UClass* PlantClass()
	{
		static UClass* const Class = []
		{
			FScriptClassBuilder Builder(TEXT("BP_DemoPlant"), AVegetationActor::StaticClass());
			// Unlike the tools, scraps and hands, the plant keeps its default effect on the
			// navigation mesh.
			Builder.SetSubobjectDefault(TEXT("STATIC_MESH"), TEXT("StaticMesh"), Box(FVector(12.f, 12.f, 40.f)));
			Builder.SetDefault(TEXT("bRandomTransformation"), true);
			return static_cast<UClass*>(Builder.Build());
		}();
		return Class;
	}

	template<class T>
	T* SpawnNamed(FTestWorld& Level, UClass* Class, const TCHAR* Name, const FVector& Location)
	{
		FActorSpawnParameters Parameters;
		// A name can be used once per level, as two actors in it cannot share one.
		Parameters.Name = FName(Name);
		// Sheets touch the table and each other, so a spawn that gives way to collision could be
		// moved or refused.
		Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
		T* Actor = Level.Spawn<T>(Class, FTransform(Location), Parameters);
		check(Actor != nullptr);
		return Actor;
	}

	AStaticPaperActor* PlaceSheetNamed(FTestWorld& Level, const TCHAR* Name, const FVector& Center, const FVector& HalfExtent)
	{
		AStaticPaperActor* Sheet = SpawnNamed<AStaticPaperActor>(Level, AStaticPaperActor::StaticClass(), Name, Center);
		Sheet->SetIsDynamic(false);
		Sheet->GetStaticMesh()->SetStaticMesh(PaperTestMeshes::MakeBox(Sheet, HalfExtent));
		// A query on this channel passes through the paper and can find a line on it; if the sheet
		// blocked it, bare paper would count as a hit.
		Sheet->GetStaticMesh()->SetCollisionResponseToChannel(FDemoRoom::PuzzleChannel, ECR_Ignore);
		return Sheet;
	}
}

void FDemoRoom::Build(FTestWorld& Level)
{
	// Set ahead of BeginPlay, since the mode decides which pawn the player gets.
	Level->GameModeClass = GameModeClass();
	const FScriptContext LevelFile(TEXT("DemoRoom"));

	NavigationFloor::SpawnNavigableFloor(Level, FloorMin, FloorMax);
	NavigationFloor::SpawnBlock(Level, Table);
	Room = SpawnNamed<ARoomActor>(Level, ARoomActor::StaticClass(), TEXT("Room"), FVector(200.f, 0.f, 150.f));
	// Things on the table take their height from here, but their X and Y are fixed numbers: moving
	// Table sideways does not carry them along.
	const float TableTop = Table.Max.Z;

	// The puzzle: a line across the sheet's middle from left to right, nothing near its far edge.
	const FVector PuzzleCenter(480.f, 50.f, TableTop + 1.f);
	// The centre is one half thickness above the table, so the sheet rests on it and its top is at
	// TableTop + 2. The detector sits 1 cm above that top.
	PuzzleSheet = PlaceSheetNamed(Level, TEXT("PuzzleSheet"), PuzzleCenter, FVector(45.f, 45.f, 1.f));
	Detector = SpawnNamed<AStrokeDetector>(Level, AStrokeDetector::StaticClass(), TEXT("Detector"), PuzzleCenter + FVector(0.f, 0.f, 2.f));
	// Offsets from the detector. With the detector at X 480, Y 50 the samples fall at Y 20, 40, 60
	// and 80, and the anti-sample at X 515, still on the sheet, which ends at X 525.
	const TArray<FVector> Samples({ FVector(0.f, -30.f, 0.f), FVector(0.f, -10.f, 0.f), FVector(0.f, 10.f, 0.f), FVector(0.f, 30.f, 0.f) });
	verify(LevelFile.EditInstanceProperty(Detector, TEXT("UpdateActors"), TArray<APaperActor*>({ PuzzleSheet })));
	verify(LevelFile.EditInstanceProperty(Detector, TEXT("SampleLocations"), Samples));
	verify(LevelFile.EditInstanceProperty(Detector, TEXT("AntiSampleLocations"), TArray<FVector>({ FVector(35.f, 0.f, 0.f) })));
	// Taken from the list, so that all the samples are required even when their number changes.
	verify(LevelFile.EditInstanceProperty(Detector, TEXT("RequiredSamples"), Samples.Num()));
	verify(LevelFile.EditInstanceProperty(Detector, TEXT("SampleSize"), 2.f));
	verify(LevelFile.EditInstanceProperty(Detector, TEXT("SampleChannel"), TEnumAsByte<ECollisionChannel>(PuzzleChannel)));
	// The ends of the row in the world, at Y 20 and 80. The scripted player draws 12 cm past both,
	// from 8 to 92, which stays on the sheet's 5 to 95.
	SampleRowStart = Detector->GetActorLocation() + Samples[0];
	SampleRowEnd = Detector->GetActorLocation() + Samples.Last();

	// Two sheets for gluing: the upper one overlaps the lower one's right half.
	LowerSheet = PlaceSheetNamed(Level, TEXT("LowerSheet"), FVector(450.f, -75.f, TableTop + 1.f), FVector(22.f, 22.f, 1.f));
	// The lower sheet ends at X 472 and this one starts at 468, so they share a strip 4 cm wide,
	// and the player aims the glue at its middle, X 470. The centres are 2 cm apart in height, one
	// sheet's thickness, so the faces touch without cutting into each other.
	UpperSheet = PlaceSheetNamed(Level, TEXT("UpperSheet"), FVector(490.f, -75.f, TableTop + 3.f), FVector(22.f, 22.f, 1.f));

	// The tools on the table, standing on their tips or lying flat, and the pencil's scrap beside it.
	GlueTube = SpawnNamed<AGlue>(Level, TubeClass(), TEXT("GlueTube"), FVector(400.f, -20.f, TableTop + TubeHalfLength + 0.5f));
	// The extra half centimetre keeps the mesh from starting inside the table: the origin is 2.5
	// above the top and the bottom face 0.5.
	Eraser = SpawnNamed<AEraser>(Level, EraserClass(), TEXT("Eraser"), FVector(400.f, 20.f, TableTop + EraserHalfHeight + 0.5f));
	Scissors = SpawnNamed<AScissors>(Level, ScissorsClass(), TEXT("Scissors"), FVector(560.f, -110.f, TableTop + 1.5f));
	PencilScrap = SpawnNamed<AToolScrap>(Level, PencilScrapClass(), TEXT("PencilScrap"), FVector(150.f, 60.f, 120.f));

	// The room's life: a scrap that wanders, a walker that follows lines on the puzzle sheet, a plant.
	Wanderer = SpawnNamed<AGenericScrap>(Level, WandererClass(), TEXT("Wanderer"), FVector(-150.f, -150.f, 80.f));
	StrokeWalker = SpawnNamed<AActor>(Level, AActor::StaticClass(), TEXT("StrokeWalker"), PuzzleCenter + FVector(-20.f, -35.f, 2.f));
	// A plain actor has no root component and so nowhere to keep the location it was spawned with.
	// The root is made here and given the same place again.
	USceneComponent* WalkerRoot = NewObject<USceneComponent>(StrokeWalker, TEXT("Root"));
	StrokeWalker->SetRootComponent(WalkerRoot);
	WalkerRoot->SetWorldLocation(PuzzleCenter + FVector(-20.f, -35.f, 2.f));
	WalkerRoot->RegisterComponent();
	UStrokeFollowMovementComponent* Walk = NewObject<UStrokeFollowMovementComponent>(StrokeWalker, TEXT("Walker"));
	// The channel that the lines block and the sheets ignore, so the walker's traces meet lines
	// and not paper.
	verify(LevelFile.EditInstanceProperty(Walk, TEXT("StrokeTraceChannel"), TEnumAsByte<ECollisionChannel>(PuzzleChannel)));
	verify(LevelFile.EditInstanceProperty(Walk, TEXT("WalkSpeed"), 20.f));
	// Registered before play begins, so that the component begins play along with its actor.
	Walk->RegisterComponent();
	Plant = SpawnNamed<AVegetationActor>(Level, PlantClass(), TEXT("Plant"), FVector(650.f, 250.f, 40.f));

	// The tools' ReceiveBeginPlay handlers rely on their actors being fully made, so spawning and
	// editing come before this. Whatever needs the player or the pawn comes after it.
	Level.BeginPlay();
	Player = Level->GetFirstPlayerController();
	check(Player != nullptr);
	// Holds because the game mode's default pawn derives from APaperPawn; with another kind the
	// cast gives null and the check below stops the program.
	Pawn = Cast<APaperPawn>(Player->GetPawn());
	check(Pawn != nullptr);
	// The hands' grab volumes stay out of the puzzle's queries, as the hand asset sets them up.
	for (ANativeMotionController* Hand : { Pawn->LeftController, Pawn->RightController })
	{
		if (Hand != nullptr)
		{
			// Done on the instances, since the hands come with the pawn. A hand drawing over the
			// puzzle could otherwise be taken for a line by a query there.
			Hand->GrabCollision->SetCollisionResponseToChannel(PuzzleChannel, ECR_Ignore);
			Hand->RemoteGrabCollision->SetCollisionResponseToChannel(PuzzleChannel, ECR_Ignore);
		}
	}
}

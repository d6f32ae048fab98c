/*
 * Checks APaperPawn at the edges of its behaviour: property defaults and editor access, the debug
 * print of a glued two-hand hold, and teleports that lose the camera manager or a hand. The
 * fixture plugs a debug game mode into the level through GetGameModeClass, spawns a scripted pawn
 * with test hands and has the player possess it. Teleport tests arm a hand's aim directly, call
 * ExecuteTeleport and then run the level past the fade-out, because the pawn moves when that ends.
 * Debug output is read back from the widget by reflection.
 */
#include "Actors/Player/PaperPawn.h"
#include "Camera/CameraComponent.h"
#include "Camera/PlayerCameraManager.h"
#include "Components/SphereComponent.h"
#include "Components/StaticMeshComponent.h"
#include "DebugWidget.h"
#include "MotionControllerComponent.h"
#include "PlayerTestLevel.h"
#include "UObject/ScriptClassBuilder.h"
#include "UObject/ScriptContext.h"
#include "UObject/UnrealType.h"

namespace
{
	UClass* MakeTestPawn()
	{
		// The class is built on the first call and kept in a static, so later tests in the same
		// process reuse it instead of building a second class under the same name.
		static UClass* Class = nullptr;
		if (Class == nullptr)
		{
			FScriptClassBuilder Builder(TEXT("BP_DetailPaperPawn"), APaperPawn::StaticClass());
			// Without this default the pawn would spawn no hands, and tests that use
			// LeftController or RightController would work on null.
			Builder.SetDefault(TEXT("MotionControllerClass"), TSubclassOf<ANativeMotionController>(ATestPlayerHand::StaticClass()));
			Class = Builder.Build();
		}
		return Class;
	}

	/** The paper game mode with its debug switch on and a debug panel. */
	UClass* MakeDebugMode()
	{
		static UClass* Class = nullptr;
		if (Class == nullptr)
		{
			FScriptClassBuilder Builder(TEXT("BP_DebugPaperMode"), APaperGamemode::StaticClass());
			Builder.SetDefault(TEXT("bPrintDebugVR"), true);
			Builder.SetDefault(TEXT("DebugWidgetClass"), TSubclassOf<UDebugWidget>(UDebugWidget::StaticClass()));
			Class = Builder.Build();
		}
		return Class;
	}

	/** A level whose game mode prints debug lines, with the VR pawn possessed by the player. */
	class FPaperPawnDetailTest : public FPlayerTestLevel
	{
	protected:
		void SetUp() override
		{
			FPlayerTestLevel::SetUp();
			Pawn = Level.Spawn<APaperPawn>(MakeTestPawn());
			// A fatal failure in SetUp makes the test framework skip the test body, so no test
			// runs with a null pawn.
			ASSERT_NE(Pawn, nullptr);
			Player->Possess(Pawn);
		}

		UClass* GetGameModeClass() const override
		{
			return MakeDebugMode();
		}

		/** The texts on the debug panel, newest first. */
		TArray<FString> PanelLines() const
		{
			const UDebugWidget* Panel = Cast<APaperGamemode>(Level->GetAuthGameMode())->GetDebugWidget();
			check(Panel != nullptr);
			const FProperty* Property = UDebugWidget::StaticClass()->FindPropertyByName(TEXT("DebugMessages"));
			// The property's memory is read as an array of FDebugMessage with no type check, so a
			// change to the name or element type of DebugMessages has to be followed here.
			const TArray<FDebugMessage>& Messages = *Property->ContainerPtrToValuePtr<TArray<FDebugMessage>>(const_cast<UDebugWidget*>(Panel));
			TArray<FString> Lines;
			for (const FDebugMessage& Message : Messages)
			{
				Lines.Add(Message.Content);
			}
			return Lines;
		}

		APaperPawn* Pawn = nullptr;
	};

	struct FPawnProperty
	{
		const TCHAR* Name;
		/** The default as text. */
		const TCHAR* Default;
	};

	// Floats carry six decimals because DefaultText prints them with %f: 0.1 becomes "0.100000".
	const FPawnProperty EditOnlyProperties[] = {
		{ TEXT("bTransportHeldActors"), TEXT("False") },
		{ TEXT("FadeToBlackDuration"), TEXT("0.100000") },
		{ TEXT("FadeToScreenDuration"), TEXT("0.200000") },
		{ TEXT("ThumbDeadzone"), TEXT("0.700000") },
		{ TEXT("GrabLeftAction"), TEXT("GrabLeft") },
		{ TEXT("GrabRightAction"), TEXT("GrabRight") },
		{ TEXT("ActivateLeftAction"), TEXT("ActivateLeft") },
		{ TEXT("ActivateRightAction"), TEXT("ActivateRight") },
		{ TEXT("TeleportLeftAction"), TEXT("TeleportLeft") },
		{ TEXT("TeleportRightAction"), TEXT("TeleportRight") },
		{ TEXT("MotionControllerThumbLeftXAxis"), TEXT("MotionControllerThumbLeftX") },
		{ TEXT("MotionControllerThumbLeftYAxis"), TEXT("MotionControllerThumbLeftY") },
		{ TEXT("MotionControllerThumbRightXAxis"), TEXT("MotionControllerThumbRightX") },
		{ TEXT("MotionControllerThumbRightYAxis"), TEXT("MotionControllerThumbRightY") },
		{ TEXT("TearDistance"), TEXT("50.000000") },
	};

	// Handles bool, float and name properties. Another type yields "?", which matches no row of
	// the table, so a row of a new type fails until a branch is added.
	FString DefaultText(const UObject* Object, const FProperty* Property)
	{
		const void* Value = Property->ContainerPtrToValuePtr<void>(const_cast<UObject*>(Object));
		if (const FBoolProperty* Bool = CastField<FBoolProperty>(Property))
		{
			// Read through the property because a bool may be a single bit in a shared bitfield.
			return Bool->GetPropertyValue(Value) ? TEXT("True") : TEXT("False");
		}
		if (CastField<FFloatProperty>(Property) != nullptr)
		{
			return FString::Printf(TEXT("%f"), *static_cast<const float*>(Value));
		}
		if (CastField<FNameProperty>(Property) != nullptr)
		{
			return static_cast<const FName*>(Value)->ToString();
		}
		return TEXT("?");
	}
}

TEST_F(FPaperPawnDetailTest, PropertiesHaveTheirDefaultsAndAccess)
{
	const APaperPawn* Defaults = GetDefault<APaperPawn>();
	for (const FPawnProperty& Row : EditOnlyProperties)
	{
		SCOPED_TRACE(Row.Name);
		const FProperty* Property = APaperPawn::StaticClass()->FindPropertyByName(Row.Name);
		ASSERT_NE(Property, nullptr);
		EXPECT_EQ(DefaultText(Defaults, Property), FString(Row.Default));
		EXPECT_TRUE(Property->HasAnyPropertyFlags(CPF_Edit));
		EXPECT_FALSE(Property->HasAnyPropertyFlags(CPF_BlueprintVisible));
	}
	for (const TCHAR* Name : { TEXT("LeftController"), TEXT("RightController") })
	{
		const FProperty* Property = APaperPawn::StaticClass()->FindPropertyByName(Name);
		ASSERT_NE(Property, nullptr);
		// Both flags must be present; HasAnyPropertyFlags would already pass with one of them.
		EXPECT_TRUE(Property->HasAllPropertyFlags(CPF_BlueprintVisible | CPF_BlueprintReadOnly));
		EXPECT_FALSE(Property->HasAnyPropertyFlags(CPF_Edit));
	}
	const FScriptContext Script(TEXT("BP_Pawn"));
	EXPECT_EQ(Script.GetProperty<ANativeMotionController*>(Pawn, TEXT("LeftController")).GetValue(), Pawn->LeftController);
	EXPECT_EQ(Script.GetProperty<USceneComponent*>(Pawn, TEXT("VROrigin")).GetValue(), Pawn->VROrigin);
	EXPECT_EQ(Pawn->GetRootComponent()->GetName(), FString(TEXT("ROOT")));
	EXPECT_EQ(Pawn->Camera->GetName(), FString(TEXT("CAMERA")));
	EXPECT_EQ(Pawn->HeadPrimitive->GetName(), FString(TEXT("HEAD_PRIMITIVE")));
	EXPECT_EQ(Pawn->HeadPrimitive->GetAttachParent(), Pawn->Camera);
	EXPECT_EQ(Pawn->VROrigin->GetAttachParent(), Pawn->GetRootComponent());
	const UFunction* Teleport = Pawn->FindFunction(TEXT("TeleportMotionPawn"));
	ASSERT_NE(Teleport, nullptr);
	EXPECT_TRUE(Teleport->HasAnyFunctionFlags(FUNC_BlueprintCallable));
}

TEST_F(FPaperPawnDetailTest, AGluedTwoHandHoldPrintsItsStretchEveryFrame)
{
	ANativeMotionController* Left = Pawn->LeftController;
	ANativeMotionController* Right = Pawn->RightController;
	AStaticPaperActor* LeftSheet = PlaceSheet(TEXT("LeftSheet"), FVector(0.f, 0.f, 300.f));
	AStaticPaperActor* RightSheet = PlaceSheet(TEXT("RightSheet"), FVector(0.f, 30.f, 300.f));
	AStaticPaperActor* Loose = PlaceSheet(TEXT("Loose"), FVector(0.f, 60.f, 300.f));

	// Held but not glued: nothing is printed.
	Left->GrabActor(LeftSheet, false);
	// Both hands hold something here, so the empty panel shows that two full hands are not enough
	// without glue.
	Right->GrabActor(Loose, false);
	Pawn->CheckGlueDistance();
	EXPECT_TRUE(PanelLines().IsEmpty());

	Glue(LeftSheet, RightSheet);
	Right->GrabActor(RightSheet, false);
	// 12.5 is below the tear distance of 50, so the stretch is printed while the glue holds. It is
	// also exact in binary, which keeps the text comparison stable.
	Right->Motion->SetRelativeLocation(FVector(0.f, 12.5f, 0.f));
	Pawn->CheckGlueDistance();
	EXPECT_EQ(PanelLines(), (TArray<FString>{ FString::SanitizeFloat(12.5f) }));
}

TEST_F(FPaperPawnDetailTest, WithoutACameraTheTeleportDoesNothingAndIsNotLocked)
{
	ANativeMotionController* Right = Pawn->RightController;
	APlayerCameraManager* Camera = Player->PlayerCameraManager;
	Player->PlayerCameraManager = nullptr;
	Right->bIsTeleportActive = true;
	Right->bIsValidTeleportDestination = true;
	Right->TeleportCylinder->SetWorldLocation(FVector(500.f, 0.f, 0.f));
	Pawn->ExecuteTeleport(Right);
	EXPECT_FALSE(Pawn->IsTeleporting());
	EXPECT_FALSE(Right->bIsTeleportActive);
	// Twice the fade-out of 0.1 seconds, so a teleport that had started would have moved the pawn
	// by now.
	Level.RunFor(0.2f);
	EXPECT_TRUE(Pawn->GetActorLocation().Equals(FVector::ZeroVector));

	Player->PlayerCameraManager = Camera;
	// Just the active flag is armed again; the valid flag and the cylinder's position carry over
	// from the first attempt.
	Right->bIsTeleportActive = true;
	Pawn->ExecuteTeleport(Right);
	EXPECT_TRUE(Pawn->IsTeleporting());
	Level.RunFor(0.2f);
	EXPECT_NEAR(Pawn->GetActorLocation().X, 500.f, 1e-2f);
}

TEST_F(FPaperPawnDetailTest, AHandDestroyedDuringTheFadeIsLeftOut)
{
	ANativeMotionController* Left = Pawn->LeftController;
	ANativeMotionController* Right = Pawn->RightController;
	AStaticPaperActor* Sheet = PlaceSheet(TEXT("Sheet"), Right->GetActorLocation());
	Right->GrabActor(Sheet, false);
	Right->bIsTeleportActive = true;
	Right->bIsValidTeleportDestination = true;
	Right->TeleportCylinder->SetWorldLocation(FVector(500.f, 0.f, 0.f));
	Pawn->ExecuteTeleport(Right);
	// The hand goes away between the start of the fade and its peak, where the pawn releases and
	// regrabs what its hands hold. The other hand must still get its sheet back.
	Left->Destroy();
	Level.RunFor(0.2f);
	EXPECT_NEAR(Pawn->GetActorLocation().X, 500.f, 1e-2f);
	EXPECT_EQ(Right->GetHeldActor(), Sheet);
	EXPECT_FALSE(Pawn->IsTeleporting());
}

/*
 * Pins down what content can see of the paper actors: the order, access and flags of reflected
 * members, the component set-up of the three kinds, and the default values. Declarations are read
 * through reflection and compared with tables, with masks choosing which flags count. Further
 * tests spawn actors in a test world to check the cut, draw and glue switches, and that a cut
 * event reaches listeners unless a script overrides it.
 */
#include "Actors/Paper/PaperActor.h"
#include "Actors/Paper/PaperProceduralMeshComponent.h"
#include "Actors/Paper/ProceduralPaperActor.h"
#include "Actors/Paper/SkeletalPaperActor.h"
#include "Actors/Paper/StaticPaperActor.h"
#include "AkComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "PaperEventListener.h"
#include "UObject/ScriptClassBuilder.h"
#include "UObject/ScriptContext.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <iterator>

namespace
{
	/** Access of a reflected property as content sees it. */
	enum class EAccess : uint8
	{
		// Reflected, but with none of the compared flags: neither the editor nor scripts see it.
		None,
		// Editable in the editor's details, yet not visible to scripts.
		Edit,
		EditReadWrite,
		EditReadOnly,
		// Shown in the editor but not editable there; EditReadOnly differs from it by lacking
		// CPF_EditConst.
		VisibleReadOnly,
		ReadOnly,
		// For event dispatchers that scripts can bind to.
		Assignable,
	};

	// Gives the complete set of compared flags for an access, since callers test for equality. The
	// casts are needed because combining the flags with | yields an integer.
	EPropertyFlags FlagsOf(EAccess Access)
	{
		switch (Access)
		{
		case EAccess::Edit:
			return CPF_Edit;
		case EAccess::EditReadWrite:
			return static_cast<EPropertyFlags>(CPF_Edit | CPF_BlueprintVisible);
		case EAccess::EditReadOnly:
			return static_cast<EPropertyFlags>(CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
		case EAccess::VisibleReadOnly:
			return static_cast<EPropertyFlags>(CPF_Edit | CPF_EditConst | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
		case EAccess::ReadOnly:
			return static_cast<EPropertyFlags>(CPF_BlueprintVisible | CPF_BlueprintReadOnly);
		case EAccess::Assignable:
			return CPF_BlueprintAssignable;
		// Covers None, which expects every compared flag to be off.
		default:
			return CPF_None;
		}
	}

	struct FPropertyRow
	{
		const TCHAR* Name;
		EAccess Access;
		// Whether the C++ member is public. It is checked apart from the access, as its flag is
		// not in ComparedFlags.
		bool bPublic;
	};

	// CPF_BlueprintCallable and the two CPF_DisableEdit flags appear here although FlagsOf never
	// returns them, so a property carrying one of them fails whatever its row says. A property
	// editable on defaults only, for instance, does not pass as Edit.
	constexpr EPropertyFlags ComparedFlags = static_cast<EPropertyFlags>(CPF_Edit | CPF_EditConst | CPF_BlueprintVisible
		| CPF_BlueprintReadOnly | CPF_BlueprintAssignable | CPF_BlueprintCallable | CPF_DisableEditOnInstance
		| CPF_DisableEditOnTemplate);

	// Compares the properties a class declares itself, in order, with the rows. An assertion that
	// fails in here returns from this helper alone; the calling test goes on with its next line.
	void ExpectDeclaredProperties(UClass* Class, const FPropertyRow* Rows, int32 NumRows)
	{
		TArray<FString> Declared;
		// Inherited properties are left out, so the rows describe this class and not its parents.
		for (TFieldIterator<FProperty> It(Class, EFieldIteratorFlags::ExcludeSuper); It; ++It)
		{
			Declared.Add(It->GetName());
		}
		// Has to come before the loop, which indexes Declared by row number.
		ASSERT_EQ(Declared.Num(), NumRows);
		for (int32 Index = 0; Index < NumRows; ++Index)
		{
			const FPropertyRow& Row = Rows[Index];
			SCOPED_TRACE(Row.Name);
			// Checks the position, so moving a property in the class means moving its row. It also
			// ties the row to this class, because the lookup by name below searches parent classes
			// too.
			EXPECT_EQ(Declared[Index], FString(Row.Name));
			const FProperty* Property = Class->FindPropertyByName(Row.Name);
			ASSERT_NE(Property, nullptr);
			EXPECT_EQ(Property->PropertyFlags & ComparedFlags, FlagsOf(Row.Access));
			EXPECT_EQ(Property->HasAnyPropertyFlags(CPF_NativeAccessSpecifierPublic), Row.bPublic);
		}
	}
}

TEST(PaperActorDeclaration, PropertiesKeepTheirOrderAndAccess)
{
	const FPropertyRow Rows[] = {
		{ TEXT("SoundComponent"), EAccess::VisibleReadOnly, false },
		{ TEXT("Mesh"), EAccess::None, false },
		{ TEXT("bIsDynamic"), EAccess::Edit, false },
		{ TEXT("Weight"), EAccess::Edit, false },
		{ TEXT("WeightMultiplier"), EAccess::Edit, false },
		{ TEXT("AnchorPoints"), EAccess::EditReadWrite, false },
		{ TEXT("UniformVertexColor"), EAccess::Edit, false },
		{ TEXT("OnDrawingEnded"), EAccess::Assignable, true },
		{ TEXT("DrawStrokes"), EAccess::None, false },
		{ TEXT("bCanBeDrawnOn"), EAccess::Edit, false },
		{ TEXT("HitGracePeriod"), EAccess::Edit, false },
		{ TEXT("MinimumHitSoundDistance"), EAccess::Edit, false },
		{ TEXT("LastHitTimeMap"), EAccess::None, false },
		{ TEXT("OnCutEvent"), EAccess::Assignable, true },
		{ TEXT("bPreventCapGeometry"), EAccess::Edit, true },
		{ TEXT("bCanBeCut"), EAccess::Edit, false },
		{ TEXT("CutCapMaterialIndex"), EAccess::Edit, false },
		{ TEXT("bCutPiecesAffectNavigation"), EAccess::Edit, false },
		{ TEXT("bOverrideCutChildCollision"), EAccess::Edit, false },
		{ TEXT("CutOverrideCollisionResponses"), EAccess::EditReadOnly, false },
		{ TEXT("bCanBeGlued"), EAccess::Edit, false },
		{ TEXT("GlueConnections"), EAccess::None, false },
		{ TEXT("OnRelease"), EAccess::Assignable, true },
		{ TEXT("OnGrab"), EAccess::Assignable, true },
		{ TEXT("bGrabRotation"), EAccess::Edit, false },
		{ TEXT("Holder"), EAccess::None, false },
		{ TEXT("bBlockedTeleportTraceChannel"), EAccess::ReadOnly, false },
	};
	// The row count is taken from the array, so a new row needs no other change here.
	ExpectDeclaredProperties(APaperActor::StaticClass(), Rows, static_cast<int32>(std::size(Rows)));
	EXPECT_TRUE(APaperActor::StaticClass()->HasAnyClassFlags(CLASS_Abstract));
}

TEST(PaperActorDeclaration, EventsAreNativeEventsThatScriptsCannotCall)
{
	// One function and the exact value its flags must have under the Compared mask.
	struct FFunctionRow
	{
		const TCHAR* Name;
		EFunctionFlags Expected;
	};
	// Leaves out FUNC_BlueprintCallable. As Compared includes that flag, an event that scripts
	// could call would fail.
	constexpr EFunctionFlags Event = static_cast<EFunctionFlags>(FUNC_Native | FUNC_Event | FUNC_BlueprintEvent);
	constexpr EFunctionFlags Pure = static_cast<EFunctionFlags>(FUNC_Native | FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Const);
	// Has no FUNC_Const, so a row with this value also demands a function that is not const.
	// GetAnchorPoints is held to that, while GetWeight must be const and pure.
	constexpr EFunctionFlags Callable = static_cast<EFunctionFlags>(FUNC_Native | FUNC_BlueprintCallable);
	// FUNC_Static is in the mask but in none of the expected values, so a static function fails in
	// every row.
	constexpr EFunctionFlags Compared = static_cast<EFunctionFlags>(FUNC_Native | FUNC_Event | FUNC_BlueprintEvent
		| FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Const | FUNC_Static);
	const FFunctionRow Rows[] = {
		{ TEXT("Grabbed"), Event }, { TEXT("Released"), Event }, { TEXT("OnCut"), Event }, { TEXT("OnDrawn"), Event },
		{ TEXT("OnErased"), Event }, { TEXT("OnGlued"), Event }, { TEXT("OnTornApart"), Event },
		{ TEXT("CanBeCut"), Pure }, { TEXT("CanBeDrawnOn"), Pure }, { TEXT("CanBeGlued"), Pure },
		{ TEXT("GetAnchorPoints"), Callable }, { TEXT("GetCutCapMaterialIndex"), Pure },
		{ TEXT("GetCutOverrideCollisionResponses"), Callable }, { TEXT("GetCutPiecesAffectNavigation"), Pure },
		{ TEXT("GetDrawStrokes"), Callable }, { TEXT("GetGlueConnections"), Pure }, { TEXT("GetGlueConnectionsTo"), Pure },
		{ TEXT("GetMesh"), Pure }, { TEXT("GetOverrideCutChildCollision"), Pure }, { TEXT("GetStaticGlueConnection"), Pure },
		{ TEXT("GetWeight"), Pure }, { TEXT("GetWeightMultiplier"), Pure }, { TEXT("IsDynamic"), Pure },
		{ TEXT("IsGluedTo"), Pure }, { TEXT("IsUntouchable"), Pure }, { TEXT("PlayHitSound"), Callable },
		{ TEXT("RecalculateWeight"), Callable }, { TEXT("SetCutPiecesAffectNavigation"), Callable },
		{ TEXT("SetIsDynamic"), Callable }, { TEXT("SetIsUntouchable"), Callable }, { TEXT("SetWeight"), Callable },
		{ TEXT("SetWeightMultiplier"), Callable },
	};
	for (const FFunctionRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		const UFunction* Function = APaperActor::StaticClass()->FindFunctionByName(Row.Name);
		// Also guards the loop below, which uses the event functions without a null check; all
		// five names have a row here.
		ASSERT_NE(Function, nullptr);
		EXPECT_EQ(Function->FunctionFlags & Compared, Row.Expected);
	}
	// This Event is the function's name and hides the flag constant declared above.
	for (const TCHAR* Event : { TEXT("OnCut"), TEXT("OnDrawn"), TEXT("OnErased"), TEXT("OnGlued"), TEXT("OnTornApart") })
	{
		SCOPED_TRACE(Event);
		// A function's parameters are its properties, so this finds the parameter named Event.
		const FProperty* Record = APaperActor::StaticClass()->FindFunctionByName(Event)->FindPropertyByName(TEXT("Event"));
		ASSERT_NE(Record, nullptr);
		// Parameters passed by reference carry this flag; a record passed by value would not.
		EXPECT_TRUE(Record->HasAnyPropertyFlags(CPF_OutParm));
	}
}

TEST(PaperActorDeclaration, EachKindMakesItsMeshTheRoot)
{
	FTestWorld Level;
	AStaticPaperActor* Static = Level.Spawn<AStaticPaperActor>(FVector(0.f, 0.f, 500.f));
	AProceduralPaperActor* Procedural = Level.Spawn<AProceduralPaperActor>(FVector(0.f, 300.f, 500.f));
	ASkeletalPaperActor* Skeletal = Level.Spawn<ASkeletalPaperActor>(FVector(0.f, 600.f, 500.f));
	ASSERT_NE(Static, nullptr);
	ASSERT_NE(Procedural, nullptr);
	ASSERT_NE(Skeletal, nullptr);

	// What differs between the kinds. Everything else in the loop is expected of all three alike.
	struct FKindRow
	{
		APaperActor* Object;
		// The property of the concrete class that refers to the mesh component, as opposed to the
		// component's own name in the next field.
		const TCHAR* Property;
		const TCHAR* ComponentName;
		bool bSimulates;
		bool bCanEverTick;
		// Whether the sound component is already attached on the class default object, before
		// anything is spawned.
		bool bSoundOnMesh;
	};
	const FKindRow Rows[] = {
		{ Static, TEXT("StaticMesh"), TEXT("STATIC_MESH"), true, false, true },
		{ Procedural, TEXT("ProceduralMesh"), TEXT("PROCEDURAL_MESH"), false, true, false },
		{ Skeletal, TEXT("SkeletalMesh"), TEXT("SKELETAL_MESH"), false, false, false },
	};
	for (const FKindRow& Row : Rows)
	{
		SCOPED_TRACE(Row.ComponentName);
		UMeshComponent* Mesh = Row.Object->GetMesh();
		ASSERT_NE(Mesh, nullptr);
		EXPECT_EQ(Mesh->GetName(), FString(Row.ComponentName));
		EXPECT_EQ(Row.Object->GetRootComponent(), Mesh);
		// Looked up on the object's own class, since each kind declares its mesh under a different
		// name.
		const FProperty* Property = Row.Object->GetClass()->FindPropertyByName(Row.Property);
		ASSERT_NE(Property, nullptr);
		EXPECT_EQ(Property->PropertyFlags & ComparedFlags, FlagsOf(EAccess::VisibleReadOnly));
		// Reads the pointer straight from the actor's memory, to show that the property and
		// GetMesh refer to the same component.
		EXPECT_EQ(*Property->ContainerPtrToValuePtr<UMeshComponent*>(Row.Object), Mesh);
		EXPECT_EQ(Mesh->BodyInstance.ShouldInstanceSimulatingPhysics(), Row.bSimulates);
		EXPECT_FALSE(Mesh->bReceivesDecals);
		EXPECT_TRUE(Mesh->BodyInstance.bNotifyRigidBodyCollision);
		EXPECT_EQ(Row.Object->PrimaryActorTick.bCanEverTick, Row.bCanEverTick);

		// The constructor attaches the emitter to the static mesh only; in play every kind sounds from the object.
		const UAkComponent* Constructed = Row.Object->GetClass()->GetDefaultObject<APaperActor>()->FindComponentByClass<UAkComponent>();
		ASSERT_NE(Constructed, nullptr);
		EXPECT_EQ(Constructed->GetName(), FString(TEXT("AUDIO_COMP")));
		// Checks the default object, where just the static kind has a parent for the sound. The
		// spawned procedural and skeletal actors must nevertheless pass the attachment check a few
		// lines down.
		EXPECT_EQ(Constructed->GetAttachParent() != nullptr, Row.bSoundOnMesh);
		EXPECT_TRUE(Constructed->GetRelativeLocation().IsZero());
		const UAkComponent* Sound = Row.Object->FindComponentByClass<UAkComponent>();
		ASSERT_NE(Sound, nullptr);
		EXPECT_EQ(Sound->GetAttachParent(), Mesh);
		// Attached to the root without an offset, the sound has to sit at the actor's location.
		EXPECT_TRUE(Sound->GetComponentLocation().Equals(Row.Object->GetActorLocation()));
	}
	EXPECT_FALSE(Procedural->GetProceduralMesh()->bUseComplexAsSimpleCollision);
	EXPECT_TRUE(Procedural->GetProceduralMesh()->IsA<UPaperProceduralMeshComponent>());
}

// The getters are checked on a spawned actor; values read by property name come from the class
// default object.
TEST(PaperActorDeclaration, DefaultsAreThoseOfAFreshPaperObject)
{
	FTestWorld Level;
	AStaticPaperActor* Object = Level.Spawn<AStaticPaperActor>(FVector(0.f, 0.f, 500.f));
	ASSERT_NE(Object, nullptr);
	EXPECT_TRUE(Object->IsDynamic());
	EXPECT_EQ(Object->GetWeightMultiplier(), 1.f);
	EXPECT_TRUE(Object->CanBeCut());
	EXPECT_TRUE(Object->CanBeDrawnOn());
	EXPECT_TRUE(Object->CanBeGlued());
	EXPECT_FALSE(Object->GetCutPiecesAffectNavigation());
	EXPECT_FALSE(Object->GetOverrideCutChildCollision());
	EXPECT_EQ(Object->GetCutCapMaterialIndex(), 0);
	EXPECT_TRUE(Object->GetAnchorPoints().IsEmpty());
	EXPECT_TRUE(Object->GetCutOverrideCollisionResponses().IsEmpty());
	EXPECT_EQ(IGrabable::Execute_GetHoldingActor(Object), nullptr);

	const APaperActor* Defaults = GetDefault<AStaticPaperActor>();
	// Returns the raw address of a field in the default object. Nothing checks the type, so each
	// caller must cast to the exact type of the property, and the name must exist because the
	// lookup result is used without a test.
	auto Read = [Defaults](const TCHAR* Name) { return APaperActor::StaticClass()->FindPropertyByName(Name)->ContainerPtrToValuePtr<void>(Defaults); };
	EXPECT_EQ(*static_cast<const int32*>(Read(TEXT("Weight"))), 1);
	EXPECT_FLOAT_EQ(*static_cast<const float*>(Read(TEXT("HitGracePeriod"))), 0.6f);
	EXPECT_FLOAT_EQ(*static_cast<const float*>(Read(TEXT("MinimumHitSoundDistance"))), 20.f);
	// Alpha is zero as well, so this is not the usual opaque black.
	EXPECT_EQ(*static_cast<const FLinearColor*>(Read(TEXT("UniformVertexColor"))), FLinearColor(0.f, 0.f, 0.f, 0.f));
	EXPECT_FALSE(*static_cast<const bool*>(Read(TEXT("bPreventCapGeometry"))));
}

// The rows are the full truth table of one rule: an action is allowed when its switch is on and
// the object is not untouchable. Switch on and untouchable gives false, for example.
TEST(PaperActorDeclaration, CutDrawAndGlueNeedTheirSwitchAndATouchableObject)
{
	struct FTouchRow
	{
		bool bSwitch;
		bool bUntouchable;
		bool bExpected;
	};
	const FTouchRow Rows[] = { { true, false, true }, { false, false, false }, { true, true, false }, { false, true, false } };
	FTestWorld Level;
	const FScriptContext LevelFile(TEXT("Level"));
	for (const FTouchRow& Row : Rows)
	{
		SCOPED_TRACE(FString::Printf(TEXT("switch %d, untouchable %d"), Row.bSwitch, Row.bUntouchable));
		// A new object for each row keeps the switches and the untouchable state of one row from
		// reaching the next.
		AStaticPaperActor* Object = Level.Spawn<AStaticPaperActor>(FVector(0.f, 0.f, 500.f));
		ASSERT_NE(Object, nullptr);
		for (const TCHAR* Switch : { TEXT("bCanBeCut"), TEXT("bCanBeDrawnOn"), TEXT("bCanBeGlued") })
		{
			// The switches are not public, so they are set the way a level sets them. A refused
			// edit must end the test, or the checks below would judge the default values instead.
			ASSERT_TRUE(LevelFile.EditInstanceProperty(Object, Switch, Row.bSwitch));
		}
		Object->SetIsUntouchable(Row.bUntouchable);
		// Confirms that the state was taken before the three queries are judged by it.
		EXPECT_EQ(Object->IsUntouchable(), Row.bUntouchable);
		EXPECT_EQ(Object->CanBeCut(), Row.bExpected);
		EXPECT_EQ(Object->CanBeDrawnOn(), Row.bExpected);
		EXPECT_EQ(Object->CanBeGlued(), Row.bExpected);
	}
}

// Broadcasting is the work of the native OnCut. A script that implements the event replaces it, so
// listeners hear nothing from that object.
TEST(PaperActorEvents, ACutIsBroadcastWithTheWholeRecordUnlessAScriptTakesIt)
{
	FTestWorld Level;
	FScriptClassBuilder Builder(TEXT("BP_UncuttableNotice"), AStaticPaperActor::StaticClass());
	// The empty body is deliberate: overriding the event is enough to silence the broadcast.
	Builder.Implement(TEXT("OnCut"), [](FScriptFrame&) {});
	AStaticPaperActor* Sheet = Level.Spawn<AStaticPaperActor>(FVector(0.f, 0.f, 500.f));
	AStaticPaperActor* Scripted = Level.Spawn<AStaticPaperActor>(Builder.Build(), FTransform(FVector(0.f, 300.f, 500.f)));
	UPaperEventListener* Listener = NewObject<UPaperEventListener>();
	// Listening to both objects is what gives the count below its meaning; a cut of the scripted
	// one would be noticed.
	Listener->Listen(Sheet);
	Listener->Listen(Scripted);

	FCutEvent Event;
	Event.Original = Sheet;
	Event.PlanePosition = FVector(1.f, 2.f, 3.f);
	Event.PlaneNormal = FVector(0.f, 1.f, 0.f);
	Sheet->OnCut(Event);
	// The record is reused with another Original. For the check on Cuts[0] to find Sheet, the
	// listener must have kept its own copy from the first call.
	Event.Original = Scripted;
	Scripted->OnCut(Event);

	// Two cuts were sent and one may arrive. The assertion also protects the reads of Cuts[0]
	// below.
	ASSERT_EQ(Listener->Cuts.Num(), 1);
	EXPECT_EQ(Listener->Cuts[0].Original, Sheet);
	EXPECT_EQ(Listener->Cuts[0].PlanePosition, FVector(1.f, 2.f, 3.f));
	EXPECT_EQ(Listener->Cuts[0].PlaneNormal, FVector(0.f, 1.f, 0.f));
}

/*
 * Checks the plain records and delegates shared across the Quillmoor module, without creating a
 * world. Records are looked up by name through reflection and compared with tables of sizes,
 * member names and access flags. Further tests create and copy records through the engine's struct
 * functions, send them through dynamic delegates to a listener object, and ask a cut event which
 * piece lies on which side of its plane. Several records have native members that reflection does
 * not list, so the tests cover both views of a record.
 */
#include "CoreMinimal.h"
#include "QuillmoorDelegates.h"
#include "QuillmoorTestListener.h"
#include "QuillmoorTypes.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
	// Takes the record's name without its F prefix. The lookup finds only what is already
	// registered and gives null otherwise, so a missing record shows up as a null struct.
	UScriptStruct* FindRecord(const TCHAR* Name)
	{
		return FindObject<UScriptStruct>(nullptr, *(FString(TEXT("/Script/Quillmoor.")) + Name));
	}

	/** Storage for a record created the way the engine creates one: from dirty memory, through reflection. */
	template<class T>
	struct TEngineCreated
	{
		// Raw bytes with T's alignment: no constructor or destructor of T runs by itself, so
		// creation and cleanup are left entirely to the reflected struct.
		alignas(T) uint8 Storage[sizeof(T)];

		// Struct must not be null, as the constructor calls through it right away.
		explicit TEngineCreated(UScriptStruct* Struct)
			: ScriptStruct(Struct)
		{
			// A nonzero fill makes a forgotten member visible: a pointer or float that
			// initialization skipped would read as 0xAB bytes, not as zero.
			std::memset(Storage, 0xAB, sizeof(Storage));
			ScriptStruct->InitializeStruct(Storage);
		}

		~TEngineCreated()
		{
			// Releases what the record's members own, such as strings and arrays. The storage is
			// part of this object and needs no freeing.
			ScriptStruct->DestroyStruct(Storage);
		}

		const T& operator*() const
		{
			// The reference is valid only while this wrapper lives.
			return *reinterpret_cast<const T*>(Storage);
		}

		UScriptStruct* ScriptStruct;
	};

	struct FRecordLayout
	{
		const TCHAR* Name;
		// Covers the whole native record, including members that Properties leaves out. CutEvent,
		// for example, lists four names but also carries PlanePosition and PlaneNormal.
		SIZE_T NativeSize;
		TArray<const TCHAR*> Properties;
	};
}

TEST(SharedRecords, RegisterTheirReflectedMembersInDeclarationOrder)
{
	const FRecordLayout Records[] = {
		{ TEXT("CollisionOverride"), sizeof(FCollisionOverride), { TEXT("Channel"), TEXT("Response") } },
		{ TEXT("CutEvent"), sizeof(FCutEvent), { TEXT("Scissors"), TEXT("Original"), TEXT("FrontHalf"), TEXT("BackHalf") } },
		{ TEXT("DebugMessage"), sizeof(FDebugMessage), {} },
		{ TEXT("DrawEvent"), sizeof(FDrawEvent), { TEXT("Drawer") } },
		{ TEXT("ErasedEvent"), sizeof(FErasedEvent), { TEXT("ErasedStroke"), TEXT("Eraser") } },
		{ TEXT("GlueEvent"), sizeof(FGlueEvent),
			{ TEXT("Glue"), TEXT("GluedComponentOne"), TEXT("GluedComponentTwo"), TEXT("OtherActor"), TEXT("Connection") } },
		{ TEXT("TornEvent"), sizeof(FTornEvent),
			{ TEXT("OtherComponent"), TEXT("ThisComponent"), TEXT("Connection"), TEXT("OtherActor") } },
		{ TEXT("TeleportArguments"), sizeof(FTeleportArguments),
			{ TEXT("ActorLocation"), TEXT("ActorRotation"), TEXT("CameraLocation"), TEXT("CameraRotation") } },
		{ TEXT("GenericScrapPart"), sizeof(FGenericScrapPart), { TEXT("Mesh"), TEXT("AnimInstanceClass"), TEXT("PossibleMaterials") } },
		{ TEXT("GenericArmsSet"), sizeof(FGenericArmsSet), { TEXT("LeftArm"), TEXT("RightArm") } },
	};

	for (const FRecordLayout& Record : Records)
	{
		SCOPED_TRACE(Record.Name);
		UScriptStruct* Struct = FindRecord(Record.Name);
		ASSERT_NE(Struct, nullptr);
		// The engine allocates records by the reflected size, so a value below sizeof would leave
		// native members outside the allocation.
		EXPECT_EQ(Struct->GetStructureSize(), static_cast<int32>(Record.NativeSize));
		// The native operations let the engine construct and copy members that reflection cannot
		// see.
		EXPECT_NE(Struct->GetCppStructOps(), nullptr);

		TArray<FString> Names;
		for (TFieldIterator<FProperty> It(Struct); It; ++It)
		{
			Names.Add(It->GetName());
		}
		// Must hold before the loop below, which uses one index for both lists. Being an
		// assertion, it ends the whole test at the first record that differs.
		ASSERT_EQ(Names.Num(), Record.Properties.Num());
		for (int32 Index = 0; Index < Names.Num(); ++Index)
		{
			EXPECT_EQ(Names[Index], FString(Record.Properties[Index]));
		}
	}
}

TEST(SharedRecords, MemberAccessFollowsTheRecordTables)
{
	struct FAccessRow
	{
		const TCHAR* Record;
		const TCHAR* Member;
		EPropertyFlags Expected;
	};
	// Only these three flags are compared; whatever else a property carries is masked out. A row
	// without CPF_BlueprintReadOnly therefore demands that the flag is absent: Channel must be
	// writable from Blueprints, ActorLocation must not be.
	constexpr EPropertyFlags Access = CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly;
	const FAccessRow Rows[] = {
		{ TEXT("CollisionOverride"), TEXT("Channel"), CPF_Edit | CPF_BlueprintVisible },
		{ TEXT("CollisionOverride"), TEXT("Response"), CPF_Edit | CPF_BlueprintVisible },
		{ TEXT("CutEvent"), TEXT("Scissors"), CPF_None },
		{ TEXT("CutEvent"), TEXT("BackHalf"), CPF_None },
		{ TEXT("GlueEvent"), TEXT("GluedComponentTwo"), CPF_None },
		{ TEXT("TornEvent"), TEXT("OtherActor"), CPF_None },
		{ TEXT("TeleportArguments"), TEXT("ActorLocation"), CPF_BlueprintVisible | CPF_BlueprintReadOnly },
		{ TEXT("TeleportArguments"), TEXT("CameraRotation"), CPF_BlueprintVisible | CPF_BlueprintReadOnly },
		{ TEXT("GenericScrapPart"), TEXT("PossibleMaterials"), CPF_Edit },
		{ TEXT("GenericArmsSet"), TEXT("RightArm"), CPF_Edit },
	};

	for (const FAccessRow& Row : Rows)
	{
		SCOPED_TRACE(FString::Printf(TEXT("%s.%s"), Row.Record, Row.Member));
		UScriptStruct* Struct = FindRecord(Row.Record);
		ASSERT_NE(Struct, nullptr);
		FProperty* Property = Struct->FindPropertyByName(Row.Member);
		ASSERT_NE(Property, nullptr);
		EXPECT_EQ(Property->PropertyFlags & Access, Row.Expected);
	}
}

TEST(SharedRecords, CollisionOverrideStoresChannelAndResponseInOneByteEach)
{
	UScriptStruct* Struct = FindRecord(TEXT("CollisionOverride"));
	ASSERT_NE(Struct, nullptr);
	// Both enums have to be stored as single bytes; a member with a wider underlying type would
	// report a larger element size.
	EXPECT_EQ(Struct->FindPropertyByName(TEXT("Channel"))->ElementSize, 1);
	EXPECT_EQ(Struct->FindPropertyByName(TEXT("Response"))->ElementSize, 1);
}

TEST(SharedRecords, EngineCreatedRecordsAreAllZero)
{
	{
		TEngineCreated<FCutEvent> Cut(FindRecord(TEXT("CutEvent")));
		EXPECT_EQ((*Cut).Scissors, nullptr);
		EXPECT_EQ((*Cut).Original, nullptr);
		EXPECT_EQ((*Cut).FrontHalf, nullptr);
		EXPECT_EQ((*Cut).BackHalf, nullptr);
		// The plane members are not reflected, so their zeros must come from native initialization
		// and not from walking the properties.
		EXPECT_EQ((*Cut).PlanePosition, FVector::ZeroVector);
		EXPECT_EQ((*Cut).PlaneNormal, FVector::ZeroVector);
	}
	{
		TEngineCreated<FCollisionOverride> Override(FindRecord(TEXT("CollisionOverride")));
		// WorldStatic and Ignore are the zero values of their enums, which makes them the expected
		// result of a cleared record.
		EXPECT_EQ((*Override).Channel, ECC_WorldStatic);
		EXPECT_EQ((*Override).Response, ECR_Ignore);
	}
	{
		TEngineCreated<FDebugMessage> Message(FindRecord(TEXT("DebugMessage")));
		EXPECT_TRUE((*Message).Content.IsEmpty());
		// Alpha is zero as well, so this is transparent black and not FLinearColor's opaque Black.
		EXPECT_EQ((*Message).Color, FLinearColor(0.f, 0.f, 0.f, 0.f));
		EXPECT_EQ((*Message).Duration, 0.f);
	}
	{
		TEngineCreated<FGlueEvent> Glue(FindRecord(TEXT("GlueEvent")));
		EXPECT_EQ((*Glue).Connection, nullptr);
		EXPECT_FALSE((*Glue).bConstrained);
	}
	{
		TEngineCreated<FTeleportArguments> Pose(FindRecord(TEXT("TeleportArguments")));
		EXPECT_EQ((*Pose).ActorLocation, FVector::ZeroVector);
		EXPECT_EQ((*Pose).CameraRotation, FRotator::ZeroRotator);
	}
	{
		TEngineCreated<FGenericArmsSet> Arms(FindRecord(TEXT("GenericArmsSet")));
		// Looks into the nested parts, to show that clearing reaches records held inside a record.
		EXPECT_EQ((*Arms).LeftArm.Mesh, nullptr);
		EXPECT_EQ((*Arms).RightArm.AnimInstanceClass, nullptr);
		EXPECT_EQ((*Arms).RightArm.PossibleMaterials.Num(), 0);
	}
}

TEST(SharedRecords, NativeCopiesKeepTheCutPlane)
{
	UScriptStruct* Struct = FindRecord(TEXT("CutEvent"));
	ASSERT_NE(Struct, nullptr);

	FCutEvent Source;
	Source.PlanePosition = FVector(10.f, -20.f, 30.f);
	Source.PlaneNormal = FVector(0.f, 1.f, 0.f);
	FCutEvent Copy;
	// The destination comes first. Copying property by property would lose the plane, since
	// reflection does not list it; only the native copy carries it over.
	Struct->CopyScriptStruct(&Copy, &Source);

	EXPECT_EQ(Copy.PlanePosition, Source.PlanePosition);
	EXPECT_EQ(Copy.PlaneNormal, Source.PlaneNormal);
}

TEST(SharedRecords, CutDelegateDeliversTheWholeRecord)
{
	UQuillmoorTestListener* Listener = NewObject<UQuillmoorTestListener>();
	FOnCut OnCutEvent;
	// Dynamic delegates bind a reflected function on a UObject, which is why the receiver is an
	// object and not a lambda.
	OnCutEvent.AddDynamic(Listener, &UQuillmoorTestListener::OnCut);

	FCutEvent Event;
	Event.PlanePosition = FVector(1.f, 2.f, 3.f);
	Event.PlaneNormal = FVector(0.f, 0.f, -1.f);
	// No actor exists here, so the first argument is null. Broadcast runs the handlers before it
	// returns, and the result can be read at once.
	OnCutEvent.Broadcast(nullptr, Event);

	ASSERT_EQ(Listener->Cuts.Num(), 1);
	EXPECT_EQ(Listener->Cuts[0].PlanePosition, Event.PlanePosition);
	EXPECT_EQ(Listener->Cuts[0].PlaneNormal, Event.PlaneNormal);
}

TEST(SharedRecords, TeleportDelegatePassesOldThenNew)
{
	UQuillmoorTestListener* Listener = NewObject<UQuillmoorTestListener>();
	FTeleportSignature OnTeleport;
	OnTeleport.AddDynamic(Listener, &UQuillmoorTestListener::OnTeleport);

	FTeleportArguments Old;
	Old.ActorLocation = FVector(1.f, 0.f, 0.f);
	FTeleportArguments New;
	New.ActorLocation = FVector(2.f, 0.f, 0.f);
	New.CameraRotation = FRotator(0.f, 90.f, 0.f);
	OnTeleport.Broadcast(Old, New);

	// The listener stores both arguments of a call, so one broadcast leaves two entries: the old
	// pose at index 0, the new one at index 1. X values of 1 and 2 tell them apart.
	ASSERT_EQ(Listener->Teleports.Num(), 2);
	EXPECT_EQ(Listener->Teleports[0].ActorLocation, Old.ActorLocation);
	EXPECT_EQ(Listener->Teleports[1].ActorLocation, New.ActorLocation);
	EXPECT_EQ(Listener->Teleports[1].CameraRotation, New.CameraRotation);
}

TEST(CutEventSides, PointsOnThePlaneBelongToTheFront)
{
	// Made-up addresses that serve as labels: the test compares them and never follows them, so no
	// actors are needed.
	AProceduralPaperActor* const Front = reinterpret_cast<AProceduralPaperActor*>(0x10);
	AProceduralPaperActor* const Back = reinterpret_cast<AProceduralPaperActor*>(0x20);
	FCutEvent Event;
	Event.FrontHalf = Front;
	Event.BackHalf = Back;
	Event.PlanePosition = FVector(100.f, 50.f, -25.f);
	Event.PlaneNormal = FVector(1.f, 1.f, 0.f).GetSafeNormal();

	struct FSideRow
	{
		FVector Offset;
		AProceduralPaperActor* Expected;
	};
	// The side follows the sign of the offset along the normal, about (0.707, 0.707, 0). (-1, 1,
	// 40) gives 0 and lies on the plane, hence Front; (-0.01, -0.01, 0) gives about -0.014 and
	// (-30, 5, 0) about -17.7, hence Back.
	const FSideRow Rows[] = {
		{ FVector::ZeroVector, Front },
		{ FVector(-1.f, 1.f, 40.f), Front },
		{ FVector(0.01f, 0.01f, 0.f), Front },
		{ FVector(-0.01f, -0.01f, 0.f), Back },
		{ FVector(-30.f, 5.f, 0.f), Back },
	};
	for (const FSideRow& Row : Rows)
	{
		SCOPED_TRACE(*Row.Offset.ToString());
		EXPECT_EQ(Event.GetPieceOnSide(Event.PlanePosition + Row.Offset), Row.Expected);
	}
}

TEST(CutEventSides, NoBackPieceGivesNullBehindThePlane)
{
	// BackHalf and PlanePosition are left as constructed, so the plane passes through the origin
	// and the point one unit below it is behind. The front piece is set so that a wrong side would
	// not also give null.
	FCutEvent Event;
	Event.FrontHalf = reinterpret_cast<AProceduralPaperActor*>(0x10);
	Event.PlaneNormal = FVector::UpVector;
	EXPECT_EQ(Event.GetPieceOnSide(FVector(0.f, 0.f, -1.f)), nullptr);
}

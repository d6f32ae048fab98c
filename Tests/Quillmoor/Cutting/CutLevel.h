#pragma once

#include "Actors/Paper/PaperProceduralMeshComponent.h"
#include "Actors/Paper/ProceduralPaperActor.h"
#include "Actors/Paper/StaticPaperActor.h"
#include "Actors/Strokes/ColorStroke.h"
#include "Actors/Strokes/Stroke.h"
#include "Actors/Tools/GlueBlop.h"
#include "Components/BoxComponent.h"
#include "Components/StaticMeshComponent.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "EngineUtils.h"
#include "GameFramework/GameModeBase.h"
#include "PaperTestMeshes.h"
#include "ProceduralMeshComponent.h"
#include "UObject/ScriptClassBuilder.h"

/**
 * A level for cutting paper: sheets of 100 x 100 cm, 2 cm thick, lying still with their top at Z + 1, strokes drawn
 * on their top, glue blobs stuck on them and cards pressed onto the blobs.
 */
class FCutLevel
{
public:
	static constexpr float SheetHalfSize = 50.f;

	/** A level in play, with a game mode of GameModeClass when given. */
	explicit FCutLevel(UClass* GameModeClass = nullptr)
		: Level(GameModeClass == nullptr)
	{
		if (GameModeClass != nullptr)
		{
			Level->GameModeClass = GameModeClass;
			Level.BeginPlay();
		}
	}

	/** A static sheet centred at Location, turned by Rotation. */
	AStaticPaperActor* PlaceSheet(const FVector& Location, const FRotator& Rotation = FRotator::ZeroRotator, UClass* Class = nullptr)
	{
		AStaticPaperActor* Sheet
			= Level.Spawn<AStaticPaperActor>(Class != nullptr ? Class : AStaticPaperActor::StaticClass(), FTransform(Rotation, Location));
		check(Sheet != nullptr);
		Sheet->SetIsDynamic(false);
		Sheet->GetStaticMesh()->SetStaticMesh(PaperTestMeshes::MakeBox(Sheet, FVector(SheetHalfSize, SheetHalfSize, 1.f)));
		return Sheet;
	}

	/** A procedural sheet centred at Location, its box section and hull built in code. */
	AProceduralPaperActor* PlaceProceduralSheet(const FVector& Location, const FRotator& Rotation = FRotator::ZeroRotator)
	{
		AProceduralPaperActor* Sheet = Level.Spawn<AProceduralPaperActor>(FTransform(Rotation, Location));
		check(Sheet != nullptr);
		Sheet->SetIsDynamic(false);
		PaperTestMeshes::BuildBoxSection(Sheet->GetProceduralMesh(), FVector(SheetHalfSize, SheetHalfSize, 1.f));
		return Sheet;
	}

	/** A small card of 10 x 10 x 1 cm half extent, waiting off the sheets. */
	AStaticPaperActor* PlaceCard()
	{
		AStaticPaperActor* Card = Level.Spawn<AStaticPaperActor>(FVector(0.f, 500.f + 50.f * Cards++, 50.f));
		check(Card != nullptr);
		Card->SetIsDynamic(false);
		Card->GetStaticMesh()->SetStaticMesh(PaperTestMeshes::MakeBox(Card, FVector(10.f, 10.f, 1.f)));
		return Card;
	}

	/** A glue blob of 2 cm half extent stuck on Owner at a world location, as the glue tube leaves it. */
	AGlueBlop* PutBlob(APaperActor* Owner, const FVector& Location)
	{
		FActorSpawnParameters Parameters;
		Parameters.Owner = Owner;
		Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
		AGlueBlop* Blop = Level.Spawn<AGlueBlop>(BlobClass(), FTransform(Location), Parameters);
		check(Blop != nullptr);
		Blop->SetGluedTo(Owner, Owner->GetMesh());
		return Blop;
	}

	/** Lays Card flat onto the blob (on a sheet's top): the blob glues the card to its sheet. */
	static void PressOnto(AActor* Card, const AGlueBlop* Blop)
	{
		Card->SetActorLocation(Blop->GetActorLocation() + FVector(0.f, 0.f, 2.f));
	}

	/** A straight stroke on Paper's top from From to To (world points), one point every Step cm; coloured when asked. */
	AStroke* DrawLine(APaperActor* Paper, const FVector& From, const FVector& To, const FLinearColor* Color = nullptr, float Step = 10.f)
	{
		FActorSpawnParameters Parameters;
		Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
		UClass* Class = Color != nullptr ? AColorStroke::StaticClass() : AStroke::StaticClass();
		AStroke* Stroke = Level.Spawn<AStroke>(Class, FTransform::Identity, Parameters);
		check(Stroke != nullptr);
		if (Color != nullptr)
		{
			static_cast<AColorStroke*>(Stroke)->SetColor(*Color);
		}
		const FVector Up(0.f, 0.f, 1.f);
		verify(Stroke->BeginStroke(Paper, From, Up));
		const float Length = FVector::Dist(From, To);
		const FVector Direction = (To - From) / Length;
		for (float Along = Step; Along < Length; Along += Step)
		{
			Stroke->UpdateStroke(From + Direction * Along, Up);
		}
		Stroke->UpdateStroke(To, Up);
		Stroke->EndStroke();
		return Stroke;
	}

	/** The procedural paper objects in the level. */
	TArray<AProceduralPaperActor*> Pieces() const
	{
		TArray<AProceduralPaperActor*> Found;
		for (TActorIterator<AProceduralPaperActor> It(Level.GetWorld()); It; ++It)
		{
			Found.Add(*It);
		}
		return Found;
	}

	/** The strokes in the level. */
	int32 CountStrokes() const
	{
		int32 Count = 0;
		for (TActorIterator<AStroke> It(Level.GetWorld()); It; ++It)
		{
			++Count;
		}
		return Count;
	}

	/** The number of triangles of a procedural mesh, over all its sections. */
	static int32 CountTriangles(UProceduralMeshComponent* Mesh)
	{
		int32 Triangles = 0;
		for (int32 Section = 0; Section < Mesh->GetNumSections(); ++Section)
		{
			Triangles += Mesh->GetProcMeshSection(Section)->ProcIndexBuffer.Num() / 3;
		}
		return Triangles;
	}

	/** The world box of a procedural mesh's vertices, over all its sections. */
	static FBox WorldBox(UProceduralMeshComponent* Mesh)
	{
		FBox Box(ForceInit);
		const FTransform Transform = Mesh->GetComponentTransform();
		for (int32 Section = 0; Section < Mesh->GetNumSections(); ++Section)
		{
			for (const FProcMeshVertex& Vertex : Mesh->GetProcMeshSection(Section)->ProcVertexBuffer)
			{
				Box += Transform.TransformPosition(Vertex.Position);
			}
		}
		return Box;
	}

	FTestWorld Level;

private:
	static UClass* BlobClass()
	{
		static UClass* Class = []
		{
			FScriptClassBuilder Builder(TEXT("BP_CutLevelGlueBlop"), AGlueBlop::StaticClass());
			Builder.SetSubobjectDefault(TEXT("BLOP_COLLISION"), TEXT("BoxExtent"), FVector(2.f));
			return static_cast<UClass*>(Builder.Build());
		}();
		return Class;
	}

	int32 Cards = 0;
};

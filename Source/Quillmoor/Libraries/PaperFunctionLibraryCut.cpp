/*
 * Cuts paper actors along a world-space plane and shares out what they carried between the two
 * pieces. The mesh is cut first; then strokes are cut or handed over, glue blobs and anchor points
 * are sorted by side, and a piece left without anchors becomes dynamic. A static actor gets two
 * new procedural pieces, while a procedural actor stays as its own front piece. The delayed cut
 * spreads this work over later ticks, carrying its state in a struct of weak pointers, and ends by
 * either completing or abandoning, both of which unblock the scissors.
 */
#include "Libraries/PaperFunctionLibrary.h"

#include "Actors/Paper/PaperProceduralMeshComponent.h"
#include "Actors/Paper/ProceduralPaperActor.h"
#include "Actors/Paper/StaticPaperActor.h"
#include "Actors/Strokes/Stroke.h"
#include "Actors/Tools/GlueBlop.h"
#include "Actors/Tools/Scissors.h"
#include "Components/MeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/World.h"
#include "HAL/PlatformTime.h"
#include "Materials/MaterialInterface.h"
#include "PhysicsEngine/PhysicsConstraintComponent.h"
#include "QuillmoorTypes.h"
#include "TimerManager.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include <initializer_list>

/** What the deferred steps of a delayed cut work on; objects destroyed meanwhile read as null. */
struct FPaperDelayedCut
{
	TWeakObjectPtr<AScissors> Scissors;
	TWeakObjectPtr<AStaticPaperActor> CutObject;
	TWeakObjectPtr<AProceduralPaperActor> Front;
	TWeakObjectPtr<AProceduralPaperActor> Back;
	FVector PlanePosition = FVector::ZeroVector;
	FVector PlaneNormal = FVector::ZeroVector;
	bool bCreateCap = false;
	// Weak like the actors: if the material is gone when the cut runs, null is passed on as the
	// cap material.
	TWeakObjectPtr<UMaterialInterface> CapMaterial;
};

namespace
{
	/** How long the delayed cut's timings stay on the debug panel, in seconds. */
	constexpr float CutTimingPrintDuration = 9.f;

	/** Squared normal lengths below this make no plane. */
	constexpr float MinNormalSizeSquared = 1.e-8f;

	FTransform GetRootTransform(const AActor* Actor)
	{
		const USceneComponent* Root = Actor->GetRootComponent();
		return Root != nullptr ? Root->GetComponentTransform() : FTransform::Identity;
	}

	/** A new actor of Class at the source's root transform in its world, spawned whatever it overlaps; null when refused. */
	template<class T>
	T* SpawnPiece(UClass* Class, const AActor* Source)
	{
		UWorld* World = Source->GetWorld();
		if (World == nullptr)
		{
			return nullptr;
		}
		const FTransform Transform = GetRootTransform(Source);
		FActorSpawnParameters Parameters;
		// The piece appears exactly where its source still stands, so a spawn that gave way to
		// collisions could be moved or refused.
		Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
		return Cast<T>(World->SpawnActor(Class, &Transform, Parameters));
	}

	/** The piece's weight factor becomes the cut object's, its weight that of its mesh as it is now. */
	void SetPieceWeight(AProceduralPaperActor* Piece, const APaperActor* CutObject)
	{
		// Call this after the mesh has been cut, or the piece is weighed with geometry it no
		// longer has.
		Piece->SetWeightMultiplier(CutObject->GetWeightMultiplier(), true);
	}

	/** The side rule of the cut road: behind when N.X - N.P < 0; a point on the plane is in front. */
	bool IsBehindPlane(const FVector& WorldPoint, const FVector& PlaneNormal, float PlaneOffset)
	{
		// PlaneOffset must be the dot product of this same normal with a point on the plane. With
		// normal (0,0,1) and offset 50, a point at height 40 gives -10 and is behind, while one at
		// height 50 gives 0 and is in front.
		return FVector::DotProduct(PlaneNormal, WorldPoint) - PlaneOffset < 0.f;
	}

	/** The plane in the space of a transform, as the mesh slicer takes it, so that points and mesh split alike. */
	FPlane GetLocalPlane(const FTransform& LocalToWorld, const FVector& PlanePosition, const FVector& PlaneNormal)
	{
		const FVector LocalPosition = LocalToWorld.InverseTransformPosition(PlanePosition);
		// Under non-uniform scale a normal does not transform like a direction: it is rotated back
		// and then multiplied by the scale. With scale (2,1,1), no rotation and a normal along
		// (1,1,0), the local normal runs along (2,1,0). The local point (1,-2,0) lies at (2,-2,0)
		// before translation, and both dot products are 0. A normal too short to normalise becomes
		// zero.
		const FVector LocalNormal
			= (LocalToWorld.GetScale3D() * LocalToWorld.InverseTransformVectorNoScale(PlaneNormal)).GetSafeNormal(MinNormalSizeSquared);
		return FPlane(LocalPosition, LocalNormal);
	}

	// Only the difference between two readings is used, as an elapsed time.
	double ReadSeconds()
	{
		return static_cast<double>(FPlatformTime::Cycles64()) * FPlatformTime::GetSecondsPerCycle64();
	}

	/** Glue blobs waiting for a second object (not yet in any glue connection) stuck on the object. */
	TArray<AGlueBlop*> GetArmedBlobs(const APaperActor* Object)
	{
		// Only directly attached actors are looked at. The result is a separate array, so the
		// caller can reattach blobs while walking it.
		TArray<AActor*> Attached;
		Object->GetAttachedActors(Attached);
		TArray<AGlueBlop*> Armed;
		for (AActor* Actor : Attached)
		{
			AGlueBlop* Blop = Cast<AGlueBlop>(Actor);
			if (IsValid(Blop) && Blop->IsArmed())
			{
				Armed.Add(Blop);
			}
		}
		return Armed;
	}

	/**
	 * Keeps paper objects untouchable while a cut works on them, then gives them back their own state: a glue blob
	 * waiting on the cut object must not glue it to its own pieces when they come to overlap it.
	 */
	class FUntouchableDuringCut
	{
	public:
		// Pass each object only once. A second entry would record the true set by the first, and
		// the destructor, restoring in order, would leave the object untouchable.
		explicit FUntouchableDuringCut(std::initializer_list<APaperActor*> InObjects)
		{
			for (APaperActor* Object : InObjects)
			{
				if (Object != nullptr)
				{
					// The old state has to be recorded before it is overwritten on the next line.
					Objects.Add({ Object, Object->IsUntouchable() });
					Object->SetIsUntouchable(true);
				}
			}
		}

		~FUntouchableDuringCut()
		{
			for (const TPair<TWeakObjectPtr<APaperActor>, bool>& Entry : Objects)
			{
				// Objects destroyed during the cut, such as a back piece that was not needed, read
				// as null and are skipped.
				if (APaperActor* Object = Entry.Key.Get())
				{
					Object->SetIsUntouchable(Entry.Value);
				}
			}
		}

		// A copy would restore the states when it went out of scope, while the cut was still
		// running.
		FUntouchableDuringCut(const FUntouchableDuringCut&) = delete;
		FUntouchableDuringCut& operator=(const FUntouchableDuringCut&) = delete;

	private:
		TArray<TPair<TWeakObjectPtr<APaperActor>, bool>> Objects;
	};

	void ShowPiece(AProceduralPaperActor* Piece)
	{
		if (IsValid(Piece))
		{
			Piece->SetActorHiddenInGame(false);
		}
	}

	void EnablePieceCollision(AProceduralPaperActor* Piece)
	{
		if (IsValid(Piece))
		{
			Piece->SetActorEnableCollision(true);
		}
	}

	void DestroyPiece(AProceduralPaperActor* Piece)
	{
		// Covers null as well as an actor already being destroyed, so callers can pass both pieces
		// when only one was spawned.
		if (IsValid(Piece))
		{
			Piece->Destroy();
		}
	}
}

// Cuts at once. Front first receives the whole mesh, and the slicer then moves the part behind the
// plane to Back. PaperActor itself is neither hidden nor destroyed here. If the mesh is not cut,
// OutFront is still set and OutBack is null, which is how a caller can tell the cases apart.
void UPaperFunctionLibrary::SliceStaticPaperActor(AStaticPaperActor* PaperActor, FVector PlanePosition, FVector PlaneNormal,
	AProceduralPaperActor*& OutFront, AProceduralPaperActor*& OutBack, bool bCreateCap, UMaterialInterface* CapMaterial)
{
	OutFront = nullptr;
	OutBack = nullptr;
	if (!IsValid(PaperActor))
	{
		return;
	}
	AProceduralPaperActor* Front = SpawnPiece<AProceduralPaperActor>(AProceduralPaperActor::StaticClass(), PaperActor);
	AProceduralPaperActor* Back = SpawnPiece<AProceduralPaperActor>(AProceduralPaperActor::StaticClass(), PaperActor);
	if (Front == nullptr || Back == nullptr)
	{
		DestroyPiece(Front);
		DestroyPiece(Back);
		return;
	}
	OutFront = Front;
	OutBack = Back;
	// Holds until the method returns, so it also covers the moving of strokes and glue in
	// FinishPaperSlice.
	const FUntouchableDuringCut Untouchable({ PaperActor, Front, Back });

	CopyProceduralMeshFromStaticPaperActor(PaperActor, Front->GetProceduralMesh());
	// Back has no geometry yet but needs the same collision settings, since the slicer only fills
	// in its mesh.
	CopyCollision(PaperActor->GetStaticMesh(), Front->GetProceduralMesh());
	CopyCollision(PaperActor->GetStaticMesh(), Back->GetProceduralMesh());

	const bool bCut = SlicePaperMesh(Front->GetProceduralMesh(), Back->GetProceduralMesh(), PlanePosition, PlaneNormal, bCreateCap, CapMaterial);
	SetPieceWeight(Front, PaperActor);
	if (!bCut)
	{
		// The whole copy replaces the object: it takes everything the object carried.
		Back->Destroy();
		OutBack = nullptr;
		FinishPaperSlice(PaperActor, Front, nullptr, PlanePosition, PlaneNormal);
		return;
	}
	SetPieceWeight(Back, PaperActor);
	FinishPaperSlice(PaperActor, Front, Back, PlanePosition, PlaneNormal);
}

// PaperActor is cut in place and stays as the front piece, so only the back is spawned. When the
// mesh is not cut, nothing has to change hands and only the spare piece is removed.
void UPaperFunctionLibrary::SliceProceduralPaperActor(AProceduralPaperActor* PaperActor, FVector PlanePosition, FVector PlaneNormal,
	AProceduralPaperActor*& OutBack, bool bCreateCap, UMaterialInterface* CapMaterial)
{
	OutBack = nullptr;
	if (!IsValid(PaperActor))
	{
		return;
	}
	AProceduralPaperActor* Back = SpawnPiece<AProceduralPaperActor>(AProceduralPaperActor::StaticClass(), PaperActor);
	if (Back == nullptr)
	{
		return;
	}
	OutBack = Back;
	// PaperActor is also the front piece, so it is listed once.
	const FUntouchableDuringCut Untouchable({ PaperActor, Back });
	UProceduralMeshComponent* Mesh = PaperActor->GetProceduralMesh();
	CopyCollision(Mesh, Back->GetProceduralMesh());
	Back->GetProceduralMesh()->SetCanEverAffectNavigation(Mesh->CanEverAffectNavigation());

	if (!SlicePaperMesh(Mesh, Back->GetProceduralMesh(), PlanePosition, PlaneNormal, bCreateCap, CapMaterial))
	{
		Back->Destroy();
		OutBack = nullptr;
		return;
	}
	// Hands the actor its own multiplier so that its weight is taken again from the mesh, which
	// has just lost its back part.
	SetPieceWeight(PaperActor, PaperActor);
	SetPieceWeight(Back, PaperActor);
	FinishPaperSlice(PaperActor, PaperActor, Back, PlanePosition, PlaneNormal);
}

// Cuts a stroke's mesh and splits its recorded points the same way. OutBack is set only at the
// very end; on every earlier return it is null and Stroke keeps all its points.
void UPaperFunctionLibrary::SliceStrokeActor(AStroke* Stroke, const FVector& PlanePosition, const FVector& PlaneNormal, AStroke*& OutBack)
{
	OutBack = nullptr;
	if (!IsValid(Stroke) || Stroke->Locations.Num() == 0)
	{
		return;
	}
	// Spawned from the stroke's own class, so a stroke of a derived class yields a back part of
	// that class.
	AStroke* BackStroke = SpawnPiece<AStroke>(Stroke->GetClass(), Stroke);
	if (BackStroke == nullptr)
	{
		return;
	}
	CopyCollision(Stroke->ProceduralMesh, BackStroke->ProceduralMesh);
	if (!SlicePaperMesh(Stroke->ProceduralMesh, BackStroke->ProceduralMesh, PlanePosition, PlaneNormal, false, Stroke->ProceduralMesh->GetMaterial(0)))
	{
		BackStroke->Destroy();
		return;
	}

	// The recorded points are compared in the stroke mesh's own space, so the plane is brought
	// there instead of moving every point to the world.
	const FPlane LocalPlane = GetLocalPlane(Stroke->ProceduralMesh->GetComponentTransform(), PlanePosition, PlaneNormal);
	TArray<FVector> FrontLocations;
	TArray<FVector> FrontNormals;
	for (int32 Index = 0; Index < Stroke->Locations.Num(); ++Index)
	{
		const bool bBehind = LocalPlane.PlaneDot(Stroke->Locations[Index]) < 0.f;
		(bBehind ? BackStroke->Locations : FrontLocations).Add(Stroke->Locations[Index]);
		// Normals pair with locations by index but may be fewer. With three locations and two
		// normals only the last location goes without one, so in each half the missing normals are
		// still at the end and the pairs hold.
		if (Stroke->Normals.IsValidIndex(Index))
		{
			(bBehind ? BackStroke->Normals : FrontNormals).Add(Stroke->Normals[Index]);
		}
	}
	// Assigned only after the loop, which reads both arrays by index and would skip points if they
	// shrank meanwhile.
	Stroke->Locations = MoveTemp(FrontLocations);
	Stroke->Normals = MoveTemp(FrontNormals);
	BackStroke->CopyStrokeSettings(*Stroke);
	OutBack = BackStroke;
}

// Hands over all that CutObject carried. A null Back means that the mesh was not cut, and
// everything goes to Front. CutObject may be Front itself, so its anchor points are read in full
// before new ones are set.
void UPaperFunctionLibrary::FinishPaperSlice(APaperActor* CutObject, AProceduralPaperActor* Front, AProceduralPaperActor* Back,
	const FVector& PlanePosition, const FVector& PlaneNormal)
{
	// The normal need not be of unit length: only the sign of the difference counts, and a normal
	// twice as long doubles both terms.
	const float PlaneOffset = FVector::DotProduct(PlaneNormal, PlanePosition);

	for (AStroke* Stroke : CutObject->GetDrawStrokes())
	{
		AStroke* BackStroke = nullptr;
		if (Back != nullptr)
		{
			SliceStrokeActor(Stroke, PlanePosition, PlaneNormal, BackStroke);
		}
		Stroke->SetDrawnOnActor(Front);
		if (BackStroke != nullptr)
		{
			BackStroke->SetDrawnOnActor(Back);
		}
	}

	// Works on a copy of the connections, because MoveGlueToHalf removes blobs from the cut
	// object's own collection. Armed blobs are in no connection yet and have to be gathered
	// separately.
	TArray<AGlueBlop*> Blobs = CutObject->GetGlueConnections().Array();
	Blobs.Append(GetArmedBlobs(CutObject));
	for (AGlueBlop* Blop : Blobs)
	{
		const USceneComponent* BlopRoot = Blop->GetRootComponent();
		const FVector Location = BlopRoot != nullptr ? BlopRoot->GetComponentLocation() : FVector::ZeroVector;
		const bool bBehind = Back != nullptr && IsBehindPlane(Location, PlaneNormal, PlaneOffset);
		MoveGlueToHalf(Blop, CutObject, bBehind ? static_cast<APaperActor*>(Back) : Front);
	}

	const FTransform CutTransform = GetRootTransform(CutObject);
	TArray<FVector> FrontAnchors;
	TArray<FVector> BackAnchors;
	for (const FVector& Anchor : CutObject->GetAnchorPoints())
	{
		// Anchors are stored relative to the root but sorted in world space, where the plane is
		// given. For an object at (100,0,0) without rotation or scale, anchor (10,0,0) lies at
		// (110,0,0); a plane through (120,0,0) facing +X gives -10, so it goes to the back.
		const FVector World = CutTransform.TransformPosition(Anchor);
		const bool bBehind = Back != nullptr && IsBehindPlane(World, PlaneNormal, PlaneOffset);
		(bBehind ? BackAnchors : FrontAnchors).Add(World);
	}

	// A piece without an anchor has nothing holding it. With no anchors at all, both pieces fall.
	const bool bFrontFalls = FrontAnchors.Num() == 0;
	const bool bBackFalls = BackAnchors.Num() == 0;
	Front->SetIsDynamic(bFrontFalls);
	if (Back != nullptr)
	{
		Back->SetIsDynamic(bBackFalls);
	}

	const bool bAffectNavigation = CutObject->GetCutPiecesAffectNavigation();
	for (AProceduralPaperActor* Piece : {Front, Back})
	{
		if (Piece != nullptr)
		{
			Piece->GetMesh()->SetCanEverAffectNavigation(bAffectNavigation);
			Piece->SetCutPiecesAffectNavigation(bAffectNavigation);
		}
	}

	// Only a falling piece takes the cut object's override responses; an anchored one keeps the
	// collision it already has.
	if (bFrontFalls && CutObject->GetOverrideCutChildCollision())
	{
		CopyCollisionFromResponse(CutObject, Front->GetMesh());
	}
	if (Back != nullptr && bBackFalls && CutObject->GetOverrideCutChildCollision())
	{
		CopyCollisionFromResponse(CutObject, Back->GetMesh());
	}

	for (FVector& Anchor : FrontAnchors)
	{
		// Uses the piece's own transform rather than the cut object's, so the anchor keeps its
		// world position even if the two no longer coincide.
		Anchor = GetRootTransform(Front).InverseTransformPosition(Anchor);
	}
	Front->SetAnchorPoints(FrontAnchors);
	if (Back != nullptr)
	{
		for (FVector& Anchor : BackAnchors)
		{
			Anchor = GetRootTransform(Back).InverseTransformPosition(Anchor);
		}
		Back->SetAnchorPoints(BackAnchors);
	}
}

// Passes one blob from the cut object to the piece it sits on: its records first, then its
// attachment, its constraint and the connection lists. Nothing needs moving when the cut object is
// itself that piece.
void UPaperFunctionLibrary::MoveGlueToHalf(AGlueBlop* Blop, APaperActor* CutObject, APaperActor* Half)
{
	if (Half == CutObject)
	{
		return;
	}
	UPrimitiveComponent* HalfMesh = Half->GetMesh();
	const bool bJoined = Blop->ActorOne == CutObject || Blop->ActorTwo == CutObject;
	// An armed blob is stuck on the object without being joined to it yet: it moves on with everything it records,
	// before it is attached, so that whatever it touches on the way sees it on the piece.
	const bool bStuck = bJoined || Blop->GluedComponents.Contains(CutObject);
	if (bStuck)
	{
		if (Blop->StuckOnComponent == CutObject->GetMesh())
		{
			Blop->StuckOnComponent = HalfMesh;
		}
		if (Blop->GetOwner() == CutObject)
		{
			Blop->SetOwner(Half);
		}
		// The map is keyed by actor. Only the cut object's entry is replaced; the other glued
		// actor's entry stays, and the constraint code below looks it up.
		Blop->GluedComponents.Remove(CutObject);
		Blop->GluedComponents.Add(Half, HalfMesh);
	}
	if (Blop->GetAttachParentActor() == CutObject)
	{
		// The blob keeps its place in the world, whatever the new parent's transform is.
		Blop->AttachToActor(Half, FAttachmentTransformRules::KeepWorldTransform);
	}

	if (Blop->ActorOne == CutObject)
	{
		if (Blop->IsConstrained())
		{
			UPrimitiveComponent* const* Other = Blop->GluedComponents.Find(Blop->ActorTwo);
			checkf(Other != nullptr, TEXT("Glue blob %s holds no component of %s, which it glued"), *Blop->GetName(),
				Blop->ActorTwo != nullptr ? *Blop->ActorTwo->GetName() : TEXT("None"));
			// The constraint still names the cut object's mesh, so it is set up again between the
			// other object's component and the piece's mesh. A blob that is not constrained only
			// has its actor reference changed.
			Blop->Constraint->SetConstrainedComponents(*Other, NAME_None, HalfMesh, NAME_None);
		}
		Blop->ActorOne = Half;
	}
	else if (Blop->ActorTwo == CutObject)
	{
		if (Blop->IsConstrained())
		{
			UPrimitiveComponent* const* Other = Blop->GluedComponents.Find(Blop->ActorOne);
			checkf(Other != nullptr, TEXT("Glue blob %s holds no component of %s, which it glued"), *Blop->GetName(),
				Blop->ActorOne != nullptr ? *Blop->ActorOne->GetName() : TEXT("None"));
			Blop->Constraint->SetConstrainedComponents(*Other, NAME_None, HalfMesh, NAME_None);
		}
		Blop->ActorTwo = Half;
	}
	// An armed blob has no second object yet, so it is in no connection list to be moved.
	if (bJoined)
	{
		CutObject->RemoveGlueConnection(Blop);
		Half->AddGlueConnection(Blop);
	}
}

// Spawns hidden pieces and copies the mesh now, cuts the mesh on the next tick and shares out
// strokes, glue and anchors on a further one. The pieces returned here are therefore uncut and
// without collision at first, and may be destroyed later.
void UPaperFunctionLibrary::SliceStaticPaperActorDelayed(AScissors* Scissors, AStaticPaperActor* PaperActor, FVector PlanePosition,
	FVector PlaneNormal, AProceduralPaperActor*& OutFront, AProceduralPaperActor*& OutBack, bool bCreateCap, UMaterialInterface* CapMaterial)
{
	OutFront = nullptr;
	OutBack = nullptr;
	UWorld* World = IsValid(PaperActor) ? PaperActor->GetWorld() : nullptr;
	if (World == nullptr)
	{
		return;
	}
	AProceduralPaperActor* Front = SpawnPiece<AProceduralPaperActor>(AProceduralPaperActor::StaticClass(), PaperActor);
	AProceduralPaperActor* Back = SpawnPiece<AProceduralPaperActor>(AProceduralPaperActor::StaticClass(), PaperActor);
	if (Front == nullptr || Back == nullptr)
	{
		DestroyPiece(Front);
		DestroyPiece(Back);
		return;
	}
	OutFront = Front;
	OutBack = Back;

	CopyProceduralMeshFromStaticPaperActor(PaperActor, Front->GetProceduralMesh());
	CopyCollision(PaperActor->GetStaticMesh(), Front->GetProceduralMesh());
	CopyCollision(PaperActor->GetStaticMesh(), Back->GetProceduralMesh());
	Front->SetActorEnableCollision(false);
	Back->SetActorEnableCollision(false);
	Front->SetActorHiddenInGame(true);
	Back->SetActorHiddenInGame(true);
	// A scoped guard would end with this call, before the cut runs. The flag is set by hand
	// instead, and AbandonDelayedCut clears it if the cut is given up.
	PaperActor->SetIsUntouchable(true);
	// Hidden pieces can be neither cut, drawn on nor glued until they are shown.
	Front->SetIsUntouchable(true);
	Back->SetIsUntouchable(true);
	if (Scissors != nullptr)
	{
		// One delayed cut at a time: the scissors cut nothing more until this one completes.
		Scissors->SetCutBlocked(true);
	}

	FPaperDelayedCut Cut;
	Cut.Scissors = Scissors;
	Cut.CutObject = PaperActor;
	Cut.Front = Front;
	Cut.Back = Back;
	Cut.PlanePosition = PlanePosition;
	Cut.PlaneNormal = PlaneNormal;
	Cut.bCreateCap = bCreateCap;
	Cut.CapMaterial = CapMaterial;
	// The lambda holds its own copy of Cut, because the local one is gone by the time the timer
	// fires.
	World->GetTimerManager().SetTimerForNextTick([Cut]() { RunDelayedSlice(Cut); });
}

// Second stage: cuts the mesh. Anything may have been destroyed since the tick before, so the
// three actors are looked up anew and the cut is abandoned if one is missing.
void UPaperFunctionLibrary::RunDelayedSlice(const FPaperDelayedCut& Cut)
{
	AStaticPaperActor* CutObject = Cut.CutObject.Get();
	AProceduralPaperActor* Front = Cut.Front.Get();
	AProceduralPaperActor* Back = Cut.Back.Get();
	if (CutObject == nullptr || Front == nullptr || Back == nullptr)
	{
		AbandonDelayedCut(Cut);
		return;
	}

	const double Start = ReadSeconds();
	const bool bCut = SlicePaperMesh(Front->GetProceduralMesh(), Back->GetProceduralMesh(), Cut.PlanePosition, Cut.PlaneNormal,
		Cut.bCreateCap, Cut.CapMaterial.Get());
	const double Elapsed = ReadSeconds() - Start;
	SetPieceWeight(Front, CutObject);
	if (!bCut)
	{
		Back->Destroy();
		// With no back piece there is little left to do, so the cut is finished and completed in
		// this same tick.
		FinishPaperSlice(CutObject, Front, nullptr, Cut.PlanePosition, Cut.PlaneNormal);
		CompleteDelayedCut(Cut);
		return;
	}
	SetPieceWeight(Back, CutObject);
	// Covers the mesh cut alone; the time spent on strokes, glue and anchors is printed by the
	// next stage.
	PrintVR(CutObject, TEXT("Physically: ") + FString::SanitizeFloat(Elapsed), CutTimingPrintDuration);

	if (UWorld* World = CutObject->GetWorld())
	{
		World->GetTimerManager().SetTimerForNextTick([Cut]() { RunDelayedFinish(Cut); });
	}
}

void UPaperFunctionLibrary::RunDelayedFinish(const FPaperDelayedCut& Cut)
{
	AStaticPaperActor* CutObject = Cut.CutObject.Get();
	AProceduralPaperActor* Front = Cut.Front.Get();
	AProceduralPaperActor* Back = Cut.Back.Get();
	if (CutObject == nullptr || Front == nullptr || Back == nullptr)
	{
		AbandonDelayedCut(Cut);
		return;
	}

	const double Start = ReadSeconds();
	FinishPaperSlice(CutObject, Front, Back, Cut.PlanePosition, Cut.PlaneNormal);
	const double Elapsed = ReadSeconds() - Start;
	PrintVR(CutObject, TEXT("Logically: ") + FString::SanitizeFloat(Elapsed), CutTimingPrintDuration);
	CompleteDelayedCut(Cut);
}

// Needs a live cut object, which both callers have looked up. The back piece is null when the mesh
// was not cut, and the event then carries a null BackHalf.
void UPaperFunctionLibrary::CompleteDelayedCut(const FPaperDelayedCut& Cut)
{
	AStaticPaperActor* CutObject = Cut.CutObject.Get();
	AProceduralPaperActor* Front = Cut.Front.Get();
	AProceduralPaperActor* Back = Cut.Back.Get();

	FCutEvent Event;
	Event.Scissors = Cut.Scissors.Get();
	Event.Original = CutObject;
	Event.FrontHalf = Front;
	Event.BackHalf = Back;
	Event.PlanePosition = Cut.PlanePosition;
	Event.PlaneNormal = Cut.PlaneNormal;
	// Sent while the original still exists and the pieces are still hidden, so a handler can read
	// from all of them. It may also destroy some, which is why each is tested again below.
	CutObject->OnCut(Event);
	// The cut object is static, so never one of its own pieces.
	if (IsValid(CutObject))
	{
		CutObject->Destroy();
	}

	for (AProceduralPaperActor* Piece : { Front, Back })
	{
		if (IsValid(Piece))
		{
			Piece->SetIsUntouchable(false);
		}
	}
	// Collision comes on last. By then the original has been destroyed and the pieces are
	// touchable and visible, so the overlaps that begin find them in their final state.
	ShowPiece(Front);
	ShowPiece(Back);
	EnablePieceCollision(Front);
	EnablePieceCollision(Back);
	if (AScissors* Scissors = Cut.Scissors.Get())
	{
		Scissors->SetCutBlocked(false);
	}
}

// Undoes a delayed cut when one of its actors has gone. Any of the others may be gone too, so each
// is tested by itself.
void UPaperFunctionLibrary::AbandonDelayedCut(const FPaperDelayedCut& Cut)
{
	DestroyPiece(Cut.Front.Get());
	DestroyPiece(Cut.Back.Get());
	if (AStaticPaperActor* CutObject = Cut.CutObject.Get())
	{
		CutObject->SetIsUntouchable(false);
	}
	if (AScissors* Scissors = Cut.Scissors.Get())
	{
		Scissors->SetCutBlocked(false);
	}
}

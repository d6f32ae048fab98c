#include "DemoPlayer.h"

#include "Actors/Paper/StaticPaperActor.h"
#include "Actors/Player/NativeMotionController.h"
#include "Actors/Player/PaperPawn.h"
#include "Actors/Puzzles/StrokeDetector.h"
#include "Actors/Scraps/ToolScrap.h"
#include "Actors/Tools/Drawer.h"
#include "Actors/Tools/Eraser.h"
#include "Actors/Tools/Glue.h"
#include "Actors/Tools/Scissors.h"
#include "Actors/Tools/Tool.h"
#include "Components/ArrowComponent.h"
#include "Components/BoxComponent.h"
#include "Components/StaticMeshComponent.h"
#include "DemoLog.h"
#include "DemoRoom.h"
#include "GameFramework/PlayerController.h"
#include "SimulatedHMD.h"

namespace
{
	constexpr float FrameSeconds = 1.f / 90.f;
	/** A hand reaching for something, and a hand drawing, in cm per frame. */
	constexpr float ReachSpeed = 1.6f;
	constexpr float DrawSpeed = 0.5f;
	/** Tremor of a hand, cm either way. */
	constexpr float TremorSize = 0.08f;

	FVector TopOf(const AStaticPaperActor* Sheet)
	{
		FVector Origin;
		FVector Extent;
		Sheet->GetActorBounds(false, Origin, Extent);
		return FVector(Origin.X, Origin.Y, Origin.Z + Extent.Z);
	}

	/** The point of a held tool that does its work: the eraser's felt, the tip of a drawer or the scissors, else its origin. */
	FVector WorkingPoint(const AActor* Tool)
	{
		if (const AEraser* Eraser = Cast<AEraser>(Tool))
		{
			return Eraser->SweepBox->GetComponentLocation();
		}
		if (const UArrowComponent* Tip = Tool->FindComponentByClass<UArrowComponent>())
		{
			return Tip->GetComponentLocation();
		}
		return Tool->GetActorLocation();
	}
}

FDemoPlayer::FDemoPlayer(FDemoRoom& InRoom, FDemoLog& InLog, uint32_t Seed)
	: Room(InRoom)
	, Log(InLog)
	, TremorState(0x9E3779B97F4A7C15ull ^ Seed)
{
	Left.Position = FVector(20.f, -25.f, 110.f);
	Right.Position = FVector(20.f, 25.f, 110.f);
	ApplyPoses();
	AddSteps();
}

const char* FDemoPlayer::GetStepName() const
{
	return Steps.empty() ? "" : Steps[FMath::Min(CurrentStep, Steps.size() - 1)].Name;
}

float FDemoPlayer::Tremor()
{
	// A 64-bit linear congruential generator: the same seed moves the hands alike on every machine.
	TremorState = TremorState * 6364136223846793005ull + 1442695040888963407ull;
	const float Unit = static_cast<float>((TremorState >> 40) & 0xffffff) / static_cast<float>(0xffffff);
	return (Unit * 2.f - 1.f) * TremorSize;
}

ANativeMotionController* FDemoPlayer::RightHand() const
{
	return Room.Pawn->RightController;
}

FVector FDemoPlayer::ToTracking(const FVector& World) const
{
	return Room.Pawn->VROrigin->GetComponentTransform().InverseTransformPosition(World);
}

FVector FDemoPlayer::ToWorld(const FVector& Tracking) const
{
	return Room.Pawn->VROrigin->GetComponentTransform().TransformPosition(Tracking);
}

void FDemoPlayer::ApplyPoses()
{
	FSimulatedHMD& Headset = FSimulatedHMD::Get();
	Headset.SetHeadPose(HeadOrientation, HeadPosition);
	const FVector Shake(Tremor(), Tremor(), Tremor());
	Headset.SetControllerPose(EControllerHand::Left, Left.Orientation, Left.Position);
	Headset.SetControllerPose(EControllerHand::Right, Right.Orientation, Right.Position + Shake);
}

void FDemoPlayer::Input(const TCHAR* Action, bool bPress)
{
	Room.Player->InputAction(FName(Action), bPress ? IE_Pressed : IE_Released);
}

bool FDemoPlayer::MoveHandToward(FHandState& Hand, const FVector& World, float Speed)
{
	const FVector Goal = ToTracking(World);
	const FVector Step = Goal - Hand.Position;
	const float Distance = Step.Size();
	if (Distance <= Speed)
	{
		Hand.Position = Goal;
		return true;
	}
	Hand.Position += Step / Distance * Speed;
	return false;
}

void FDemoPlayer::Act()
{
	while (CurrentStep < Steps.size())
	{
		FStep& Step = Steps[CurrentStep];
		if (!bStepStarted && Step.Skip && Step.Skip())
		{
			++StepsDone;
			++CurrentStep;
			continue;
		}
		if (!bStepStarted)
		{
			bStepStarted = true;
			StepFrame = 0;
			Log.Event("player: %s", Step.Name);
		}
		const bool bDone = Step.Act();
		++StepFrame;
		if (bDone)
		{
			++StepsDone;
			++CurrentStep;
			bStepStarted = false;
			break;
		}
		if (static_cast<float>(StepFrame) * FrameSeconds >= Step.TimeLimit)
		{
			Log.Event("player gives up: %s", Step.Name);
			bGaveUp = true;
			CurrentStep = Steps.size();
		}
		break;
	}
	ApplyPoses();
}

void FDemoPlayer::AddWait(const char* Name, float Seconds)
{
	Steps.push_back({ Name, Seconds + 1.f, [this, Seconds] { return static_cast<float>(StepFrame + 1) * FrameSeconds >= Seconds; } });
}

void FDemoPlayer::AddTeleport(const char* Name, std::function<FVector()> Target, bool bLeft)
{
	// The hand points at the spot and raises its aim until the arc lands there, then lets the button go; the
	// step ends when the teleport's fades are over.
	Steps.push_back({ Name, 6.f, [this, Target, bLeft]
	{
		FHandState& Hand = bLeft ? Left : Right;
		ANativeMotionController* Controller = bLeft ? Room.Pawn->LeftController : Room.Pawn->RightController;
		const TCHAR* Action = bLeft ? TEXT("TeleportLeft") : TEXT("TeleportRight");
		const FVector Goal = Target();
		if (StepFrame == 0)
		{
			const FVector Toward = Goal - ToWorld(Hand.Position);
			Hand.Orientation = FRotator(-35.f, FMath::RadiansToDegrees(FMath::Atan2(Toward.Y, Toward.X)), 0.f);
			bLetGo = false;
			Counter = 0;
			Input(Action, true);
			return false;
		}
		if (!bLetGo)
		{
			const FVector Landing = Controller->TeleportCylinder->GetComponentLocation();
			const bool bThere = Controller->bIsValidTeleportDestination && FVector::Dist2D(Landing, Goal) < 25.f;
			const bool bBeyond = Controller->bIsValidTeleportDestination
				&& FVector::Dist2D(Landing, ToWorld(Hand.Position)) > FVector::Dist2D(Goal, ToWorld(Hand.Position));
			if (StepFrame > 3 && (bThere || bBeyond))
			{
				Input(Action, false);
				bLetGo = true;
				return false;
			}
			Hand.Orientation.Pitch = FMath::Min(Hand.Orientation.Pitch + 0.25f, 40.f);
			return false;
		}
		// Until the fades are over, and at least 40 frames after letting go.
		++Counter;
		if (Room.Pawn->IsTeleporting() || Counter < 40)
		{
			return false;
		}
		Hand.Orientation = FRotator::ZeroRotator;
		Hand.Position = FVector(20.f, bLeft ? -25.f : 25.f, 110.f);
		return true;
	} });
}

void FDemoPlayer::AddTake(const char* Name, std::function<AActor*()> Tool, std::function<FVector()> Handle)
{
	// The right hand reaches the tool's handle, closes, and waits a moment for the tool to hang still in it.
	Steps.push_back({ Name, 8.f, [this, Tool, Handle]
	{
		AActor* Target = Tool();
		ANativeMotionController* Controller = RightHand();
		if (Target == nullptr || Controller == nullptr)
		{
			return false;
		}
		if (StepFrame == 0)
		{
			// Frames since the hand closed, or 0 while it is open.
			Counter = 0;
		}
		if (Controller->GetHeldActor() != Target)
		{
			if (MoveHandToward(Right, Handle(), ReachSpeed) && Counter == 0)
			{
				Input(TEXT("GrabRight"), true);
				Counter = 1;
			}
			else if (Counter > 0 && ++Counter > 20)
			{
				// Missed: open the hand and reach again.
				Input(TEXT("GrabRight"), false);
				Counter = 0;
			}
			return false;
		}
		if (++Counter < 45)
		{
			return false;
		}
		HeldTool = Target;
		ToolOffset = ToWorld(Right.Position) - WorkingPoint(Target);
		return true;
	} });
}

void FDemoPlayer::AddMoveTool(const char* Name, std::function<FVector()> Goal)
{
	// Carries the held tool so that its working point comes to Goal, then holds still until it settles.
	Steps.push_back({ Name, 6.f, [this, Goal]
	{
		if (StepFrame == 0)
		{
			Counter = 0;
		}
		if (HeldTool == nullptr)
		{
			return false;
		}
		if (!MoveHandToward(Right, Goal() + ToolOffset, ReachSpeed))
		{
			return false;
		}
		// Still for half a second, then near enough; the longer it takes, the less near.
		++Counter;
		return Counter >= 30 && FVector::Dist(WorkingPoint(HeldTool), Goal()) < 2.f + static_cast<float>(Counter) / 30.f;
	} });
}

void FDemoPlayer::AddStroke(const char* Name, std::function<FVector()> From, std::function<FVector()> To, float Speed)
{
	// Trigger held, the tool's working point goes from From to To at Speed, lingers, and the trigger is let go.
	Steps.push_back({ Name, 12.f, [this, From, To, Speed]
	{
		if (StepFrame == 0)
		{
			Along = 0.f;
			Input(TEXT("ActivateRight"), true);
		}
		const FVector Start = From();
		const FVector End = To();
		const float Length = FVector::Dist(Start, End);
		Along += Speed;
		const float Clamped = FMath::Min(Along, Length);
		const FVector Point = Length > 0.f ? Start + (End - Start) * (Clamped / Length) : End;
		MoveHandToward(Right, Point + ToolOffset, Speed * 4.f);
		if (Along < Length + 30.f * Speed)
		{
			return false;
		}
		Input(TEXT("ActivateRight"), false);
		return true;
	} });
}

void FDemoPlayer::AddPress(const char* Name, float Seconds)
{
	Steps.push_back({ Name, Seconds + 1.f, [this, Seconds]
	{
		if (StepFrame == 0)
		{
			Input(TEXT("ActivateRight"), true);
		}
		if (static_cast<float>(StepFrame + 1) * FrameSeconds < Seconds)
		{
			return false;
		}
		Input(TEXT("ActivateRight"), false);
		return true;
	} });
}

void FDemoPlayer::AddDrop(const char* Name)
{
	// Lifts the tool a little, opens the hand, and brings the hand back to its side.
	Steps.push_back({ Name, 4.f, [this]
	{
		if (StepFrame == 0)
		{
			bLetGo = false;
		}
		if (!bLetGo)
		{
			const FVector Lift = ToWorld(Right.Position) + FVector(0.f, 0.f, 1.f);
			Right.Position = ToTracking(Lift);
			if (StepFrame >= 10)
			{
				Input(TEXT("GrabRight"), false);
				HeldTool = nullptr;
				bLetGo = true;
			}
			return false;
		}
		return MoveHandToward(Right, ToWorld(FVector(20.f, 25.f, 110.f)), ReachSpeed);
	} });
}

void FDemoPlayer::SkipLastWhen(std::function<bool()> Skip)
{
	Steps.back().Skip = std::move(Skip);
}

void FDemoPlayer::AddSteps()
{
	FDemoRoom* R = &Room;
	const float Hover = 5.f;

	AddWait("looks around the room", 1.f);
	AddTeleport("teleports to the puzzle table", [R] { return R->TableStand; }, false);

	// The pencil, from its scrap.
	AddTake("takes the pencil from its scrap", [R]() -> AActor* { return R->PencilScrap->GetAssociatedTool(); },
		[R] { return R->PencilScrap->GetAssociatedTool()->GetActorLocation(); });
	const float SheetTop = TopOf(Room.PuzzleSheet).Z;
	auto RowFrom = [R, SheetTop, Hover] { return FVector(R->SampleRowStart.X, R->SampleRowStart.Y - 12.f, SheetTop + Hover); };
	auto RowTo = [R, SheetTop, Hover] { return FVector(R->SampleRowEnd.X, R->SampleRowEnd.Y + 12.f, SheetTop + Hover); };
	AddMoveTool("holds the pencil over the puzzle", RowFrom);
	AddStroke("draws a line across the puzzle", RowFrom, RowTo, DrawSpeed);
	// Until the detector says done: once more, a little lower and slower.
	auto Solved = [R] { return R->Detector->IsDone(); };
	auto LowFrom = [RowFrom] { return RowFrom() - FVector(0.f, 0.f, 2.f); };
	auto LowTo = [RowTo] { return RowTo() - FVector(0.f, 0.f, 2.f); };
	for (int32 Pass = 0; Pass < 2; ++Pass)
	{
		AddMoveTool("holds the pencil over the puzzle again", LowFrom);
		SkipLastWhen(Solved);
		AddStroke("draws the line once more", LowFrom, LowTo, DrawSpeed * 0.5f);
		SkipLastWhen(Solved);
	}

	// A doodle on the lower sheet, to be erased later.
	const FVector Lower = TopOf(Room.LowerSheet);
	auto DoodleFrom = [Lower, Hover] { return Lower + FVector(-14.f, -14.f, Hover); };
	auto DoodleTo = [Lower, Hover] { return Lower + FVector(-8.f, 12.f, Hover); };
	AddMoveTool("moves the pencil to the lower sheet", DoodleFrom);
	AddStroke("doodles on the lower sheet", DoodleFrom, DoodleTo, DrawSpeed);
	AddMoveTool("takes the pencil off the sheets", [R, SheetTop] { return FVector(555.f, 110.f, SheetTop + 8.f); });
	AddDrop("puts the pencil down");

	// Glue where the upper sheet lies on the lower one.
	AddTake("takes the glue tube", [R]() -> AActor* { return R->GlueTube; }, [R] { return R->GlueTube->GetActorLocation(); });
	auto GlueSpot = [R, Hover]() -> FVector
	{
		FVector LowerOrigin, LowerExtent, UpperOrigin, UpperExtent;
		R->LowerSheet->GetActorBounds(false, LowerOrigin, LowerExtent);
		R->UpperSheet->GetActorBounds(false, UpperOrigin, UpperExtent);
		const float X = (LowerOrigin.X + LowerExtent.X + UpperOrigin.X - UpperExtent.X) * 0.5f;
		return FVector(X, UpperOrigin.Y, UpperOrigin.Z + UpperExtent.Z + Hover);
	};
	AddMoveTool("holds the tube over the sheets' overlap", GlueSpot);
	AddPress("squeezes a blob of glue", 0.2f);
	AddDrop("puts the tube down");

	// The scissors cut the upper sheet along its length, away from the glue.
	AddTake("takes the scissors", [R]() -> AActor* { return R->Scissors; }, [R] { return R->Scissors->GetActorLocation(); });
	auto CutSpot = [R, Hover]() -> FVector
	{
		FVector Origin, Extent;
		R->UpperSheet->GetActorBounds(false, Origin, Extent);
		return FVector(Origin.X + Extent.X * 0.5f, Origin.Y + Extent.Y * 0.4f, Origin.Z + Extent.Z + Hover);
	};
	AddMoveTool("holds the scissors over the upper sheet", CutSpot);
	AddPress("cuts the upper sheet", 0.3f);
	AddDrop("puts the scissors down");

	// The eraser wipes the doodle.
	AddTake("takes the eraser", [R]() -> AActor* { return R->Eraser; }, [R] { return R->Eraser->GetActorLocation(); });
	auto WipeFrom = [Lower] { return Lower + FVector(-14.f, -20.f, 3.2f); };
	auto WipeTo = [Lower] { return Lower + FVector(-8.f, 18.f, 3.2f); };
	AddMoveTool("holds the eraser over the doodle", WipeFrom);
	AddStroke("wipes the doodle away", WipeFrom, WipeTo, DrawSpeed);
	AddDrop("puts the eraser down");

	AddTeleport("teleports back to the start", [R] { return R->Start; }, false);
	AddWait("watches the pencil's scrap", 3.f);
}

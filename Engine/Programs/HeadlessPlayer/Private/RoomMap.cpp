/*
 * Draws the demo room as an SVG, writing each layer straight to the file so that later layers
 * cover earlier ones: floor, navigable cells, table, paper actors, strokes, then the recorded
 * paths. World coordinates serve as map units; Y is negated because SVG's y grows downwards, which
 * makes a box's Max.Y its top edge. The room's pawn supplies the world that is searched for
 * navigation data and actors, so it must not be null.
 */
#include "RoomMap.h"

#include "AI/Navigation/NavigationSystem.h"
#include "AI/Navigation/NavigationTypes.h"
#include "Actors/Paper/PaperActor.h"
#include "Actors/Player/PaperPawn.h"
#include "Actors/Strokes/Stroke.h"
#include "DemoRoom.h"
#include "DemoWatch.h"
#include "Engine/World.h"
#include "EngineUtils.h"

#include <cstdio>

namespace
{
	/** Navigable cells are sampled on a grid of this size, cm. */
	constexpr float Cell = 20.f;

	/** The map's y of a world Y: south is down; zero stays zero rather than minus zero. */
	float MapY(float Y)
	{
		return Y == 0.f ? 0.f : -Y;
	}

	// Makes a name fit for both element text and double-quoted attributes. The ampersands it adds
	// aren't escaped again, because the input is read one character at a time into a separate
	// string.
	std::string Escape(const FString& Text)
	{
		std::string Out;
		for (const char Character : std::string(*Text))
		{
			switch (Character)
			{
			case '&': Out += "&amp;"; break;
			case '<': Out += "&lt;"; break;
			case '>': Out += "&gt;"; break;
			case '"': Out += "&quot;"; break;
			default: Out += Character;
			}
		}
		return Out;
	}

	// Class, Colour and Name go into the markup as given, so the caller escapes Name first. Fewer
	// than two points make no line and write nothing.
	void Polyline(FILE* File, const char* Class, const TArray<FVector>& Points, const char* Colour, float Width, const char* Name)
	{
		if (Points.Num() < 2)
		{
			return;
		}
		std::fprintf(File, "<polyline class=\"%s\" data-name=\"%s\" fill=\"none\" stroke=\"%s\" stroke-width=\"%.1f\" points=\"", Class, Name, Colour, Width);
		for (const FVector& Point : Points)
		{
			std::fprintf(File, "%.1f,%.1f ", Point.X, MapY(Point.Y));
		}
		std::fprintf(File, "\"/>\n");
	}
}

bool WriteRoomMap(const std::string& FileName, const FDemoRoom& Room, const FDemoWatch& Watch)
{
	FILE* File = std::fopen(FileName.c_str(), "w");
	if (File == nullptr)
	{
		return false;
	}
	UWorld* World = Room.Pawn->GetWorld();
	const FVector2D Min = Room.FloorMin;
	const FVector2D Max = Room.FloorMax;
	std::fprintf(File, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
	// The view is the floor plus a margin of 20 on each side, hence 40 more in width and height.
	std::fprintf(File, "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"%.0f %.0f %.0f %.0f\" width=\"%.0f\" height=\"%.0f\">\n",
		Min.X - 20.f, -Max.Y - 20.f, Max.X - Min.X + 40.f, Max.Y - Min.Y + 40.f, Max.X - Min.X + 40.f, Max.Y - Min.Y + 40.f);
	std::fprintf(File, "<title>Quillmoor demo room, from above</title>\n");
	std::fprintf(File, "<rect class=\"floor\" x=\"%.0f\" y=\"%.0f\" width=\"%.0f\" height=\"%.0f\" fill=\"#eeeae0\"/>\n", Min.X,
		-Max.Y, Max.X - Min.X, Max.Y - Min.Y);

	// The navigation mesh, as the cells whose centres project onto it where they are.
	std::fprintf(File, "<g class=\"navmesh\" fill=\"#b8d8b0\" fill-opacity=\"0.6\">\n");
	const UNavigationSystem* Navigation = World->GetNavigationSystem();
	for (float Y = Min.Y; Navigation != nullptr && Y < Max.Y; Y += Cell)
	{
		// Neighbouring navigable cells in a row are merged into one rectangle: cells starting at X
		// = 0, 20 and 40 become a single one 60 wide.
		float RunStart = 0.f;
		bool bInRun = false;
		// The extra pass at X == Max.X counts as not navigable and closes a run that touches the
		// east edge; it is reached when the floor's width is a multiple of Cell.
		for (float X = Min.X; X <= Max.X; X += Cell)
		{
			bool bNavigable = false;
			if (X < Max.X)
			{
				const FVector Centre(X + Cell * 0.5f, Y + Cell * 0.5f, 0.f);
				FNavLocation Projected;
				// Projection may move the point sideways onto nearby mesh; the distance test keeps
				// only centres that land within 1 cm of where they were, with height ignored.
				bNavigable = Navigation->ProjectPointToNavigation(Centre, Projected, FVector(2.f, 2.f, 100.f))
					&& FVector::Dist2D(Projected.Location, Centre) < 1.f;
			}
			if (bNavigable && !bInRun)
			{
				RunStart = X;
				bInRun = true;
			}
			else if (!bNavigable && bInRun)
			{
				std::fprintf(File, "<rect x=\"%.0f\" y=\"%.0f\" width=\"%.0f\" height=\"%.0f\"/>\n", RunStart, MapY(Y + Cell), X - RunStart, Cell);
				bInRun = false;
			}
		}
	}
	std::fprintf(File, "</g>\n");
	std::fprintf(File, "<rect class=\"table\" x=\"%.0f\" y=\"%.0f\" width=\"%.0f\" height=\"%.0f\" fill=\"#a08060\"/>\n", Room.Table.Min.X,
		-Room.Table.Max.Y, Room.Table.Max.X - Room.Table.Min.X, Room.Table.Max.Y - Room.Table.Min.Y);

	// Paper objects, pieces and tools as their outlines, named.
	std::fprintf(File, "<g class=\"paper\" fill=\"#ffffff\" fill-opacity=\"0.8\" stroke=\"#404040\" stroke-width=\"0.5\">\n");
	for (TActorIterator<APaperActor> It(World); It; ++It)
	{
		if (!IsValid(*It))
		{
			continue;
		}
		FVector Origin;
		FVector Extent;
		It->GetActorBounds(false, Origin, Extent);
		const FBox Bounds(Origin - Extent, Origin + Extent);
		const std::string Name = Escape(It->GetName());
		std::fprintf(File, "<g data-name=\"%s\"><title>%s</title><rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\"/>", Name.c_str(),
			Name.c_str(), Bounds.Min.X, -Bounds.Max.Y, Bounds.Max.X - Bounds.Min.X, Bounds.Max.Y - Bounds.Min.Y);
		std::fprintf(File, "<text x=\"%.1f\" y=\"%.1f\" font-size=\"5\" stroke=\"none\" fill=\"#202020\">%s</text></g>\n", Bounds.Min.X,
			-Bounds.Max.Y - 1.f, Name.c_str());
	}
	std::fprintf(File, "</g>\n");

	// Strokes in their colours.
	std::fprintf(File, "<g class=\"strokes\">\n");
	for (TActorIterator<AStroke> It(World); It; ++It)
	{
		if (!IsValid(*It))
		{
			continue;
		}
		// Passing true asks for sRGB encoding, which SVG hex colours expect.
		const FColor Colour = It->GetColor().ToFColor(true);
		char Hex[16];
		std::snprintf(Hex, sizeof(Hex), "#%02x%02x%02x", Colour.R, Colour.G, Colour.B);
		const std::string Name = Escape(It->GetName());
		// A stroke keeps its points in its own space.
		TArray<FVector> Points;
		for (const FVector& Local : It->GetLocations())
		{
			Points.Add(It->GetActorTransform().TransformPosition(Local));
		}
		Polyline(File, "stroke", Points, Hex, It->GetThickness(), Name.c_str());
	}
	std::fprintf(File, "</g>\n");

	Polyline(File, "teleports", Watch.TeleportPath, "#d03030", 2.f, "TeleportPath");
	const char* TrackNames[] = { "PencilScrap", "Wanderer", "StrokeWalker" };
	const char* TrackColours[] = { "#3050d0", "#30a0a0", "#a030a0" };
	// Names and colours belong to tracks by index, so ScrapTracks must keep this order; tracks
	// past the third aren't drawn.
	for (int32 Index = 0; Index < Watch.ScrapTracks.Num() && Index < 3; ++Index)
	{
		Polyline(File, "track", Watch.ScrapTracks[Index], TrackColours[Index], 1.f, TrackNames[Index]);
	}
	std::fprintf(File, "</svg>\n");
	// Buffered output may fail as late as the close, so its result decides whether the map counts
	// as written.
	return std::fclose(File) == 0;
}

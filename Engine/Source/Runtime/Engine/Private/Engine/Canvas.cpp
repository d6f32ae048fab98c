#include "Engine/Canvas.h"

UCanvas::UCanvas()
	: SizeX(0)
	, SizeY(0)
	, ClipX(0.f)
	, ClipY(0.f)
{
}

void UCanvas::Init(int32 InSizeX, int32 InSizeY)
{
	SizeX = InSizeX;
	SizeY = InSizeY;
	ClipX = static_cast<float>(InSizeX);
	ClipY = static_cast<float>(InSizeY);
}

/*
 * Binds one handler to a paper actor's drawing-ended delegate and appends each broadcast to Ended
 * in arrival order.
 */
#include "DrawingEndedListener.h"

#include "Actors/Paper/PaperActor.h"

void UDrawingEndedListener::Listen(APaperActor* Object)
{
	Object->OnDrawingEnded.AddDynamic(this, &UDrawingEndedListener::OnDrawingEnded);
}

void UDrawingEndedListener::OnDrawingEnded(APaperActor* DrawnActor, AStroke* Stroke)
{
	Ended.Add({ DrawnActor, Stroke });
}

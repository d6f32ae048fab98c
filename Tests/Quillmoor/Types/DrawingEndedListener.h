#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "DrawingEndedListener.generated.h"

class APaperActor;
class AStroke;

/** Records each drawing-ended broadcast of the paper objects it listens to, bound by name. */
UCLASS()
class UDrawingEndedListener : public UObject
{
	GENERATED_BODY()

public:
	/** One broadcast: the paper object and the stroke that ended on it. */
	struct FEnded
	{
		APaperActor* DrawnActor;
		AStroke* Stroke;
	};

	/** Binds the handler to Object's drawing-ended delegate. */
	void Listen(APaperActor* Object);

	UFUNCTION()
	void OnDrawingEnded(APaperActor* DrawnActor, AStroke* Stroke);

	TArray<FEnded> Ended;
};

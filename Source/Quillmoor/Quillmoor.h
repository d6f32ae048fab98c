#pragma once

#include "CoreMinimal.h"

/**
 * Normalises A, then makes B orthogonal to it and normalises B.
 * Neither vector is tested for zero length.
 */
QUILLMOOR_API void OrthonormalizePair(FVector& A, FVector& B);

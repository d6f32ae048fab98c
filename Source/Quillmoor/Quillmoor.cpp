/*
 * Registers the game module and provides a vector helper.
 */
#include "Quillmoor.h"

#include "Modules/ModuleManager.h"

IMPLEMENT_PRIMARY_GAME_MODULE(FDefaultGameModuleImpl, Quillmoor, "Quillmoor");

void OrthonormalizePair(FVector& A, FVector& B)
{
	A = A.GetUnsafeNormal();
	// A must already be unit length, because ProjectOnToNormal assumes it.
	B = (B - B.ProjectOnToNormal(A)).GetUnsafeNormal();
}

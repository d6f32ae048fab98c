/*
 * Serialises a bool as a 32-bit word of 0 or 1.
 */
#include "Serialization/Archive.h"

FArchive& operator<<(FArchive& Ar, bool& Value)
{
	uint32 Word = Value ? 1u : 0u;
	Ar << Word;
	if (Ar.IsLoading())
	{
		// A loaded 2, for instance, marks the archive as failed and reads as false.
		if (Word > 1u)
		{
			Ar.SetError();
			Word = 0u;
		}
		Value = Word != 0u;
	}
	return Ar;
}

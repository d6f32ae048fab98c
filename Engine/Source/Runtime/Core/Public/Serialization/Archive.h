#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Math/Vector.h"

/**
 * Base of the engine's archives: one stream of bytes that is either written (saving) or read (loading). The same
 * operator<< both writes a value and reads it back, so one serialise function serves both directions. A load that
 * runs out of data or meets a malformed count sets the error flag and leaves values zeroed.
 */
class CORE_API FArchive
{
public:
	FArchive() = default;
	FArchive(const FArchive&) = default;
	FArchive& operator=(const FArchive&) = default;
	virtual ~FArchive() = default;

	/** Copies Num bytes to the stream when saving, or from it when loading. */
	virtual void Serialize(void* Data, int64 Num)
	{
		(void)Data;
		(void)Num;
	}

	/** Current byte position in the stream. */
	virtual int64 Tell()
	{
		return 0;
	}

	/** Number of bytes in the stream. */
	virtual int64 TotalSize()
	{
		return 0;
	}

	/** Moves to a byte position. */
	virtual void Seek(int64 InPos)
	{
		(void)InPos;
	}

	/** The stream has been read to its end. */
	bool AtEnd()
	{
		return Tell() >= TotalSize();
	}

	bool IsLoading() const
	{
		return bIsLoading;
	}

	bool IsSaving() const
	{
		return bIsSaving;
	}

	/** A read failed or met malformed data. */
	bool IsError() const
	{
		return bIsError;
	}

	void SetError()
	{
		bIsError = true;
	}

	void ClearError()
	{
		bIsError = false;
	}

	friend FArchive& operator<<(FArchive& Ar, uint8& Value) { return Ar.SerializeValue(Value); }
	friend FArchive& operator<<(FArchive& Ar, int8& Value) { return Ar.SerializeValue(Value); }
	friend FArchive& operator<<(FArchive& Ar, uint16& Value) { return Ar.SerializeValue(Value); }
	friend FArchive& operator<<(FArchive& Ar, int16& Value) { return Ar.SerializeValue(Value); }
	friend FArchive& operator<<(FArchive& Ar, uint32& Value) { return Ar.SerializeValue(Value); }
	friend FArchive& operator<<(FArchive& Ar, int32& Value) { return Ar.SerializeValue(Value); }
	friend FArchive& operator<<(FArchive& Ar, uint64& Value) { return Ar.SerializeValue(Value); }
	friend FArchive& operator<<(FArchive& Ar, int64& Value) { return Ar.SerializeValue(Value); }
	friend FArchive& operator<<(FArchive& Ar, float& Value) { return Ar.SerializeValue(Value); }
	friend FArchive& operator<<(FArchive& Ar, double& Value) { return Ar.SerializeValue(Value); }

	/** A bool travels as four bytes, 0 or 1; any other value read is an error and reads as false. */
	friend CORE_API FArchive& operator<<(FArchive& Ar, bool& Value);

	/** A vector travels as its three floats X, Y, Z. */
	friend FArchive& operator<<(FArchive& Ar, FVector& Value)
	{
		return Ar << Value.X << Value.Y << Value.Z;
	}

	/**
	 * An array travels as its element count (int32) and then its elements in order. A count below zero, or one
	 * larger than the bytes left could hold, is an error and loads an empty array.
	 */
	template <typename ElementType>
	friend FArchive& operator<<(FArchive& Ar, TArray<ElementType>& Array)
	{
		int32 Count = Array.Num();
		Ar << Count;
		if (Ar.IsLoading())
		{
			Array.Reset();
			if (Ar.IsError() || Count < 0 || static_cast<int64>(Count) > Ar.TotalSize() - Ar.Tell())
			{
				Ar.SetError();
				return Ar;
			}
			Array.SetNum(Count);
		}
		for (ElementType& Element : Array)
		{
			Ar << Element;
			if (Ar.IsError())
			{
				break;
			}
		}
		if (Ar.IsLoading() && Ar.IsError())
		{
			Array.Reset();
		}
		return Ar;
	}

protected:
	bool bIsLoading = false;
	bool bIsSaving = false;
	bool bIsError = false;

private:
	template <typename ValueType>
	FArchive& SerializeValue(ValueType& Value)
	{
		Serialize(&Value, static_cast<int64>(sizeof(ValueType)));
		return *this;
	}
};

/*
 * Exercises the general-purpose templates: enum flags and byte-sized enums, optionals, shared,
 * weak and unique pointers, function wrappers, pairs, swaps and scope guards. The types in the
 * unnamed namespace serve as test material: Kind tells whether a call through a base pointer
 * reached the derived override, and FSelfShared can hand out shared references to itself.
 */
#include "Containers/UnrealString.h"
#include "Templates/EnumAsByte.h"
#include "Templates/EnumClassFlags.h"
#include "Templates/Function.h"
#include "Templates/Optional.h"
#include "Templates/SharedPointer.h"
#include "Templates/Tuple.h"
#include "Templates/UniquePtr.h"
#include "Templates/UnrealTemplate.h"

#include <gtest/gtest.h>

namespace
{
	enum class EToolFlags : uint8
	{
		None = 0,
		Draws = 1 << 0,
		Cuts = 1 << 1,
		Glues = 1 << 2,
	};
	ENUM_CLASS_FLAGS(EToolFlags)

	enum ELegacyHand
	{
		Left,
		Right,
	};

	struct FBase
	{
		virtual ~FBase() = default;
		virtual int32 Kind() const
		{
			return 1;
		}
	};

	struct FDerived : FBase
	{
		int32 Kind() const override
		{
			return 2;
		}
	};

	struct FSelfShared : TSharedFromThis<FSelfShared>
	{
		int32 Value = 4;
	};

	// Adds the results for 1 and 2, so one number shows both arguments arrived: times ten gives 10
	// + 20 = 30, plus one gives 2 + 3 = 5.
	int32 CallTwice(TFunctionRef<int32(int32)> Function)
	{
		return Function(1) + Function(2);
	}
}

TEST(Templates, EnumClassFlagsCombineAndTest)
{
	const EToolFlags Flags = EToolFlags::Draws | EToolFlags::Glues;
	EXPECT_TRUE(EnumHasAnyFlags(Flags, EToolFlags::Cuts | EToolFlags::Glues));
	// Flags is 1 | 4 = 5 and the mask is 2 | 4 = 6. They share only Glues, so "any" holds and
	// "all" does not.
	EXPECT_FALSE(EnumHasAllFlags(Flags, EToolFlags::Cuts | EToolFlags::Glues));
	EXPECT_TRUE(EnumHasAllFlags(Flags, EToolFlags::Draws | EToolFlags::Glues));
	EXPECT_FALSE(EnumHasAnyFlags(Flags, EToolFlags::Cuts));
	EToolFlags Edited = Flags;
	Edited &= ~EToolFlags::Draws;
	Edited |= EToolFlags::Cuts;
	// Taking Draws (1) from 5 leaves 4, and adding Cuts (2) gives 6.
	EXPECT_EQ(Edited, EToolFlags::Cuts | EToolFlags::Glues);
	EXPECT_TRUE(!(Edited & EToolFlags::Draws));
	EnumRemoveFlags(Edited, EToolFlags::Glues);
	EnumAddFlags(Edited, EToolFlags::Draws);
	EXPECT_EQ(Edited, EToolFlags::Cuts | EToolFlags::Draws);
}

TEST(Templates, EnumAsByteIsOneByteAndConverts)
{
	static_assert(sizeof(TEnumAsByte<ELegacyHand>) == 1);
	TEnumAsByte<ELegacyHand> Hand;
	// A default-constructed wrapper holds zero, which is Left.
	EXPECT_EQ(Hand.GetValue(), Left);
	Hand = Right;
	const ELegacyHand Plain = Hand;
	EXPECT_EQ(Plain, Right);
	EXPECT_TRUE(Hand == Right);
	EXPECT_EQ(Hand.GetIntValue(), 1);
	EXPECT_EQ(GetTypeHash(Hand), GetTypeHash(TEnumAsByte<ELegacyHand>(Right)));
}

TEST(Templates, OptionalHoldsAValueOrNot)
{
	TOptional<FString> Name;
	EXPECT_FALSE(Name.IsSet());
	EXPECT_STREQ(*Name.Get(TEXT("fallback")), TEXT("fallback"));
	EXPECT_EQ(Name.GetPtrOrNull(), nullptr);
	Name.Emplace(TEXT("Pencil"));
	ASSERT_TRUE(Name.IsSet());
	EXPECT_STREQ(*Name.GetValue(), TEXT("Pencil"));
	EXPECT_EQ(Name->Len(), 6);
	// The optionals compare their strings with ==, which ignores case, so "Pencil" equals
	// "pencil".
	EXPECT_TRUE(Name == TOptional<FString>(FString(TEXT("pencil"))));
	Name.Reset();
	EXPECT_FALSE(Name.IsSet());
	EXPECT_TRUE(Name == TOptional<FString>());
}

TEST(TemplatesDeathTest, UnsetOptionalValueIsFatal)
{
	const TOptional<int32> Empty;
	EXPECT_DEATH(static_cast<void>(Empty.GetValue()), "It is an error to call GetValue\\(\\) on an unset TOptional");
}

TEST(Templates, SharedPointersConvertAndObserve)
{
	TSharedRef<FDerived> Derived = MakeShared<FDerived>();
	TSharedPtr<FBase> Base = Derived;
	EXPECT_EQ(Base->Kind(), 2);
	// Converting to the base type shares the same count, so Derived and Base make two.
	EXPECT_EQ(Base.GetSharedReferenceCount(), 2);
	TWeakPtr<FBase> Weak = Base;
	EXPECT_TRUE(Weak.Pin().IsValid());
	Base.Reset();
	EXPECT_TRUE(Weak.IsValid());
	// Base was reset above, so reassigning Derived drops the last strong reference to the first
	// object. The weak pointer does not keep it alive and expires.
	Derived = MakeShared<FDerived>();
	EXPECT_FALSE(Weak.IsValid());
	EXPECT_FALSE(Weak.Pin().IsValid());

	TSharedRef<FSelfShared> Self = MakeShareable(new FSelfShared());
	TSharedRef<FSelfShared> Again = Self->AsShared();
	EXPECT_EQ(&Again.Get(), &Self.Get());
	// AsShared joins the existing count; a separate count for the same object would delete it
	// twice.
	EXPECT_EQ(Self.GetSharedReferenceCount(), 2);
	TSharedPtr<FSelfShared> AsPtr = Self;
	EXPECT_EQ(&AsPtr.ToSharedRef().Get(), &Self.Get());
}

TEST(TemplatesDeathTest, NullSharedReferenceIsFatal)
{
	const TSharedPtr<int32> Null;
	EXPECT_DEATH(Null.ToSharedRef(), "ToSharedRef called on a null shared pointer");
}

TEST(Templates, UniquePointerOwnsAlone)
{
	TUniquePtr<FBase> Owner = MakeUnique<FDerived>();
	ASSERT_TRUE(Owner.IsValid());
	EXPECT_EQ(Owner->Kind(), 2);
	TUniquePtr<FBase> Moved = MoveTemp(Owner);
	EXPECT_FALSE(Owner.IsValid());
	FBase* Raw = Moved.Release();
	EXPECT_FALSE(Moved.IsValid());
	// Release gave up ownership without deleting, so Raw has to be handed back or the object would
	// leak.
	Moved.Reset(Raw);
	EXPECT_EQ(Moved.Get(), Raw);
}

TEST(Templates, FunctionsAndFunctionReferencesCall)
{
	int32 Calls = 0;
	EXPECT_EQ(CallTwice([&Calls](int32 Value)
				  {
					  ++Calls;
					  return Value * 10;
				  }),
		30);
	EXPECT_EQ(Calls, 2);
	TFunction<int32(int32)> Function;
	EXPECT_FALSE(Function.IsSet());
	Function = [](int32 Value) { return Value + 1; };
	EXPECT_TRUE(Function.IsSet());
	EXPECT_EQ(CallTwice(Function), 5);
	Function.Reset();
	EXPECT_FALSE(Function.IsSet());
}

TEST(Templates, PairsSwapAndGuards)
{
	TPair<FString, int32> Pair = MakeTuple(FString(TEXT("Glue")), 3);
	// The binding is by reference, so assigning Value below changes the pair itself.
	auto& [Key, Value] = Pair;
	Value = 4;
	EXPECT_STREQ(*Key, TEXT("Glue"));
	EXPECT_TRUE(Pair == (TPair<FString, int32>(TEXT("glue"), 4)));
	int32 A = 1;
	int32 B = 2;
	Swap(A, B);
	EXPECT_EQ(A, 2);
	EXPECT_EQ(B, 1);
	{
		// The guard stores 9 in A and keeps the old value, 2, which *Guard reads and the end of
		// the block restores.
		TGuardValue<int32> Guard(A, 9);
		EXPECT_EQ(A, 9);
		EXPECT_EQ(*Guard, 2);
	}
	EXPECT_EQ(A, 2);
	// Exchange stores 5 and returns what A held before.
	EXPECT_EQ(Exchange(A, 5), 2);
	EXPECT_EQ(A, 5);
}

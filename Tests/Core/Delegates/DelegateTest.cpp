/*
 * Checks delegates that hold a single binding: how they bind, call, copy, expire and fail when
 * unbound. The bindings cover lambdas, free functions, methods on plain pointers and methods on
 * shared pointers. Payload values given at binding time are stored and passed after the arguments
 * of the call. The last test covers the buffer that lays out call parameters like a struct.
 */
#include "Containers/UnrealString.h"
#include "Delegates/Delegate.h"
#include "Templates/SharedPointer.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace
{
	DECLARE_DELEGATE_RetVal_TwoParams(int32, FCombine, int32, int32);
	DECLARE_DELEGATE_OneParam(FReport, const FString&);
	DECLARE_DELEGATE_OneParam(FIncrement, int32&);

	class FCalculator
	{
	public:
		// Offset and Calls make the target object visible: the result depends on its state, and
		// each call leaves a count.
		int32 Add(int32 A, int32 B)
		{
			++Calls;
			return A + B + Offset;
		}

		// Const, so that it can be bound through a pointer to a const object. Factor arrives as
		// payload.
		int32 Scale(int32 A, int32 B, int32 Factor) const
		{
			return (A + B) * Factor;
		}

		int32 Offset = 0;
		int32 Calls = 0;
	};

	int32 Subtract(int32 A, int32 B)
	{
		return A - B;
	}

	int32 SubtractTwice(int32 A, int32 B, int32 Times)
	{
		return A - B * Times;
	}
}

// Every case is executed with 4 and 3. The payload follows these, so SubtractTwice with 2 gives 4
// - 3 * 2 = -2, Add gives 4 + 3 + 100 = 107 and Scale with 3 gives (4 + 3) * 3 = 21.
TEST(Delegate, EveryKindOfBindingCallsItsTargetWithPayload)
{
	FCalculator Calculator;
	Calculator.Offset = 100;
	const FCalculator& ConstCalculator = Calculator;
	const struct
	{
		const char* Name;
		FCombine Delegate;
		int32 Expected;
	} Cases[] = {
		{ "Lambda", FCombine::CreateLambda([](int32 A, int32 B) { return A * B; }), 12 },
		{ "LambdaWithPayload", FCombine::CreateLambda([](int32 A, int32 B, int32 C) { return A * B * C; }, 10), 120 },
		{ "Static", FCombine::CreateStatic(&Subtract), 1 },
		{ "StaticWithPayload", FCombine::CreateStatic(&SubtractTwice, 2), -2 },
		{ "Raw", FCombine::CreateRaw(&Calculator, &FCalculator::Add), 107 },
		{ "ConstRawWithPayload", FCombine::CreateRaw(&ConstCalculator, &FCalculator::Scale, 3), 21 },
	};
	for (const auto& Case : Cases)
	{
		ASSERT_TRUE(Case.Delegate.IsBound()) << Case.Name;
		EXPECT_EQ(Case.Delegate.Execute(4, 3), Case.Expected) << Case.Name;
		EXPECT_TRUE(Case.Delegate.GetHandle().IsValid()) << Case.Name;
	}
	// Only the Raw case runs Add, so a count of 1 shows that binding, copying and querying do not
	// call the target.
	EXPECT_EQ(Calculator.Calls, 1);
}

TEST(Delegate, BindReplacesAndUnbindClears)
{
	FCombine Delegate;
	EXPECT_FALSE(Delegate.IsBound());
	Delegate.BindStatic(&Subtract);
	EXPECT_EQ(Delegate.Execute(5, 2), 3);
	FCalculator Calculator;
	Delegate.BindRaw(&Calculator, &FCalculator::Add);
	EXPECT_EQ(Delegate.Execute(5, 2), 7);
	EXPECT_TRUE(Delegate.IsBoundToObject(&Calculator));
	Delegate.BindLambda([](int32 A, int32 B) { return A % B; });
	// Binding again drops the old target completely, including its link to the object.
	EXPECT_FALSE(Delegate.IsBoundToObject(&Calculator));
	EXPECT_EQ(Delegate.Execute(5, 2), 1);
	Delegate.Unbind();
	EXPECT_FALSE(Delegate.IsBound());
	EXPECT_FALSE(Delegate.GetHandle().IsValid());
}

TEST(Delegate, ExecuteIfBoundReportsWhetherItCalled)
{
	FString Received;
	FReport Report;
	// Without a binding the call is skipped and false is returned, where Execute would be fatal.
	EXPECT_FALSE(Report.ExecuteIfBound(TEXT("ignored")));
	Report.BindLambda([&Received](const FString& Text) { Received = Text; });
	EXPECT_TRUE(Report.ExecuteIfBound(TEXT("heard")));
	EXPECT_STREQ(*Received, TEXT("heard"));
}

// The int32& parameter must refer to the caller's variable all the way through. Two calls with a
// payload step of 5 take 1 to 11.
TEST(Delegate, ReferenceParametersReachTheCaller)
{
	FIncrement Increment = FIncrement::CreateLambda([](int32& Value, int32 Step) { Value += Step; }, 5);
	int32 Value = 1;
	Increment.Execute(Value);
	Increment.Execute(Value);
	EXPECT_EQ(Value, 11);
}

TEST(Delegate, CopiesAreIndependentAndKeepTheHandle)
{
	int32 Shared = 0;
	// Count lives inside the lambda and is copied with it, whereas Shared is captured by reference
	// and counts the calls of all copies.
	FCombine Original = FCombine::CreateLambda([Count = 0, &Shared](int32, int32) mutable
		{
			++Shared;
			return ++Count;
		});
	FCombine Copy = Original;
	EXPECT_EQ(Copy.GetHandle(), Original.GetHandle());
	EXPECT_EQ(Original.Execute(0, 0), 1);
	EXPECT_EQ(Original.Execute(0, 0), 2);
	// The copy was taken before any call, so its own Count still starts at 0, and Shared then
	// reaches 2 + 1 = 3.
	EXPECT_EQ(Copy.Execute(0, 0), 1);
	EXPECT_EQ(Shared, 3);
	Original.Unbind();
	EXPECT_TRUE(Copy.IsBound());
	FCombine Other = FCombine::CreateStatic(&Subtract);
	EXPECT_NE(Other.GetHandle(), Copy.GetHandle());
}

TEST(Delegate, SharedPointerBindingsLapseWithTheObject)
{
	TSharedPtr<FCalculator> Calculator = MakeShared<FCalculator>();
	FCombine Delegate = FCombine::CreateSP(Calculator, &FCalculator::Add);
	EXPECT_EQ(Delegate.Execute(1, 2), 3);
	EXPECT_TRUE(Delegate.IsBoundToObject(Calculator.Get()));
	// The delegate does not keep the object alive. Dropping the last shared pointer destroys it,
	// and the delegate then counts as unbound.
	Calculator.Reset();
	EXPECT_FALSE(Delegate.IsBound());
}

TEST(DelegateDeathTest, ExecutingAnUnboundDelegateIsFatal)
{
	FCombine Delegate;
	EXPECT_DEATH(Delegate.Execute(1, 2), "Execute called on an unbound delegate");
}

// The offsets must match those the compiler gives FParms, padding included. With the usual
// alignments, C follows two single bytes and moves up from 2 to 4, and F moves from 17 to 18.
TEST(DelegateParmsBuffer, LaysValuesOutAsAStruct)
{
	struct FParms
	{
		int8 A;
		int8 B;
		int32 C;
		double D;
		bool E;
		int16 F;
		FString G;
		float ReturnValue;
	};
	// The last type is the slot for the return value. It gets no constructor argument and starts
	// at zero.
	TDelegateParmsBuffer<int8, int8, int32, double, bool, int16, FString, float> Buffer(int8(1), int8(2), 3, 4.0, true, int16(6),
		FString(TEXT("seven")));
	const uint8* Base = static_cast<const uint8*>(Buffer.GetData());
	const auto OffsetOf = [Base](const auto& Value) { return static_cast<SIZE_T>(reinterpret_cast<const uint8*>(&Value) - Base); };
	EXPECT_EQ(OffsetOf(Buffer.Get<0>()), offsetof(FParms, A));
	EXPECT_EQ(OffsetOf(Buffer.Get<1>()), offsetof(FParms, B));
	EXPECT_EQ(OffsetOf(Buffer.Get<2>()), offsetof(FParms, C));
	EXPECT_EQ(OffsetOf(Buffer.Get<3>()), offsetof(FParms, D));
	EXPECT_EQ(OffsetOf(Buffer.Get<4>()), offsetof(FParms, E));
	EXPECT_EQ(OffsetOf(Buffer.Get<5>()), offsetof(FParms, F));
	EXPECT_EQ(OffsetOf(Buffer.Get<6>()), offsetof(FParms, G));
	EXPECT_EQ(OffsetOf(Buffer.Get<7>()), offsetof(FParms, ReturnValue));
	// Reads the buffer through the struct type, as a receiver that only knows the parameter struct
	// would do.
	const FParms& Parms = *static_cast<const FParms*>(Buffer.GetData());
	EXPECT_EQ(Parms.C, 3);
	EXPECT_EQ(Parms.F, 6);
	EXPECT_STREQ(*Parms.G, TEXT("seven"));
	EXPECT_EQ(Parms.ReturnValue, 0.0f);
}

/*
 * Checks the fatal check and verify macros, which end the process, and the ensure macros, which
 * report a failure and carry on. Fatal cases run as death tests, where a child process dies and
 * its output is matched against a pattern. Ensure cases use a fixture that swaps in a recording
 * handler through FDebug::SetEnsureHandler and puts the old one back afterwards. Expected line
 * numbers come from __LINE__, so the layout of these tests matters.
 */
#include "Misc/AssertionMacros.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
	// Regex for the first line a fatal assertion prints.
	std::string FatalPattern(const std::string& ExpressionPattern, int Line)
	{
		// ExpressionPattern goes into the regex unescaped, so an expression with parentheses or a
		// plus sign would have to be escaped by the caller.
		return "Assertion failed: " + ExpressionPattern + " \\[File:[^]]*AssertionMacrosTest\\.cpp\\] \\[Line: "
			+ std::to_string(Line) + "\\]";
	}

	// Holds copies of the strings, so a report does not depend on the handler's pointers after the
	// call.
	struct FEnsureReport
	{
		std::string Expression;
		std::string Message;
		std::string File;
		int32 Line;
	};

	class EnsureTest : public testing::Test
	{
	protected:
		void SetUp() override
		{
			// The handler is global and captures this fixture, so it must not stay installed once
			// the fixture is gone. TearDown takes care of that.
			Previous = FDebug::SetEnsureHandler([this](const TCHAR* Expression, const TCHAR* Message, const TCHAR* File, int32 Line)
				{
					Reports.push_back({ Expression, Message, File, Line });
				});
		}

		void TearDown() override
		{
			FDebug::SetEnsureHandler(Previous);
		}

		std::vector<FEnsureReport> Reports;
		FDebug::FEnsureHandler Previous;
	};

	int32 CountedCalls = 0;

	bool CountedTrue()
	{
		++CountedCalls;
		return true;
	}
}

TEST(AssertionMacrosDeathTest, FatalMacrosPrintExpressionFileAndLine)
{
	const int32 Value = 1;
	// The macro and __LINE__ must share a source line, or the numbers no longer match.
	EXPECT_DEATH(check(Value == 2), FatalPattern("Value == 2", __LINE__));
	EXPECT_DEATH(verify(Value > 5), FatalPattern("Value > 5", __LINE__));
	EXPECT_DEATH(checkSlow(Value < 0), FatalPattern("Value < 0", __LINE__));
	EXPECT_DEATH(checkNoEntry(), FatalPattern("Enclosing block should never be called", __LINE__));
	EXPECT_DEATH(unimplemented(), FatalPattern("Unimplemented function called", __LINE__));
}

TEST(AssertionMacrosDeathTest, FormattedMacrosPrintTheMessageOnTheNextLine)
{
	const int32 Index = 7;
	// Refers to the line right below; nothing may be inserted between them.
	const int Line = __LINE__ + 1;
	EXPECT_DEATH(checkf(Index < 3, TEXT("Index %d of %s"), Index, TEXT("three")), FatalPattern("Index < 3", Line) + "\nIndex 7 of three\n");
	EXPECT_DEATH(verifyf(Index == 0, TEXT("got %d"), Index), FatalPattern("Index == 0", __LINE__) + "\ngot 7\n");
}

TEST(AssertionMacros, PassingChecksContinueAndVerifyEvaluatesOnce)
{
	// The counter is shared by the whole file, so it is reset before use.
	CountedCalls = 0;
	check(CountedTrue());
	verify(CountedTrue());
	checkf(CountedTrue(), TEXT("unused %d"), 1);
	// One evaluation per macro: more would mean repeated side effects, fewer a skipped expression.
	EXPECT_EQ(CountedCalls, 3);
}

TEST_F(EnsureTest, FailingEnsuresReportEveryTimeAndReturnFalse)
{
	const int32 Value = 4;
	int32 Passed = 0;
	// The same call site fails three times, and reporting only the first failure would leave one
	// report instead of three.
	for (int32 Attempt = 0; Attempt < 3; ++Attempt)
	{
		if (ensure(Value == 5))
		{
			++Passed;
		}
	}
	EXPECT_EQ(Passed, 0);
	// Stops the test on a wrong count, because the code below indexes into Reports.
	ASSERT_EQ(Reports.size(), 3u);
	for (const FEnsureReport& Report : Reports)
	{
		EXPECT_EQ(Report.Expression, "Value == 5");
		EXPECT_EQ(Report.Message, "");
		EXPECT_NE(Report.File.find("AssertionMacrosTest.cpp"), std::string::npos);
	}
	EXPECT_EQ(Reports[0].Line, Reports[2].Line);
}

TEST_F(EnsureTest, PassingEnsuresReturnTrueWithoutReport)
{
	const int32 Value = 4;
	EXPECT_TRUE(ensure(Value == 4));
	EXPECT_TRUE(ensureMsgf(Value > 0, TEXT("never %d"), Value));
	EXPECT_TRUE(ensureAlways(Value != 0));
	EXPECT_TRUE(Reports.empty());
}

TEST_F(EnsureTest, MessageVariantsFormatTheirMessage)
{
	const int32 Value = 4;
	const int32 Line = __LINE__ + 1;
	EXPECT_FALSE(ensureMsgf(Value < 0, TEXT("Value was %d (%s)"), Value, TEXT("positive")));
	EXPECT_FALSE(ensureAlwaysMsgf(Value == 1, TEXT("always %.1f"), 2.5));
	EXPECT_FALSE(ensureAlways(Value == 2));
	ASSERT_EQ(Reports.size(), 3u);
	EXPECT_EQ(Reports[0].Expression, "Value < 0");
	EXPECT_EQ(Reports[0].Message, "Value was 4 (positive)");
	EXPECT_EQ(Reports[0].Line, Line);
	EXPECT_EQ(Reports[1].Message, "always 2.5");
	EXPECT_EQ(Reports[2].Expression, "Value == 2");
}

TEST_F(EnsureTest, SetEnsureHandlerReturnsThePreviousHandler)
{
	int32 InnerCalls = 0;
	FDebug::FEnsureHandler Ours = FDebug::SetEnsureHandler([&InnerCalls](const TCHAR*, const TCHAR*, const TCHAR*, int32)
		{
			++InnerCalls;
		});
	ensure(false);
	// Puts the fixture's handler back and hands over the inner one, so the next failure is
	// recorded in Reports.
	FDebug::FEnsureHandler Inner = FDebug::SetEnsureHandler(Ours);
	ensure(false);
	EXPECT_EQ(InnerCalls, 1);
	EXPECT_EQ(Reports.size(), 1u);
	// The returned handler still works when called directly.
	Inner(TEXT("x"), TEXT(""), TEXT("f"), 1);
	EXPECT_EQ(InnerCalls, 2);
}

TEST_F(EnsureTest, EmptyHandlerRestoresTheDefaultPrinter)
{
	// From here the fixture records nothing, which the empty Reports at the end confirms.
	FDebug::SetEnsureHandler(FDebug::FEnsureHandler());
	testing::internal::CaptureStderr();
	const bool bResult = ensureMsgf(1 + 1 == 3, TEXT("arithmetic %s"), TEXT("broke"));
	const std::string Printed = testing::internal::GetCapturedStderr();
	EXPECT_FALSE(bResult);
	EXPECT_NE(Printed.find("Ensure condition failed: 1 + 1 == 3 [File:"), std::string::npos) << Printed;
	EXPECT_NE(Printed.find("\narithmetic broke\n"), std::string::npos) << Printed;
	EXPECT_TRUE(Reports.empty());
}

/*
 * Checks TimeLimitedWords against a clock that the tests set by hand. The fixture makes
 * base::Time::Now() return g_now, so a test whose result depends on the current day sets g_now,
 * directly or through SetNowToDay(), before calling Parse. Codes for chosen days are made by
 * adding the list word of that index to one fixed, valid 24-word phrase. Tables cover the rounding
 * of days, generation and parsing, and the last test feeds a generated code back into Parse.
 */
#include "components/pelva_sync/time_limited_words.h"

#include <string>

#include <gtest/gtest.h>

#include "base/time/time_override.h"
#include "components/pelva_sync/internal/bip39.h"

namespace pelva_sync {
namespace {

using DateCheck = TimeLimitedWords::DateCheck;
using GenerateError = TimeLimitedWords::GenerateError;
using ParseError = TimeLimitedWords::ParseError;

// The last of 24 words carries the checksum, so "title" makes this phrase valid, and kBadChecksum,
// which differs only there, is not. Successful rows of ParseTable must give back exactly this
// text.
constexpr char kPureWords[] =
    "legal winner thank year wave sausage worth useful legal winner thank "
    "year wave sausage worth useful legal winner thank year wave sausage "
    "worth title";
// Valid words with the wrong last word (checksum).
constexpr char kBadChecksum[] =
    "legal winner thank year wave sausage worth useful legal winner thank "
    "year wave sausage worth useful legal winner thank year wave sausage "
    "worth year";

// A global, because the clock override takes a plain function pointer, which can carry no state.
// It keeps its value from one test to the next.
base::Time g_now;
base::Time FakeNow() {
  return g_now;
}

// Parse reads the system clock: this one stands still where a test puts it.
class TimeLimitedWordsTest : public testing::Test {
 protected:
  // The three hours stay below the half day at which rounding moves to the next day: 83 days and 3
  // hours is still day 83, while 83 days and 12 hours would be day 84.
  void SetNowToDay(int day) {
    g_now = TimeLimitedWords::GetWordsV2Epoch() + base::Days(day) +
            base::Hours(3);
  }

  // The result of WordAt is dereferenced unchecked, so `index` must lie in the list, 0 to 2047.
  // Later days need the remainder: day 2048 has index 0.
  static std::string CodeForDayIndex(int index) {
    return std::string(kPureWords) + " " +
           std::string(*internal::WordAt(index));
  }

 private:
  base::subtle::ScopedTimeClockOverrides clock_{&FakeNow, nullptr};
};

// The two instants lie exactly 83 days apart (7171200000 ms / 86400000 ms), which is why
// ParseTable tries bare 24-word codes on days 82 and 83.
TEST_F(TimeLimitedWordsTest, EpochTexts) {
  EXPECT_EQ(TimeLimitedWords::GetWordsV2Epoch().InMillisecondsSinceUnixEpoch(),
            1652140800000);
  EXPECT_EQ(TimeLimitedWords::GetWordsV1RetirementTime()
                .InMillisecondsSinceUnixEpoch(),
            1659312000000);
}

TEST_F(TimeLimitedWordsTest, DaysRoundHalvesAwayFromZero) {
  struct Case {
    base::TimeDelta from_epoch;
    int days;
  };
  // Neighbours one millisecond apart pin the half-day edge: 12 hours less 1 ms is day 0, 12 hours
  // is day 1, and minus 12 hours is day -1. 2047 days and 13 hours is about 2047.54, hence 2048.
  const Case kCases[] = {
      {base::TimeDelta(), 0},
      {base::Hours(12) - base::Milliseconds(1), 0},
      {base::Hours(12), 1},
      {base::Days(1), 1},
      {base::Days(2047) + base::Hours(13), 2048},
      {-base::Milliseconds(1), 0},
      {-base::Hours(12) + base::Milliseconds(1), 0},
      {-base::Hours(12), -1},
      {-base::Days(3), -3},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(TimeLimitedWords::GetDaysSinceEpoch(
                  TimeLimitedWords::GetWordsV2Epoch() + c.from_epoch),
              c.days)
        << c.from_epoch;
  }
}

TEST_F(TimeLimitedWordsTest, GenerateNamesTheDay) {
  const base::Time epoch = TimeLimitedWords::GetWordsV2Epoch();
  struct Case {
    base::TimeDelta from_epoch;
    const char* day_word;  // null for kBeforeEpoch
  };
  // The epoch limit applies to the rounded day, not the instant: 1 ms before the epoch is still
  // day 0, while 12 hours before is day -1 and fails. Past the end of the list the index wraps:
  // 2050 days and 12 hours rounds to 2051, and 2051 - 2048 = 3 names "about".
  const Case kCases[] = {
      {base::TimeDelta(), "abandon"},
      {-base::Milliseconds(1), "abandon"},
      {base::Days(1), "ability"},
      {base::Days(2047), "zoo"},
      {base::Days(2048), "abandon"},
      {base::Days(2050) + base::Hours(12), "about"},
      {-base::Hours(12), nullptr},
      {-base::Days(40), nullptr},
  };
  for (const Case& c : kCases) {
    auto code = TimeLimitedWords::GenerateForDate(kPureWords, epoch + c.from_epoch);
    if (c.day_word) {
      ASSERT_TRUE(code.has_value()) << c.from_epoch;
      EXPECT_EQ(*code, std::string(kPureWords) + " " + c.day_word)
          << c.from_epoch;
    } else {
      ASSERT_FALSE(code.has_value()) << c.from_epoch;
      EXPECT_EQ(code.error(), GenerateError::kBeforeEpoch) << c.from_epoch;
    }
  }
  // The day is a valid one, so only the empty words can cause the error.
  auto empty = TimeLimitedWords::GenerateForDate("", epoch + base::Days(3));
  ASSERT_FALSE(empty.has_value());
  EXPECT_EQ(empty.error(), GenerateError::kEmptyWords);
}

TEST_F(TimeLimitedWordsTest, GenerateErrorTexts) {
  EXPECT_EQ(TimeLimitedWords::GenerateErrorToText(GenerateError::kEmptyWords),
            "Input pure words are empty");
  EXPECT_EQ(TimeLimitedWords::GenerateErrorToText(GenerateError::kBeforeEpoch),
            "Requested not_after is earlier than sync words v2 epoch");
}

struct ParseCase {
  const char* name;
  int today;            // the clock's day number
  std::string code;
  DateCheck check;
  std::optional<ParseError> error;  // nullopt: parses to kPureWords
};

std::string Words(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    text += i ? " legal" : "legal";
  }
  return text;
}

TEST_F(TimeLimitedWordsTest, ParseTable) {
  auto code = [](int index) {
    return std::string(kPureWords) + " " + std::string(*internal::WordAt(index));
  };
  const std::string pure = kPureWords;
  // kSkip waives the date alone: a bad checksum, a wrong word count and a retired 24-word code
  // still fail. The unknown date word is also tried on day 0, because mistaking it for index -1 or
  // 0 would put it within a day of today and let it pass.
  const ParseCase kCases[] = {
      {"today", 200, code(200), DateCheck::kEnforce, std::nullopt},
      {"yesterday", 200, code(199), DateCheck::kEnforce, std::nullopt},
      {"tomorrow", 200, code(201), DateCheck::kEnforce, std::nullopt},
      {"two days old", 200, code(198), DateCheck::kEnforce,
       ParseError::kCodeExpired},
      {"two days ahead", 200, code(202), DateCheck::kEnforce,
       ParseError::kCodeFromFuture},
      {"old, skipped", 200, code(7), DateCheck::kSkip, std::nullopt},
      {"ahead, skipped", 200, code(1500), DateCheck::kSkip, std::nullopt},
      {"unknown date word", 200, pure + " tessal", DateCheck::kEnforce,
       ParseError::kCodeExpired},
      {"unknown date word on day 0", 0, pure + " tessal", DateCheck::kEnforce,
       ParseError::kCodeExpired},
      {"unknown date word, skipped", 200, pure + " tessal", DateCheck::kSkip,
       std::nullopt},
      {"bad checksum", 200, std::string(kBadChecksum) + " " +
                                std::string(*internal::WordAt(200)),
       DateCheck::kEnforce, ParseError::kInvalidWords},
      {"bad checksum, skipped", 200, std::string(kBadChecksum) + " abandon",
       DateCheck::kSkip, ParseError::kInvalidWords},
      {"mixed white space", 200,
       "\n\t legal  winner\tthank\n\nyear wave sausage worth useful legal "
       "winner thank year wave sausage worth useful legal winner thank year "
       "wave sausage worth \t title   " +
           std::string(*internal::WordAt(200)) + " \r\n",
       DateCheck::kEnforce, std::nullopt},
      {"upper case", 200, "LEGAL" + code(200).substr(5), DateCheck::kEnforce,
       ParseError::kInvalidWords},
      // The index wraps at 2048 days: yesterday was 2047, tomorrow is 1.
      {"wrap, yesterday", 2048, code(2047), DateCheck::kEnforce, std::nullopt},
      {"wrap, tomorrow", 2047, code(0), DateCheck::kEnforce, std::nullopt},
      {"wrap, today", 2048, code(0), DateCheck::kEnforce, std::nullopt},
      {"wrap, two days old", 2048, code(2046), DateCheck::kEnforce,
       ParseError::kCodeFromFuture},
      {"24 words after retirement", 200, pure, DateCheck::kEnforce,
       ParseError::kLegacyCodeRetired},
      {"24 words after retirement, skipped", 200, pure, DateCheck::kSkip,
       ParseError::kLegacyCodeRetired},
      {"24 words on retirement day", 83, pure, DateCheck::kSkip,
       ParseError::kLegacyCodeRetired},
      {"24 words before retirement", 82, pure, DateCheck::kEnforce,
       std::nullopt},
      {"24 bad words before retirement", 82, kBadChecksum, DateCheck::kEnforce,
       ParseError::kInvalidWords},
      {"23 words", 200, Words(23), DateCheck::kEnforce, ParseError::kWordCount},
      {"26 words", 200, code(200) + " legal", DateCheck::kSkip,
       ParseError::kWordCount},
      {"empty", 200, "", DateCheck::kEnforce, ParseError::kWordCount},
      {"blanks only", 200, " \t\n ", DateCheck::kEnforce,
       ParseError::kWordCount},
  };
  for (const ParseCase& c : kCases) {
    SetNowToDay(c.today);
    auto result = TimeLimitedWords::Parse(c.code, c.check);
    if (!c.error) {
      // ASSERT leaves the test here, before an absent value could be dereferenced below.
      ASSERT_TRUE(result.has_value()) << c.name;
      EXPECT_EQ(*result, pure) << c.name;
    } else {
      ASSERT_FALSE(result.has_value()) << c.name;
      EXPECT_EQ(result.error(), *c.error) << c.name;
    }
  }
}

TEST_F(TimeLimitedWordsTest, ParseAtDayEdges) {
  // 11:59 on day 200 and 12:00 on day 199 both count as day 200.
  for (base::TimeDelta from_epoch :
       {base::Days(200) + base::Hours(11), base::Days(199) + base::Hours(12)}) {
    g_now = TimeLimitedWords::GetWordsV2Epoch() + from_epoch;
    // Rounding down instead would make 199 days and 12 hours day 199, and index 201 would then be
    // two days ahead and refused.
    EXPECT_TRUE(TimeLimitedWords::Parse(CodeForDayIndex(201),
                                        DateCheck::kEnforce)
                    .has_value())
        << from_epoch;
    EXPECT_FALSE(TimeLimitedWords::Parse(CodeForDayIndex(202),
                                         DateCheck::kEnforce)
                     .has_value())
        << from_epoch;
  }
}

TEST_F(TimeLimitedWordsTest, GeneratedCodeParsesOnItsDay) {
  // Day 3000 is past the end of the list, so the code carries index 3000 - 2048 = 952, and Parse
  // has to bring today's number into the same range.
  SetNowToDay(3000);
  auto code = TimeLimitedWords::GenerateForDate(kPureWords, base::Time::Now());
  ASSERT_TRUE(code.has_value());
  auto pure = TimeLimitedWords::Parse(*code, DateCheck::kEnforce);
  ASSERT_TRUE(pure.has_value());
  EXPECT_EQ(*pure, kPureWords);
}

}  // namespace
}  // namespace pelva_sync

// Time-limited sync code words: the 24 pure words of the chain's seed and a
// 25th word whose index in the English list names the day the code was
// made, counted from the sync words epoch.
//
//   auto code = TimeLimitedWords::GenerateForDate(pure_words, base::Time::Now());
//   auto pure = TimeLimitedWords::Parse(*code, DateCheck::kEnforce);
//
// A code parses with kEnforce on the day it names and the days either side
// of it, counted round the 2048-word list. Every input gives a value or an
// error; none crashes.
// Threading: pure functions (Parse reads the system clock).

#ifndef COMPONENTS_PELVA_SYNC_TIME_LIMITED_WORDS_H_
#define COMPONENTS_PELVA_SYNC_TIME_LIMITED_WORDS_H_

#include <string>
#include <string_view>

#include "base/time/time.h"
#include "base/types/expected.h"

namespace pelva_sync {

class TimeLimitedWords {
 public:
  enum class GenerateError {
    kEmptyWords = 1,
    kBeforeEpoch = 2,
  };
  enum class ParseError {
    kInvalidWords = 1,
    kLegacyCodeRetired = 2,
    kCodeExpired = 3,
    kCodeFromFuture = 4,
    kWordCount = 5,
  };
  enum class DateCheck {
    kSkip = 1,
    kEnforce = 2,
  };

  TimeLimitedWords() = delete;

  // `pure_words` and a day in; the code that names the day of `not_after`.
  static base::expected<std::string, GenerateError> GenerateForDate(
      std::string_view pure_words,
      base::Time not_after);

  // The 24 pure words of `code`, joined by single blanks; blanks, tabs and
  // line feeds may separate the words of `code`.
  static base::expected<std::string, ParseError> Parse(std::string_view code,
                                                       DateCheck check);

  static std::string GenerateErrorToText(GenerateError error);

  // Whole days from the epoch to `time`, halves rounded away from zero.
  static int GetDaysSinceEpoch(base::Time time);
  static base::Time GetWordsV2Epoch();
  // From this instant on a bare 24-word code is refused.
  static base::Time GetWordsV1RetirementTime();
};

}  // namespace pelva_sync

#endif  // COMPONENTS_PELVA_SYNC_TIME_LIMITED_WORDS_H_

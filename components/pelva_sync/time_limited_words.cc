/*
 * Turns a seed's 24 words into a code that expires, by adding a 25th word that stands for a day,
 * and turns such a code back into the plain words. Both directions count days with
 * GetDaysSinceEpoch and map them onto the word list, which starts over after its last word. Parse
 * also takes bare 24-word codes until the retirement time. Buffers that hold the seed while
 * parsing are wiped on every way out.
 */
#include "components/pelva_sync/time_limited_words.h"

#include <limits>
#include <vector>

#include "base/check.h"
#include "base/logging.h"
#include "base/no_destructor.h"
#include "base/notreached.h"
#include "components/pelva_sync/crypto/crypto.h"
#include "components/pelva_sync/internal/bip39.h"
#include "components/pelva_sync/internal/bip39_english.h"
#include "components/pelva_sync/internal/scoped_wipe.h"

namespace pelva_sync {

namespace {

constexpr char kWordsV2Epoch[] = "Tue, 10 May 2022 00:00:00 GMT";
constexpr char kWordsV1Retirement[] = "Mon, 1 Aug 2022 00:00:00 GMT";
constexpr int64_t kMillisecondsPerDay = 86'400'000;
// Must stay a power of two, because GenerateForDate uses it as a bit mask.
constexpr int kWordCount = static_cast<int>(internal::kBip39WordCount);
constexpr size_t kPureWordCount = 24;

base::Time ParseBuiltInTime(const char* text) {
  base::Time time;
  // The text is a constant of this file, so a failure to parse is a programming error and stops
  // the process.
  CHECK(base::Time::FromString(text, &time)) << text;
  return time;
}

// The pieces of `code` between blanks, tabs and line feeds, empty pieces
// dropped. They point into `code`.
std::vector<std::string_view> SplitWords(std::string_view code) {
  // Carriage returns, vertical tabs and form feeds separate words too.
  static constexpr std::string_view kSeparators = " \t\n\r\v\f";
  std::vector<std::string_view> words;
  size_t start = code.find_first_not_of(kSeparators);
  while (start != std::string_view::npos) {
    size_t end = code.find_first_of(kSeparators, start);
    words.push_back(code.substr(start, end == std::string_view::npos
                                           ? std::string_view::npos
                                           : end - start));
    // After the last word `end` is npos; searching from there finds nothing, which ends the loop.
    start = code.find_first_not_of(kSeparators, end);
  }
  return words;
}

// Needs at least 24 entries in `words`; a 25th, the day word, is ignored. `out` is expected to be
// empty.
void JoinPureWords(const std::vector<std::string_view>& words, std::string* out) {
  size_t size = 0;
  for (size_t i = 0; i < kPureWordCount; ++i) {
    size += words[i].size() + 1;
  }
  // Reserved so that appending never leaves a freed copy behind.
  out->reserve(size);
  for (size_t i = 0; i < kPureWordCount; ++i) {
    if (i) {
      out->push_back(' ');
    }
    out->append(words[i]);
  }
}

bool IsValidMnemonic(std::string_view words) {
  std::vector<uint8_t> bytes;
  // The decoded bytes are the seed itself, and only the verdict is wanted. Declared after `bytes`,
  // the wiper runs before the vector frees its memory.
  internal::ScopedWipe wipe_bytes(bytes);
  return crypto::MnemonicToBytes32(words, &bytes);
}

// Whether `actual` names `expected`'s day or one beside it, round the list,
// so that yesterday's code still passes on the day the index wraps. A word
// outside the list names no day.
bool IsWithinOneDay(int expected, int actual) {
  if (actual < 0) {
    return false;
  }
  // The remainder of a negative number is negative in C++, hence the added kWordCount. With 2048
  // words, expected 0 and actual 2047 give 1, and expected 2047 and actual 0 give 2047; both are
  // neighbours.
  int distance = ((expected - actual) % kWordCount + kWordCount) % kWordCount;
  return distance <= 1 || distance == kWordCount - 1;
}

}  // namespace

// static
base::Time TimeLimitedWords::GetWordsV2Epoch() {
  static const base::NoDestructor<base::Time> epoch(
      ParseBuiltInTime(kWordsV2Epoch));
  return *epoch;
}

// static
base::Time TimeLimitedWords::GetWordsV1RetirementTime() {
  static const base::NoDestructor<base::Time> retirement(
      ParseBuiltInTime(kWordsV1Retirement));
  return *retirement;
}

// static
int TimeLimitedWords::GetDaysSinceEpoch(base::Time time) {
  // Rounds to the nearest day, halves away from zero, so the count changes at noon UTC. 36 hours
  // after the epoch is one day with 12 hours over, which gives 2; 12 hours before it gives -1.
  int64_t ms = (time - GetWordsV2Epoch()).InMilliseconds();
  int64_t days = ms / kMillisecondsPerDay;
  int64_t rest = ms % kMillisecondsPerDay;
  if (rest >= kMillisecondsPerDay / 2) {
    ++days;
  } else if (rest <= -kMillisecondsPerDay / 2) {
    --days;
  }
  // Only times millions of years away reach the ends of the range.
  if (days > std::numeric_limits<int>::max()) {
    return std::numeric_limits<int>::max();
  }
  if (days < std::numeric_limits<int>::min()) {
    return std::numeric_limits<int>::min();
  }
  return static_cast<int>(days);
}

// static
base::expected<std::string, TimeLimitedWords::GenerateError>
TimeLimitedWords::GenerateForDate(std::string_view pure_words,
                                  base::Time not_after) {
  if (pure_words.empty()) {
    return base::unexpected(GenerateError::kEmptyWords);
  }
  int days = GetDaysSinceEpoch(not_after);
  // Tests the rounded day, so a time less than 12 hours before the epoch still counts as day 0 and
  // is accepted.
  if (days < 0) {
    return base::unexpected(GenerateError::kBeforeEpoch);
  }
  // For a count that is not negative this equals the remainder: with 2048 words, day 2050 gets
  // index 2.
  int index = days & (kWordCount - 1);
  std::string_view day_word;
  if (std::optional<std::string_view> word = internal::WordAt(index)) {
    day_word = *word;
  } else {
    LOG(ERROR) << "bip39_get_word failed for index " << index;
  }
  std::string code;
  // Reserved in full, so the appends never move the words to another buffer.
  code.reserve(pure_words.size() + 1 + day_word.size());
  code.append(pure_words);
  code.push_back(' ');
  code.append(day_word);
  return code;
}

// static
base::expected<std::string, TimeLimitedWords::ParseError>
TimeLimitedWords::Parse(std::string_view code, DateCheck check) {
  // Read once, so that one call judges the day word or the retirement by a single moment.
  const base::Time now = base::Time::Now();
  std::vector<std::string_view> words = SplitWords(code);
  if (words.size() == kPureWordCount + 1) {
    std::string pure;
    internal::ScopedWipe wipe_pure(pure);
    JoinPureWords(words, &pure);
    // Checked before the day word, so a code with bad words reports that, whatever its date.
    if (!IsValidMnemonic(pure)) {
      return base::unexpected(ParseError::kInvalidWords);
    }
    // Negative when the clock is before the epoch; IsWithinOneDay brings it back into the list's
    // range.
    int expected = GetDaysSinceEpoch(now) % kWordCount;
    int actual = internal::WordIndex(words.back());
    if (check == DateCheck::kSkip || IsWithinOneDay(expected, actual)) {
      // The result is a copy, since the wiper zeroes `pure` as the scope ends.
      return std::string(pure);
    }
    return base::unexpected(expected > actual ? ParseError::kCodeExpired
                                              : ParseError::kCodeFromFuture);
  }
  if (words.size() == kPureWordCount) {
    // The retirement moment itself already counts as retired. `check` has no say here: kSkip does
    // not bring a 24-word code back.
    if (now >= GetWordsV1RetirementTime()) {
      return base::unexpected(ParseError::kLegacyCodeRetired);
    }
    std::string pure;
    internal::ScopedWipe wipe_pure(pure);
    JoinPureWords(words, &pure);
    if (!IsValidMnemonic(pure)) {
      return base::unexpected(ParseError::kInvalidWords);
    }
    return std::string(pure);
  }
  // Any count other than 24 or 25 ends here, and so does blank input, which has no words.
  return base::unexpected(ParseError::kWordCount);
}

// static
std::string TimeLimitedWords::GenerateErrorToText(GenerateError error) {
  // Without a default case, the compiler can warn when a new error has no text.
  switch (error) {
    case GenerateError::kEmptyWords:
      return "Input pure words are empty";
    case GenerateError::kBeforeEpoch:
      return "Requested not_after is earlier than sync words v2 epoch";
  }
  NOTREACHED();
}

}  // namespace pelva_sync

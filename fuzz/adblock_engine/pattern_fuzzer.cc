// Checks the matching shortcuts against what they stand for, on arbitrary
// patterns and texts: wildcard patterns matched without RE2 against RE2 on
// their expression; the literal a whole regex is said to require against
// RE2's own matches; the byte search against std::string_view::find, with
// the trigram signatures it relies on; short ASCII tokenizing against the long
// path.
//
// Input: one flags byte, then the pattern up to the first 0x00 byte, then the
// text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "components/adblock_engine/internal/byte_search.h"
#include "components/adblock_engine/internal/unicode.h"
#include "components/adblock_engine/matcher/rule_regex.h"
#include "components/adblock_engine/parser/tokens.h"
#include "re2/re2.h"

namespace {

void Require(bool condition) {
  if (!condition)
    __builtin_trap();
}

RE2::Options Latin1(bool case_insensitive) {
  RE2::Options options;
  options.set_encoding(RE2::Options::EncodingLatin1);
  options.set_case_sensitive(!case_insensitive);
  options.set_log_errors(false);
  return options;
}

std::vector<uint64_t> Tokens(std::string_view text) {
  adblock::TokenBuffer buffer;
  adblock::Tokenize(text, false, false, &buffer);
  return std::vector<uint64_t>(buffer.begin(), buffer.end());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 512)
    return 0;
  const uint8_t flags = data[0];
  const std::string_view rest(reinterpret_cast<const char*>(data + 1),
                              size - 1);
  const size_t split = rest.find('\0');
  if (split == std::string_view::npos)
    return 0;
  const std::string pattern(rest.substr(0, split));
  const std::string_view text = rest.substr(split + 1);
  const bool left = flags & 1;
  const bool right = flags & 2;
  const bool caseless = flags & 4;

  // Wildcard patterns: the direct matcher answers as the expression.
  if (!pattern.empty()) {
    const RE2 expected(adblock::RuleRegexText(pattern, right, left, false),
                       Latin1(false));
    if (expected.ok()) {
      std::vector<std::string> one = {pattern};
      const adblock::CompiledRegex regex = adblock::CompileRuleRegex(
          adblock::PatternSource::Strings(&one), right, left, false, false);
      Require(regex.Matches(text) == RE2::PartialMatch(text, expected));
    }
  }

  // A whole regex: every match holds the literal it is said to require.
  const RE2 whole(pattern, Latin1(caseless));
  if (whole.ok() && RE2::PartialMatch(text, whole)) {
    const std::string literal =
        adblock::RequiredRegexLiteral(pattern, caseless);
    const std::string searched =
        caseless ? adblock::internal::AsciiLowered(text) : std::string(text);
    Require(adblock::internal::FindBytes(searched, literal) !=
            std::string_view::npos);
  }

  // Byte search, and the signatures of what it finds.
  const size_t from = flags >> 3;
  const size_t at = adblock::internal::FindBytes(text, pattern, from);
  Require(at == text.find(pattern, from));
  if (at != std::string_view::npos) {
    Require((adblock::internal::LoweredTrigramBits(pattern) &
             ~adblock::internal::ByteTrigramBits(
                 adblock::internal::AsciiLowered(text))) == 0);
  }

  // Short ASCII texts tokenize as they do behind a long run of spaces.
  if (text.size() <= 64) {
    const std::string padded = std::string(70, ' ') + std::string(text);
    Require(Tokens(text) == Tokens(padded));
  }
  return 0;
}

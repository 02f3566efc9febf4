// The regular expressions of regex-kind network rules (a wildcard "*", a
// separator "^", or a whole /regex/): the translation of a rule pattern into
// expression text, and its compiled form, which the regex cache keeps per
// rule. Patterns of only wildcards and separators are matched directly, with
// the meaning of their expression; every other expression that comes from a
// list runs on RE2, in linear time, over the URL's bytes (Latin-1 mode: "\w"
// and "\d" are ASCII, "." any byte but a line feed).
//
//   CompiledRegex regex = CompileRuleRegex(PatternSource::One("/ads/*.js^"),
//                                          false, false, false, false);
//   bool hit = regex.Matches(request.url_lower());
//
// A CompiledRegex is used on one sequence (RE2 keeps its search caches with
// it); it is movable, not copyable.

#ifndef COMPONENTS_ADBLOCK_ENGINE_MATCHER_RULE_REGEX_H_
#define COMPONENTS_ADBLOCK_ENGINE_MATCHER_RULE_REGEX_H_

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "components/adblock_engine/internal/byte_search.h"
#include "flatbuffers/flatbuffers.h"

namespace re2 {
class RE2;
}

namespace adblock {

// A stored rule's pattern texts: none, one, or a fused rule's several.
class PatternSource {
 public:
  using Texts = flatbuffers::Vector<flatbuffers::Offset<flatbuffers::String>>;

  static PatternSource None() { return PatternSource(); }
  static PatternSource One(std::string_view text) {
    PatternSource source;
    source.one_ = text;
    source.count_ = 1;
    return source;
  }
  // `texts` may be null (no pattern); it must outlive the source.
  static PatternSource Many(const Texts* texts) {
    PatternSource source;
    source.many_ = texts;
    source.count_ = texts ? texts->size() : 0;
    return source;
  }
  // For tests: `texts` must outlive the source.
  static PatternSource Strings(const std::vector<std::string>* texts) {
    PatternSource source;
    source.strings_ = texts;
    source.count_ = texts->size();
    return source;
  }

  size_t size() const { return count_; }
  std::string_view operator[](size_t i) const {
    if (many_)
      return many_->Get(static_cast<flatbuffers::uoffset_t>(i))->string_view();
    if (strings_)
      return (*strings_)[i];
    return one_;
  }

 private:
  PatternSource() = default;

  std::string_view one_;
  const Texts* many_ = nullptr;
  const std::vector<std::string>* strings_ = nullptr;
  size_t count_ = 0;
};

// Expression text of one pattern. Rules without `full_regex`: regex
// metacharacters escaped, "*" to ".*", each "^" to the separator class (or
// separator-or-end when it ends the pattern), then the anchors. With
// `full_regex`: the slashes dropped, "\/" to "/", "\:" to ":".
std::string RuleRegexText(std::string_view pattern,
                          bool right_anchor,
                          bool left_anchor,
                          bool full_regex);

// Text every match of an expression holds, with the LoweredTrigramBits of it.
struct RegexLiteral {
  std::string text;
  internal::TrigramBits trigrams = 0;
};

class CompiledRegex {
 public:
  // kWildcard: "*"/"^" patterns matched without a regex engine.
  enum class Kind : uint8_t { kSingle, kSet, kWildcard, kMatchAll, kError };

  static CompiledRegex MatchAll();
  static CompiledRegex Error(std::string message);

  CompiledRegex(CompiledRegex&&) noexcept;
  CompiledRegex& operator=(CompiledRegex&&) noexcept;
  ~CompiledRegex();

  Kind kind() const { return kind_; }
  // Whether any expression matches anywhere in `text`. `text_trigrams` covers
  // the LoweredTrigramBits of `text` (a superset is fine): texts that cannot
  // hold an expression's required literal are turned down with it.
  bool Matches(std::string_view text,
               internal::TrigramBits text_trigrams = ~internal::TrigramBits{
                   0}) const;
  // The expression; a set's expressions joined with " | "; ".*"; "ERROR".
  std::string DebugText() const;
  const std::string& error() const { return error_; }

 private:
  friend CompiledRegex CompileRuleRegex(const PatternSource&,
                                        bool,
                                        bool,
                                        bool,
                                        bool);
  struct SetState;
  struct WildcardState;
  CompiledRegex();
  // The patterns on RE2, as one expression or one set.
  static CompiledRegex WithRe2(const PatternSource& patterns,
                               bool right_anchor,
                               bool left_anchor,
                               bool full_regex,
                               bool case_insensitive);

  Kind kind_ = Kind::kMatchAll;
  std::unique_ptr<re2::RE2> single_;
  // Text every match of `single_` contains; empty when none is known. Most
  // texts lack it, and a substring search is far cheaper than the regex.
  RegexLiteral required_;
  // Whether `required_` is compared without ASCII case.
  bool required_caseless_ = false;
  std::unique_ptr<SetState> set_;
  std::unique_ptr<WildcardState> wildcard_;
  std::string error_;
};

// Calls `run(piece)` for each piece of a wildcard pattern between its "*"
// and "^" characters, in order: the plain bytes any match holds as they
// stand.
template <typename Run>
void ForEachPlainRun(std::string_view pattern, Run&& run) {
  size_t start = 0;
  while (start < pattern.size()) {
    size_t end = pattern.find_first_of("*^", start);
    if (end == std::string_view::npos)
      end = pattern.size();
    run(pattern.substr(start, end - start));
    start = end + 1;
  }
}

// The longest run of plain characters that every match of the expression
// `regex` holds (lowered with `case_insensitive`), or empty when none is
// certain. Any alternation, flag group or quoted text gives no run.
std::string RequiredRegexLiteral(std::string_view regex, bool case_insensitive);

// Compiles a rule's patterns; never fails (a rejected expression is kError).
// Two or more patterns form one set; a member the library rejects is left
// out (it could never match on its own either), so the others still work.
// With `case_insensitive` letters match regardless of case; it is used for
// whole-regex rules without match-case, whose text keeps its case so that
// escapes such as "\D" and classes such as "[A-Z]" keep their meaning.
CompiledRegex CompileRuleRegex(const PatternSource& patterns,
                               bool right_anchor,
                               bool left_anchor,
                               bool full_regex,
                               bool case_insensitive);

}  // namespace adblock

#endif  // COMPONENTS_ADBLOCK_ENGINE_MATCHER_RULE_REGEX_H_

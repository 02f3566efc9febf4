/*
 * Turns the pattern texts of a network rule into RE2 regexes and matches request text against
 * them. CompileRuleRegex picks the form: match everything, an error that matches nothing, a single
 * regex, or a set for several patterns. RuleRegexText translates each pattern, and Matches then
 * branches on the kind chosen at compile time. A set keeps its member texts as well, so that
 * matching can fall back to separate regexes when the set runs out of memory.
 */
#include "components/adblock_engine/network/rule_regex.h"

#include <utility>

#include "re2/re2.h"
#include "re2/set.h"

namespace adblock {

namespace {

constexpr std::string_view kSeparator = "(?:[^\\w\\d\\._%-])";
constexpr std::string_view kSeparatorOrEnd = "(?:[^\\w\\d\\._%-]|$)";

// Room for the large fused groups of real lists; a set past it fails to
// compile and its rule never matches.
constexpr int64_t kSetMaxMem = 64 << 20;

// Latin-1 makes RE2 treat every byte as one character, so text that is not valid UTF-8 can still
// be compiled and matched. A max_mem of 0 keeps RE2's own default limit.
RE2::Options RuleOptions(bool case_insensitive, int64_t max_mem) {
  RE2::Options options;
  options.set_encoding(RE2::Options::EncodingLatin1);
  options.set_case_sensitive(!case_insensitive);
  options.set_log_errors(false);
  if (max_mem > 0)
    options.set_max_mem(max_mem);
  return options;
}

// Replaces from left to right and does not scan inserted text again. The search text must not be
// empty, since the position would then never advance.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  while (true) {
    const size_t hit = text.find(from, pos);
    if (hit == std::string::npos)
      break;
    out.append(text, pos, hit - pos).append(to);
    pos = hit + from.size();
  }
  out.append(text, pos, std::string::npos);
  text = std::move(out);
}

// The longest run of a wildcard pattern that matches only itself: any match
// contains it. A backslash passes through to the regex as an escape, so a
// pattern holding one gets no run.
std::string_view LongestLiteral(std::string_view pattern) {
  if (pattern.find('\\') != std::string_view::npos)
    return std::string_view();
  std::string_view longest;
  size_t start = 0;
  while (start < pattern.size()) {
    size_t end = pattern.find_first_of("*^", start);
    if (end == std::string_view::npos)
      end = pattern.size();
    // Only a strictly longer run replaces the current one, so the first wins a tie. For
    // "ads*banner^" the runs are "ads" and "banner", and the result is "banner".
    if (end - start > longest.size())
      longest = pattern.substr(start, end - start);
    start = end + 1;
  }
  return longest;
}

}  // namespace

struct CompiledRegex::SetState {
  std::unique_ptr<RE2::Set> set;
  std::vector<std::string> members;
  // Kept so that the fallback regexes use the same encoding, case rule and memory limit as the
  // set.
  RE2::Options options;
  // Built only when the set's DFA runs out of memory on some text.
  mutable std::vector<std::unique_ptr<RE2>> fallback;
};

// Translates one pattern to regex text. With left_anchor set, "/ad.js*x" becomes "^/ad\.js.*x". A
// full regex ignores both anchor flags and is only unwrapped from its slashes.
std::string RuleRegexText(std::string_view pattern,
                          bool right_anchor,
                          bool left_anchor,
                          bool full_regex) {
  if (full_regex) {
    // Drops the first and last character, which are the slashes; the size test keeps the
    // subtraction from wrapping around.
    std::string text(pattern.size() >= 2 ? pattern.substr(1, pattern.size() - 2)
                                         : std::string_view());
    ReplaceAll(text, "\\/", "/");
    ReplaceAll(text, "\\:", ":");
    return text;
  }
  std::string text;
  text.reserve(pattern.size() + 16);
  if (left_anchor)
    text += '^';
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    switch (c) {
      case '|':
      case '.':
      case '$':
      case '+':
      case '?':
      case '{':
      case '}':
      case '(':
      case ')':
      case '[':
      case ']':
        text += '\\';
        text += c;
        break;
      case '*':
        text += ".*";
        break;
      case '^':
        // Every caret is a separator, also one right after another.
        text += i + 1 == pattern.size() ? kSeparatorOrEnd : kSeparator;
        break;
      // A backslash also lands here and is copied unescaped, so it escapes whatever comes next in
      // the regex.
      default:
        text += c;
    }
  }
  if (right_anchor)
    text += '$';
  return text;
}

// Defined here and not in the header because SetState is a complete type only in this file.
CompiledRegex::CompiledRegex() = default;
CompiledRegex::CompiledRegex(CompiledRegex&&) noexcept = default;
CompiledRegex& CompiledRegex::operator=(CompiledRegex&&) noexcept = default;
CompiledRegex::~CompiledRegex() = default;

CompiledRegex CompiledRegex::MatchAll() {
  return CompiledRegex();
}

CompiledRegex CompiledRegex::Error(std::string message) {
  CompiledRegex regex;
  regex.kind_ = Kind::kError;
  regex.error_ = std::move(message);
  return regex;
}

bool CompiledRegex::Matches(std::string_view text) const {
  switch (kind_) {
    case Kind::kMatchAll:
      return true;
    case Kind::kError:
      return false;
    case Kind::kSingle:
      // A plain substring search is cheaper than the regex and rejects most texts that cannot
      // match. An empty required_ means there is no such literal, and the regex always runs.
      if (!required_.empty() && text.find(required_) == std::string_view::npos)
        return false;
      return RE2::PartialMatch(text, *single_);
    case Kind::kSet: {
      RE2::Set::ErrorInfo info{RE2::Set::kNoError};
      if (set_->set->Match(text, nullptr, &info))
        return true;
      // A false result is final unless the set ran out of memory; only then is the answer still
      // unknown.
      if (info.kind != RE2::Set::kOutOfMemory)
        return false;
      // The set's DFA gave up on this text: ask the members one by one.
      if (set_->fallback.empty()) {
        // Built on first need and then kept. This writes to mutable state inside a const method,
        // so calls on one object must not run concurrently.
        for (const std::string& member : set_->members)
          set_->fallback.push_back(
              std::make_unique<RE2>(member, set_->options));
      }
      for (const auto& member : set_->fallback) {
        if (member->ok() && RE2::PartialMatch(text, *member))
          return true;
      }
      return false;
    }
  }
  return false;
}

std::string CompiledRegex::DebugText() const {
  switch (kind_) {
    case Kind::kMatchAll:
      return ".*";
    case Kind::kError:
      return "ERROR";
    case Kind::kSingle:
      return single_->pattern();
    case Kind::kSet: {
      std::string text;
      for (const std::string& member : set_->members) {
        if (!text.empty())
          text += " | ";
        text += member;
      }
      return text;
    }
  }
  return std::string();
}

CompiledRegex CompileRuleRegex(const PatternSource& patterns,
                               bool right_anchor,
                               bool left_anchor,
                               bool full_regex,
                               bool case_insensitive) {
  // The patterns are alternatives, so one empty pattern, which matches any text, makes the whole
  // rule match everything. This is decided before the slash check below.
  if (patterns.size() == 0)
    return CompiledRegex::MatchAll();
  for (size_t i = 0; i < patterns.size(); ++i) {
    if (patterns[i].empty())
      return CompiledRegex::MatchAll();
  }
  // The parser marks a whole regex only when it has both slashes.
  if (full_regex) {
    for (size_t i = 0; i < patterns.size(); ++i) {
      // One pattern that is too short rejects the whole rule, unlike a compile error in a set,
      // which drops only its own pattern.
      if (patterns[i].size() < 2)
        return CompiledRegex::Error("regex rule without its slashes");
    }
  }

  CompiledRegex regex;
  if (patterns.size() == 1) {
    auto single = std::make_unique<RE2>(
        RuleRegexText(patterns[0], right_anchor, left_anchor, full_regex),
        RuleOptions(case_insensitive, 0));
    if (!single->ok())
      return CompiledRegex::Error(single->error());
    regex.kind_ = CompiledRegex::Kind::kSingle;
    regex.single_ = std::move(single);
    // Letters compare exactly only when the regex is case sensitive.
    if (!full_regex && !case_insensitive)
      regex.required_ = LongestLiteral(patterns[0]);
    return regex;
  }

  auto state = std::make_unique<CompiledRegex::SetState>();
  state->options = RuleOptions(case_insensitive, kSetMaxMem);
  // UNANCHORED searches anywhere in the text, as PartialMatch does for a single regex; anchoring
  // comes only from the ^ and $ in the pattern text.
  state->set = std::make_unique<RE2::Set>(state->options, RE2::UNANCHORED);
  std::string first_error;
  for (size_t i = 0; i < patterns.size(); ++i) {
    std::string text =
        RuleRegexText(patterns[i], right_anchor, left_anchor, full_regex);
    std::string error;
    // Add returns a negative index for a pattern it cannot parse. That pattern is skipped and the
    // rest still work; the first error is reported only if none remain.
    if (state->set->Add(text, &error) < 0) {
      if (first_error.empty())
        first_error = std::move(error);
      continue;
    }
    state->members.push_back(std::move(text));
  }
  if (state->members.empty())
    return CompiledRegex::Error(std::move(first_error));
  // Compile must follow the last Add and precede any Match.
  if (!state->set->Compile())
    return CompiledRegex::Error("pattern set exceeds the memory limit");
  regex.kind_ = CompiledRegex::Kind::kSet;
  regex.set_ = std::move(state);
  return regex;
}

}  // namespace adblock

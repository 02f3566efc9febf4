#include "components/adblock_engine/matcher/rule_regex.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <utility>

#include "components/adblock_engine/internal/byte_search.h"
#include "components/adblock_engine/internal/unicode.h"
#include "re2/re2.h"
#include "re2/set.h"

namespace adblock {

namespace {

constexpr std::string_view kSeparator = "(?:[^\\w\\d\\._%-])";
constexpr std::string_view kSeparatorOrEnd = "(?:[^\\w\\d\\._%-]|$)";

// Room for the large fused groups of real lists; a set past it fails to
// compile and its rule never matches.
constexpr int64_t kSetMaxMem = 64 << 20;

RE2::Options RuleOptions(bool case_insensitive, int64_t max_mem) {
  RE2::Options options;
  options.set_encoding(RE2::Options::EncodingLatin1);
  options.set_case_sensitive(!case_insensitive);
  options.set_log_errors(false);
  if (max_mem > 0)
    options.set_max_mem(max_mem);
  return options;
}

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
// contains it.
std::string_view LongestLiteral(std::string_view pattern) {
  std::string_view longest;
  ForEachPlainRun(pattern, [&longest](std::string_view run) {
    if (run.size() > longest.size())
      longest = run;
  });
  return longest;
}

// Sets of wildcard patterns up to this size are matched member by member;
// larger ones go to one RE2 set, whose automaton is cheaper per text.
constexpr size_t kMaxWildcardMembers = 32;

// Bytes the separator "^" does not stand for: "\w", "\d", ".", "_", "%", "-".
constexpr std::array<bool, 256> MakeSeparatorBytes() {
  std::array<bool, 256> t{};
  for (int c = 0; c < 256; ++c) {
    const bool word = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
                      (c >= 'A' && c <= 'Z') || c == '_' || c == '.' ||
                      c == '%' || c == '-';
    t[c] = !word;
  }
  return t;
}
constexpr std::array<bool, 256> kSeparatorBytes = MakeSeparatorBytes();

bool IsSeparatorByte(char c) {
  return kSeparatorBytes[static_cast<unsigned char>(c)];
}

// Whether `segment` (a piece of a pattern between wildcards) matches `text`
// at `at`; `end` gets where the match stops. With `may_end` nothing but "^"
// and "*" follows the segment in the pattern, so its trailing carets may also
// match the end of the text.
bool SegmentAt(std::string_view segment,
               bool may_end,
               std::string_view text,
               size_t at,
               size_t* end) {
  size_t i = at;
  for (size_t j = 0; j < segment.size(); ++j, ++i) {
    const char c = segment[j];
    if (i == text.size()) {
      if (may_end &&
          segment.find_first_not_of('^', j) == std::string_view::npos) {
        *end = i;
        return true;
      }
      return false;
    }
    if (c == '^' ? !IsSeparatorByte(text[i]) : text[i] != c)
      return false;
  }
  *end = i;
  return true;
}

// The earliest match of `segment` at or after `from`: its start and end.
bool FindSegment(std::string_view segment,
                 bool may_end,
                 std::string_view text,
                 size_t from,
                 size_t* start,
                 size_t* end) {
  const size_t literal = segment.find_first_not_of('^');
  if (literal == std::string_view::npos) {
    for (size_t at = from; at <= text.size(); ++at) {
      if (SegmentAt(segment, may_end, text, at, end)) {
        *start = at;
        return true;
      }
    }
    return false;
  }
  // Candidates are where the first plain run lines up.
  const size_t run_end = segment.find('^', literal);
  const std::string_view run = segment.substr(literal, run_end - literal);
  for (size_t hit = internal::FindBytes(text, run, from + literal);
       hit != std::string_view::npos;
       hit = internal::FindBytes(text, run, hit + 1)) {
    if (SegmentAt(segment, may_end, text, hit - literal, end)) {
      *start = hit - literal;
      return true;
    }
  }
  return false;
}

// A pattern of plain bytes, wildcards and separators against `text`, with
// the meaning of its expression: "*" is any run without a line feed, and the
// pieces between wildcards are taken at their earliest places, which finds a
// match whenever one exists. The right anchor pins the last piece to the end.
bool WildcardMatches(std::string_view pattern,
                     bool left_anchor,
                     bool right_anchor,
                     std::string_view text) {
  size_t pos = 0;
  size_t piece_start = 0;
  bool first = true;
  while (true) {
    const size_t star = pattern.find('*', piece_start);
    const bool final = star == std::string_view::npos;
    const std::string_view segment = pattern.substr(
        piece_start, final ? std::string_view::npos : star - piece_start);
    const bool may_end = final || pattern.find_first_not_of("^*", star) ==
                                      std::string_view::npos;
    const bool pinned_start = first && left_anchor;
    size_t start = 0;
    size_t end = 0;
    if (final && right_anchor) {
      // The piece ends at the text's end: as a whole, or with its trailing
      // carets matching the end itself.
      auto ends_at_end = [&](size_t width) {
        if (width > text.size() - pos)
          return false;
        const size_t at = text.size() - width;
        if (pinned_start && at != 0)
          return false;
        return SegmentAt(segment, true, text, at, &end) && end == text.size();
      };
      const size_t last_plain = segment.find_last_not_of('^');
      const size_t min_width =
          last_plain == std::string_view::npos ? 0 : last_plain + 1;
      for (size_t width = segment.size();; --width) {
        if (ends_at_end(width))
          return true;
        if (width == min_width)
          return false;
      }
    }
    if (pinned_start) {
      if (!SegmentAt(segment, may_end, text, 0, &end))
        return false;
    } else if (!FindSegment(segment, may_end, text, pos, &start, &end)) {
      return false;
    }
    if (final)
      return true;
    pos = end;
    piece_start = star + 1;
    first = false;
  }
}

// Whether `text` holds one of `literals`, ignoring ASCII case when
// `caseless`; `text_trigrams` covers the text's lowered trigrams, so most
// absent literals cost one AND. Texts for caseless expressions are usually
// lowered already, as the literals are, so the exact search comes first.
template <typename Literals>
bool HoldsAnyLiteral(std::string_view text,
                     internal::TrigramBits text_trigrams,
                     const Literals& literals,
                     bool caseless) {
  bool maybe = false;
  for (const auto& literal : literals) {
    if (literal.trigrams & ~text_trigrams)
      continue;
    maybe = true;
    if (internal::FindBytes(text, literal.text) != std::string_view::npos)
      return true;
  }
  if (!maybe || !caseless || !internal::HasAsciiUpper(text))
    return false;
  const std::string lowered = internal::AsciiLowered(text);
  for (const auto& literal : literals) {
    if (internal::FindBytes(lowered, literal.text) != std::string_view::npos)
      return true;
  }
  return false;
}

bool IsAsciiAlnum(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
         (c >= 'A' && c <= 'Z');
}

// The end of the character class opening at `open`, or npos.
size_t ClassEnd(std::string_view regex, size_t open) {
  size_t i = open + 1;
  if (i < regex.size() && regex[i] == '^')
    ++i;
  if (i < regex.size() && regex[i] == ']')
    ++i;
  for (; i < regex.size(); ++i) {
    if (regex[i] == '\\') {
      ++i;
    } else if (regex.substr(i, 2) == "[:") {
      const size_t close = regex.find(":]", i + 2);
      if (close == std::string_view::npos)
        return std::string_view::npos;
      i = close + 1;
    } else if (regex[i] == ']') {
      return i;
    }
  }
  return std::string_view::npos;
}

}  // namespace

RegexLiteral MakeLiteral(std::string text) {
  const internal::TrigramBits trigrams = internal::LoweredTrigramBits(text);
  return RegexLiteral{std::move(text), trigrams};
}

struct CompiledRegex::SetState {
  std::unique_ptr<RE2::Set> set;
  std::vector<std::string> members;
  // Each member's required literal; empty when some member has none.
  std::vector<RegexLiteral> required;
  RE2::Options options;
  // Built only when the set's DFA runs out of memory on some text.
  mutable std::vector<std::unique_ptr<RE2>> fallback;
};

struct CompiledRegex::WildcardState {
  std::vector<std::string> patterns;
  bool left_anchor = false;
  bool right_anchor = false;
  // RE2 answers for texts with a line feed, which "*" may not cross; built
  // on first need.
  mutable std::unique_ptr<CompiledRegex> line_feed;
};

std::string RequiredRegexLiteral(std::string_view regex,
                                 bool case_insensitive) {
  constexpr size_t npos = std::string_view::npos;
  if (regex.find('|') != npos || regex.find("(?") != npos ||
      regex.find("\\Q") != npos) {
    return std::string();
  }
  std::string best;
  std::string run;
  // Whether the run's last byte is the atom just read, which a quantifier
  // would make optional.
  bool last_in_run = false;
  auto end_run = [&] {
    if (run.size() > best.size())
      best = run;
    run.clear();
    last_in_run = false;
  };
  auto add = [&](char c) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte >= 0x80) {
      // Latin-1 letters fold in caseless expressions; keep to ASCII.
      end_run();
      return;
    }
    run += case_insensitive ? internal::AsciiToLower(c) : c;
    last_in_run = true;
  };
  for (size_t i = 0; i < regex.size(); ++i) {
    const char c = regex[i];
    switch (c) {
      case '(': {
        // Skipped whole: what a group requires is not worked out.
        end_run();
        int depth = 1;
        for (++i; i < regex.size() && depth > 0; ++i) {
          if (regex[i] == '\\') {
            ++i;
          } else if (regex[i] == '[') {
            i = ClassEnd(regex, i);
            if (i == npos)
              return best;
          } else if (regex[i] == '(') {
            ++depth;
          } else if (regex[i] == ')') {
            --depth;
          }
        }
        --i;
        break;
      }
      case '[':
        end_run();
        i = ClassEnd(regex, i);
        if (i == npos)
          return best;
        break;
      case '*':
      case '?':
      case '{':
        if (last_in_run)
          run.pop_back();
        end_run();
        if (c == '{') {
          i = regex.find('}', i);
          if (i == npos)
            return best;
        }
        break;
      case '+':
        // The atom stays required, but what follows need not touch it.
        end_run();
        break;
      case '.':
      case '^':
      case '$':
      case ')':
        end_run();
        break;
      case '\\': {
        if (i + 1 >= regex.size()) {
          end_run();
          return best;
        }
        const char next = regex[++i];
        if (!IsAsciiAlnum(next)) {
          add(next);
          break;
        }
        end_run();
        // One-letter classes and assertions; anything longer (hex, code
        // points, Unicode classes) ends the scan.
        if (std::strchr("dDwWsSbBAz", next) == nullptr)
          return best;
        break;
      }
      default:
        add(c);
    }
  }
  end_run();
  return best;
}

std::string RuleRegexText(std::string_view pattern,
                          bool right_anchor,
                          bool left_anchor,
                          bool full_regex) {
  if (full_regex) {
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
      // Outside a whole regex a backslash is a plain byte, as it is to the
      // plain patterns that never reach a regex.
      case '\\':
        text += '\\';
        text += c;
        break;
      case '*':
        text += ".*";
        break;
      case '^':
        // Every caret is a separator, also one right after another; one
        // followed by nothing but carets and wildcards may meet the end.
        text += pattern.find_first_not_of("^*", i + 1) == std::string_view::npos
                    ? kSeparatorOrEnd
                    : kSeparator;
        break;
      default:
        text += c;
    }
  }
  if (right_anchor)
    text += '$';
  return text;
}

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

bool CompiledRegex::Matches(std::string_view text,
                            internal::TrigramBits text_trigrams) const {
  switch (kind_) {
    case Kind::kMatchAll:
      return true;
    case Kind::kError:
      return false;
    case Kind::kSingle:
      if (!required_.text.empty() &&
          !HoldsAnyLiteral(text, text_trigrams, std::span(&required_, 1),
                           required_caseless_)) {
        return false;
      }
      return RE2::PartialMatch(text, *single_);
    case Kind::kWildcard: {
      const WildcardState& state = *wildcard_;
      if (std::memchr(text.data(), '\n', text.size()) != nullptr) {
        if (!state.line_feed) {
          std::vector<std::string> patterns = state.patterns;
          state.line_feed = std::make_unique<CompiledRegex>(
              WithRe2(PatternSource::Strings(&patterns), state.right_anchor,
                      state.left_anchor, false, false));
        }
        return state.line_feed->Matches(text);
      }
      for (const std::string& pattern : state.patterns) {
        if (WildcardMatches(pattern, state.left_anchor, state.right_anchor,
                            text)) {
          return true;
        }
      }
      return false;
    }
    case Kind::kSet: {
      if (!set_->required.empty() &&
          !HoldsAnyLiteral(text, text_trigrams, set_->required,
                           !set_->options.case_sensitive())) {
        return false;
      }
      RE2::Set::ErrorInfo info{RE2::Set::kNoError};
      if (set_->set->Match(text, nullptr, &info))
        return true;
      if (info.kind != RE2::Set::kOutOfMemory)
        return false;
      // The set's DFA gave up on this text: ask the members one by one.
      if (set_->fallback.empty()) {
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
    case Kind::kWildcard: {
      std::string text;
      for (const std::string& pattern : wildcard_->patterns) {
        if (!text.empty())
          text += " | ";
        text += RuleRegexText(pattern, wildcard_->right_anchor,
                              wildcard_->left_anchor, false);
      }
      return text;
    }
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
  if (patterns.size() == 0)
    return CompiledRegex::MatchAll();
  for (size_t i = 0; i < patterns.size(); ++i) {
    if (patterns[i].empty())
      return CompiledRegex::MatchAll();
  }
  // The parser marks a whole regex only when it has both slashes.
  if (full_regex) {
    for (size_t i = 0; i < patterns.size(); ++i) {
      if (patterns[i].size() < 2)
        return CompiledRegex::Error("regex rule without its slashes");
    }
  }

  if (full_regex || case_insensitive || patterns.size() > kMaxWildcardMembers) {
    return CompiledRegex::WithRe2(patterns, right_anchor, left_anchor,
                                  full_regex, case_insensitive);
  }
  CompiledRegex regex;
  regex.kind_ = CompiledRegex::Kind::kWildcard;
  regex.wildcard_ = std::make_unique<CompiledRegex::WildcardState>();
  for (size_t i = 0; i < patterns.size(); ++i)
    regex.wildcard_->patterns.emplace_back(patterns[i]);
  regex.wildcard_->left_anchor = left_anchor;
  regex.wildcard_->right_anchor = right_anchor;
  return regex;
}

CompiledRegex CompiledRegex::WithRe2(const PatternSource& patterns,
                                     bool right_anchor,
                                     bool left_anchor,
                                     bool full_regex,
                                     bool case_insensitive) {
  CompiledRegex regex;
  if (patterns.size() == 1) {
    const std::string single_text =
        RuleRegexText(patterns[0], right_anchor, left_anchor, full_regex);
    auto single =
        std::make_unique<RE2>(single_text, RuleOptions(case_insensitive, 0));
    if (!single->ok())
      return CompiledRegex::Error(single->error());
    regex.kind_ = CompiledRegex::Kind::kSingle;
    regex.single_ = std::move(single);
    if (full_regex) {
      regex.required_ =
          MakeLiteral(RequiredRegexLiteral(single_text, case_insensitive));
      regex.required_caseless_ = case_insensitive;
    } else if (!case_insensitive) {
      // Letters compare exactly only when the regex is case sensitive.
      regex.required_ = MakeLiteral(std::string(LongestLiteral(patterns[0])));
    }
    return regex;
  }

  auto state = std::make_unique<CompiledRegex::SetState>();
  state->options = RuleOptions(case_insensitive, kSetMaxMem);
  state->set = std::make_unique<RE2::Set>(state->options, RE2::UNANCHORED);
  std::string first_error;
  for (size_t i = 0; i < patterns.size(); ++i) {
    std::string text =
        RuleRegexText(patterns[i], right_anchor, left_anchor, full_regex);
    std::string error;
    if (state->set->Add(text, &error) < 0) {
      if (first_error.empty())
        first_error = std::move(error);
      continue;
    }
    state->required.push_back(
        MakeLiteral(full_regex ? RequiredRegexLiteral(text, case_insensitive)
                               : std::string(LongestLiteral(patterns[i]))));
    state->members.push_back(std::move(text));
  }
  // Only a literal of every member can turn a text down.
  if (std::any_of(state->required.begin(), state->required.end(),
                  [](const RegexLiteral& r) { return r.text.empty(); }) ||
      (!full_regex && case_insensitive)) {
    state->required.clear();
  }
  if (state->members.empty())
    return CompiledRegex::Error(std::move(first_error));
  if (!state->set->Compile())
    return CompiledRegex::Error("pattern set exceeds the memory limit");
  regex.kind_ = CompiledRegex::Kind::kSet;
  regex.set_ = std::move(state);
  return regex;
}

}  // namespace adblock

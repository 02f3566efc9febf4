#include "components/adblock_engine/parser/network_filter.h"

#include <algorithm>
#include <array>
#include <bit>

#include "components/adblock_engine/internal/byte_scan.h"
#include "components/adblock_engine/internal/domain_services.h"
#include "components/adblock_engine/internal/unicode.h"
#include "components/adblock_engine/parser/tokens.h"

namespace adblock {

namespace {

namespace mask = NetworkFilterMask;
namespace flag = NetworkFilterFlags;
using Kind = FilterParseErrorKind;

enum class OptionKind : uint8_t {
  kDomain,
  kTo,
  kBadfilter,
  kImportant,
  kMatchCase,
  kThirdParty,
  kFirstParty,
  kTag,
  kRedirect,
  kRedirectRule,
  kCsp,
  kRemoveparam,
  kGenericHide,
  kDocument,
  kType,
  kAll,
  kMethod,
};

struct OptionName {
  std::string_view name;
  OptionKind kind;
  uint32_t type_bit;  // for kType
};

constexpr OptionName kOptionNames[] = {
    {"domain", OptionKind::kDomain, 0},
    {"from", OptionKind::kDomain, 0},
    {"to", OptionKind::kTo, 0},
    {"badfilter", OptionKind::kBadfilter, 0},
    {"important", OptionKind::kImportant, 0},
    {"match-case", OptionKind::kMatchCase, 0},
    {"third-party", OptionKind::kThirdParty, 0},
    {"3p", OptionKind::kThirdParty, 0},
    {"first-party", OptionKind::kFirstParty, 0},
    {"1p", OptionKind::kFirstParty, 0},
    {"tag", OptionKind::kTag, 0},
    {"redirect", OptionKind::kRedirect, 0},
    {"rewrite", OptionKind::kRedirect, 0},
    {"redirect-rule", OptionKind::kRedirectRule, 0},
    {"csp", OptionKind::kCsp, 0},
    {"removeparam", OptionKind::kRemoveparam, 0},
    {"generichide", OptionKind::kGenericHide, 0},
    {"ghide", OptionKind::kGenericHide, 0},
    {"document", OptionKind::kDocument, 0},
    {"doc", OptionKind::kDocument, 0},
    {"image", OptionKind::kType, mask::TYPE_IMAGE},
    {"media", OptionKind::kType, mask::TYPE_MEDIA},
    {"object", OptionKind::kType, mask::TYPE_OBJECT},
    {"object-subrequest", OptionKind::kType, mask::TYPE_OBJECT},
    {"other", OptionKind::kType, mask::TYPE_OTHER},
    {"ping", OptionKind::kType, mask::TYPE_PING},
    {"beacon", OptionKind::kType, mask::TYPE_PING},
    {"script", OptionKind::kType, mask::TYPE_SCRIPT},
    {"stylesheet", OptionKind::kType, mask::TYPE_STYLESHEET},
    {"css", OptionKind::kType, mask::TYPE_STYLESHEET},
    {"subdocument", OptionKind::kType, mask::TYPE_SUBDOCUMENT},
    {"frame", OptionKind::kType, mask::TYPE_SUBDOCUMENT},
    {"xmlhttprequest", OptionKind::kType, mask::TYPE_XMLHTTPREQUEST},
    {"xhr", OptionKind::kType, mask::TYPE_XMLHTTPREQUEST},
    {"websocket", OptionKind::kType, mask::TYPE_WEBSOCKET},
    {"font", OptionKind::kType, mask::TYPE_FONT},
    {"all", OptionKind::kAll, 0},
    {"method", OptionKind::kMethod, 0},
};

constexpr size_t kMaxOptionName = 17;

// The option names grouped by length, so that a name is compared only with
// the few of its own length (at most six), first byte first.
struct OptionsByLength {
  std::array<OptionName, std::size(kOptionNames)> names;
  // names[start[n]] .. names[start[n + 1] - 1] are the names of length n.
  std::array<uint8_t, kMaxOptionName + 2> start;
};

constexpr OptionsByLength MakeOptionsByLength() {
  OptionsByLength index{};
  size_t next = 0;
  for (size_t length = 0; length <= kMaxOptionName; ++length) {
    index.start[length] = static_cast<uint8_t>(next);
    for (const OptionName& option : kOptionNames) {
      if (option.name.size() == length)
        index.names[next++] = option;
    }
  }
  index.start[kMaxOptionName + 1] = static_cast<uint8_t>(next);
  return index;
}
constexpr OptionsByLength kOptionsByLength = MakeOptionsByLength();
static_assert(kOptionsByLength.start[kMaxOptionName + 1] ==
                  std::size(kOptionNames),
              "an option name is longer than kMaxOptionName");

// Nothing is copied.
const OptionName* FindOption(std::string_view name) {
  if (name.empty() || name.size() > kMaxOptionName)
    return nullptr;
  const size_t end = kOptionsByLength.start[name.size() + 1];
  for (size_t i = kOptionsByLength.start[name.size()]; i < end; ++i) {
    const OptionName& option = kOptionsByLength.names[i];
    if (option.name[0] == name[0] && option.name == name)
      return &option;
  }
  return nullptr;
}

bool HasWildcard(std::string_view text) {
  return internal::FindAnyByte<'*', '^'>(text) != std::string_view::npos;
}

bool IsFullRegex(std::string_view text) {
  return text.size() >= 2 && text.front() == '/' && text.back() == '/';
}

// Calls `fn` with each piece of `text` cut at every `separator` (empty pieces
// included); stops early when `fn` returns false.
template <typename Fn>
bool ForEachPiece(std::string_view text, char separator, Fn fn) {
  while (true) {
    const size_t cut = text.find(separator);
    if (!fn(text.substr(0, cut)))
      return false;
    if (cut == std::string_view::npos)
      return true;
    text.remove_prefix(cut + 1);
  }
}

// Hash of one domain entry. Entries are hosts, and request and page hosts are
// lower case and in ASCII form, so entries are brought to that form too;
// otherwise "domain=Example.com" could never apply.
uint64_t HashDomainEntry(std::string_view entry) {
  if (internal::IsAscii(entry)) {
    if (!internal::HasAsciiUpper(entry))
      return TokenHash(entry);
    return TokenHash(internal::AsciiLowered(entry));
  }
  if (std::optional<std::string> ascii = DomainToAscii(entry))
    return TokenHash(internal::AsciiLowered(*ascii));
  return TokenHash(entry);
}

void SortUnique(std::vector<uint64_t>& hashes) {
  std::sort(hashes.begin(), hashes.end());
  hashes.erase(std::unique(hashes.begin(), hashes.end()), hashes.end());
}

// ParseDomainList and HashDomainLists in one pass: fills `included` and
// `excluded` with the sorted, unique hashes. `*entry_budget` bounds how many
// entries one rule may hold in all its domain lists together.
// Returns the error kind, or nothing on success.
std::optional<Kind> ParseAndHashDomainList(std::string_view value,
                                           std::vector<uint64_t>* included,
                                           std::vector<uint64_t>* excluded,
                                           size_t* entry_budget) {
  bool any_supported = false;
  bool over_budget = false;
  ForEachPiece(value, '|', [&](std::string_view entry) {
    if (*entry_budget == 0) {
      over_budget = true;
      return false;
    }
    --*entry_budget;
    const bool negated = !entry.empty() && entry[0] == '~';
    if (negated)
      entry.remove_prefix(1);
    // A "/regex/" domain entry is not supported; skip it.
    if (!entry.empty() && entry.front() == '/' && entry.back() == '/')
      return true;
    any_supported = true;
    (negated ? excluded : included)->push_back(HashDomainEntry(entry));
    return true;
  });
  if (over_budget)
    return Kind::kTooManyDomains;
  if (!any_supported)
    return Kind::kNoSupportedDomains;
  SortUnique(*included);
  SortUnique(*excluded);
  return std::nullopt;
}

// Reads a method list; false when it names no recognised verb.
bool ParseMethodList(std::string_view value,
                     uint32_t* positive,
                     uint32_t* negated) {
  bool any = false;
  ForEachPiece(value, '|', [&](std::string_view entry) {
    const bool enabled = entry.empty() || entry[0] != '~';
    if (!enabled)
      entry.remove_prefix(1);
    uint32_t bit = 0;
    if (internal::EqualsAsciiIgnoreCase(entry, "get"))
      bit = mask::METHOD_GET;
    else if (internal::EqualsAsciiIgnoreCase(entry, "head"))
      bit = mask::METHOD_HEAD;
    else if (internal::EqualsAsciiIgnoreCase(entry, "post"))
      bit = mask::METHOD_POST;
    if (bit) {
      any = true;
      (enabled ? *positive : *negated) |= bit;
    }
    return true;
  });
  return any;
}

// Where the options text starts, or npos. It follows the last "$" of the
// line, except that a "$" inside a "/regex/" pattern ("/ads$/", where "$" is
// the regex end anchor) does not start options.
size_t FindOptionsSeparator(std::string_view line, size_t pattern_start) {
  const size_t dollar = internal::FindLastByte(line, '$');
  if (dollar == std::string_view::npos || dollar < pattern_start)
    return std::string_view::npos;
  const std::string_view pattern =
      line.substr(pattern_start, dollar - pattern_start);
  const std::string_view whole = line.substr(pattern_start);
  if (!pattern.empty() && pattern.front() == '/' && !IsFullRegex(pattern) &&
      IsFullRegex(whole)) {
    return std::string_view::npos;
  }
  return dollar;
}

}  // namespace

bool IsRemoveparamName(std::string_view value) {
  if (value.empty())
    return false;
  for (char c : value) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                    (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok)
      return false;
  }
  return true;
}

ParseResult<NetworkFilter> NetworkFilter::Parse(std::string_view line,
                                                bool debug) {
  NetworkFilter rule;
  if (std::optional<FilterParseError> error = ParseInto(line, debug, &rule))
    return *error;
  return rule;
}

std::optional<FilterParseError> NetworkFilter::ParseInto(std::string_view line,
                                                         bool debug,
                                                         NetworkFilter* out) {
  NetworkFilter& rule = *out;
  uint32_t m = mask::DEFAULT_BASE;
  uint8_t flags = 0;

  // 1. Exception.
  size_t pattern_start = 0;
  if (line.starts_with("@@")) {
    m |= mask::EXCEPTION;
    pattern_start = 2;
  }

  // 2. Options text.
  std::string_view pattern;
  std::string_view options;
  bool has_options = false;
  const size_t separator = FindOptionsSeparator(line, pattern_start);
  if (separator != std::string_view::npos) {
    pattern = line.substr(pattern_start, separator - pattern_start);
    options = line.substr(separator + 1);
    has_options = true;
  } else {
    pattern = line.substr(pattern_start);
  }

  // 3 and 5. Read each option, failing at the first bad one, and apply it;
  // combination errors (4) are raised once every option has been read.
  uint32_t positive_types = 0;
  uint32_t negated_types = 0;
  uint32_t positive_methods = 0;
  uint32_t negated_methods = 0;
  int modifier_count = 0;
  bool saw_csp = false;
  bool saw_content_type = false;
  size_t domain_budget = kMaxDomainsPerRule;
  std::optional<FilterParseError> error;

  if (has_options) {
    ForEachPiece(options, ',', [&](std::string_view piece) {
      bool negated = false;
      while (!piece.empty() && piece[0] == '~') {
        negated = true;
        piece.remove_prefix(1);
      }
      const size_t eq = piece.find('=');
      const std::string_view name = piece.substr(0, eq);
      const std::string_view value = eq == std::string_view::npos
                                         ? std::string_view()
                                         : piece.substr(eq + 1);
      const OptionName* option = FindOption(name);
      if (!option) {
        error = FilterParseError::Of(Kind::kUnrecognisedOption);
        return false;
      }
      auto fail = [&](Kind kind) {
        error = FilterParseError::Of(kind);
        return false;
      };
      switch (option->kind) {
        case OptionKind::kDomain:
        case OptionKind::kTo: {
          std::vector<uint64_t> included;
          std::vector<uint64_t> excluded;
          if (std::optional<Kind> bad = ParseAndHashDomainList(
                  value, &included, &excluded, &domain_budget)) {
            return fail(*bad);
          }
          const bool to = option->kind == OptionKind::kTo;
          if (!included.empty())
            (to ? rule.to_included : rule.domains_included) =
                std::move(included);
          if (!excluded.empty())
            (to ? rule.to_excluded : rule.domains_excluded) =
                std::move(excluded);
          break;
        }
        case OptionKind::kBadfilter:
          if (negated)
            return fail(Kind::kNegatedBadfilter);
          flags |= flag::BADFILTER;
          break;
        case OptionKind::kImportant:
          if (negated)
            return fail(Kind::kNegatedImportant);
          m |= mask::IMPORTANT;
          break;
        case OptionKind::kMatchCase:
          if (negated)
            return fail(Kind::kNegatedMatchCase);
          m |= mask::MATCH_CASE;
          break;
        case OptionKind::kThirdParty:
          m &= negated ? ~mask::THIRD_PARTY : ~mask::FIRST_PARTY;
          break;
        case OptionKind::kFirstParty:
          m &= negated ? ~mask::FIRST_PARTY : ~mask::THIRD_PARTY;
          break;
        case OptionKind::kTag:
          if (negated)
            return fail(Kind::kNegatedTag);
          rule.tag = TextRef::Borrow(value);
          break;
        case OptionKind::kRedirect:
        case OptionKind::kRedirectRule:
          if (negated)
            return fail(Kind::kNegatedRedirect);
          if (value.empty())
            return fail(Kind::kEmptyRedirect);
          rule.modifier_option = TextRef::Borrow(value);
          flags |= flag::REDIRECT;
          if (option->kind == OptionKind::kRedirect)
            flags |= flag::BLOCKING_REDIRECT;
          ++modifier_count;
          break;
        case OptionKind::kCsp:
          if (value.empty())
            rule.modifier_option.reset();
          else
            rule.modifier_option = TextRef::Borrow(value);
          flags |= flag::CSP;
          m |= mask::TYPE_DOCUMENT;
          saw_csp = true;
          ++modifier_count;
          break;
        case OptionKind::kRemoveparam:
          if (negated)
            return fail(Kind::kNegatedRemoveparam);
          if (value.empty())
            return fail(Kind::kEmptyRemoveparam);
          if (!IsRemoveparamName(value))
            return fail(Kind::kInvalidRemoveparam);
          rule.modifier_option = TextRef::Borrow(value);
          flags |= flag::REMOVEPARAM;
          ++modifier_count;
          break;
        case OptionKind::kGenericHide:
          if (negated)
            return fail(Kind::kNegatedGenericHide);
          flags |= flag::GENERICHIDE;
          break;
        case OptionKind::kDocument:
          if (negated)
            return fail(Kind::kNegatedDocument);
          positive_types |= mask::TYPE_DOCUMENT;
          saw_content_type = true;
          break;
        case OptionKind::kType:
          (negated ? negated_types : positive_types) |= option->type_bit;
          saw_content_type = true;
          break;
        case OptionKind::kAll:
          if (negated)
            return fail(Kind::kNegatedAll);
          positive_types |= mask::ALL_TYPES | mask::TYPE_DOCUMENT;
          saw_content_type = true;
          break;
        case OptionKind::kMethod:
          if (negated ||
              !ParseMethodList(value, &positive_methods, &negated_methods)) {
            return fail(Kind::kUnrecognisedOption);
          }
          break;
      }
      return true;
    });
    if (error)
      return *error;
  }

  // 4. Option combinations.
  if (saw_csp && saw_content_type)
    return FilterParseError::Of(Kind::kCspWithContentType);
  if (modifier_count > 1)
    return FilterParseError::Of(Kind::kMultipleModifierOptions);

  // 5, type merge.
  m |= positive_types;
  if (negated_types && !(flags & flag::REMOVEPARAM))
    m |= mask::ALL_TYPES;
  if (!positive_types) {
    m |= (flags & flag::REMOVEPARAM)
             ? mask::TYPE_DOCUMENT | mask::TYPE_SUBDOCUMENT |
                   mask::TYPE_XMLHTTPREQUEST
             : mask::ALL_TYPES;
  }

  // 6. Anchors.
  if (pattern.starts_with("||")) {
    m |= mask::HOSTNAME_ANCHOR;
    pattern.remove_prefix(2);
  } else if (pattern.starts_with("|")) {
    m |= mask::LEFT_ANCHOR;
    pattern.remove_prefix(1);
  }
  bool right_anchor_from_pipe = false;
  if (!pattern.empty() && pattern.back() == '|') {
    pattern.remove_suffix(1);
    m |= mask::RIGHT_ANCHOR;
    right_anchor_from_pipe = true;
  }

  // 7. Pattern kind.
  const size_t first_wildcard = internal::FindAnyByte<'*', '^'>(pattern);
  const bool pattern_has_wildcard = first_wildcard != std::string_view::npos;
  if (pattern_has_wildcard)
    m |= mask::HAS_WILDCARD;
  if (IsFullRegex(pattern))
    m |= mask::FULL_REGEX;
  else if (m & mask::MATCH_CASE)
    return FilterParseError::Of(Kind::kMatchCaseWithoutRegex);

  // 8. Host part.
  std::string_view host;
  std::string_view rest = pattern;
  const bool hostname_anchor = m & mask::HOSTNAME_ANCHOR;
  if (hostname_anchor) {
    if (!pattern_has_wildcard) {
      const size_t slash = pattern.find('/');
      host = pattern.substr(0, slash);
      if (slash == std::string_view::npos) {
        rest = {};
      } else {
        rest = pattern.substr(slash);
        m |= mask::LEFT_ANCHOR;
      }
    } else {
      // The host ends at its first "/", "^" or "*": a "/" before the first
      // wildcard, or that wildcard.
      const size_t slash =
          internal::FindAnyByte<'/'>(pattern.substr(0, first_wildcard));
      const size_t p = slash == std::string_view::npos ? first_wildcard : slash;
      host = pattern.substr(0, p);
      if (pattern[p] == '*')
        m |= mask::HOST_THEN_WILDCARD;
      rest = pattern.substr(p);
      if (rest == "^") {
        rest = {};
        m &= ~mask::HAS_WILDCARD;
        m |= mask::RIGHT_ANCHOR;
      } else {
        m |= mask::LEFT_ANCHOR;
        m = HasWildcard(rest) ? (m | mask::HAS_WILDCARD)
                              : (m & ~mask::HAS_WILDCARD);
      }
    }
  }

  // 9. Wildcards at the ends.
  if (!rest.empty() && rest.back() == '*')
    rest.remove_suffix(1);
  if (!rest.empty() && rest.front() == '*') {
    rest.remove_prefix(1);
    m &= ~mask::LEFT_ANCHOR;
  }

  // 10. A left-anchored rest that is only a scheme.
  if (m & mask::LEFT_ANCHOR) {
    if (rest == "ws://") {
      rest = {};
      m &= ~(mask::LEFT_ANCHOR | mask::SCHEME_HTTP | mask::SCHEME_HTTPS);
      m |= mask::TYPE_WEBSOCKET;
    } else if (rest == "http://") {
      rest = {};
      m &= ~(mask::LEFT_ANCHOR | mask::SCHEME_HTTPS);
      m |= mask::SCHEME_HTTP;
    } else if (rest == "https://") {
      rest = {};
      m &= ~(mask::LEFT_ANCHOR | mask::SCHEME_HTTP);
      m |= mask::SCHEME_HTTPS;
    } else if (rest == "http*://") {
      rest = {};
      m &= ~mask::LEFT_ANCHOR;
      m |= mask::SCHEME_HTTP | mask::SCHEME_HTTPS;
    }
  }

  // 11. Final pattern; copied only when lower-casing changes it.
  if (!rest.empty()) {
    m = HasWildcard(rest) ? (m | mask::HAS_WILDCARD)
                          : (m & ~mask::HAS_WILDCARD);
    // A whole regex keeps its case: lower-casing would turn "\D" into "\d"
    // and "[A-Z]" into "[a-z]". It is matched case-insensitively instead.
    if (!(m & (mask::MATCH_CASE | mask::FULL_REGEX)) &&
        internal::HasAsciiUpper(rest))
      rule.filter.value = TextRef::Own(internal::AsciiLowered(rest));
    else
      rule.filter.value = TextRef::Borrow(rest);
  }

  // 12. Host conversion. Request hosts are lower case, so the host is folded
  // too; a host kept as written ("||Ads.example^") could never match.
  if (hostname_anchor) {
    // A lower-case ASCII host, nearly every one, is already in that form: it
    // is copied straight into place.
    if (internal::IsLowerCaseAscii(host)) {
      rule.hostname.emplace(host);
    } else {
      std::optional<std::string> ascii = DomainToAscii(host);
      if (!ascii)
        return FilterParseError::Of(Kind::kHostConversionFailed);
      internal::AsciiLowerInPlace(&*ascii);
      rule.hostname = std::move(ascii);
    }
  }

  // 13. Generic hide and removeparam.
  const bool exception = m & mask::EXCEPTION;
  if ((flags & flag::GENERICHIDE) && !exception)
    return FilterParseError::Of(Kind::kGenericHideWithoutException);
  if (exception && (flags & flag::REMOVEPARAM))
    return FilterParseError::Of(Kind::kRemoveparamWithException);

  // 14. «||host^» also blocks page loads; «||host|» does not.
  if (!positive_types && !negated_types && hostname_anchor &&
      (m & mask::RIGHT_ANCHOR) && !right_anchor_from_pipe &&
      !(flags & flag::REMOVEPARAM)) {
    m |= mask::ALL_TYPES | mask::TYPE_DOCUMENT;
  }

  // 15. Negated types.
  m &= ~negated_types;

  // 16. Methods.
  if (negated_methods && !positive_methods)
    m |= mask::ALL_METHODS;
  m |= positive_methods;
  m &= ~negated_methods;

  // 17.
  if ((flags & flag::GENERICHIDE) && (m & mask::ALL_METHODS))
    return FilterParseError::Of(Kind::kGenericHideWithMethod);

  // 18. The record.
  rule.id = TokenHash(line);
  if (debug)
    rule.raw_line = TextRef::Borrow(line);
  rule.mask = m;
  rule.flags = flags;
  return std::nullopt;
}

namespace {

// Hashes the fields a word at a time, texts by their length and token hash:
// a per-byte hash was a visible part of building a large list. Each step is
// a bijection of its word (and of the state), so rules differing in one field
// do not collide there; it is only a rotate, a xor and an odd multiply, as
// every rule is hashed, and one full mix at the end spreads the state.
class ContentHasher {
 public:
  void U64(uint64_t v) {
    hash_ = (std::rotl(hash_, 23) ^ v) * 0x9E3779B97F4A7C15ull;
  }
  void Text(std::string_view text) {
    U64(text.size());
    U64(TokenHash(text));
  }
  uint64_t hash() const {
    uint64_t z = hash_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

 private:
  uint64_t hash_ = 0xCBF29CE484222325ull;
};

}  // namespace

uint64_t NetworkFilter::ContentHash() const {
  ContentHasher h;
  h.U64(mask);
  h.U64(flags & ~NetworkFilterFlags::BADFILTER);
  if (modifier_option) {
    h.U64(1);
    h.Text(modifier_option->text());
  }
  if (!domains_included.empty()) {
    h.U64(2);
    for (uint64_t d : domains_included)
      h.U64(d);
  }
  if (!domains_excluded.empty()) {
    h.U64(3);
    for (uint64_t d : domains_excluded)
      h.U64(d);
  }
  if (const TextRef* simple = filter.simple_if()) {
    h.U64(4);
    h.Text(simple->text());
  } else if (const FilterPart::AnyOf* any = filter.any_of_if()) {
    h.U64(5);
    h.U64(any->size());
    for (const std::string& text : *any)
      h.Text(text);
  }
  if (hostname) {
    h.U64(6);
    h.Text(*hostname);
  }
  return h.hash();
}

}  // namespace adblock

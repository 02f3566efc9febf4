#include "components/adblock_engine/parser/cosmetic_filter.h"

#include <re2/re2.h>

#include <algorithm>
#include <utility>

#include "components/adblock_engine/internal/check.h"
#include "components/adblock_engine/internal/domain_services.h"
#include "components/adblock_engine/internal/unicode.h"
#include "components/adblock_engine/parser/scriptlet_arguments.h"
#include "components/adblock_engine/parser/selector_validation.h"
#include "components/adblock_engine/parser/tokens.h"

namespace adblock::cosmetic {
namespace {

using Error = CosmeticFilterError;
using OpType = CosmeticFilterOperator::Type;
using ActionType = CosmeticFilterAction::Type;

constexpr size_t kNpos = std::string_view::npos;

constexpr std::string_view kScriptletOpen = "+js(";
constexpr std::string_view kRemoveSuffix = ":remove()";
constexpr std::string_view kRemoveKey = "remove";

// Suffix actions, searched in this order; a later one is looked for only when
// the earlier ones are absent.
struct SuffixAction {
  std::string_view keyword;
  ActionType type;
};
constexpr SuffixAction kSuffixActions[] = {
    {":style(", ActionType::kStyle},
    {":remove-attr(", ActionType::kRemoveAttr},
    {":remove-class(", ActionType::kRemoveClass},
};

// Both patterns are compiled once per process, on first use; the function
// statics make that safe when several threads parse at once.

// A lone class, id or element name, taken as written without a CSS check.
// The name characters are the Unicode word characters: letters, marks,
// decimal digits and connector punctuation.
bool IsSimpleSelector(std::string_view selector) {
  // ASCII names, nearly all of them, are decided without the pattern; a name
  // that goes on with a non-ASCII character is left to it.
  size_t pos = 0;
  if (!selector.empty() && (selector[0] == '#' || selector[0] == '.'))
    ++pos;
  if (pos == selector.size())
    return false;
  // The first name character is an ASCII letter or "_".
  const char first = selector[pos];
  if (!internal::IsAsciiWordChar(first) || (first >= '0' && first <= '9'))
    return false;
  for (++pos; pos < selector.size(); ++pos) {
    const char c = selector[pos];
    if (static_cast<unsigned char>(c) >= 0x80)
      break;
    if (!internal::IsAsciiWordChar(c) && c != '-')
      return false;
  }
  if (pos == selector.size())
    return true;

  static const RE2* const pattern =
      new RE2("^[#.]?[A-Za-z_][\\pL\\pM\\p{Nd}\\p{Pc}-]*$");
  ADBLOCK_CHECK(pattern->ok());
  return RE2::FullMatch(selector, *pattern);
}

// Style texts that could load something (url(), image-set()) or escape the
// declaration block (backslashes, comments) are refused.
bool IsForbiddenStyle(std::string_view style) {
  static const RE2* const pattern =
      new RE2("(?i)image-set\\(|url\\(|\\\\|/\\*");
  ADBLOCK_CHECK(pattern->ok());
  return RE2::PartialMatch(style, *pattern);
}

// TokenHash of a host or entity name in ASCII lower case, the form page and
// request hosts come in; a name kept as written ("News") could never apply.
// Nothing when a non-ASCII name has no ASCII form, or an empty one.
std::optional<uint64_t> HashHostName(std::string_view name) {
  if (internal::IsAscii(name)) {
    if (!internal::HasAsciiUpper(name))
      return TokenHash(name);
    return TokenHash(internal::AsciiLowered(name));
  }
  std::optional<std::string> ascii = DomainToAscii(name);
  if (!ascii || ascii->empty())
    return std::nullopt;
  return TokenHash(internal::AsciiLowered(*ascii));
}

std::optional<std::vector<uint64_t>> SortedOrAbsent(
    std::vector<uint64_t> hashes) {
  if (hashes.empty())
    return std::nullopt;
  std::sort(hashes.begin(), hashes.end());
  return hashes;
}

// Fills the four host lists of `rule` from the comma-separated `host_part`.
// `*took_entry` tells whether any entry (a non-empty piece) was met.
std::optional<Error> ParseHostPart(std::string_view host_part,
                                   bool* took_entry,
                                   CosmeticFilter* rule) {
  // hostnames, entities, not_hostnames, not_entities
  std::vector<uint64_t> lists[4];
  bool slash_entry = false;
  *took_entry = false;
  size_t pos = 0;
  while (pos <= host_part.size()) {
    size_t comma = host_part.find(',', pos);
    if (comma == kNpos)
      comma = host_part.size();
    std::string_view name = host_part.substr(pos, comma - pos);
    pos = comma + 1;
    // Entries are not trimmed: a space is part of the name.
    if (name.empty())
      continue;
    *took_entry = true;
    const bool negated = name[0] == '~';
    // One byte is never an entity, and a negated entity is at least "~.*",
    // so the two cuts never overlap.
    const bool entity = name.size() >= 2 && name.ends_with(".*");
    if (negated)
      name.remove_prefix(1);
    if (entity)
      name.remove_suffix(2);
    // Path-like entries ("/ads/") name no host; they are skipped.
    if (name.starts_with('/')) {
      slash_entry = true;
      continue;
    }
    const std::optional<uint64_t> hash = HashHostName(name);
    if (!hash)
      return Error::kHostConversionFailed;
    lists[(negated ? 2 : 0) + (entity ? 1 : 0)].push_back(*hash);
  }
  const bool stored_none =
      std::all_of(std::begin(lists), std::end(lists),
                  [](const std::vector<uint64_t>& l) { return l.empty(); });
  if (slash_entry && stored_none)
    return Error::kUnsupportedSyntax;
  rule->hostnames = SortedOrAbsent(std::move(lists[0]));
  rule->entities = SortedOrAbsent(std::move(lists[1]));
  rule->not_hostnames = SortedOrAbsent(std::move(lists[2]));
  rule->not_entities = SortedOrAbsent(std::move(lists[3]));
  return std::nullopt;
}

struct SelectorAndAction {
  std::string_view selector;
  std::optional<CosmeticFilterAction> action;
};
using SplitResult = std::variant<SelectorAndAction, Error>;

SplitResult WithStyle(std::string_view selector, std::string_view style) {
  if (IsForbiddenStyle(style))
    return Error::kInvalidStyle;
  return SelectorAndAction{
      selector, CosmeticFilterAction{ActionType::kStyle, std::string(style)}};
}

// "selector { style }", where "remove: true" in place of the style means
// removal.
// REQUIRES: `part` ends with "}".
SplitResult SplitBraceAction(std::string_view part) {
  const size_t open = part.rfind('{');
  if (open == kNpos || open == 0)
    return Error::kInvalidActionSyntax;
  const std::string_view selector =
      internal::TrimWhiteSpaceEnd(part.substr(0, open));
  if (selector.empty())
    return Error::kInvalidActionSyntax;
  const std::string_view style =
      internal::TrimWhiteSpace(part.substr(open + 1, part.size() - open - 2));
  const size_t colon = style.find(':');
  if (colon != kNpos &&
      internal::TrimWhiteSpace(style.substr(0, colon)) == kRemoveKey) {
    std::string_view value = internal::TrimWhiteSpace(style.substr(colon + 1));
    if (value.ends_with(';'))
      value.remove_suffix(1);
    if (value == "true")
      return SelectorAndAction{selector,
                               CosmeticFilterAction{ActionType::kRemove, {}}};
    if (value == "false")
      return Error::kInvalidActionSyntax;
  }
  return WithStyle(selector, style);
}

// The action of a trimmed, non-scriptlet selector part and the selector
// before it.
SplitResult SplitAction(std::string_view part) {
  if (part.back() == '}')
    return SplitBraceAction(part);
  for (const SuffixAction& suffix : kSuffixActions) {
    const size_t at = part.find(suffix.keyword);
    if (at == kNpos)
      continue;
    if (part.back() != ')')
      return Error::kInvalidActionSyntax;
    // The keyword ends in "(", so the final ")" lies after it.
    const size_t arg_start = at + suffix.keyword.size();
    const std::string_view arg =
        part.substr(arg_start, part.size() - 1 - arg_start);
    const std::string_view selector = part.substr(0, at);
    if (suffix.type == ActionType::kStyle)
      return WithStyle(selector, arg);
    if (!arg.empty() && (arg[0] == '"' || arg[0] == '\'' || arg[0] == '/'))
      return Error::kUnsupportedSyntax;
    return SelectorAndAction{
        selector, CosmeticFilterAction{suffix.type, std::string(arg)}};
  }
  if (part.size() >= kRemoveSuffix.size() && part.ends_with(kRemoveSuffix)) {
    return SelectorAndAction{part.substr(0, part.size() - kRemoveSuffix.size()),
                             CosmeticFilterAction{ActionType::kRemove, {}}};
  }
  return SelectorAndAction{part, std::nullopt};
}

}  // namespace

std::optional<std::string_view> CosmeticFilter::plain_selector() const {
  if (selector.size() != 1 || selector[0].type != OpType::kCssSelector)
    return std::nullopt;
  return selector[0].text;
}

CosmeticFilterResult ParseCosmeticFilter(const CosmeticLine& in) {
  const std::string_view line = in.line;
  if (in.first_marker >= in.second_marker || in.second_marker >= line.size() ||
      line[in.first_marker] != '#' || line[in.second_marker] != '#') {
    return Error::kMissingMarker;
  }
  CosmeticFilter rule;
  if (in.exception)
    rule.mask |= CosmeticFilterMask::UNHIDE;

  // The host part; a part of nothing but commas counts as empty.
  const std::string_view host_part = line.substr(0, in.first_marker);
  bool no_hosts = host_part.empty();
  if (!no_hosts) {
    if (line[0] == '[')
      return Error::kBracketedHostPart;
    bool took_entry = false;
    if (std::optional<Error> error =
            ParseHostPart(host_part, &took_entry, &rule)) {
      return *error;
    }
    if (!took_entry) {
      if (in.exception)
        return Error::kGenericUnhide;
      no_hosts = true;
    }
  }

  const std::string_view after_marker = line.substr(in.second_marker + 1);
  const std::string_view part = internal::TrimWhiteSpace(after_marker);
  if (part.empty())
    return Error::kEmptySelector;

  // The line is trimmed, so its last byte ends `after_marker` too.
  if (after_marker.size() > kScriptletOpen.size() &&
      after_marker.starts_with(kScriptletOpen) && after_marker.back() == ')') {
    if (no_hosts)
      return Error::kGenericScriptInjection;
    const std::string_view args = after_marker.substr(
        kScriptletOpen.size(), after_marker.size() - kScriptletOpen.size() - 1);
    if (!SplitScriptletArguments(args))
      return Error::kInvalidScriptletArguments;
    rule.selector.push_back({OpType::kCssSelector, std::string(args)});
    rule.mask |= CosmeticFilterMask::SCRIPT_INJECT;
  } else {
    if (part[0] == '^')
      return Error::kUnsupportedCaretSelector;
    SplitResult split = SplitAction(part);
    if (const Error* error = std::get_if<Error>(&split))
      return *error;
    SelectorAndAction& selector_and_action = std::get<SelectorAndAction>(split);
    const std::string_view selector = selector_and_action.selector;
    if (IsSimpleSelector(selector)) {
      rule.selector.push_back({OpType::kCssSelector, std::string(selector)});
    } else {
      SelectorResult checked = ValidateCssSelector(selector, in.extended);
      if (const Error* error = std::get_if<Error>(&checked))
        return *error;
      rule.selector =
          std::move(std::get<std::vector<CosmeticFilterOperator>>(checked));
    }
    rule.action = std::move(selector_and_action.action);
    if (no_hosts && rule.action)
      return Error::kGenericAction;
  }

  if ((rule.mask & CosmeticFilterMask::UNHIDE) &&
      (rule.not_hostnames || rule.not_entities)) {
    return Error::kNegatedHostsInUnhide;
  }
  if (rule.is_generic() && !rule.plain_selector())
    return Error::kGenericAction;
  // Only negated entries: the rule would act on every other host, but
  // scriptlets, actions and procedural selectors have no generic form, so
  // nothing would apply anywhere, and the exception filed for the negated
  // hosts would cancel their own rules of the same text.
  if (!rule.hostnames && !rule.entities && !rule.is_generic()) {
    if (rule.mask & CosmeticFilterMask::SCRIPT_INJECT)
      return Error::kGenericScriptInjection;
    if (rule.action || !rule.plain_selector())
      return Error::kGenericAction;
  }

  if (in.keep_raw_line)
    rule.raw_line = std::string(line);
  rule.permission = in.permissions;
  return rule;
}

}  // namespace adblock::cosmetic

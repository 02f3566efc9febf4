#include "components/adblock_engine/matcher/network_matching.h"

#include <algorithm>
#include <limits>
#include <unordered_set>
#include <vector>

#include "components/adblock_engine/matcher/rule_matcher.h"
#include "components/adblock_engine/parser/network_filter.h"

namespace adblock {

namespace {

bool IsRemoved(const QueryParam& param,
               std::span<const std::string_view> names) {
  if (!param.value || param.value->empty())
    return false;
  return std::find(names.begin(), names.end(), param.key) != names.end();
}

// A signed 32-bit decimal: an optional single sign, then digits only.
std::optional<int32_t> ParseInt32(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text.empty())
    return std::nullopt;
  int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9')
      return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1)
      return std::nullopt;
  }
  if (negative)
    value = -value;
  if (value < std::numeric_limits<int32_t>::min() ||
      value > std::numeric_limits<int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int32_t>(value);
}

}  // namespace

bool QueryParamSplitter::Next(QueryParam* param) {
  if (done_)
    return false;
  const size_t amp = rest_.find('&');
  std::string_view piece = rest_.substr(0, amp);
  if (amp == std::string_view::npos)
    done_ = true;
  else
    rest_.remove_prefix(amp + 1);
  const size_t eq = piece.find('=');
  if (eq == std::string_view::npos) {
    *param = QueryParam{piece, std::nullopt};
  } else {
    *param = QueryParam{piece.substr(0, eq), piece.substr(eq + 1)};
  }
  return true;
}

std::optional<std::string> RemoveQueryParams(
    std::string_view url,
    std::span<const std::string_view> names) {
  const size_t question = url.find('?');
  if (question == std::string_view::npos || names.empty())
    return std::nullopt;
  const size_t hash = url.find('#', question + 1);
  const size_t query_end = hash == std::string_view::npos ? url.size() : hash;
  const std::string_view query =
      url.substr(question + 1, query_end - question - 1);

  // Most requests lose nothing: look before building anything.
  bool any_removed = false;
  QueryParamSplitter probe(query);
  for (QueryParam param; probe.Next(&param);) {
    if (IsRemoved(param, names)) {
      any_removed = true;
      break;
    }
  }
  if (!any_removed)
    return std::nullopt;

  std::string kept;
  QueryParamSplitter splitter(query);
  bool first = true;
  for (QueryParam param; splitter.Next(&param);) {
    if (IsRemoved(param, names))
      continue;
    if (!first)
      kept += '&';
    first = false;
    kept.append(param.key);
    if (param.value)
      kept.append("=").append(*param.value);
  }
  std::string rewritten(url.substr(0, question));
  // Pieces that are all empty leave an empty query, which goes with its "?".
  if (!kept.empty()) {
    rewritten += '?';
    rewritten += kept;
  }
  rewritten.append(url.substr(query_end));
  return rewritten;
}

RedirectTarget ParseRedirectTarget(std::string_view option) {
  const size_t colon = option.rfind(':');
  if (colon != std::string_view::npos) {
    if (std::optional<int32_t> priority =
            ParseInt32(option.substr(colon + 1))) {
      return RedirectTarget{option.substr(0, colon), *priority};
    }
  }
  return RedirectTarget{option, 0};
}

std::optional<std::string_view> ChooseRedirectResource(
    std::span<const RedirectCandidate> candidates) {
  // Lists hold few redirect rules per request: a linear scan of the
  // cancelled texts beats building a set.
  auto cancelled = [&](std::string_view option) {
    for (const RedirectCandidate& c : candidates) {
      if (c.exception && c.option && *c.option == option)
        return true;
    }
    return false;
  };
  std::optional<RedirectTarget> chosen;
  for (const RedirectCandidate& c : candidates) {
    if (c.exception || !c.option || cancelled(*c.option))
      continue;
    const RedirectTarget target = ParseRedirectTarget(*c.option);
    if (!chosen || target.priority > chosen->priority)
      chosen = target;
  }
  if (!chosen)
    return std::nullopt;
  return chosen->name;
}

bool IsSafeCspDirective(std::string_view directive) {
  return std::none_of(directive.begin(), directive.end(), [](char c) {
    const unsigned char b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7F;
  });
}

std::optional<std::string> JoinCspDirectives(
    std::span<const CspCandidate> candidates) {
  std::unordered_set<std::string_view> enabled;
  std::unordered_set<std::string_view> cancelled;
  for (const CspCandidate& c : candidates) {
    if (c.exception) {
      // An exception without directives switches CSP off for the request.
      if (!c.directive)
        return std::nullopt;
      cancelled.insert(*c.directive);
    } else if (c.directive) {
      enabled.insert(*c.directive);
    }
  }
  std::string joined;
  bool any = false;
  for (std::string_view directive : enabled) {
    if (cancelled.contains(directive) || !IsSafeCspDirective(directive))
      continue;
    if (any)
      joined += ',';
    any = true;
    joined.append(directive);
  }
  if (!any)
    return std::nullopt;
  return joined;
}

const TagSet& NoTags() {
  // Built once: a tag set seeds its hash from the system's random source.
  static const TagSet* const kNoTags = new TagSet();
  return *kNoTags;
}

NetworkCheckOutcome CheckRequest(const RuleIndex& index,
                                 const NetworkRequest& request,
                                 RegexManager& regex,
                                 const TagSet& enabled_tags,
                                 const ResourceStorage& resources,
                                 bool previously_matched_rule,
                                 bool force_check_exceptions) {
  NetworkCheckOutcome outcome;
  if (!request.is_supported())
    return outcome;
  RuleMatcher matcher(index, request, regex);

  // An important rule decides alone; the exceptions cannot change it.
  std::optional<MatchedRule> blocking =
      matcher.CheckFirst(NetworkListId::kImportant, NoTags());
  bool check_exceptions;
  if (blocking) {
    outcome.important = (blocking->mask & NetworkFilterMask::IMPORTANT) != 0;
    check_exceptions = !outcome.important;
  } else if (previously_matched_rule) {
    // Another engine blocks already: only an exception of ours matters.
    check_exceptions = true;
  } else {
    blocking = matcher.CheckFirst(NetworkListId::kTagged, enabled_tags);
    if (!blocking)
      blocking = matcher.CheckFirst(NetworkListId::kFilters, NoTags());
    check_exceptions = blocking.has_value() || force_check_exceptions;
  }
  outcome.blocking = blocking.has_value() || previously_matched_rule;
  if (check_exceptions) {
    outcome.exception =
        matcher.CheckFirst(NetworkListId::kExceptions, enabled_tags)
            .has_value();
  }

  std::vector<MatchedRule> found;
  matcher.CheckAll(NetworkListId::kRedirect, NoTags(), &found);
  if (!found.empty()) {
    std::vector<RedirectCandidate> candidates;
    candidates.reserve(found.size());
    for (const MatchedRule& rule : found) {
      candidates.push_back(
          RedirectCandidate{(rule.mask & NetworkFilterMask::EXCEPTION) != 0,
                            rule.modifier_option});
    }
    if (std::optional<std::string_view> name =
            ChooseRedirectResource(candidates)) {
      outcome.redirect = resources.GetRedirectDataUrl(*name);
    }
  }

  if (!outcome.important && request.url().find('?') != std::string_view::npos) {
    found.clear();
    matcher.CheckAll(NetworkListId::kRemoveparam, NoTags(), &found);
    if (!found.empty()) {
      std::vector<std::string_view> names;
      names.reserve(found.size());
      for (const MatchedRule& rule : found) {
        if (rule.modifier_option)
          names.push_back(*rule.modifier_option);
      }
      outcome.rewritten_url = RemoveQueryParams(request.url(), names);
    }
  }
  return outcome;
}

std::optional<std::string> CollectCspDirectives(const RuleIndex& index,
                                                const NetworkRequest& request,
                                                RegexManager& regex,
                                                const TagSet& enabled_tags) {
  RuleMatcher matcher(index, request, regex);
  std::vector<MatchedRule> found;
  matcher.CheckAll(NetworkListId::kCsp, enabled_tags, &found);
  if (found.empty())
    return std::nullopt;
  std::vector<CspCandidate> candidates;
  candidates.reserve(found.size());
  for (const MatchedRule& rule : found) {
    candidates.push_back(CspCandidate{
        (rule.mask & NetworkFilterMask::EXCEPTION) != 0, rule.modifier_option});
  }
  return JoinCspDirectives(candidates);
}

}  // namespace adblock

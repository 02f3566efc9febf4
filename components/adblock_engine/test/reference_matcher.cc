#include "components/adblock_engine/test/reference_matcher.h"

#include <re2/re2.h>

#include <algorithm>
#include <tuple>

#include "components/adblock_engine/internal/unicode.h"
#include "components/adblock_engine/matcher/network_matching.h"
#include "components/adblock_engine/parser/filter_line_parser.h"
#include "components/adblock_engine/parser/list_header.h"
#include "components/adblock_engine/parser/list_lines.h"
#include "components/adblock_engine/parser/tokens.h"

namespace adblock::test {

namespace mask = NetworkFilterMask;
namespace flag = NetworkFilterFlags;

namespace {

// The type bit a request of each word needs; 0 admits nothing.
uint32_t TypeBit(std::string_view word) {
  const struct {
    std::string_view word;
    uint32_t bit;
  } kWords[] = {
      {"document", mask::TYPE_DOCUMENT},
      {"main_frame", mask::TYPE_DOCUMENT},
      {"font", mask::TYPE_FONT},
      {"image", mask::TYPE_IMAGE},
      {"imageset", mask::TYPE_IMAGE},
      {"media", mask::TYPE_MEDIA},
      {"object", mask::TYPE_OBJECT},
      {"object_subrequest", mask::TYPE_OBJECT},
      {"ping", mask::TYPE_PING},
      {"beacon", mask::TYPE_PING},
      {"script", mask::TYPE_SCRIPT},
      {"stylesheet", mask::TYPE_STYLESHEET},
      {"sub_frame", mask::TYPE_SUBDOCUMENT},
      {"subdocument", mask::TYPE_SUBDOCUMENT},
      {"websocket", mask::TYPE_WEBSOCKET},
      {"xmlhttprequest", mask::TYPE_XMLHTTPREQUEST},
      {"xhr", mask::TYPE_XMLHTTPREQUEST},
      {"csp_report", 0},
  };
  for (const auto& w : kWords) {
    if (w.word == word)
      return w.bit;
  }
  return mask::TYPE_OTHER;
}

// The rule's pattern as an expression over bytes, written straight from the
// pattern syntax: "*" any run, "^" one separator byte or the end.
std::string PatternExpression(std::string_view pattern, uint32_t m) {
  if (m & mask::FULL_REGEX) {
    std::string body(pattern.substr(1, pattern.size() - 2));
    for (std::string_view from : {"\\/", "\\:"}) {
      std::string out;
      for (size_t i = 0; i < body.size();) {
        if (body.compare(i, 2, from) == 0) {
          out += from[1];
          i += 2;
        } else {
          out += body[i++];
        }
      }
      body = out;
    }
    return body;
  }
  static constexpr std::string_view kSeparator = "(?:[^\\w\\d\\._%-])";
  static constexpr std::string_view kEscaped = "|.$+?{}()[]";
  auto literal = [](char c, std::string* out) {
    if (c == '*')
      *out += ".*";
    else if (kEscaped.find(c) != std::string_view::npos)
      out->append("\\").push_back(c);
    else
      *out += c;
  };
  std::string out = (m & mask::LEFT_ANCHOR) ? "^" : "";
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '^') {
      literal(pattern[i], &out);
    } else if (i + 1 == pattern.size()) {
      out += "(?:[^\\w\\d\\._%-]|$)";
    } else {
      // The character after a separator is taken as it is, a caret too.
      out += kSeparator;
      if (pattern[i + 1] == '^')
        out += '^';
      else
        literal(pattern[i + 1], &out);
      ++i;
    }
  }
  if (m & mask::RIGHT_ANCHOR)
    out += '$';
  return out;
}

bool HostAnchorMatches(std::string_view rule_host,
                       std::string_view host,
                       bool wildcard) {
  if (rule_host.empty())
    return true;
  if (rule_host.size() > host.size())
    return false;
  if (rule_host.size() == host.size())
    return rule_host == host;
  const size_t at = host.find(rule_host);
  if (at == std::string_view::npos)
    return false;
  const size_t end = at + rule_host.size();
  const bool left_ok =
      rule_host.front() == '.' || (at > 0 && host[at - 1] == '.');
  const bool right_ok = wildcard || rule_host.back() == '.' ||
                        (end < host.size() && host[end] == '.');
  if (at == 0)
    return right_ok;
  if (end == host.size())
    return left_ok;
  return left_ok && right_ok;
}

std::string_view WithoutTrailingDot(std::string_view s) {
  if (!s.empty() && s.back() == '.')
    s.remove_suffix(1);
  return s;
}

// What the content hash of a rule covers: a "badfilter" rule cancels every
// rule equal to it in these fields.
auto ContentKey(const NetworkFilter& f) {
  std::string filter = "E";
  if (const TextRef* simple = f.filter.simple_if())
    filter = "S" + std::string(simple->text());
  return std::make_tuple(
      f.mask, static_cast<uint8_t>(f.flags & ~flag::BADFILTER),
      f.modifier_option ? std::optional<std::string>(f.modifier_option->text())
                        : std::nullopt,
      f.domains_included, f.domains_excluded, filter, f.hostname);
}

}  // namespace

struct ReferenceMatcher::Request {
  std::string_view url;
  std::string url_lower;
  std::string_view hostname;
  std::vector<uint64_t> source_hashes;
  bool is_http = false;
  bool is_https = false;
  bool is_supported = false;
  bool third_party = false;
  uint32_t type_bit = 0;

  Request(std::string_view u,
          std::string_view host,
          std::string_view source,
          std::string_view word,
          bool third)
      : url(u),
        url_lower(internal::AsciiLowered(u)),
        hostname(host),
        third_party(third) {
    const size_t colon = url.find(':');
    const std::string_view scheme = colon == std::string_view::npos
                                        ? std::string_view()
                                        : url.substr(0, colon);
    is_http = scheme == "http";
    is_https = scheme == "https" || colon == std::string_view::npos;
    is_supported = is_http || is_https || scheme == "ws" || scheme == "wss";
    type_bit = (scheme == "ws" || scheme == "wss") ? mask::TYPE_WEBSOCKET
                                                   : TypeBit(word);
    if (!source.empty()) {
      source_hashes.push_back(TokenHash(source));
      for (size_t dot = source.find('.'); dot != std::string_view::npos;
           dot = source.find('.', dot + 1)) {
        if (dot + 1 < source.size())
          source_hashes.push_back(TokenHash(source.substr(dot + 1)));
      }
    }
  }
};

ReferenceMatcher::ReferenceMatcher(std::span<const std::string_view> lists) {
  std::vector<NetworkFilter> kept;
  std::vector<NetworkFilter> badfilters;
  for (std::string_view list : lists) {
    texts_.push_back(std::make_unique<const std::string>(list));
    const ListParseOptions options;
    ForEachListLine(*texts_.back(), [&](std::string_view line) {
      ParseResult<ParsedLine> parsed = ParseFilterLine(line, false, options);
      if (!parsed)
        return true;
      NetworkFilter* rule = std::get_if<NetworkFilter>(&parsed.value());
      if (!rule)
        return true;
      if (rule->flags & flag::BADFILTER)
        badfilters.push_back(std::move(*rule));
      else if (rule->to_included.empty() && rule->to_excluded.empty())
        kept.push_back(std::move(*rule));
      return true;
    });
  }
  auto cancelled = [&](const NetworkFilter& rule) {
    return std::any_of(badfilters.begin(), badfilters.end(),
                       [&](const NetworkFilter& b) {
                         return ContentKey(b) == ContentKey(rule);
                       });
  };
  for (NetworkFilter& rule : kept) {
    if (!badfilters.empty() && cancelled(rule))
      continue;
    const uint32_t m = rule.mask;
    const uint8_t f = rule.flags;
    if (f & flag::REDIRECT) {
      lists_[kRedirect].push_back(Rule{rule});
      // An exception with a redirect value only cancels that redirect; it
      // must not also let the request through.
      if (m & mask::EXCEPTION)
        continue;
    }
    List list = kFilters;
    if (f & flag::CSP)
      list = kCsp;
    else if (f & flag::REMOVEPARAM)
      list = kRemoveparam;
    else if (f & flag::GENERICHIDE)
      list = kGenerichide;
    else if (m & mask::EXCEPTION)
      list = kExceptions;
    else if (m & mask::IMPORTANT)
      list = kImportant;
    else if ((f & flag::REDIRECT) && !(f & flag::BLOCKING_REDIRECT))
      continue;
    else if ((f & flag::REDIRECT) || !rule.tag)
      list = kFilters;
    else
      list = kTagged;
    lists_[list].push_back(Rule{std::move(rule)});
  }
  // The records no longer move: the dense copy may view them.
  for (int list = 0; list < kListCount; ++list) {
    for (const Rule& rule : lists_[list]) {
      const std::optional<std::string>& host = rule.filter.hostname;
      hot_[list].push_back(
          Hot{rule.filter.mask, host ? std::string_view(*host) : ""});
    }
  }
}

ReferenceMatcher::~ReferenceMatcher() = default;

size_t ReferenceMatcher::rule_count() const {
  size_t n = 0;
  for (const auto& list : lists_)
    n += list.size();
  return n;
}

bool ReferenceMatcher::UseResources(std::string_view json) {
  ResourceStorageResult storage = ResourceStorage::FromJson(json);
  if (!storage)
    return false;
  resources_ =
      std::make_shared<const ResourceStorage>(std::move(storage).value());
  return true;
}

bool ReferenceMatcher::PassesMaskGates(uint32_t m, const Request& r) {
  if (!(m & r.type_bit) &&
      !(r.type_bit == mask::TYPE_DOCUMENT && (m & mask::EXCEPTION))) {
    return false;
  }
  if (!(m & (r.third_party ? mask::THIRD_PARTY : mask::FIRST_PARTY)))
    return false;
  if ((r.is_https && !(m & mask::SCHEME_HTTPS)) ||
      (r.is_http && !(m & mask::SCHEME_HTTP))) {
    return false;
  }
  // Browser requests carry no method.
  return !(m & mask::ALL_METHODS);
}

bool ReferenceMatcher::RuleMatches(Rule& rule, const Request& r) {
  const NetworkFilter& f = rule.filter;
  const uint32_t m = f.mask;
  if (!PassesMaskGates(m, r))
    return false;
  auto in = [&](const std::vector<uint64_t>& domains) {
    return std::any_of(
        r.source_hashes.begin(), r.source_hashes.end(), [&](uint64_t h) {
          return std::binary_search(domains.begin(), domains.end(), h);
        });
  };
  if (!f.domains_included.empty() && !in(f.domains_included))
    return false;
  if (!f.domains_excluded.empty() && in(f.domains_excluded))
    return false;

  const std::string_view text =
      (m & mask::MATCH_CASE) ? r.url : std::string_view(r.url_lower);
  const std::optional<std::string_view> pattern =
      f.filter.is_empty() ? std::nullopt
                          : std::optional<std::string_view>(f.filter.simple());
  auto regex_matches = [&](size_t start) {
    if (!pattern || pattern->empty())
      return true;
    if (!rule.regex_tried) {
      rule.regex_tried = true;
      RE2::Options options;
      options.set_encoding(RE2::Options::EncodingLatin1);
      options.set_log_errors(false);
      auto re = std::make_unique<RE2>(PatternExpression(*pattern, m), options);
      if (re->ok())
        rule.regex = std::move(re);
    }
    return rule.regex && RE2::PartialMatch(text.substr(start), *rule.regex);
  };
  const bool left = m & mask::LEFT_ANCHOR;
  const bool right = m & mask::RIGHT_ANCHOR;
  auto plain = [&](std::string_view s) {
    if (!pattern)
      return true;
    if (left && right)
      return s == *pattern;
    if (left)
      return s.starts_with(*pattern);
    if (right)
      return s.ends_with(*pattern);
    return s.find(*pattern) != std::string_view::npos;
  };
  if (!(m & mask::HOSTNAME_ANCHOR)) {
    if (m & (mask::HAS_WILDCARD | mask::FULL_REGEX))
      return regex_matches(0);
    return plain(text);
  }
  const std::string_view host = *f.hostname;
  if (!HostAnchorMatches(host, r.hostname, m & mask::HOST_THEN_WILDCARD))
    return false;
  const size_t at = text.find(host);
  const size_t after = (at == std::string_view::npos ? 0 : at) + host.size();
  const std::string_view rest = at == std::string_view::npos
                                    ? std::string_view()
                                    : text.substr(at + host.size());
  if (m & (mask::HAS_WILDCARD | mask::FULL_REGEX))
    return regex_matches(std::min(after, text.size()));
  if (right && !left) {
    if (!pattern) {
      return WithoutTrailingDot(r.hostname).ends_with(WithoutTrailingDot(host));
    }
    return text.ends_with(*pattern);
  }
  return plain(rest);
}

bool ReferenceMatcher::Counts(const Rule& rule, bool with_tags) const {
  if (!rule.filter.tag)
    return true;
  return with_tags && tags_.contains(rule.filter.tag->text());
}

std::vector<const ReferenceMatcher::Rule*> ReferenceMatcher::Check(
    List list,
    const Request& request,
    bool with_tags,
    bool first_only) {
  std::vector<const Rule*> found;
  const std::vector<Hot>& hot = hot_[list];
  for (size_t i = 0; i < hot.size(); ++i) {
    // The same gates RuleMatches runs, taken early on the dense copy.
    if (!PassesMaskGates(hot[i].mask, request) ||
        ((hot[i].mask & mask::HOSTNAME_ANCHOR) &&
         !HostAnchorMatches(hot[i].hostname, request.hostname,
                            hot[i].mask & mask::HOST_THEN_WILDCARD))) {
      continue;
    }
    Rule& rule = lists_[list][i];
    if (RuleMatches(rule, request) && Counts(rule, with_tags)) {
      found.push_back(&rule);
      if (first_only)
        break;
    }
  }
  return found;
}

RequestMatchResult ReferenceMatcher::Matches(std::string_view url,
                                             std::string_view hostname,
                                             std::string_view source_hostname,
                                             std::string_view request_type,
                                             bool third_party,
                                             bool previously_matched_rule,
                                             bool force_check_exceptions) {
  RequestMatchResult result;
  const Request r(url, hostname, source_hostname, request_type, third_party);
  if (!r.is_supported)
    return result;
  const bool important = !Check(kImportant, r, false, true).empty();
  bool blocking = important || previously_matched_rule;
  if (!blocking) {
    blocking = !Check(kTagged, r, true, true).empty() ||
               !Check(kFilters, r, false, true).empty();
  }
  const bool look_for_exception =
      blocking ? !important : force_check_exceptions;
  const bool exception =
      look_for_exception && !Check(kExceptions, r, true, true).empty();
  result.matched = important || (blocking && !exception);
  result.important = important;
  result.has_exception = exception;

  std::vector<RedirectCandidate> candidates;
  for (const Rule* rule : Check(kRedirect, r, false, false)) {
    const auto& option = rule->filter.modifier_option;
    candidates.push_back(RedirectCandidate{
        (rule->filter.mask & mask::EXCEPTION) != 0,
        option ? std::optional<std::string_view>(option->text())
               : std::nullopt});
  }
  if (std::optional<std::string_view> name =
          ChooseRedirectResource(candidates)) {
    result.redirect = resources_->GetRedirectDataUrl(*name);
  }
  if (!important) {
    std::vector<std::string_view> names;
    for (const Rule* rule : Check(kRemoveparam, r, false, false)) {
      if (rule->filter.modifier_option)
        names.push_back(rule->filter.modifier_option->text());
    }
    result.rewritten_url = RemoveQueryParams(url, names);
  }
  return result;
}

std::string ReferenceMatcher::GetCspDirectives(std::string_view url,
                                               std::string_view hostname,
                                               std::string_view source_hostname,
                                               std::string_view request_type,
                                               bool third_party) {
  const Request r(url, hostname, source_hostname, request_type, third_party);
  if (r.type_bit != mask::TYPE_DOCUMENT && r.type_bit != mask::TYPE_SUBDOCUMENT)
    return std::string();
  std::vector<CspCandidate> candidates;
  for (const Rule* rule : Check(kCsp, r, true, false)) {
    const auto& option = rule->filter.modifier_option;
    candidates.push_back(
        CspCandidate{(rule->filter.mask & mask::EXCEPTION) != 0,
                     option ? std::optional<std::string_view>(option->text())
                            : std::nullopt});
  }
  return JoinCspDirectives(candidates).value_or(std::string());
}

}  // namespace adblock::test

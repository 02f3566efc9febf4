#include "components/adblock_engine/test/reference_matcher.h"

#include <re2/re2.h>

#include <algorithm>
#include <optional>
#include <tuple>

#include "components/adblock_engine/matcher/network_matching.h"
#include "components/adblock_engine/parser/filter_line_parser.h"
#include "components/adblock_engine/parser/list_header.h"
#include "components/adblock_engine/parser/list_lines.h"
#include "components/adblock_engine/parser/tokens.h"

namespace adblock::test {

namespace mask = NetworkFilterMask;
namespace flag = NetworkFilterFlags;

namespace {

// A bit no rule carries: a CSP report matches no rule.
constexpr uint32_t kNoRuleType = 0x2000000;

// The rule type a request-type word asks for; an unknown word is "other".
uint32_t TypeOfWord(std::string_view word) {
  const struct {
    std::string_view word;
    uint32_t type;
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
      {"csp_report", kNoRuleType},
  };
  for (const auto& w : kWords) {
    if (w.word == word)
      return w.type;
  }
  return mask::TYPE_OTHER;
}

std::string Lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// What "^" stands for: any byte but a letter, a digit, "_", ".", "%" or "-".
bool IsSeparator(char c) {
  const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                    (c >= '0' && c <= '9') || c == '_' || c == '.' ||
                    c == '%' || c == '-';
  return !word;
}

// A filter pattern against one text: "*" is any run of bytes, "^" one
// separator byte or the end of the text, and every other byte stands for
// itself. Tried by plain backtracking; the places where a "*" was already
// tried and failed are remembered, so that a pattern with several "*" costs
// at most pattern x text steps for each of them.
class Glob {
 public:
  // With `to_end` a match must end at the end of `text`. Both texts must
  // outlive the matcher.
  Glob(std::string_view pattern, std::string_view text, bool to_end)
      : pattern_(pattern), text_(text), to_end_(to_end) {}

  // Whether a match starts at `at`, or with `anywhere_after` at `at` or any
  // later place.
  bool Matches(size_t at, bool anywhere_after) {
    for (size_t i = at; i <= text_.size(); ++i) {
      if (MatchesFrom(0, i))
        return true;
      if (!anywhere_after)
        break;
    }
    return false;
  }

 private:
  bool MatchesFrom(size_t p, size_t i) {
    const size_t n = text_.size();
    for (; p < pattern_.size(); ++p) {
      const char c = pattern_[p];
      if (c == '*') {
        if (failed_.empty())
          failed_.assign((pattern_.size() + 1) * (n + 1), false);
        const size_t key = p * (n + 1) + i;
        if (failed_[key])
          return false;
        for (size_t j = i; j <= n; ++j) {
          if (MatchesFrom(p + 1, j))
            return true;
        }
        failed_[key] = true;
        return false;
      }
      if (c == '^' && i == n)
        continue;
      if (i == n || (c == '^' ? !IsSeparator(text_[i]) : text_[i] != c))
        return false;
      ++i;
    }
    return !to_end_ || i == n;
  }

  const std::string_view pattern_;
  const std::string_view text_;
  const bool to_end_;
  std::vector<bool> failed_;
};

bool IsIn(const std::vector<uint64_t>& hashes,
          const std::vector<uint64_t>& domains) {
  for (uint64_t h : hashes) {
    if (std::find(domains.begin(), domains.end(), h) != domains.end())
      return true;
  }
  return false;
}

// What a "badfilter" rule must equal, apart from that option, to cancel a
// rule.
auto ContentKey(const NetworkFilter& f) {
  std::optional<std::string> pattern;
  if (const TextRef* simple = f.filter.simple_if())
    pattern = std::string(simple->text());
  std::optional<std::string> option;
  if (f.modifier_option)
    option = std::string(f.modifier_option->text());
  return std::make_tuple(
      f.mask, static_cast<uint8_t>(f.flags & ~flag::BADFILTER), option,
      f.domains_included, f.domains_excluded, pattern, f.hostname);
}

}  // namespace

struct ReferenceMatcher::Request {
  std::string_view url;
  std::string url_lower;
  std::string_view hostname;
  // Where `hostname` stands in the URL; npos when it does not.
  size_t host_at = std::string::npos;
  // TokenHash of the source host and of each domain above it: the form the
  // parser gives a rule's domain options in.
  std::vector<uint64_t> source_domains;
  bool has_source = false;
  bool is_http = false;
  bool is_https = false;
  bool is_supported = false;
  bool third_party = false;
  uint32_t type = 0;

  Request(std::string_view u,
          std::string_view host,
          std::string_view source,
          std::string_view word,
          bool third)
      : url(u), url_lower(Lowered(u)), hostname(host), third_party(third) {
    const size_t colon = url.find(':');
    const std::string_view scheme =
        colon == std::string_view::npos ? "" : url.substr(0, colon);
    // A URL without a scheme is taken as https.
    is_http = scheme == "http";
    is_https = scheme == "https" || scheme.empty();
    const bool websocket = scheme == "ws" || scheme == "wss";
    is_supported = is_http || is_https || websocket;
    type = websocket ? mask::TYPE_WEBSOCKET : TypeOfWord(word);
    // The host follows "://" and any user info ("user:pass@").
    const size_t slashes = url_lower.find("://");
    if (!hostname.empty() && slashes != std::string::npos) {
      const size_t authority = slashes + 3;
      const size_t authority_end = url_lower.find_first_of("/?#", authority);
      const size_t at = url_lower.rfind('@', authority_end);
      const size_t host_start =
          at != std::string::npos && at >= authority ? at + 1 : authority;
      if (url_lower.compare(host_start, hostname.size(), hostname) == 0)
        host_at = host_start;
    }
    has_source = !source.empty();
    for (size_t i = 0; i < source.size(); ++i) {
      if (i == 0)
        source_domains.push_back(TokenHash(source));
      else if (source[i - 1] == '.')
        source_domains.push_back(TokenHash(source.substr(i)));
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
      // Rules with "to" (the request's own domain) are not applied.
      if (rule->flags & flag::BADFILTER)
        badfilters.push_back(std::move(*rule));
      else if (rule->to_included.empty() && rule->to_excluded.empty())
        kept.push_back(std::move(*rule));
      return true;
    });
  }
  for (NetworkFilter& rule : kept) {
    const bool cancelled = std::any_of(
        badfilters.begin(), badfilters.end(), [&](const NetworkFilter& b) {
          return ContentKey(b) == ContentKey(rule);
        });
    if (!cancelled)
      rules_.push_back(Rule{std::move(rule)});
  }
  for (size_t i = 0; i < rules_.size(); ++i) {
    for (int role = 0; role < kRoleCount; ++role) {
      if (HasRole(rules_[i].filter, static_cast<Role>(role)))
        by_role_[role].push_back(i);
    }
  }
}

ReferenceMatcher::~ReferenceMatcher() = default;

bool ReferenceMatcher::UseResources(std::string_view json) {
  ResourceStorageResult storage = ResourceStorage::FromJson(json);
  if (!storage)
    return false;
  resources_ =
      std::make_shared<const ResourceStorage>(std::move(storage).value());
  return true;
}

// A rule's modifier decides its question first: csp, removeparam and
// generichide rules answer only theirs; a redirect rule names a resource, an
// exception one cancels it, and only "redirect" (not "redirect-rule") blocks
// as well. The rest block or except, important ones before all others.
bool ReferenceMatcher::HasRole(const NetworkFilter& rule, Role role) {
  const bool csp = rule.flags & flag::CSP;
  const bool removeparam = rule.flags & flag::REMOVEPARAM;
  const bool generichide = rule.flags & flag::GENERICHIDE;
  const bool redirect = rule.flags & flag::REDIRECT;
  const bool blocking_redirect = rule.flags & flag::BLOCKING_REDIRECT;
  const bool exception = rule.mask & mask::EXCEPTION;
  const bool important = rule.mask & mask::IMPORTANT;
  const bool plain = !csp && !removeparam && !generichide;
  switch (role) {
    case kCsp:
      return csp;
    case kRemoveparam:
      return removeparam;
    case kRedirect:
      return redirect;
    case kException:
      return plain && exception && !redirect;
    case kImportant:
      return plain && !exception && important;
    case kBlocking:
      return plain && !exception && !important &&
             (!redirect || blocking_redirect);
    case kRoleCount:
      break;
  }
  return false;
}

// A tagged rule counts only where enabled tags are consulted: for blocking
// (unless it also redirects), exceptions and CSP.
bool ReferenceMatcher::TagCounts(const NetworkFilter& rule, Role role) const {
  if (!rule.tag)
    return true;
  const bool tag_on = tags_.contains(rule.tag->text());
  switch (role) {
    case kBlocking:
      return tag_on && !(rule.flags & flag::REDIRECT);
    case kException:
    case kCsp:
      return tag_on;
    default:
      return false;
  }
}

bool ReferenceMatcher::RuleMatches(Rule& rule, const Request& r) {
  const NetworkFilter& f = rule.filter;
  const uint32_t m = f.mask;
  // Type: an exception rule also lets any page load through.
  const bool exception = m & mask::EXCEPTION;
  if (!(m & r.type) && !(r.type == mask::TYPE_DOCUMENT && exception))
    return false;
  if (r.third_party ? !(m & mask::THIRD_PARTY) : !(m & mask::FIRST_PARTY))
    return false;
  if (r.is_http && !(m & mask::SCHEME_HTTP))
    return false;
  if (r.is_https && !(m & mask::SCHEME_HTTPS))
    return false;
  // The browser's requests carry no method, so no method rule applies.
  if (m & mask::ALL_METHODS)
    return false;
  if (!f.domains_included.empty() &&
      (!r.has_source || !IsIn(r.source_domains, f.domains_included))) {
    return false;
  }
  if (!f.domains_excluded.empty() && IsIn(r.source_domains, f.domains_excluded))
    return false;
  return PatternMatches(rule, r);
}

bool ReferenceMatcher::RegexMatches(Rule& rule, std::string_view text) {
  if (!rule.regex_tried) {
    rule.regex_tried = true;
    const std::string_view pattern = rule.filter.filter.simple();
    // The text between the slashes, as written: RE2 reads "\/" as "/".
    RE2::Options options;
    options.set_encoding(RE2::Options::EncodingLatin1);
    options.set_case_sensitive(rule.filter.mask & mask::MATCH_CASE);
    options.set_log_errors(false);
    auto regex =
        std::make_unique<RE2>(pattern.substr(1, pattern.size() - 2), options);
    if (regex->ok())
      rule.regex = std::move(regex);
  }
  return rule.regex && RE2::PartialMatch(text, *rule.regex);
}

// The pattern, with its anchors: "|" pins it to the start of the URL, a final
// "|" to the end. "||host" needs the host on label boundaries of the request
// host (its start, or after a "."; its end, or before a ".", unless the rule
// goes on with "*"); the rest of the pattern follows right after that host
// in the URL. Letters compare without case, except in a match-case regex.
bool ReferenceMatcher::PatternMatches(Rule& rule, const Request& r) {
  const NetworkFilter& f = rule.filter;
  const uint32_t m = f.mask;
  const bool left = m & mask::LEFT_ANCHOR;
  const bool right = m & mask::RIGHT_ANCHOR;
  const bool regex = m & mask::FULL_REGEX;
  const std::optional<std::string_view> pattern =
      f.filter.is_empty() ? std::nullopt
                          : std::optional<std::string_view>(f.filter.simple());
  // The rest of the rule, tried from `at` of the URL.
  auto rest_matches = [&](size_t at, bool pinned) {
    if (!pattern || pattern->empty())
      return true;
    if (regex) {
      const std::string_view text =
          (m & mask::MATCH_CASE) ? r.url : std::string_view(r.url_lower);
      return RegexMatches(rule, text.substr(std::min(at, text.size())));
    }
    return Glob(*pattern, r.url_lower, right).Matches(at, !pinned);
  };
  if (!(m & mask::HOSTNAME_ANCHOR))
    return rest_matches(0, left);

  const std::string_view host = *f.hostname;
  const std::string_view request_host = r.hostname;
  if (host.empty())
    return r.host_at != std::string::npos ? rest_matches(r.host_at, left)
                                          : !pattern;
  for (size_t i = request_host.find(host); i != std::string_view::npos;
       i = request_host.find(host, i + 1)) {
    const size_t end = i + host.size();
    const bool starts_label =
        i == 0 || request_host[i - 1] == '.' || host.front() == '.';
    const bool ends_label = end == request_host.size() ||
                            request_host[end] == '.' || host.back() == '.' ||
                            (m & mask::HOST_THEN_WILDCARD);
    if (!starts_label || !ends_label)
      continue;
    if (!pattern) {
      // "||host^" with nothing after: the host ends the request host, a
      // final "." of it aside.
      if (!right || end == request_host.size() ||
          (end + 1 == request_host.size() && request_host.back() == '.')) {
        return true;
      }
      continue;
    }
    if (r.host_at != std::string::npos && rest_matches(r.host_at + end, left))
      return true;
  }
  return false;
}

std::vector<const ReferenceMatcher::Rule*>
ReferenceMatcher::Find(Role role, const Request& request, bool first_only) {
  std::vector<const Rule*> found;
  for (size_t i : by_role_[role]) {
    Rule& rule = rules_[i];
    if (!TagCounts(rule.filter, role) || !RuleMatches(rule, request))
      continue;
    found.push_back(&rule);
    if (first_only)
      break;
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
  // An important rule blocks whatever the exceptions say.
  const bool important = Any(kImportant, r);
  const bool blocking =
      important || previously_matched_rule || Any(kBlocking, r);
  const bool exception =
      !important && (blocking || force_check_exceptions) && Any(kException, r);
  result.matched = blocking && !exception;
  result.important = important;
  result.has_exception = exception;

  std::vector<RedirectCandidate> candidates;
  for (const Rule* rule : Find(kRedirect, r, false)) {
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
    for (const Rule* rule : Find(kRemoveparam, r, false))
      names.push_back(rule->filter.modifier_option->text());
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
  // Only pages and frames take directives.
  if (r.type != mask::TYPE_DOCUMENT && r.type != mask::TYPE_SUBDOCUMENT)
    return std::string();
  std::vector<CspCandidate> candidates;
  for (const Rule* rule : Find(kCsp, r, false)) {
    const auto& option = rule->filter.modifier_option;
    candidates.push_back(
        CspCandidate{(rule->filter.mask & mask::EXCEPTION) != 0,
                     option ? std::optional<std::string_view>(option->text())
                            : std::nullopt});
  }
  return JoinCspDirectives(candidates).value_or(std::string());
}

}  // namespace adblock::test

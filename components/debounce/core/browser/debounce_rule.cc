/*
 * Parses the debounce rules and applies one to a URL. The parser builds each rule from a JSON
 * object and collects the registrable domains its include patterns name, so that callers can pass
 * over other URLs cheaply. Applying a rule checks its patterns and preference, takes a target text
 * from a query parameter or from regex captures in the path, then accepts it only as an http(s)
 * URL on another site whose host is written plainly. Any failed step means that the rule has no
 * answer, and the caller's output is written only on success.
 */
#include "components/debounce/core/browser/debounce_rule.h"

#include <optional>
#include <utility>

#include "base/base64url.h"
#include "base/json/json_reader.h"
#include "base/logging.h"
#include "base/strings/string_split.h"
#include "base/strings/string_util.h"
#include "components/prefs/pref_service.h"
#include "net/base/escape.h"
#include "net/base/registry_controlled_domains/registry_controlled_domain.h"
#include "net/base/url_util.h"
#include "re2/re2.h"
#include "url/gurl.h"

namespace debounce {

namespace {

using net::registry_controlled_domains::EXCLUDE_PRIVATE_REGISTRIES;
using net::registry_controlled_domains::GetDomainAndRegistry;

// A pattern that names another scheme fails to parse, and that drops its whole rule.
constexpr int kValidSchemes =
    URLPattern::SCHEME_HTTP | URLPattern::SCHEME_HTTPS;

constexpr net::UnescapeRule::Type kUnescapeRules =
    net::UnescapeRule::SPACES | net::UnescapeRule::PATH_SEPARATORS |
    net::UnescapeRule::URL_SPECIAL_CHARS_EXCEPT_PATH_SEPARATORS |
    net::UnescapeRule::REPLACE_PLUS_WITH_SPACE;

// Lets "bouncer.net." and "bouncer.net" give the same registrable domain. Only one dot is removed.
std::string_view StripTrailingDot(std::string_view host) {
  if (!host.empty() && host.back() == '.') {
    host.remove_suffix(1);
  }
  return host;
}

bool RegexFailed() {
  VLOG(1) << "Debounce regex parsing failed";
  return false;
}

// Fills `text` with captures for "$1".."$n"; false (with the reason logged)
// when a group has no placeholder or a placeholder has no group.
bool FillTemplate(const std::string& redirect_template,
                  const std::vector<std::string>& captures,
                  std::string* text) {
  const int groups = static_cast<int>(captures.size());
  if (groups > kMaxTemplateCaptureGroups) {
    VLOG(1) << "Debounce redirect_url: regex has " << groups
            << " capture groups, maximum is " << kMaxTemplateCaptureGroups;
    return false;
  }
  std::set<int> placeholders;
  // Written as i + 1 < size() because size() - 1 would wrap around for an empty template. Only one
  // digit is read after "$".
  for (size_t i = 0; i + 1 < redirect_template.size(); ++i) {
    char next = redirect_template[i + 1];
    if (redirect_template[i] == '$' && next >= '1' && next <= '9') {
      placeholders.insert(next - '0');
    }
  }
  for (int i = 1; i <= groups; ++i) {
    if (!placeholders.erase(i)) {
      VLOG(1) << "Debounce redirect_url: capture group $" << i
              << " has no placeholder in template";
      return false;
    }
  }
  if (!placeholders.empty()) {
    VLOG(1) << "Debounce redirect_url: placeholder $" << *placeholders.begin()
            << " has no corresponding capture group";
    return false;
  }
  std::string result = redirect_template;
  for (int i = 1; i <= groups; ++i) {
    const std::string placeholder = "$" + std::to_string(i);
    std::string replaced;
    size_t from = 0;
    for (size_t at = result.find(placeholder); at != std::string::npos;
         at = result.find(placeholder, from)) {
      replaced.append(result, from, at - from).append(captures[i - 1]);
      // The search goes on behind the placeholder in the old text, so a capture just inserted is
      // not searched in the same pass.
      from = at + placeholder.size();
    }
    replaced.append(result, from);
    result = std::move(replaced);
  }
  *text = std::move(result);
  return true;
}

// The first non-empty piece of `spec` after its http(s) scheme, split at
// ':', '/' and '?': the host as written.
std::string_view LiteralHost(std::string_view spec) {
  for (std::string_view scheme : {"https://", "http://"}) {
    if (spec.size() >= scheme.size() &&
        base::EqualsCaseInsensitiveASCII(spec.substr(0, scheme.size()),
                                         scheme)) {
      spec.remove_prefix(scheme.size());
      break;
    }
  }
  // Empty pieces are dropped, so extra slashes after the scheme do not hide the host; the first
  // piece is the answer.
  for (std::string_view piece : base::SplitStringPiece(
           spec, ":/?", base::KEEP_WHITESPACE, base::SPLIT_WANT_NONEMPTY)) {
    return piece;
  }
  return {};
}

// One converter per key of a rule object, in the order the keys are read.
using Converter = bool (*)(const base::Value&, DebounceRule&);

}  // namespace

// A config can be moved but not copied, since it owns its rules through unique_ptr.
DebounceConfig::DebounceConfig() = default;
DebounceConfig::DebounceConfig(DebounceConfig&&) noexcept = default;
DebounceConfig& DebounceConfig::operator=(DebounceConfig&&) noexcept = default;
DebounceConfig::~DebounceConfig() = default;

DebounceRule::DebounceRule() = default;
DebounceRule::~DebounceRule() = default;

// static
bool DebounceRule::ParseDebounceAction(std::string_view value,
                                       DebounceAction* field) {
  // The whole text must match, case included. "base64,redirect" is one name, not a list of two
  // actions.
  static constexpr std::pair<std::string_view, DebounceAction> kActions[] = {
      {"redirect", kDebounceRedirectToParam},
      {"regex-path", kDebounceRegexPath},
      {"base64,redirect", kDebounceBase64DecodeAndRedirectToParam},
      {"regex-path-template", kDebounceRegexPathTemplate},
  };
  for (const auto& [text, action] : kActions) {
    if (value == text) {
      *field = action;
      return true;
    }
  }
  VLOG(1) << "Found unknown debouncing action: " << value;
  return false;
}

// static
bool DebounceRule::ParsePrependScheme(std::string_view value,
                                      DebouncePrependScheme* field) {
  if (value == "http") {
    *field = kDebounceSchemePrependHttp;
    return true;
  }
  if (value == "https") {
    *field = kDebounceSchemePrependHttps;
    return true;
  }
  VLOG(1) << "Found unknown scheme: " << value;
  return false;
}

// static
bool DebounceRule::GetURLPatternSetFromValue(
    const base::Value* value,
    extensions::URLPatternSet* result) {
  if (!value || !value->is_list()) {
    return false;
  }
  std::string error;
  // One bad pattern fails the whole set, so a rule never runs with only part of its patterns.
  if (!result->Populate(value->GetList(), kValidSchemes,
                        /*allow_file_access=*/false, &error)) {
    VLOG(1) << error;
    return false;
  }
  return true;
}

// static
std::unique_ptr<DebounceRule> DebounceRule::FromValue(
    const base::Value& element) {
  if (!element.is_dict()) {
    return nullptr;
  }
  static constexpr std::pair<std::string_view, Converter> kConverters[] = {
      {"include",
       [](const base::Value& v, DebounceRule& r) {
         return GetURLPatternSetFromValue(&v, &r.include_);
       }},
      {"exclude",
       [](const base::Value& v, DebounceRule& r) {
         return GetURLPatternSetFromValue(&v, &r.exclude_);
       }},
      {"action",
       [](const base::Value& v, DebounceRule& r) {
         return v.is_string() && ParseDebounceAction(v.GetString(), &r.action_);
       }},
      {"prepend_scheme",
       [](const base::Value& v, DebounceRule& r) {
         return v.is_string() &&
                ParsePrependScheme(v.GetString(), &r.prepend_scheme_);
       }},
      {"param",
       [](const base::Value& v, DebounceRule& r) {
         if (!v.is_string()) {
           return false;
         }
         r.param_ = v.GetString();
         return true;
       }},
      {"pref",
       [](const base::Value& v, DebounceRule& r) {
         if (!v.is_string()) {
           return false;
         }
         r.pref_ = v.GetString();
         return true;
       }},
      {"redirect_url_template",
       [](const base::Value& v, DebounceRule& r) {
         if (!v.is_string()) {
           return false;
         }
         r.redirect_url_template_ = v.GetString();
         return true;
       }},
  };
  auto rule = std::make_unique<DebounceRule>();
  for (const auto& [key, convert] : kConverters) {
    // A missing key keeps the member's default, while a key with a wrong value rejects the rule;
    // unknown keys are ignored. A rule without "include" is therefore accepted but matches no URL.
    const base::Value* value = element.GetDict().Find(key);
    if (value && !convert(*value, *rule)) {
      return nullptr;
    }
  }
  return rule;
}

base::expected<DebounceConfig, std::string> ParseDebounceConfig(
    std::string_view contents) {
  if (contents.empty()) {
    return base::unexpected(std::string(kDebounceConfigEmptyError));
  }
  std::optional<base::Value> root = base::JSONReader::Read(contents);
  if (!root || !root->is_list()) {
    return base::unexpected(std::string(kDebounceConfigParseError));
  }
  DebounceConfig config;
  for (const base::Value& element : root->GetList()) {
    std::unique_ptr<DebounceRule> rule = DebounceRule::FromValue(element);
    // One bad element costs only itself: the other rules keep their order, but an index here may
    // differ from that in the file.
    if (!rule) {
      continue;
    }
    for (const URLPattern& pattern : rule->include_pattern_set()) {
      std::string domain = GetDomainAndRegistry(
          StripTrailingDot(pattern.host()), EXCLUDE_PRIVATE_REGISTRIES);
      if (!domain.empty()) {
        config.host_cache.insert(std::move(domain));
      }
    }
    config.rules.push_back(std::move(rule));
  }
  return config;
}

// A rule that names no preference applies unconditionally. One that does needs it to be
// registered, boolean and true, so with null `prefs` such a rule is refused.
bool DebounceRule::CheckPrefForRule(const PrefService* prefs) const {
  if (pref_.empty()) {
    return true;
  }
  const PrefService::Preference* pref =
      prefs ? prefs->FindPreference(pref_) : nullptr;
  if (!pref) {
    VLOG(1) << "Pref specified in debounce.json not valid: " << pref_;
    return false;
  }
  const base::Value* value = pref->GetValue();
  // A preference of another type cannot say the rule is wanted.
  if (!value || !value->is_bool()) {
    VLOG(1) << "Pref " << pref->name()
            << " specified in debounce.json is not a boolean";
    return false;
  }
  if (!value->GetBool()) {
    VLOG(1) << "Pref " << pref->name()
            << " specified in debounce.json is false";
    return false;
  }
  return true;
}

bool DebounceRule::ExtractFromPath(const GURL& original_url,
                                   std::string* target) const {
  if (param_.size() > kMaxRegexPatternLength) {
    VLOG(1) << "Debounce regex pattern exceeds max length: "
            << kMaxRegexPatternLength;
    return RegexFailed();
  }
  RE2::Options options;
  // RE2 reports a pattern that needs more memory than this as not ok(), so it is refused below
  // like a malformed one.
  options.set_max_mem(kRegexMaxMemoryBytes);
  RE2 regex(param_, options);
  if (!regex.ok()) {
    VLOG(1) << "Debounce rule has param: " << param_
            << " which is an invalid regex pattern";
    return RegexFailed();
  }
  const int groups = regex.NumberOfCapturingGroups();
  if (groups < 1) {
    VLOG(1) << "Debounce rule has param: " << param_
            << " which captures < 1 groups";
    return RegexFailed();
  }
  std::string_view path =
      original_url.has_path() ? original_url.path_piece() : std::string_view();
  // One slot more than there are groups: slot 0 takes the whole match, so the captures are read
  // from 1.
  std::vector<re2::StringPiece> matches(groups + 1);
  // Unanchored: a rule that must match the whole path has to carry its own "^" and "$".
  if (!regex.Match(re2::StringPiece(path.data(), path.size()), 0, path.size(),
                   RE2::UNANCHORED, matches.data(),
                   static_cast<int>(matches.size()))) {
    VLOG(1) << "Debounce rule with param: " << param_
            << " was unable to capture string";
    return RegexFailed();
  }
  std::vector<std::string> captures;
  captures.reserve(groups);
  for (int i = 1; i <= groups; ++i) {
    captures.emplace_back(matches[i].data(), matches[i].size());
  }
  if (action_ == kDebounceRegexPath) {
    *target = base::JoinString(captures, "");
  } else if (!FillTemplate(redirect_url_template_, captures, target)) {
    return false;
  }
  // Unescaping comes after the captures are joined or filled in, so the regex must match the path
  // in its escaped form. An empty result still returns true and is refused later as an invalid
  // URL.
  if (!target->empty()) {
    *target = net::UnescapeURLComponent(*target, kUnescapeRules);
  }
  return true;
}

bool DebounceRule::Apply(const GURL& original_url,
                         GURL* final_url,
                         const PrefService* prefs) const {
  // The range test relies on the four supported actions lying between these two enumerators.
  if (action_ < kDebounceRedirectToParam ||
      action_ > kDebounceRegexPathTemplate) {
    return false;
  }
  // An exclude match wins over any include match.
  if (exclude_.MatchesURL(original_url) || !include_.MatchesURL(original_url)) {
    return false;
  }
  // Checked after the patterns, so its log messages appear only for URLs the rule covers.
  if (!CheckPrefForRule(prefs)) {
    return false;
  }

  std::string target;
  switch (action_) {
    case kDebounceRedirectToParam:
    case kDebounceBase64DecodeAndRedirectToParam:
      // The value comes back already unescaped, so this branch needs no unescaping step of its
      // own.
      if (!net::GetValueForKeyInQuery(original_url, param_, &target)) {
        return false;
      }
      if (action_ == kDebounceBase64DecodeAndRedirectToParam) {
        std::string decoded;
        // Takes the URL-safe alphabet, with or without "=" padding.
        if (!base::Base64UrlDecode(target,
                                   base::Base64UrlDecodePolicy::IGNORE_PADDING,
                                   &decoded)) {
          return false;
        }
        target = std::move(decoded);
      }
      break;
    case kDebounceRegexPath:
    case kDebounceRegexPathTemplate:
      if (!ExtractFromPath(original_url, &target)) {
        return false;
      }
      break;
    default:
      return false;
  }

  GURL new_url(target);
  if (prepend_scheme_ != kDebounceNoSchemePrepend) {
    if (new_url.is_valid()) {
      VLOG(1) << "Debounce rule with param: " << param_
              << " and prepend scheme " << prepend_scheme_
              << " got a valid URL, treating as erroneous rule";
      return false;
    }
    target = (prepend_scheme_ == kDebounceSchemePrependHttp ? "http://"
                                                            : "https://") +
             target;
    new_url = GURL(target);
  }
  if (!new_url.is_valid() || !new_url.SchemeIsHTTPOrHTTPS()) {
    return false;
  }
  // A hop within one site is not skipped: a.bouncer.net to b.bouncer.net is refused, which also
  // rules out a result equal to the URL itself.
  if (net::registry_controlled_domains::SameDomainOrHost(
          original_url, new_url, EXCLUDE_PRIVATE_REGISTRIES)) {
    return false;
  }
  // A host that parsing would rewrite (case, escapes, IDN) is not the one
  // the link names.
  if (LiteralHost(target) != new_url.host_piece()) {
    return false;
  }
  // IP addresses and single-label names such as "localhost" have no registrable domain and are
  // refused as destinations.
  if (GetDomainAndRegistry(StripTrailingDot(new_url.host_piece()),
                           EXCLUDE_PRIVATE_REGISTRIES)
          .empty()) {
    return false;
  }
  *final_url = std::move(new_url);
  return true;
}

}  // namespace debounce

/*
 * Turns the two rule texts into matchers and a set of page patterns, then strips query parameters
 * with them. OnConfigReady parses on the thread pool, and its reply calls ApplyConfig, which
 * replaces the parts that parsed. SanitizeURL takes a URL through the matchers in list order,
 * using StripParams where one applies. Errors are contained by level: an unusable text yields no
 * part, while a bad matcher costs just itself.
 */
#include "components/url_sanitizer/browser/url_sanitizer_service.h"

#include <string_view>
#include <utility>

#include "base/functional/bind.h"
#include "base/json/json_reader.h"
#include "base/logging.h"
#include "base/strings/string_split.h"
#include "base/strings/string_util.h"
#include "base/task/thread_pool.h"
#include "base/values.h"

namespace url_sanitizer {

namespace {

// Patterns are accepted for the same two schemes that SanitizeURL acts on.
constexpr int kValidSchemes =
    URLPattern::SCHEME_HTTP | URLPattern::SCHEME_HTTPS;

std::optional<extensions::URLPatternSet> CreateURLPatternSetFromList(
    const base::Value* value) {
  if (!value || !value->is_list()) {
    return std::nullopt;
  }
  extensions::URLPatternSet set;
  std::string error;
  // A pattern that cannot be parsed fails the whole list, and the caller then sees the same empty
  // optional as for a missing key.
  if (!set.Populate(value->GetList(), kValidSchemes,
                    /*allow_file_access=*/false, &error)) {
    VLOG(1) << "Unable to create url pattern:" << error;
    return std::nullopt;
  }
  return set;
}

// The transparent comparator std::less<> lets StripParams look up a string_view without building a
// string for it.
std::optional<std::set<std::string, std::less<>>> ParamsFromList(
    const base::Value* value) {
  if (!value || !value->is_list()) {
    return std::nullopt;
  }
  std::set<std::string, std::less<>> params;
  for (const base::Value& item : value->GetList()) {
    if (!item.is_string()) {
      return std::nullopt;
    }
    params.insert(item.GetString());
  }
  return params;
}

std::optional<std::vector<std::unique_ptr<URLSanitizerMatcher>>> ParseMatchers(
    const std::string& text) {
  auto root = base::JSONReader::ReadAndReturnValueWithError(text);
  if (!root.has_value()) {
    VLOG(1) << "Error parsing feature JSON [matchers]: "
            << root.error().message;
    return std::nullopt;
  }
  if (!root->is_list()) {
    return std::nullopt;
  }
  std::vector<std::unique_ptr<URLSanitizerMatcher>> matchers;
  for (const base::Value& element : root->GetList()) {
    if (!element.is_dict()) {
      continue;
    }
    const base::Value::Dict& dict = element.GetDict();
    auto include = CreateURLPatternSetFromList(dict.Find("include"));
    if (!include) {
      continue;
    }
    auto params = ParamsFromList(dict.Find("params"));
    if (!params) {
      continue;
    }
    // A missing "exclude" and an invalid one look alike here: both end as an empty set, which
    // matches no URL.
    auto exclude = CreateURLPatternSetFromList(dict.Find("exclude"));
    matchers.push_back(std::make_unique<URLSanitizerMatcher>(
        std::move(*include),
        exclude ? std::move(*exclude) : extensions::URLPatternSet(),
        std::move(*params)));
  }
  // The list may be empty, for "[]" or when each entry was skipped. That still counts as a usable
  // configuration, so ApplyConfig replaces the earlier matchers with none.
  return matchers;
}

std::optional<extensions::URLPatternSet> ParsePermissions(
    const std::string& text) {
  auto root = base::JSONReader::ReadAndReturnValueWithError(text);
  if (!root.has_value()) {
    VLOG(1) << "Error parsing feature JSON [permission]: "
            << root.error().message;
    return std::nullopt;
  }
  if (!root->is_dict()) {
    return std::nullopt;
  }
  auto js_api = CreateURLPatternSetFromList(root->GetDict().Find("js_api"));
  // A JSON object without a usable "js_api" gives an empty set, not an absent one, so applying it
  // clears the earlier patterns. A text that is not a JSON object leaves them in place.
  return js_api ? std::move(*js_api) : extensions::URLPatternSet();
}

// The query with every piece "name=value" whose name is in `params`
// removed; nothing when no piece was removed.
std::optional<std::string> StripParams(
    std::string_view query,
    const std::set<std::string, std::less<>>& params) {
  std::vector<std::string_view> kept;
  bool removed = false;
  // Empty pieces are kept so that joining restores the rest of the query as written: removing a
  // from "a=1&&b=2" leaves "&b=2".
  for (std::string_view piece : base::SplitStringPiece(
           query, "&", base::KEEP_WHITESPACE, base::SPLIT_WANT_ALL)) {
    // Empty parts are dropped, so "tag" and "tag=" both give one part and stay, while "tag=x"
    // gives two and can be removed. With tag listed, "id=7&tag=x&ref=" becomes "id=7&ref=". Names
    // are compared as written, with case and percent-encoding significant.
    std::vector<std::string_view> parts = base::SplitStringPiece(
        piece, "=", base::KEEP_WHITESPACE, base::SPLIT_WANT_NONEMPTY);
    if (parts.size() >= 2 && params.contains(parts[0])) {
      removed = true;
      continue;
    }
    kept.push_back(piece);
  }
  if (!removed) {
    return std::nullopt;
  }
  return base::JoinString(kept, "&");
}

}  // namespace

URLSanitizerMatcher::URLSanitizerMatcher(
    extensions::URLPatternSet include,
    extensions::URLPatternSet exclude,
    std::set<std::string, std::less<>> params)
    : include(std::move(include)),
      exclude(std::move(exclude)),
      params(std::move(params)) {}

URLSanitizerMatcher::~URLSanitizerMatcher() = default;

URLSanitizerConfig::URLSanitizerConfig() = default;
URLSanitizerConfig::URLSanitizerConfig(URLSanitizerConfig&&) noexcept = default;
URLSanitizerConfig& URLSanitizerConfig::operator=(
    URLSanitizerConfig&&) noexcept = default;
URLSanitizerConfig::~URLSanitizerConfig() = default;

URLSanitizerConfig ParseURLSanitizerConfig(const URLSanitizerRawConfig& raw) {
  URLSanitizerConfig config;
  config.matchers = ParseMatchers(raw.matchers);
  if (!config.matchers) {
    // Without its matchers the update is unusable as a whole.
    return config;
  }
  config.js_api = ParsePermissions(raw.permissions);
  return config;
}

URLSanitizerService::URLSanitizerService() = default;
URLSanitizerService::~URLSanitizerService() = default;

void URLSanitizerService::ApplyConfig(URLSanitizerConfig config) {
  if (config.matchers) {
    matchers_ = std::move(*config.matchers);
  }
  if (config.js_api) {
    js_api_ = std::move(*config.js_api);
  }
}

void URLSanitizerService::OnConfigReady(const URLSanitizerRawConfig& raw) {
  base::ThreadPool::PostTaskAndReplyWithResult(
      FROM_HERE, base::BindOnce(&ParseURLSanitizerConfig, raw),
      base::BindOnce(
          [](base::WeakPtr<URLSanitizerService> service,
             URLSanitizerConfig config) {
            // The service may have been destroyed while the parse ran; the result is then
            // discarded.
            if (!service) {
              return;
            }
            service->ApplyConfig(std::move(config));
            // Runs after ApplyConfig, so a waiting test sees the new rules. It also runs when the
            // texts were unusable and nothing was replaced.
            if (service->initialization_callback_) {
              std::move(service->initialization_callback_).Run();
            }
          },
          weak_factory_.GetWeakPtr()));
}

void URLSanitizerService::SetInitializationCallbackForTesting(
    base::OnceClosure callback) {
  initialization_callback_ = std::move(callback);
}

GURL URLSanitizerService::SanitizeURL(const GURL& url) const {
  if (matchers_.empty() || !url.SchemeIsHTTPOrHTTPS()) {
    return url;
  }
  GURL result = url;
  for (const auto& matcher : matchers_) {
    // Patterns are tested against the URL as rewritten so far, so an earlier removal can decide
    // whether a later matcher applies.
    if (!matcher->include.MatchesURL(result) ||
        matcher->exclude.MatchesURL(result)) {
      continue;
    }
    std::optional<std::string> stripped =
        StripParams(result.query_piece(), matcher->params);
    std::string new_query =
        stripped ? std::move(*stripped) : std::string(result.query_piece());
    GURL::Replacements replacements;
    // Setting an empty query would leave a bare "?" behind, so the query is cleared instead. This
    // also applies when no parameter was removed: for a matching URL, "/p?" becomes "/p".
    if (new_query.empty()) {
      replacements.ClearQuery();
    } else {
      replacements.SetQueryStr(new_query);
    }
    result = result.ReplaceComponents(replacements);
  }
  return result;
}

void URLSanitizerService::SanitizeURL(
    const std::string& url,
    base::OnceCallback<void(const std::string&)> callback) const {
  // A text that is no URL comes back as it was, not as an empty text.
  std::move(callback).Run(SanitizeURL(GURL(url)).possibly_invalid_spec());
}

}  // namespace url_sanitizer

/*
 * Turns the JSON text of the rules into include and exclude pattern sets, plus a set of the
 * registrable domains the include patterns name. Only a text that is unusable as a whole gives an
 * error; a bad element is skipped and the others stay. The same key function fills the domain set
 * here and looks URLs up in it later, so both sides always shorten a host alike.
 */
#include "components/request_otr/browser/request_otr_rule.h"

#include <optional>

#include "base/json/json_reader.h"
#include "base/logging.h"
#include "base/values.h"
#include "net/base/registry_controlled_domains/registry_controlled_domain.h"
#include "url/gurl.h"

namespace request_otr {

namespace {

// A pattern with another scheme, such as ftp, fails to parse and costs its whole element.
constexpr int kValidSchemes =
    URLPattern::SCHEME_HTTP | URLPattern::SCHEME_HTTPS;

// A missing key is an empty set; anything but a list of patterns is nothing.
std::optional<extensions::URLPatternSet> PatternSetFromKey(
    const base::Value::Dict& dict,
    std::string_view key) {
  extensions::URLPatternSet set;
  const base::Value* value = dict.Find(key);
  if (!value) {
    // Without "exclude" nothing is excluded; without "include" the rule is kept but matches no
    // URL.
    return set;
  }
  if (!value->is_list()) {
    return std::nullopt;
  }
  std::string error;
  if (!set.Populate(value->GetList(), kValidSchemes,
                    /*allow_file_access=*/false, &error)) {
    VLOG(1) << error;
    return std::nullopt;
  }
  return set;
}

}  // namespace

RequestOTRRule::RequestOTRRule(extensions::URLPatternSet include,
                               extensions::URLPatternSet exclude)
    : include_(std::move(include)), exclude_(std::move(exclude)) {}

RequestOTRRule::~RequestOTRRule() = default;

bool RequestOTRRule::ShouldOfferOTR(const GURL& url) const {
  return include_.MatchesURL(url) && !exclude_.MatchesURL(url);
}

RequestOTRConfig::RequestOTRConfig() = default;
RequestOTRConfig::RequestOTRConfig(RequestOTRConfig&&) noexcept = default;
RequestOTRConfig& RequestOTRConfig::operator=(RequestOTRConfig&&) noexcept =
    default;
RequestOTRConfig::~RequestOTRConfig() = default;

std::string GetRequestOTRHostCacheKey(std::string_view host) {
  if (host.size() > 1 && host.back() == '.') {
    host.remove_suffix(1);
  }
  return net::registry_controlled_domains::GetDomainAndRegistry(
      host, net::registry_controlled_domains::EXCLUDE_PRIVATE_REGISTRIES);
}

base::expected<RequestOTRConfig, std::string> ParseRequestOTRConfig(
    std::string_view contents) {
  if (contents.empty()) {
    return base::unexpected(std::string(kRequestOTRConfigEmptyError));
  }
  std::optional<base::Value> root = base::JSONReader::Read(contents);
  if (!root || !root->is_list()) {
    return base::unexpected(std::string(kRequestOTRConfigParseError));
  }
  RequestOTRConfig config;
  for (const base::Value& element : root->GetList()) {
    if (!element.is_dict()) {
      continue;
    }
    auto include = PatternSetFromKey(element.GetDict(), "include");
    if (!include) {
      continue;
    }
    // Both sets are parsed before the host cache is touched, so a dropped element leaves no domain
    // behind.
    auto exclude = PatternSetFromKey(element.GetDict(), "exclude");
    if (!exclude) {
      continue;
    }
    for (const URLPattern& pattern : *include) {
      std::string domain = GetRequestOTRHostCacheKey(pattern.host());
      // An empty key in the cache would let every IP address through the lookup, as their key is
      // empty too.
      if (!domain.empty()) {
        config.host_cache.insert(std::move(domain));
      }
    }
    // Moves the sets away, so the domains have to be collected first.
    config.rules.push_back(std::make_unique<RequestOTRRule>(
        std::move(*include), std::move(*exclude)));
  }
  return config;
}

}  // namespace request_otr

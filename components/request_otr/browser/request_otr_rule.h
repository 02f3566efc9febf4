// Request-OTR rules: which sites offer a visit off the record. They arrive
// as "request-otr.json", an array of {"include": [patterns],
// "exclude": [patterns]} objects.
//
//   auto config = ParseRequestOTRConfig(file_text);
//   if (config.has_value()) rules = std::move(config->rules);
//
// Rules are immutable after parsing; the parser is a pure function.

#ifndef COMPONENTS_REQUEST_OTR_BROWSER_REQUEST_OTR_RULE_H_
#define COMPONENTS_REQUEST_OTR_BROWSER_REQUEST_OTR_RULE_H_

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/types/expected.h"
#include "extensions/common/url_pattern_set.h"

class GURL;

namespace request_otr {

inline constexpr char kRequestOTRConfigFile[] = "request-otr.json";
inline constexpr char kRequestOTRConfigEmptyError[] =
    "Could not obtain request_otr configuration";
inline constexpr char kRequestOTRConfigParseError[] =
    "Failed to parse request_otr configuration";

// Neither copyable nor movable: the rule list owns each rule.
class RequestOTRRule {
 public:
  RequestOTRRule(extensions::URLPatternSet include,
                 extensions::URLPatternSet exclude);
  RequestOTRRule(const RequestOTRRule&) = delete;
  RequestOTRRule& operator=(const RequestOTRRule&) = delete;
  ~RequestOTRRule();

  // An include pattern matches and no exclude pattern does.
  bool ShouldOfferOTR(const GURL& url) const;

  const extensions::URLPatternSet& include_pattern_set() const {
    return include_;
  }
  const extensions::URLPatternSet& exclude_pattern_set() const {
    return exclude_;
  }

 private:
  const extensions::URLPatternSet include_;
  const extensions::URLPatternSet exclude_;
};

struct RequestOTRConfig {
  RequestOTRConfig();
  RequestOTRConfig(RequestOTRConfig&&) noexcept;
  RequestOTRConfig& operator=(RequestOTRConfig&&) noexcept;
  ~RequestOTRConfig();

  // In file order.
  std::vector<std::unique_ptr<RequestOTRRule>> rules;
  // Registrable domains (private registries excluded) of every include
  // pattern's host: a URL outside them matches no rule.
  std::set<std::string, std::less<>> host_cache;
};

// The rules of `contents`, or kRequestOTRConfigEmptyError /
// kRequestOTRConfigParseError. The top level must be an array; elements that
// are not objects or hold a pattern list that does not parse are dropped.
base::expected<RequestOTRConfig, std::string> ParseRequestOTRConfig(
    std::string_view contents);

// The registrable domain a URL's host is looked up by in the host cache: one
// trailing dot dropped, private registries excluded; empty for IP addresses
// and hosts without a registry.
std::string GetRequestOTRHostCacheKey(std::string_view host);

}  // namespace request_otr

#endif  // COMPONENTS_REQUEST_OTR_BROWSER_REQUEST_OTR_RULE_H_

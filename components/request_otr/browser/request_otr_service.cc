/*
 * Keeps the rules in force and answers from them, trying the domain set before any pattern.
 */
#include "components/request_otr/browser/request_otr_service.h"

#include "url/gurl.h"

namespace request_otr {

RequestOTRService::RequestOTRService() = default;
RequestOTRService::~RequestOTRService() = default;

void RequestOTRService::ApplyConfig(std::string_view contents) {
  auto parsed = ParseRequestOTRConfig(contents);
  if (!parsed.has_value()) {
    return;
  }
  // Both are replaced together, since a stale cache would turn away the sites of new rules before
  // their patterns are tried.
  rules_ = std::move(parsed.value().rules);
  host_cache_ = std::move(parsed.value().host_cache);
}

bool RequestOTRService::ShouldOfferOTR(const GURL& url) const {
  if (!host_cache_.contains(GetRequestOTRHostCacheKey(url.host_piece()))) {
    return false;
  }
  for (const auto& rule : rules_) {
    if (rule->ShouldOfferOTR(url)) {
      return true;
    }
  }
  return false;
}

}  // namespace request_otr

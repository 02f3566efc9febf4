/*
 * Works out one request's decision by asking two matchers in turn and folding the first answer
 * into the second. The constructor gives each matcher its lists and, when there are any, the same
 * resources. Decide() skips the default lists for first-party requests, lets an important match
 * there end the matter, and turns the merged result into one word.
 */
#include "browser/net/test/reference_ad_block_decisions.h"

#include <optional>
#include <string>
#include <utility>

#include "net/base/registry_controlled_domains/registry_controlled_domain.h"

namespace pelva::test {

ReferenceAdBlockDecisions::ReferenceAdBlockDecisions(
    std::span<const std::string_view> default_lists,
    std::span<const std::string_view> additional_lists,
    std::string_view resources_json)
    : default_(default_lists), additional_(additional_lists) {
  // Without resources the flag stays true. The && stops at the first refusal, so the additional
  // matcher then gets none.
  if (!resources_json.empty()) {
    resources_ok_ = default_.UseResources(resources_json) &&
                    additional_.UseResources(resources_json);
  }
}

ReferenceAdBlockDecisions::~ReferenceAdBlockDecisions() = default;

std::string ReferenceAdBlockDecisions::Decide(const GURL& url,
                                              std::string_view type,
                                              const std::string& source_host,
                                              std::string* stub_data_url) {
  // Private registries count as suffixes here, so two sites under one such suffix are third
  // parties to each other.
  const bool third_party = !net::registry_controlled_domains::SameDomainOrHost(
      url, GURL("https://" + source_host + "/"),
      net::registry_controlled_domains::INCLUDE_PRIVATE_REGISTRIES);
  const std::string host = url.host();

  adblock::RequestMatchResult first;
  if (third_party) {
    first = default_.Matches(url.spec(), host, source_host, type, third_party,
                             /*previously_matched_rule=*/false,
                             /*force_check_exceptions=*/true);
    first.rewritten_url.reset();
  }
  adblock::RequestMatchResult merged = first;
  // An important default match is final: the additional lists, exceptions included, are not asked.
  if (!first.important) {
    // What the default lists saw goes with the question to the additional
    // lists: a rule there is checked against an exception here, and so on.
    merged = additional_.Matches(
        url.spec(), host, source_host, type, third_party,
        first.matched || first.has_exception, !first.has_exception);
    merged.matched |= first.matched;
    merged.has_exception |= first.has_exception;
    // The additional lists' redirect wins; the default lists' one only fills a gap.
    if (!merged.redirect) {
      merged.redirect = std::move(first.redirect);
    }
  }
  // A default match (matched) with an additional exception (has_exception) has both flags set
  // after the merge and is not blocked, unless the result is important.
  if (merged.important || (merged.matched && !merged.has_exception)) {
    if (!merged.redirect) {
      return "blocked";
    }
    if (stub_data_url) {
      *stub_data_url = *merged.redirect;
    }
    return "stub";
  }
  return merged.rewritten_url ? "redirected" : "allowed";
}

}  // namespace pelva::test

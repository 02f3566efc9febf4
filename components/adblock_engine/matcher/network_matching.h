// The network answer and the CSP query: which lists a request is checked
// against, in which order, and what the rules found make of it: blocked,
// important, excepted, redirected to a resource, rewritten without tracking
// parameters; or which CSP directives a page gets.
//
//   NetworkRequest request = NetworkRequest::New(url, host, source, "script",
//                                                true, "");
//   NetworkCheckOutcome outcome = CheckRequest(index, request, regex, tags,
//                                              resources, false, true);
//
// CheckRequest and CollectCspDirectives run on the engine's sequence (they
// use its regex cache); the other functions are pure.

#ifndef COMPONENTS_ADBLOCK_ENGINE_MATCHER_NETWORK_MATCHING_H_
#define COMPONENTS_ADBLOCK_ENGINE_MATCHER_NETWORK_MATCHING_H_

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "components/adblock_engine/matcher/network_request.h"
#include "components/adblock_engine/matcher/regex_manager.h"
#include "components/adblock_engine/matcher/rule_index.h"
#include "components/adblock_engine/matcher/tag_set.h"
#include "components/adblock_engine/resources/resource_storage.h"

namespace adblock {

// What the network check found, before the bridge turns it into a
// RequestMatchResult.
struct NetworkCheckOutcome {
  // A blocking rule was found, or another engine found one
  // (`previously_matched_rule`).
  bool blocking = false;
  bool exception = false;
  // The blocking rule is important.
  bool important = false;
  std::optional<std::string> redirect;
  std::optional<std::string> rewritten_url;
};

// The network check. Consults the important list, then (unless another
// engine matched) the tagged and blocking lists, then exceptions where they
// can change the answer; redirect and removeparam rules for every supported
// request. An unsupported request gets an empty outcome.
// REQUIRES: the caller holds the regex cache's borrow and has swept it.
// Cost: the rules filed under the request's keys; allocates only for
// redirect or removeparam matches and the texts it returns.
NetworkCheckOutcome CheckRequest(const RuleIndex& index,
                                 const NetworkRequest& request,
                                 RegexManager& regex,
                                 const TagSet& enabled_tags,
                                 const ResourceStorage& resources,
                                 bool previously_matched_rule,
                                 bool force_check_exceptions);

// The CSP directives for a page or frame request, or nothing; every other
// request type gets nothing without the lists being touched.
// REQUIRES: as CheckRequest.
std::optional<std::string> CollectCspDirectives(const RuleIndex& index,
                                                const NetworkRequest& request,
                                                RegexManager& regex,
                                                const TagSet& enabled_tags);

// A tag set that holds no tag, for the lists whose tagged rules never count.
const TagSet& NoTags();

// One "&"-separated piece of a query: `key`=`value`, or a bare text (no
// "=") with `value` absent.
struct QueryParam {
  std::string_view key;
  std::optional<std::string_view> value;
};

// Splits a query at every "&", keeping empty pieces (also the last one after
// a final "&", and the single piece of an empty query); each piece splits at
// its first "=". Views the query; allocates nothing.
class QueryParamSplitter {
 public:
  explicit QueryParamSplitter(std::string_view query) : rest_(query) {}
  // The next piece, or false when every piece was given.
  bool Next(QueryParam* param);

 private:
  std::string_view rest_;
  bool done_ = false;
};

// `url` without the query parameters whose key is one of `names` and whose
// value is not empty; bare and empty-valued parameters stay. The others keep
// their order and their exact text; a query left empty loses its "?", and a
// fragment stays. Nothing when no parameter goes. O(url length x names);
// allocates only the rewritten URL.
std::optional<std::string> RemoveQueryParams(
    std::string_view url,
    std::span<const std::string_view> names);

// A redirect option's resource name and priority: «name:priority» when the
// text after the last ":" is a signed 32-bit decimal number, else the whole
// text at priority 0.
struct RedirectTarget {
  std::string_view name;
  int32_t priority = 0;
};
RedirectTarget ParseRedirectTarget(std::string_view option);

// A rule of the redirect list that matched the request.
struct RedirectCandidate {
  bool exception = false;
  std::optional<std::string_view> option;
};

// The resource name to redirect to: exception rules cancel the option texts
// they carry (exact text); of the rest the first with the highest priority
// wins. Candidates come in list-check order. Views the candidates' texts.
std::optional<std::string_view> ChooseRedirectResource(
    std::span<const RedirectCandidate> candidates);

// A rule of the CSP list that matched the request.
struct CspCandidate {
  bool exception = false;
  std::optional<std::string_view> directive;
};

// True when a directive may go into a response header: it holds no control
// character (bytes below 0x20, and 0x7F), so list text cannot end the header
// line or start another.
bool IsSafeCspDirective(std::string_view directive);

// The directives of the found CSP rules, each once, minus those cancelled by
// exception rules, joined with ","; nothing when none remain or when an
// exception rule without a value switches CSP off for the request. Unsafe
// directives are left out. Order is not defined.
std::optional<std::string> JoinCspDirectives(
    std::span<const CspCandidate> candidates);

}  // namespace adblock

#endif  // COMPONENTS_ADBLOCK_ENGINE_MATCHER_NETWORK_MATCHING_H_

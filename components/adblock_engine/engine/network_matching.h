// The parts of the network answer that come after the list checks: which of
// the matching redirect rules names the resource to serve, which tracking
// parameters leave the URL, and which CSP directives a page gets. The list
// checks find the rules; these functions decide from what they found.
//
//   std::optional<std::string_view> name = ChooseRedirectResource(found);
//   std::optional<std::string> url = RemoveQueryParams(request_url, names);
//
// Pure functions over the caller's texts; safe from any thread.

#ifndef COMPONENTS_ADBLOCK_ENGINE_ENGINE_NETWORK_MATCHING_H_
#define COMPONENTS_ADBLOCK_ENGINE_ENGINE_NETWORK_MATCHING_H_

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace adblock {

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

#endif  // COMPONENTS_ADBLOCK_ENGINE_ENGINE_NETWORK_MATCHING_H_

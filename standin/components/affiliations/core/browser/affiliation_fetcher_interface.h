// Asks the affiliation service which sites and apps belong together, for the
// password manager. One fetcher serves one request at a time and answers it
// through the callback, later and never inline.
//
//   fetcher->StartRequest({FacetURI("https://a.test")}, {},
//                         base::BindOnce(&OnResult));
//
// Threading: the sequence it was made on.

#ifndef STANDIN_COMPONENTS_AFFILIATIONS_CORE_BROWSER_AFFILIATION_FETCHER_INTERFACE_H_
#define STANDIN_COMPONENTS_AFFILIATIONS_CORE_BROWSER_AFFILIATION_FETCHER_INTERFACE_H_

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/functional/callback.h"

namespace affiliations {

// A site or app, by its canonical text.
class FacetURI {
 public:
  explicit FacetURI(std::string canonical_spec)
      : canonical_spec_(std::move(canonical_spec)) {}
  const std::string& canonical_spec() const { return canonical_spec_; }

 private:
  std::string canonical_spec_;
};

class AffiliationFetcherInterface {
 public:
  // What the request asks for besides the groups.
  struct RequestInfo {
    bool branding_info = false;
    bool change_password_info = false;
  };

  // The groups of facets that belong together.
  struct ParsedFetchResponse {
    std::vector<std::vector<FacetURI>> affiliations;
  };

  // Empty (no data, no codes) when nothing was fetched.
  struct FetchResult {
    std::optional<ParsedFetchResponse> data;
    std::optional<int> http_status_code;
    std::optional<int> network_status;
  };

  virtual ~AffiliationFetcherInterface() = default;

  virtual void StartRequest(
      const std::vector<FacetURI>& facet_uris,
      RequestInfo request_info,
      base::OnceCallback<void(FetchResult)> result_callback) = 0;
};

}  // namespace affiliations

#endif  // STANDIN_COMPONENTS_AFFILIATIONS_CORE_BROWSER_AFFILIATION_FETCHER_INTERFACE_H_

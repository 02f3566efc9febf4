// What the browser's ad-block check must decide for a request, worked out
// with the engine's slow reference matcher instead of the engine: the
// default lists' answer, then the additional lists' (where custom rules go)
// told what the first saw, merged as the ad-block service merges them. In
// standard mode, the only one here: first-party requests are not checked
// against the default lists, and the default lists rewrite nothing.
//
//   ReferenceAdBlockDecisions reference({easylist, easyprivacy}, {},
//                                       resources_json);
//   EXPECT_EQ(logged.decision,
//             reference.Decide(GURL(logged.url), logged.type, page_host));
//
// Test-only; the domain services must be installed. Not thread-safe.

#ifndef BROWSER_NET_TEST_REFERENCE_AD_BLOCK_DECISIONS_H_
#define BROWSER_NET_TEST_REFERENCE_AD_BLOCK_DECISIONS_H_

#include <span>
#include <string>
#include <string_view>

#include "components/adblock_engine/test/reference_matcher.h"
#include "url/gurl.h"

namespace pelva::test {

class ReferenceAdBlockDecisions {
 public:
  // `resources_json` is the engine's resource list; empty for none, when a
  // redirect rule only blocks.
  ReferenceAdBlockDecisions(std::span<const std::string_view> default_lists,
                            std::span<const std::string_view> additional_lists,
                            std::string_view resources_json);
  ReferenceAdBlockDecisions(const ReferenceAdBlockDecisions&) = delete;
  ReferenceAdBlockDecisions& operator=(const ReferenceAdBlockDecisions&) =
      delete;
  ~ReferenceAdBlockDecisions();

  // The page-load log's word for a request of `type` (a filter-list type
  // word) made by a document of `source_host`: "allowed", "blocked",
  // "stub" or "redirected". For "stub", `stub_data_url` (when given) gets
  // the data URL of the resource that answers it.
  std::string Decide(const GURL& url,
                     std::string_view type,
                     const std::string& source_host,
                     std::string* stub_data_url = nullptr);

  // False when the resource list was refused.
  bool resources_ok() const { return resources_ok_; }

 private:
  adblock::test::ReferenceMatcher default_;
  adblock::test::ReferenceMatcher additional_;
  bool resources_ok_ = true;
};

}  // namespace pelva::test

#endif  // BROWSER_NET_TEST_REFERENCE_AD_BLOCK_DECISIONS_H_

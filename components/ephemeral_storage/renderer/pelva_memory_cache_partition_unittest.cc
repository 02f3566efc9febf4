/*
 * Checks the memory cache partition through real fetchers and contexts built on small frame trees.
 * Most expectations go through ResourceFetcher::GetCacheIdentifier, where an empty string stands
 * for the default partition; the last test asks the frame context directly, where the default is
 * nullopt.
 */
#include "components/ephemeral_storage/renderer/pelva_memory_cache_partition.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/test/scoped_feature_list.h"
#include "components/pelva_palisar/core/common/features.h"
#include "third_party/blink/renderer/core/frame/frame.h"
#include "third_party/blink/renderer/core/loader/frame_fetch_context.h"
#include "third_party/blink/renderer/platform/loader/fetch/fetch_context.h"
#include "third_party/blink/renderer/platform/loader/fetch/resource_fetcher.h"
#include "url/gurl.h"
#include "url/origin.h"

namespace ephemeral_storage {
namespace {

scoped_refptr<const blink::SecurityOrigin> SO(const std::string& url) {
  return blink::SecurityOrigin::Create(url::Origin::Create(GURL(url)));
}

const GURL kResource("https://cdn.example/lib.js");

class PelvaMemoryCachePartitionTest : public testing::Test {
 public:
  // Runs before each test, so no test depends on another having installed the hooks; repeating it
  // sets the same pointers.
  PelvaMemoryCachePartitionTest() { InstallPelvaMemoryCachePartition(); }

  // The identifier of a resource of a frame at `frame_url` under `top_url`.
  static std::string IdentifierUnder(const std::string& top_url,
                                     const std::string& frame_url) {
    // Each object points to the one before it, so this order also lets them be destroyed safely in
    // reverse.
    blink::Frame top(nullptr, SO(top_url));
    blink::Frame frame(&top, SO(frame_url));
    blink::FrameFetchContext context(&frame);
    blink::ResourceFetcher fetcher(&context);
    return fetcher.GetCacheIdentifier(kResource, false);
  }
};

TEST_F(PelvaMemoryCachePartitionTest, CrossSiteSubframesArePartitionedBySite) {
  struct Case {
    const char* top;
    const char* frame;
    const char* expected;
  };
  const Case kCases[] = {
      {"https://www.a.com/", "https://frame.example/", "a.com"},
      {"https://b.com/", "https://frame.example/", "b.com"},
      {"http://a.com/", "https://frame.example/", "a.com"},
      {"https://192.168.0.1/", "https://frame.example/", "192.168.0.1"},
      {"https://a.com/", "https://sub.a.com/", ""},
      // Another scheme is another site.
      {"http://a.com/", "https://a.com/", "a.com"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(c.expected, IdentifierUnder(c.top, c.frame))
        << c.top << " > " << c.frame;
  }
}

// A main frame is its own top and so same-site with itself. The worker case uses a plain
// FetchContext, which has no frame to compare.
TEST_F(PelvaMemoryCachePartitionTest, MainFramesAndWorkersUseTheDefault) {
  blink::Frame top(nullptr, SO("https://a.com/"));
  blink::FrameFetchContext context(&top);
  EXPECT_EQ("", blink::ResourceFetcher(&context).GetCacheIdentifier(kResource,
                                                                    false));
  blink::FetchContext worker_context;
  EXPECT_EQ("", blink::ResourceFetcher(&worker_context)
                    .GetCacheIdentifier(kResource, false));
}

TEST_F(PelvaMemoryCachePartitionTest,
       FeatureOffOrDetachedFetcherUseTheDefault) {
  blink::Frame top(nullptr, SO("https://a.com/"));
  blink::Frame frame(&top, SO("https://frame.example/"));
  blink::FrameFetchContext context(&frame);
  blink::ResourceFetcher fetcher(&context);
  {
    base::test::ScopedFeatureList features;
    // The override ends with this block, so the "a.com" expected after it relies on the feature
    // being on by default. The same fetcher gives both answers, which shows that the feature is
    // checked on each call.
    features.InitAndDisableFeature(blink::features::kPartitionBlinkMemoryCache);
    EXPECT_EQ("", fetcher.GetCacheIdentifier(kResource, false));
  }
  EXPECT_EQ("a.com", fetcher.GetCacheIdentifier(kResource, false));
  // The fetcher's hook answers nullopt once detached, unlike the frame context, which repeats its
  // last identifier.
  fetcher.ClearContext();
  EXPECT_EQ("", fetcher.GetCacheIdentifier(kResource, false));
}

// Each step adds a source that outranks the ones before it, all on a frame that would otherwise
// get "a.com".
TEST_F(PelvaMemoryCachePartitionTest, WorkerArchiveAndBundleComeFirst) {
  blink::Frame top(nullptr, SO("https://a.com/"));
  blink::Frame frame(&top, SO("https://frame.example/"));
  blink::FrameFetchContext context(&frame);
  blink::ResourceFetcher fetcher(&context);
  fetcher.AddSubresourceBundle("https://cdn.example/", "bundle");
  EXPECT_EQ("bundle", fetcher.GetCacheIdentifier(kResource, false));
  fetcher.set_archive_identifier("archive");
  EXPECT_EQ("archive", fetcher.GetCacheIdentifier(kResource, false));
  fetcher.set_service_worker_identifier("worker");
  EXPECT_EQ("worker", fetcher.GetCacheIdentifier(kResource, false));
  // Passing true skips the service worker's identifier, so the next in rank, the archive's, is
  // returned.
  EXPECT_EQ("archive", fetcher.GetCacheIdentifier(kResource, true));
}

TEST_F(PelvaMemoryCachePartitionTest,
       ContextFollowsTheTopAndKeepsItsLastAnswer) {
  blink::Frame top(nullptr, SO("https://a.com/"));
  blink::Frame frame(&top, SO("https://frame.example/"));
  blink::FrameFetchContext context(&frame);
  EXPECT_EQ("a.com", context.GetCacheIdentifierIfCrossSiteSubframe());
  // A new origin object no longer matches the remembered pointer, so the identifier is computed
  // again.
  top.SetSecurityOrigin(SO("https://b.com/"));
  EXPECT_EQ("b.com", context.GetCacheIdentifierIfCrossSiteSubframe());
  // Now same-site with its top, then cross-site again under the same top.
  frame.SetSecurityOrigin(SO("https://www.b.com/"));
  EXPECT_EQ(std::nullopt, context.GetCacheIdentifierIfCrossSiteSubframe());
  // The same-site answer cleared the remembered origin, so "b.com" is worked out afresh here.
  frame.SetSecurityOrigin(SO("https://frame.example/"));
  EXPECT_EQ("b.com", context.GetCacheIdentifierIfCrossSiteSubframe());
  // From here the frame is no longer consulted and the stored "b.com" is returned.
  context.Detach();
  EXPECT_EQ("b.com", context.GetCacheIdentifierIfCrossSiteSubframe());
}

}  // namespace
}  // namespace ephemeral_storage

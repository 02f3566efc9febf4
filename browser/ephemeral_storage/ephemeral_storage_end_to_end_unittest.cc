// A tab on a.example with a b.example frame: the frame's cookies live in
// a.example's ephemeral store while the site has a tab, and go a keep-alive
// after its last tab closes, through the service, the tab helper, the
// delegate, the profile's cookie settings and the partition's cookie store.
// The frame keeps its storage origin across the clean-up.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "base/test/task_environment.h"
#include "chrome/browser/content_settings/cookie_settings_factory.h"
#include "chrome/test/base/testing_profile.h"
#include "components/content_settings/core/browser/cookie_settings.h"
#include "components/content_settings/core/common/pref_names.h"
#include "components/ephemeral_storage/ephemeral_storage_service_factory.h"
#include "components/ephemeral_storage/ephemeral_storage_tab_helper.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/storage_partition.h"
#include "content/public/browser/web_contents.h"
#include "content/public/test/web_contents_tester.h"
#include "net/cookies/canonical_cookie.h"
#include "net/cookies/cookie_options.h"
#include "net/cookies/site_for_cookies.h"
#include "services/network/public/mojom/cookie_manager.mojom.h"
#include "url/gurl.h"
#include "url/origin.h"

namespace ephemeral_storage {
namespace {

class EphemeralStorageEndToEndTest : public testing::Test {
 public:
  void SetUp() override {
    EphemeralStorageServiceFactory::GetInstance();
    profile_ = std::make_unique<TestingProfile>();
    profile_->GetPrefs()->SetInteger(
        prefs::kCookieControlsMode,
        static_cast<int>(
            content_settings::CookieControlsMode::kBlockThirdParty));
    ASSERT_TRUE(EphemeralStorageServiceFactory::GetForContext(profile_.get()));
  }
  void TearDown() override { profile_.reset(); }

  std::unique_ptr<content::WebContents> OpenTab() {
    auto contents =
        content::WebContentsTester::CreateTestWebContents(profile_.get());
    EphemeralStorageTabHelper::CreateForWebContents(contents.get());
    content::WebContentsTester::For(contents.get())->NavigateAndCommit(kTop);
    return contents;
  }

  // The options of a request of the frame under the tab's page, marked as
  // the profile's cookie settings decide.
  net::CookieOptions FrameOptions() {
    const url::Origin top = url::Origin::Create(kTop);
    net::CookieOptions options = net::CookieOptions::MakeAllInclusive();
    options.set_should_use_ephemeral_storage(
        CookieSettingsFactory::GetForProfile(profile_.get())
            ->ShouldUseEphemeralStorage(
                kFrame, net::SiteForCookies::FromOrigin(top), top));
    options.set_top_frame_origin(top);
    return options;
  }
  network::mojom::CookieManager* cookies() {
    return profile_->GetDefaultStoragePartition()
        ->GetCookieManagerForBrowserProcess();
  }
  void SetFrameCookie() {
    bool stored = false;
    cookies()->SetCanonicalCookie(
        *net::CanonicalCookie::Create(kFrame, "id=1"), kFrame, FrameOptions(),
        base::BindOnce([](bool* out, bool result) { *out = result; }, &stored));
    ASSERT_TRUE(stored);
  }
  size_t CookieCount(const net::CookieOptions& options) {
    size_t count = 0;
    cookies()->GetCookieList(
        kFrame, options, net::CookiePartitionKeyCollection(),
        base::BindOnce(
            [](size_t* out, const std::vector<net::CanonicalCookie>& list) {
              *out = list.size();
            },
            &count));
    return count;
  }

  // The origin the frame's storage APIs use under the tab's page.
  std::optional<url::Origin> FrameStorageOrigin() {
    const url::Origin top = url::Origin::Create(kTop);
    return CookieSettingsFactory::GetForProfile(profile_.get())
        ->AllowEphemeralStorageAccess(url::Origin::Create(kFrame),
                                      net::SiteForCookies::FromOrigin(top),
                                      top);
  }

  const GURL kTop{"https://a.example/"};
  const GURL kFrame{"https://b.example/frame"};
  base::test::TaskEnvironment task_environment_{
      base::test::TaskEnvironment::TimeSource::MOCK_TIME};
  std::unique_ptr<TestingProfile> profile_;
};

TEST_F(EphemeralStorageEndToEndTest, ClosingTheLastTabDropsTheFramesCookies) {
  auto tab = OpenTab();
  ASSERT_TRUE(FrameOptions().should_use_ephemeral_storage());
  const std::optional<url::Origin> storage_origin = FrameStorageOrigin();
  ASSERT_TRUE(storage_origin);
  SetFrameCookie();
  EXPECT_EQ(1u, CookieCount(FrameOptions()));
  // Not in the frame site's own cookie jar.
  EXPECT_EQ(0u, CookieCount(net::CookieOptions::MakeAllInclusive()));

  tab.reset();
  task_environment_.FastForwardBy(base::Seconds(29));
  EXPECT_EQ(1u, CookieCount(FrameOptions()));
  task_environment_.FastForwardBy(base::Seconds(1));
  EXPECT_EQ(0u, CookieCount(FrameOptions()));
  // The frame comes back to its emptied area under the same storage origin.
  EXPECT_EQ(storage_origin, FrameStorageOrigin());
}

TEST_F(EphemeralStorageEndToEndTest, ReopeningWithinTheKeepAliveKeepsThem) {
  auto tab = OpenTab();
  SetFrameCookie();
  tab.reset();
  task_environment_.FastForwardBy(base::Seconds(20));
  tab = OpenTab();
  task_environment_.FastForwardBy(base::Seconds(60));
  EXPECT_EQ(1u, CookieCount(FrameOptions()));
}

}  // namespace
}  // namespace ephemeral_storage

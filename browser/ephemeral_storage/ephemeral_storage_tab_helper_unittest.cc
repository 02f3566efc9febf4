/*
 * Opens, navigates and closes test tabs and checks which sites' storage lifetimes end as a result.
 * Here the service is the profile's own, taken from the factory, so the tab helper and the fixture
 * talk to the same one. The fixture observes it and collects the domain of each area whose
 * keep-alive runs out on the mock clock. The last test uses no tab and calls the delegate directly
 * to see which local storage it removes.
 */
#include "components/ephemeral_storage/ephemeral_storage_tab_helper.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/functional/callback_helpers.h"
#include "base/test/scoped_feature_list.h"
#include "base/test/task_environment.h"
#include "chrome/browser/content_settings/host_content_settings_map_factory.h"
#include "chrome/test/base/testing_profile.h"
#include "components/content_settings/core/browser/host_content_settings_map.h"
#include "components/ephemeral_storage/ephemeral_storage_service.h"
#include "components/ephemeral_storage/ephemeral_storage_service_delegate.h"
#include "components/ephemeral_storage/ephemeral_storage_service_factory.h"
#include "components/pelva_palisar/core/browser/pelva_palisar_utils.h"
#include "content/public/browser/storage_partition.h"
#include "content/public/test/mock_navigation_handle.h"
#include "content/public/test/web_contents_tester.h"
#include "chrome/browser/content_settings/cookie_settings_factory.h"
#include "net/base/schemeful_site.h"
#include "net/cookies/canonical_cookie.h"
#include "services/network/public/mojom/cookie_manager.mojom.h"
#include "url/gurl.h"
#include "url/origin.h"

namespace ephemeral_storage {
namespace {

class EphemeralStorageTabHelperTest : public testing::Test,
                                      public EphemeralStorageServiceObserver {
 public:
  void SetUp() override {
    // The factory must exist before the profile is built for the profile to get its service from
    // it.
    EphemeralStorageServiceFactory::GetInstance();
    profile_ = std::make_unique<TestingProfile>();
    service()->AddObserver(this);
  }
  // The service belongs to the profile and goes with it. Tabs use the profile too, so a test must
  // have closed its tabs by now; as locals of the test body they are.
  void TearDown() override { profile_.reset(); }

  EphemeralStorageService* service() {
    return EphemeralStorageServiceFactory::GetForContext(profile_.get());
  }
  HostContentSettingsMap* map() {
    return HostContentSettingsMapFactory::GetForProfile(profile_.get());
  }
  // The helper is attached before the first navigation so that it sees that one as well. The
  // caller owns the tab, and resetting the pointer closes it and gives up its hold on the site's
  // lifetime.
  std::unique_ptr<content::WebContents> OpenTab(const GURL& url) {
    std::unique_ptr<content::WebContents> contents =
        content::WebContentsTester::CreateTestWebContents(profile_.get());
    EphemeralStorageTabHelper::CreateForWebContents(contents.get());
    Navigate(contents.get(), url);
    return contents;
  }
  // Commits a new document each time, so it cannot stand for a same-document navigation.
  static void Navigate(content::WebContents* contents, const GURL& url) {
    content::WebContentsTester::For(contents)->NavigateAndCommit(url);
  }
  // The areas cleaned once the keep-alive has passed.
  std::vector<std::string> CleanedAfterKeepAlive() {
    // Waits out the whole 30-second keep-alive. Moving the vector out leaves it empty, so each
    // call reports only what was cleaned since the one before.
    task_environment_.FastForwardBy(base::Seconds(30));
    return std::move(cleaned_);
  }

  // EphemeralStorageServiceObserver:
  void OnCleanupTLDEphemeralArea(const TLDEphemeralAreaKey& key) override {
    cleaned_.push_back(key.first);
  }

  // Comes before the profile so that it is there when the profile is created and outlives it.
  base::test::TaskEnvironment task_environment_{
      base::test::TaskEnvironment::TimeSource::MOCK_TIME};
  std::unique_ptr<TestingProfile> profile_;
  std::vector<std::string> cleaned_;
};

TEST_F(EphemeralStorageTabHelperTest, TwoTabsShareOneLifetime) {
  auto first = OpenTab(GURL("https://a.com/"));
  auto second = OpenTab(GURL("https://www.a.com/page"));
  first.reset();
  EXPECT_TRUE(CleanedAfterKeepAlive().empty());
  second.reset();
  EXPECT_EQ(std::vector<std::string>{"a.com"}, CleanedAfterKeepAlive());
}

TEST_F(EphemeralStorageTabHelperTest, NavigationsThatKeepOrSwapTheLifetime) {
  struct Case {
    const char* from;
    const char* to;
    bool same_document;
    // The domains expected to be cleaned while the tab is still open on the new page; empty means
    // the old lifetime was kept.
    std::vector<std::string> cleaned;
  };
  // A lifetime ends only when the tab moves to another site: going from a.com to b.com cleans
  // a.com, while a subdomain, a fragment or a file URL keeps it. The file page has no site to
  // switch to, so a.com stays in use.
  const Case cases[] = {
      {"https://a.com/", "https://a.com/other", false, {}},
      {"https://a.com/", "https://sub.a.com/", false, {}},
      {"https://a.com/", "https://a.com/#part", true, {}},
      {"https://a.com/", "file:///tmp/page.html", false, {}},
      {"https://a.com/", "https://b.com/", false, {"a.com"}},
      // Each site of a private registry is its own.
      {"https://one.blogspot.com/", "https://two.blogspot.com/", false,
       {"one.blogspot.com"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    auto tab = OpenTab(GURL(c.from));
    if (c.same_document) {
      // The step is handed to the tab's helper through a mock handle marked as same-document,
      // since Navigate would commit a new document.
      content::MockNavigationHandle handle(GURL(c.to), tab.get());
      handle.set_is_same_document(true);
      tab->ReadyToCommitNavigation(&handle);
    } else {
      Navigate(tab.get(), GURL(c.to));
    }
    EXPECT_EQ(c.cleaned, CleanedAfterKeepAlive());
    // Closing the tab ends its last lifetime too, and the extra wait throws that result away.
    // Without it, b.com, where the fifth case ends, would turn up in the result of the blogspot
    // case.
    tab.reset();
    CleanedAfterKeepAlive();
  }
}

TEST_F(EphemeralStorageTabHelperTest, PalisarDownOnOneHostKeepsEverything) {
  // Forgotten first-party storage would be cleaned but for Palisar being
  // down on one of the hosts the tab showed.
  map()->SetContentSettingCustomScope(
      ContentSettingsPattern::FromString("[*.]a.com"),
      ContentSettingsPattern::Wildcard(),
      ContentSettingsType::PELVA_REMEMBER_1P_STORAGE, CONTENT_SETTING_BLOCK);
  // Palisar is turned off for this one host only; a.com itself keeps it.
  pelva_palisar::SetPelvaPalisarEnabled(map(), false,
                                        GURL("https://down.a.com/"));
  const GURL url("https://a.com/");
  std::unique_ptr<net::CanonicalCookie> cookie =
      net::CanonicalCookie::Create(url, "id=1");
  network::mojom::CookieManager* cookies =
      profile_->GetDefaultStoragePartition()->GetCookieManagerForBrowserProcess();
  cookies->SetCanonicalCookie(*cookie, url,
                              net::CookieOptions::MakeAllInclusive(),
                              base::DoNothing());

  auto tab = OpenTab(url);
  // Both hosts share the a.com lifetime, so having shown the second one is enough to spare the
  // storage of the whole site, although the tab began on a.com.
  Navigate(tab.get(), GURL("https://down.a.com/"));
  tab.reset();
  // The observer is told even though nothing is removed, so the surviving cookie below is the real
  // evidence.
  EXPECT_EQ(std::vector<std::string>{"a.com"}, CleanedAfterKeepAlive());
  // Starts at 0 so that a missing reply would fail the check for one cookie.
  size_t left = 0;
  cookies->GetCookieList(
      url, net::CookieOptions::MakeAllInclusive(),
      net::CookiePartitionKeyCollection(),
      base::BindOnce([](size_t* left,
                        const std::vector<net::CanonicalCookie>& list) {
        *left = list.size();
      }, &left));
  EXPECT_EQ(1u, left);
}

// The ephemeral area's partitioned storage goes only when the site's cookies
// are not allowed.
TEST_F(EphemeralStorageTabHelperTest, AreaStorageRemovedUnlessCookiesAllowed) {
  struct Case {
    pelva_palisar::ControlType control;
    // Whether the storage of the site embedded under the top site should be gone after the
    // clean-up.
    bool removed;
  };
  const Case cases[] = {
      {pelva_palisar::ControlType::ALLOW, false},
      {pelva_palisar::ControlType::BLOCK_THIRD_PARTY, true},
      {pelva_palisar::ControlType::BLOCK, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.control));
    // The framework has already run SetUp, so the loop tears down first. Every case then starts on
    // a new profile, free of the cookie setting and storage of the one before.
    TearDown();
    SetUp();
    const GURL top("https://a.com/");
    pelva_palisar::SetCookieControlType(map(), profile_->GetPrefs(), c.control,
                                        top);
    content::StoragePartition* partition =
        profile_->GetDefaultStoragePartition();
    const url::Origin embedded = url::Origin::Create(GURL("https://b.com/"));
    // The same origin, b.com, gets two areas: one partitioned under a.com and one of its own as a
    // top-level site. Only the first belongs to the ephemeral area of a.com.
    const auto third_party =
        blink::StorageKey::Create(embedded, net::SchemefulSite(top));
    const auto first_party = blink::StorageKey::CreateFirstParty(embedded);
    partition->GetLocalStorageArea(third_party)->Put("k", "v");
    partition->GetLocalStorageArea(first_party)->Put("k", "v");

    // Calling the delegate directly skips the service and its keep-alive, so the result can be
    // checked at once.
    EphemeralStorageServiceDelegate delegate(
        profile_.get(), map(), CookieSettingsFactory::GetForProfile(profile_.get()));
    delegate.CleanupTLDEphemeralArea(
        {"a.com", content::StoragePartitionConfig::CreateDefault()});
    EXPECT_EQ(c.removed, partition->GetLocalStorageArea(third_party)->empty());
    // Cleaning a.com must not reach what b.com stored as a first party, whatever the cookie
    // setting.
    EXPECT_FALSE(partition->GetLocalStorageArea(first_party)->empty());
  }
}

}  // namespace
}  // namespace ephemeral_storage

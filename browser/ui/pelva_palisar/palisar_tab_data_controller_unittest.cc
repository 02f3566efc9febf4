/*
 * Checks how a tab's Palisar controller reads and writes per-site content settings, collects
 * blocked and allowed-once items, and notifies its observers. The fixture makes a tab on a testing
 * profile, navigates it to kSite and registers a counting observer. Tests then call the controller
 * directly, write to the profile's settings map, or feed the tab a mock navigation. Results are
 * read back from the controller, the map, the observer's counters and the tab's reload count.
 * Several tests loop over cases on one tab, so they compare counts before and after a step instead
 * of totals.
 */
#include "browser/ui/pelva_palisar/palisar_tab_data_controller.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/test/task_environment.h"
#include "chrome/browser/content_settings/host_content_settings_map_factory.h"
#include "chrome/test/base/testing_profile.h"
#include "components/content_settings/core/browser/host_content_settings_map.h"
#include "components/content_settings/core/common/content_settings_pattern.h"
#include "components/favicon/content/content_favicon_driver.h"
#include "components/pelva_palisar/core/browser/pelva_palisar_utils.h"
#include "content/public/browser/web_contents.h"
#include "content/public/test/mock_navigation_handle.h"
#include "content/public/test/web_contents_tester.h"
#include "url/gurl.h"

namespace pelva_palisar {
namespace {

using mojom::AdBlockMode;
using mojom::CookieBlockMode;
using mojom::FingerprintMode;
using mojom::HttpsUpgradeMode;

constexpr char kSite[] = "https://www.example.com/dir/page.html?q=1#f";

// The counters only go up and are not reset between cases. A test that loops takes a copy first
// and checks the difference.
class CountingObserver : public PalisarTabDataController::Observer {
 public:
  void OnResourcesChanged() override { ++resources; }
  void OnFaviconUpdated() override { ++favicons; }
  void OnPalisarEnabledChanged() override { ++enabled; }

  int resources = 0;
  int favicons = 0;
  int enabled = 0;
};

class PalisarTabDataControllerTest : public testing::Test {
 protected:
  void SetUp() override {
    contents_ = content::WebContents::Create(
        content::WebContents::CreateParams(&profile_));
    // FaviconUpdatesReachObservers fetches this driver from the tab again to send its update.
    favicon::ContentFaviconDriver::CreateForWebContents(contents_.get());
    PalisarTabDataController::CreateForWebContents(contents_.get());
    content::WebContentsTester::For(contents_.get())
        ->NavigateAndCommit(GURL(kSite));
    // Registered after the first navigation, so what that commit sends is not counted and each
    // test starts from zero.
    controller()->AddObserver(&observer_);
  }
  void TearDown() override {
    // Must come before the tab goes: controller() finds the controller through contents_. A test
    // that replaces the tab therefore has to leave one with observer_ registered.
    controller()->RemoveObserver(&observer_);
    contents_.reset();
    // Runs what the tab's destruction may have posted while profile_ is still alive.
    task_environment_.RunUntilIdle();
  }

  // Looked up on each call, not kept, so it follows contents_ when a test swaps the tab. It needs
  // a tab that already has its controller.
  PalisarTabDataController* controller() {
    return PalisarTabDataController::FromWebContents(contents_.get());
  }
  HostContentSettingsMap* map() {
    return HostContentSettingsMapFactory::GetForProfile(&profile_);
  }
  int reloads() { return contents_->GetController().reload_count(); }

  // Members are destroyed in reverse order, so the task environment outlives the profile, and the
  // profile outlives any tab.
  base::test::TaskEnvironment task_environment_;
  TestingProfile profile_;
  std::unique_ptr<content::WebContents> contents_;
  CountingObserver observer_;
};

// Writes each of the three values of a mode, reading each back.
template <typename Mode>
void ExpectModesReadBack(PalisarTabDataController* controller,
                         void (PalisarTabDataController::*set)(Mode),
                         Mode (PalisarTabDataController::*get)() const) {
  // Relies on the enumerators running from 0 to kMaxValue without gaps, as each integer is cast to
  // a mode. With kMaxValue at 2 it writes 0, 1 and 2.
  for (int value = 0; value <= static_cast<int>(Mode::kMaxValue); ++value) {
    const Mode mode = static_cast<Mode>(value);
    (controller->*set)(mode);
    EXPECT_EQ(mode, (controller->*get)()) << value;
  }
}

TEST_F(PalisarTabDataControllerTest, ModesReadBackWhatTheyWrite) {
  ExpectModesReadBack(controller(), &PalisarTabDataController::SetAdBlockMode,
                      &PalisarTabDataController::GetAdBlockMode);
  ExpectModesReadBack(controller(),
                      &PalisarTabDataController::SetFingerprintMode,
                      &PalisarTabDataController::GetFingerprintMode);
  ExpectModesReadBack(controller(),
                      &PalisarTabDataController::SetCookieBlockMode,
                      &PalisarTabDataController::GetCookieBlockMode);
  ExpectModesReadBack(controller(),
                      &PalisarTabDataController::SetHttpsUpgradeMode,
                      &PalisarTabDataController::GetHttpsUpgradeMode);
  // True comes first, so the second pass also shows that a switch turned on can be turned off
  // again.
  for (bool enabled : {true, false}) {
    controller()->SetIsNoScriptEnabled(enabled);
    EXPECT_EQ(enabled, controller()->GetNoScriptEnabled());
    controller()->SetForgetFirstPartyStorageEnabled(enabled);
    EXPECT_EQ(enabled, controller()->GetForgetFirstPartyStorageEnabled());
  }
}

TEST_F(PalisarTabDataControllerTest, StandardAdBlockStoresItsFourRules) {
  controller()->SetAdBlockMode(AdBlockMode::STANDARD);
  const GURL site(kSite);
  // Cosmetic filtering has two rules that differ only in the secondary URL: any other party, here
  // x.test, is blocked while the firstParty host is allowed. GURL lowercases hosts, so a failure
  // message prints that one as firstparty.
  const struct {
    ContentSettingsType type;
    GURL secondary;
    ContentSetting expected;
  } kRules[] = {
      {ContentSettingsType::PELVA_ADS, GURL(), CONTENT_SETTING_BLOCK},
      {ContentSettingsType::PELVA_TRACKERS, GURL(), CONTENT_SETTING_BLOCK},
      {ContentSettingsType::PELVA_COSMETIC_FILTERING, GURL("https://x.test/"),
       CONTENT_SETTING_BLOCK},
      {ContentSettingsType::PELVA_COSMETIC_FILTERING,
       GURL("https://firstParty/"), CONTENT_SETTING_ALLOW},
  };
  for (const auto& rule : kRules) {
    EXPECT_EQ(rule.expected,
              map()->GetContentSetting(site, rule.secondary, rule.type))
        << static_cast<int>(rule.type) << " " << rule.secondary.spec();
  }
}

TEST_F(PalisarTabDataControllerTest, EnablingAtTheDefaultRemovesTheSiteRule) {
  const GURL site(kSite);
  for (ContentSetting default_setting :
       {CONTENT_SETTING_ALLOW, CONTENT_SETTING_BLOCK}) {
    // Both defaults are tried because the value that needs no site rule changes with them: on when
    // the default is ALLOW, off when it is BLOCK.
    map()->SetDefaultContentSetting(ContentSettingsType::PELVA_PALISAR,
                                    default_setting);
    const bool default_on = default_setting == CONTENT_SETTING_ALLOW;
    // Goes against the default first, so that there is a site rule for the next call to remove.
    // Without this step the wildcard check below would pass even if nothing were ever removed.
    controller()->SetPalisarEnabled(!default_on);
    EXPECT_EQ(!default_on, controller()->GetPalisarEnabled());
    controller()->SetPalisarEnabled(default_on);
    EXPECT_EQ(default_on, controller()->GetPalisarEnabled());
    // No site rule is left: the site follows the default from now on.
    content_settings::SettingInfo info;
    // The value alone cannot tell a leftover site rule from the default, since both would agree.
    // The pattern that supplied it can: a rule for the site would name its host, the default gives
    // the wildcard.
    map()->GetWebsiteSetting(site, site, ContentSettingsType::PELVA_PALISAR,
                             &info);
    EXPECT_EQ(ContentSettingsPattern::Wildcard(), info.primary_pattern)
        << default_setting;
  }
}

TEST_F(PalisarTabDataControllerTest, EverySetterButForgetFirstPartyReloads) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*set)(PalisarTabDataController*);
    int reloads;
  };
  const Case kCases[] = {
      {"palisar", [](auto* c) { c->SetPalisarEnabled(false); }, 1},
      {"ads", [](auto* c) { c->SetAdBlockMode(AdBlockMode::ALLOW); }, 1},
      {"fingerprint",
       [](auto* c) { c->SetFingerprintMode(FingerprintMode::ALLOW); }, 1},
      {"cookies", [](auto* c) { c->SetCookieBlockMode(CookieBlockMode::ALLOW); },
       1},
      {"https",
       [](auto* c) { c->SetHttpsUpgradeMode(HttpsUpgradeMode::DISABLED); }, 1},
      {"noscript", [](auto* c) { c->SetIsNoScriptEnabled(true); }, 1},
      {"forget", [](auto* c) { c->SetForgetFirstPartyStorageEnabled(true); },
       0},
  };
  // The cases share one tab, so earlier changes stay in force and the reload count keeps growing.
  // Each case is judged by its own difference.
  for (const Case& c : kCases) {
    const int before = reloads();
    c.set(controller());
    EXPECT_EQ(c.reloads, reloads() - before) << c.name;
    // The last reload's details persist, so after a case that does not reload they would describe
    // an earlier one.
    if (c.reloads) {
      EXPECT_EQ(content::ReloadType::NORMAL,
                contents_->GetController().last_reload_type());
      EXPECT_TRUE(contents_->GetController().last_reload_checked_for_repost());
    }
  }
}

TEST_F(PalisarTabDataControllerTest, BlockedItemsAreListedOnceNotifiedEvery) {
  const struct {
    const char* block_type;
    const PalisarTabDataController::ResourceList& (
        PalisarTabDataController::*list)() const;
  } kKinds[] = {
      {"palisarAds", &PalisarTabDataController::resource_list_blocked_ads},
      {"httpUpgradableResources",
       &PalisarTabDataController::resource_list_http_redirects},
      {"javascript", &PalisarTabDataController::resource_list_blocked_js},
      {"fingerprintingV2",
       &PalisarTabDataController::resource_list_blocked_fingerprints},
  };
  for (const auto& kind : kKinds) {
    const int before = observer_.resources;
    // Three calls per kind: the repeated URL is stored once and the malformed one is stored as it
    // is, giving a list of 2, while observers hear of all 3.
    controller()->HandleItemBlocked(kind.block_type, "https://ad.test/a.js");
    controller()->HandleItemBlocked(kind.block_type, "https://ad.test/a.js");
    // Not a URL, still counted.
    controller()->HandleItemBlocked(kind.block_type, "not a url");
    EXPECT_EQ(2u, (controller()->*kind.list)().size()) << kind.block_type;
    EXPECT_EQ(3, observer_.resources - before) << kind.block_type;
  }
  // The comparison is exact: these change no list but still notify.
  for (const char* other : {"PalisarAds", "referrers", ""}) {
    const int before = observer_.resources;
    controller()->HandleItemBlocked(other, "https://b.test/");
    EXPECT_EQ(1, observer_.resources - before) << other;
  }
  // Still the two entries from the first loop, so the capitalised "PalisarAds" was not taken for
  // "palisarAds". The blocked "javascript" items did not reach the allowed-once list either.
  EXPECT_EQ(2u, controller()->resource_list_blocked_ads().size());
  EXPECT_TRUE(controller()->resource_list_allowed_once_js().empty());
}

TEST_F(PalisarTabDataControllerTest, AllowedOnceNotifiesOnlyForANewScript) {
  controller()->HandleItemAllowedOnce("javascript", "https://a.test/s.js");
  controller()->HandleItemAllowedOnce("javascript", "https://a.test/s.js");
  controller()->HandleItemAllowedOnce("palisarAds", "https://a.test/t.js");
  // Only the first of the three calls counts: the second repeats a script and the third is not of
  // the "javascript" type. Blocking differs, as it notifies on repeats too.
  EXPECT_EQ(1, observer_.resources);
  EXPECT_EQ(1u, controller()->resource_list_allowed_once_js().size());
}

TEST_F(PalisarTabDataControllerTest, OnlyANewMainFrameDocumentClearsLists) {
  // The rows that do not clear each depart from the first row in one flag, so a failure points at
  // the condition that was missed. A committed error page replaces the document and clears like
  // any other.
  struct Case {
    const char* name;
    bool main_frame;
    bool primary;
    bool committed;
    bool same_document;
    bool error_page;
    bool clears;
  } kCases[] = {
      {"new document", true, true, true, false, false, true},
      {"error page", true, true, true, false, true, true},
      {"same document", true, true, true, true, false, false},
      {"subframe", false, true, true, false, false, false},
      {"prerendered", true, false, true, false, false, false},
      {"not committed", true, true, false, false, false, false},
  };
  for (const Case& c : kCases) {
    // Filled again for each case, since the previous one may have emptied both lists. An item that
    // survived is not added twice.
    controller()->HandleItemBlocked("palisarAds", "https://ad.test/");
    controller()->HandleItemAllowedOnce("javascript", "https://s.test/");
    // Taken after the two calls above because they may notify as well.
    const int before = observer_.resources;
    content::MockNavigationHandle handle(GURL(kSite), contents_.get());
    handle.set_is_in_main_frame(c.main_frame);
    handle.set_is_in_primary_tree(c.primary);
    handle.set_has_committed(c.committed);
    handle.set_is_same_document(c.same_document);
    handle.set_is_error_page(c.error_page);
    contents_->DidFinishNavigation(&handle);
    EXPECT_EQ(c.clears, controller()->resource_list_blocked_ads().empty())
        << c.name;
    EXPECT_EQ(c.clears, controller()->resource_list_allowed_once_js().empty())
        << c.name;
    // Emptying both lists sends one notification, not one for each list.
    EXPECT_EQ(c.clears ? 1 : 0, observer_.resources - before) << c.name;
  }
}

TEST_F(PalisarTabDataControllerTest, PalisarChangesOfTheSiteOnlyNotify) {
  const struct {
    const char* pattern;
    ContentSettingsType type;
    int notifications;
  } kCases[] = {
      {"www.example.com", ContentSettingsType::PELVA_PALISAR, 1},
      {"other.test", ContentSettingsType::PELVA_PALISAR, 0},
      {"www.example.com", ContentSettingsType::PELVA_ADS, 0},
  };
  // Only the first row has both the tab's host and the Palisar type. The second misses on the
  // host, the third on the type.
  for (const auto& c : kCases) {
    const int before = observer_.enabled;
    map()->SetContentSettingCustomScope(
        ContentSettingsPattern::FromString(c.pattern),
        ContentSettingsPattern::Wildcard(), c.type, CONTENT_SETTING_BLOCK);
    EXPECT_EQ(c.notifications, observer_.enabled - before) << c.pattern;
  }
}

TEST_F(PalisarTabDataControllerTest, FaviconUpdatesReachObservers) {
  favicon::ContentFaviconDriver::FromWebContents(contents_.get())
      ->NotifyFaviconUpdated(
          favicon::FaviconDriverObserver::NON_TOUCH_16_DIP,
          GURL("https://www.example.com/favicon.ico"), true);
  EXPECT_EQ(1, observer_.favicons);
}

TEST_F(PalisarTabDataControllerTest, FaviconURLDropsTheFileName) {
  EXPECT_EQ(
      "chrome://favicon2/?size=16&scaleFactor=2x&showFallbackMonogram=&"
      "pageUrl=https%3A%2F%2Fwww.example.com%2Fdir%2F",
      controller()->GetFaviconURL(/*refresh=*/false).spec());
  const std::string refreshed =
      controller()->GetFaviconURL(/*refresh=*/true).spec();
  // Checks only that the refresh parameter directly follows the page URL; its value is left open.
  EXPECT_NE(std::string::npos, refreshed.find("%2Fdir%2F&v=")) << refreshed;
}

// The map outlives the tab: a controller gone with its tab must not be told
// of later changes.
TEST_F(PalisarTabDataControllerTest, StopsObservingTheMapWithItsTab) {
  // The observer has to leave while its controller still exists, as the next line destroys both
  // tab and controller.
  controller()->RemoveObserver(&observer_);
  contents_.reset();
  // Matches the closed tab's site and the Palisar type, the combination that notifies a live
  // controller. A registration left in the map would be called here after its controller was
  // freed.
  map()->SetContentSettingCustomScope(
      ContentSettingsPattern::FromString("www.example.com"),
      ContentSettingsPattern::Wildcard(), ContentSettingsType::PELVA_PALISAR,
      CONTENT_SETTING_BLOCK);
  // TearDown removes observer_ through controller(), so it needs a tab with a controller and the
  // observer registered.
  contents_ = content::WebContents::Create(
      content::WebContents::CreateParams(&profile_));
  PalisarTabDataController::CreateForWebContents(contents_.get());
  controller()->AddObserver(&observer_);
}

}  // namespace
}  // namespace pelva_palisar

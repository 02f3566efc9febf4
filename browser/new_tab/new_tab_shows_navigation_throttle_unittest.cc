/*
 * Drives the throttle through simulated navigations of a real WebContents with a testing profile.
 * NewTabShowsClient registers the throttle as each navigation starts and notes how many the
 * registry then holds. The tests set the preferences with Choose(), start a navigation, and run
 * the posted tasks before they look at what the tab committed. The last test checks the list of
 * options by itself.
 */
#include "browser/new_tab/new_tab_shows_navigation_throttle.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "base/test/task_environment.h"
#include "browser/new_tab/new_tab_shows_options.h"
#include "chrome/common/pref_names.h"
#include "chrome/test/base/testing_profile.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_registry_simple.h"
#include "components/prefs/pref_service.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"
#include "content/public/browser/content_browser_client.h"
#include "content/public/browser/navigation_controller.h"
#include "content/public/browser/navigation_throttle_registry.h"
#include "content/public/browser/web_contents.h"
#include "content/public/test/navigation_simulator.h"
#include "net/base/net_errors.h"
#include "ui/base/test/scoped_test_strings.h"

namespace pelva {
namespace {

using content::NavigationThrottle;

constexpr char kNewTabPage[] = "chrome://newtab/";

class NewTabShowsClient : public content::ContentBrowserClient {
 public:
  void CreateThrottlesForNavigation(
      content::NavigationThrottleRegistry& registry) override {
    NewTabShowsNavigationThrottle::MaybeCreateThrottleFor(registry);
    // Overwritten at each navigation, so throttle_count() tells about the latest one only.
    throttle_count_ = registry.throttle_count();
  }
  size_t throttle_count() const { return throttle_count_; }

 private:
  size_t throttle_count_ = 0;
};

class NewTabShowsTest : public testing::Test {
 protected:
  void SetUp() override {
    // Registered with the system's profile preferences in the browser.
    profile_.GetTestingPrefService()->registry()->RegisterIntegerPref(
        kNewTabPageShowsOptions, 0);
    contents_ = content::WebContents::Create(
        content::WebContents::CreateParams(&profile_));
  }

  // Sets all three preferences each time, so no table row inherits a value from the row before it.
  void Choose(int option, const std::string& homepage, bool is_ntp) {
    PrefService* prefs = profile_.GetPrefs();
    prefs->SetInteger(kNewTabPageShowsOptions, option);
    prefs->SetString(prefs::kHomePage, homepage);
    prefs->SetBoolean(prefs::kHomePageIsNewTabPage, is_ntp);
  }

  // Needs a committed entry. A new WebContents already has one, with an empty URL, so this gives
  // "" before any load.
  std::string CommittedURL() const {
    return contents_->GetController().GetLastCommittedEntry()->GetURL().spec();
  }

  // Members are destroyed in reverse order: the contents go before their profile, and the profile
  // before the task environment.
  base::test::TaskEnvironment task_environment_;
  TestingProfile profile_;
  std::unique_ptr<content::WebContents> contents_;
  NewTabShowsClient client_;
};

TEST_F(NewTabShowsTest, WhatANewTabShows) {
  const struct {
    int option;
    const char* homepage;
    bool homepage_is_ntp;
    const char* homepage_url;  // what GetNewTabHomepageURL() gives
    bool loads_homepage;       // false: the new tab page goes on
  } kCases[] = {
      {0, "https://home.example/", false, "", false},
      {1, "https://home.example/", true, "", false},
      {1, "https://home.example/", false, "https://home.example/", true},
      {1, "", false, "", false},
      {1, "not a url", false, "", false},
      {1, "https://newtab/", false, "https://newtab/", false},
      {1, "tessal://newtab/", false, "tessal://newtab/", false},
      {1, "chrome://newtab/extra", false, "chrome://newtab/extra", false},
      {2, "https://home.example/", false, "", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.option << " '" << c.homepage << "' "
                                    << c.homepage_is_ntp);
    Choose(c.option, c.homepage, c.homepage_is_ntp);
    EXPECT_EQ(!c.loads_homepage, NewTabShowsDashboard(&profile_));
    EXPECT_EQ(c.homepage_url, GetNewTabHomepageURL(&profile_).spec());

    // Must live until the tasks have run below, because the posted load is dropped along with the
    // navigation's throttle.
    content::NavigationSimulator navigation(contents_.get(), GURL(kNewTabPage));
    std::optional<NavigationThrottle::ThrottleCheckResult> result =
        navigation.Start(&client_);
    ASSERT_TRUE(result);
    // The throttle is there in every row, also when the new tab page goes on; the choice is made
    // only when the request starts.
    EXPECT_EQ(1u, client_.throttle_count());
    if (!c.loads_homepage) {
      EXPECT_EQ(NavigationThrottle::PROCEED, result->action());
      continue;
    }
    EXPECT_EQ(NavigationThrottle::CANCEL, result->action());
    EXPECT_EQ(net::ERR_ABORTED, result->net_error_code());
    // The home page loads in the same tab once the cancelled start is over.
    EXPECT_NE(c.homepage_url, CommittedURL());
    task_environment_.RunUntilIdle();
    EXPECT_EQ(c.homepage_url, CommittedURL());
  }
}

// The inner scope destroys the navigation, and the throttle with it, while the load is still
// queued. The weak pointer must then turn the task into nothing.
TEST_F(NewTabShowsTest, NoLoadOnceTheNavigationIsGone) {
  Choose(1, "https://home.example/", false);
  {
    content::NavigationSimulator navigation(contents_.get(), GURL(kNewTabPage));
    ASSERT_EQ(NavigationThrottle::CANCEL, navigation.Start(&client_)->action());
  }
  task_environment_.RunUntilIdle();
  // The one entry is the initial one, with its empty URL.
  EXPECT_EQ(1, contents_->GetController().GetEntryCount());
  EXPECT_EQ("", CommittedURL());
}

TEST_F(NewTabShowsTest, OnlyNewTabPageNavigationsOfRegularProfiles) {
  Choose(1, "https://home.example/", false);
  const struct {
    const char* url;
    size_t throttles;
  } kUrls[] = {
      {"chrome://newtab/", 1},   {"chrome://newtab/path?q", 1},
      {"chrome://settings/", 0}, {"https://newtab/", 0},
      {"tessal://newtab/", 0},   {"https://home.example/", 0},
  };
  for (const auto& c : kUrls) {
    content::NavigationSimulator navigation(contents_.get(), GURL(c.url));
    navigation.Start(&client_);
    EXPECT_EQ(c.throttles, client_.throttle_count()) << c.url;
  }

  Profile* otr = profile_.GetPrimaryOTRProfile(/*create_if_needed=*/true);
  TestingProfile::Builder guest_builder;
  guest_builder.SetProfileType(profile_metrics::BrowserProfileType::kGuest);
  std::unique_ptr<TestingProfile> guest = guest_builder.Build();
  // The cast gives both elements the type Profile*, without which the braced list has no single
  // type to loop over.
  for (Profile* profile : {otr, static_cast<Profile*>(guest.get())}) {
    // The home page was set on the regular profile, yet its off-the-record profile gives no URL
    // either.
    EXPECT_TRUE(GetNewTabHomepageURL(profile).is_empty());
    auto contents = content::WebContents::Create(
        content::WebContents::CreateParams(profile));
    content::NavigationSimulator navigation(contents.get(), GURL(kNewTabPage));
    navigation.Start(&client_);
    EXPECT_EQ(0u, client_.throttle_count());
  }
}

// Each value must equal its position in the list. These are the numbers that Choose() stores: 1 is
// "Home", the option that loads the home page in the table above.
TEST(NewTabShowsOptionsTest, ThreeLabelledOptionsInValueOrder) {
  ui::ScopedTestStrings strings({{IDS_PELVA_NEW_TAB_SHOWS_DASHBOARD, "Dash"},
                                 {IDS_PELVA_NEW_TAB_SHOWS_HOMEPAGE, "Home"},
                                 {IDS_PELVA_NEW_TAB_SHOWS_BLANKPAGE, "Blank"}});
  // Declared before the profile so that it outlives it.
  base::test::TaskEnvironment task_environment;
  TestingProfile profile;
  const base::Value::List options = GetNewTabShowsOptions(&profile);
  const char* kNames[] = {"Dash", "Home", "Blank"};
  // Stops the test here, since the loop below indexes three entries.
  ASSERT_EQ(3u, options.size());
  for (int i = 0; i < 3; ++i) {
    // FindInt() gives an optional, so a missing value fails the comparison.
    EXPECT_EQ(i, options[i].GetDict().FindInt("value")) << i;
    EXPECT_EQ(kNames[i], *options[i].GetDict().FindString("name")) << i;
  }
}

}  // namespace
}  // namespace pelva

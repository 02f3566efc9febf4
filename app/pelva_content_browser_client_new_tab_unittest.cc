// The client offers new tab page navigations to the new-tab-shows throttle,
// over the profile preferences the browser registers.

#include <gtest/gtest.h>

#include <memory>

#include "app/pelva_content_browser_client.h"
#include "base/test/task_environment.h"
#include "chrome/common/pref_names.h"
#include "chrome/test/base/testing_profile.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/navigation_controller.h"
#include "content/public/browser/web_contents.h"
#include "content/public/test/navigation_simulator.h"

namespace {

using content::NavigationThrottle;

// Runs one tab through three option values and checks both the throttle's verdict and the page the
// tab ends on. The cancelling value comes last, so the closing URL check sees what that row led
// to.
TEST(PelvaNewTabShowsClientTest, HomePageOptionReplacesTheNewTabPage) {
  base::test::TaskEnvironment task_environment;
  PelvaContentBrowserClient client;
  TestingProfile profile;
  auto contents = content::WebContents::Create(
      content::WebContents::CreateParams(&profile));
  // Both prefs are needed: an address to go to, and the flag that says this home page differs from
  // the new tab page.
  profile.GetPrefs()->SetString(prefs::kHomePage, "https://home.example/");
  profile.GetPrefs()->SetBoolean(prefs::kHomePageIsNewTabPage, false);

  const struct {
    int option;
    NavigationThrottle::ThrottleAction action;
  } kCases[] = {{0, NavigationThrottle::PROCEED},
                {2, NavigationThrottle::PROCEED},
                {1, NavigationThrottle::CANCEL}};
  for (const auto& c : kCases) {
    profile.GetPrefs()->SetInteger(kNewTabPageShowsOptions, c.option);
    content::NavigationSimulator navigation(contents.get(),
                                            GURL("chrome://newtab/"));
    EXPECT_EQ(c.action, navigation.Start(&client)->action()) << c.option;
    // Lets tasks posted by this navigation run before the next row changes the pref, and before
    // the committed entry is read after the loop.
    task_environment.RunUntilIdle();
  }
  EXPECT_EQ("https://home.example/",
            contents->GetController().GetLastCommittedEntry()->GetURL().spec());
}

}  // namespace

/*
 * Checks that windows built through the fixture carry the system's command controller, bubble
 * delegate and location-bar delegate, and that these work on the window's own tabs. The first test
 * looks at the objects of a normal and a popup window. The second follows the bubble's help link
 * into the tab strip.
 */
#include "browser/ui/pelva_browser_window_features.h"

#include <gtest/gtest.h>

#include <string>

#include "browser/ui/content_settings/pelva_browser_content_setting_bubble_model_delegate.h"
#include "browser/ui/pelva_browser_command_controller.h"
#include "browser/ui/pelva_command_ids.h"
#include "browser/ui/test/browser_window_test_base.h"
#include "browser/ui/toolbar/pelva_location_bar_model_delegate.h"
#include "chrome/browser/ui/browser_command_controller.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "content/public/browser/web_contents.h"
#include "url/gurl.h"

namespace {

using PelvaBrowserWindowFeaturesTest = BrowserWindowTestBase;

TEST_F(PelvaBrowserWindowFeaturesTest, EveryWindowGetsTheSystemsObjects) {
  for (const Browser::Type type : {Browser::TYPE_NORMAL, Browser::TYPE_POPUP}) {
    SCOPED_TRACE(type);
    Browser* browser = AddWindow(type);
    content::WebContents* tab = AddTab(browser, "https://a.example/");

    // The window exposes the platform's base type; a null cast means that the system's creation
    // step was not used.
    auto* controller =
        dynamic_cast<PelvaBrowserCommandController*>(browser->command_controller());
    ASSERT_TRUE(controller);
    // Its states were set as the window was made, so the system's ids run.
    EXPECT_TRUE(controller->IsCommandEnabled(IDC_COPY_SANITIZED_URL));
    EXPECT_TRUE(controller->IsCommandEnabled(IDC_TOGGLE_PALISAR));
    // And it follows the window's tabs from then on.
    EXPECT_FALSE(controller->IsCommandEnabled(IDC_CLOSE_DUPLICATE_TABS));
    // The same address as the first tab, which makes a duplicate. No refresh is called here, so
    // the change from disabled to enabled must come from the controller watching the strip.
    AddTab(browser, "https://a.example/");
    EXPECT_TRUE(controller->IsCommandEnabled(IDC_CLOSE_DUPLICATE_TABS));

    EXPECT_TRUE(dynamic_cast<PelvaBrowserContentSettingBubbleModelDelegate*>(
        browser->content_setting_bubble_model_delegate()));
    auto* location_bar = dynamic_cast<PelvaLocationBarModelDelegate*>(
        browser->location_bar_model_delegate());
    ASSERT_TRUE(location_bar);
    // Chosen explicitly, so the expected tab is the first one whichever tab AddTab() left active.
    browser->tab_strip_model()->ActivateTabAt(0);
    EXPECT_EQ(tab, location_bar->GetActiveWebContents());
  }
}

TEST_F(PelvaBrowserWindowFeaturesTest, LearnMoreOpensThePermissionsHelp) {
  // Passed through GURL so that the expected text is normalised in the same way as the address it
  // is compared with.
  const std::string help =
      GURL(std::string(TESSAL_HELP_SITE_URL) + "#permisos").spec();
  Browser* browser = AddWindow();
  AddTab(browser, "https://a.example/");
  AddTab(browser, "https://b.example/");
  TabStripModel* tabs = browser->tab_strip_model();
  tabs->ActivateTabAt(0);

  // Whatever the bubble is about, the same section opens.
  const ContentSettingsType kTypes[] = {ContentSettingsType::COOKIES,
                                        ContentSettingsType::GEOLOCATION,
                                        ContentSettingsType::NOTIFICATIONS};
  for (const ContentSettingsType type : kTypes) {
    SCOPED_TRACE(static_cast<int>(type));
    // Taken anew on each pass because the help tabs stay open: the counts before opening are 2, 3
    // and 4. The new tab's index equals the old count, so it opens at the end of the strip and not
    // beside the active first tab.
    const int count = tabs->count();
    browser->content_setting_bubble_model_delegate()->ShowLearnMorePage(type);
    ASSERT_EQ(count + 1, tabs->count());
    EXPECT_EQ(count, tabs->active_index());
    // The visible address also covers a navigation that has started but not yet committed.
    EXPECT_EQ(help, tabs->GetActiveWebContents()->GetVisibleURL().spec());
    tabs->ActivateTabAt(0);
  }
  // The help page must open in tabs of its own, leaving the two original pages where they were.
  EXPECT_EQ("https://a.example/", Addresses(browser)[0]);
  EXPECT_EQ("https://b.example/", Addresses(browser)[1]);
}

}  // namespace

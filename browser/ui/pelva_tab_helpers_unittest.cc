#include "browser/ui/pelva_tab_helpers.h"

#include <gtest/gtest.h>

#include "browser/ui/pelva_palisar/palisar_tab_data_controller.h"
#include "browser/ui/test/browser_window_test_base.h"
#include "chrome/browser/ui/tab_helpers.h"
#include "components/favicon/content/content_favicon_driver.h"

namespace {

using pelva_palisar::PalisarTabDataController;

using PelvaTabHelpersTest = BrowserWindowTestBase;

TEST_F(PelvaTabHelpersTest, ANewTabGetsItsPalisarStateOnce) {
  content::WebContents* tab = AddTab(AddWindow(), "https://p.example/");
  ASSERT_TRUE(favicon::ContentFaviconDriver::FromWebContents(tab));
  PalisarTabDataController* data =
      PalisarTabDataController::FromWebContents(tab);
  ASSERT_TRUE(data);
  EXPECT_EQ(GURL("https://p.example/"), data->GetCurrentSiteURL());

  // The set-up may run again for a tab that has its objects: they stay.
  TabHelpers::AttachTabHelpers(tab);
  EXPECT_EQ(data, PalisarTabDataController::FromWebContents(tab));
}

}  // namespace

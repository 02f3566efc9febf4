/*
 * Checks the mute indicator question without a window, with the default setting and after changes
 * to the preference.
 */
#include "browser/ui/views/tabs/pelva_tab_strip_mute_indicator.h"

#include <gtest/gtest.h>

#include "browser/ui/test/browser_window_test_base.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"

namespace {

using MuteIndicatorTest = BrowserWindowTestBase;

TEST_F(MuteIndicatorTest, FollowsTheProfilePreference) {
  EXPECT_FALSE(IsMuteIndicatorNotClickable(nullptr)) << "no window";
  Browser* browser = AddWindow();
  EXPECT_FALSE(IsMuteIndicatorNotClickable(browser)) << "default";
  profile_->GetPrefs()->SetBoolean(kTabsMuteIndicatorNotClickable, true);
  EXPECT_TRUE(IsMuteIndicatorNotClickable(browser));
  // Switching back on the same window shows that the answer follows the preference both ways and
  // is not kept from an earlier call.
  profile_->GetPrefs()->SetBoolean(kTabsMuteIndicatorNotClickable, false);
  EXPECT_FALSE(IsMuteIndicatorNotClickable(browser));
}

}  // namespace

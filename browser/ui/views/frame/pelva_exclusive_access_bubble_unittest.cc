/*
 * Runs bubble updates through a test window and checks which of them reach it. Each case sets the
 * reminder preference, makes a window and passes it a callback that records both being run and
 * being destroyed, so a dropped callback can be told from one the window still holds.
 */
#include "browser/ui/views/frame/pelva_exclusive_access_bubble.h"

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "browser/ui/test/browser_window_test_base.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/exclusive_access/exclusive_access_bubble_type.h"
#include "chrome/test/base/test_browser_window.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"

namespace pelva {
namespace {

// Says when the callback that holds it is destroyed.
struct ReleaseFlag {
  // base::Owned deletes the flag along with the callback's bound state, so this fires whether or
  // not the callback ever ran.
  ~ReleaseFlag() { *released = true; }
  bool* released;
};

using ExclusiveAccessBubbleTest = BrowserWindowTestBase;

// The window's update, with the system's step installed as in the browser.
TEST_F(ExclusiveAccessBubbleTest, OnlyAPagesFullScreenLosesItsReminder) {
  // Only the second row expects no bubble: it alone pairs the reminder being off with the page's
  // full-screen type.
  const struct {
    bool reminder;
    ExclusiveAccessBubbleType type;
    bool shown;
  } kCases[] = {
      {true, EXCLUSIVE_ACCESS_BUBBLE_TYPE_FULLSCREEN_EXIT_INSTRUCTION, true},
      {false, EXCLUSIVE_ACCESS_BUBBLE_TYPE_FULLSCREEN_EXIT_INSTRUCTION, false},
      {false, EXCLUSIVE_ACCESS_BUBBLE_TYPE_BROWSER_FULLSCREEN_EXIT_INSTRUCTION,
       true},
      {false,
       EXCLUSIVE_ACCESS_BUBBLE_TYPE_FULLSCREEN_POINTERLOCK_EXIT_INSTRUCTION,
       true},
      {false, EXCLUSIVE_ACCESS_BUBBLE_TYPE_POINTERLOCK_EXIT_INSTRUCTION, true},
      {false, EXCLUSIVE_ACCESS_BUBBLE_TYPE_NONE, true},
  };
  // Registered with the profile, on by default.
  EXPECT_TRUE(profile_->GetPrefs()->GetBoolean(kShowFullscreenReminder));
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message()
                 << "reminder " << c.reminder << ", type " << c.type);
    profile_->GetPrefs()->SetBoolean(kShowFullscreenReminder, c.reminder);
    // A new window for each case keeps the update count below from carrying over.
    TestBrowserWindow* window = WindowOf(AddWindow());
    bool ran = false;
    bool released = false;
    window->UpdateExclusiveAccessBubble(
        {.origin = GURL("https://video.example/"), .type = c.type},
        base::BindOnce([](bool* ran, ReleaseFlag*,
                          ExclusiveAccessBubbleHideReason) { *ran = true; },
                       &ran, base::Owned(new ReleaseFlag{&released})));
    EXPECT_EQ(window->exclusive_access_bubble_updates(), c.shown ? 1 : 0);
    // In the last row the type is NONE whether shown or not, so there the count and the held
    // callback tell the two apart.
    EXPECT_EQ(window->exclusive_access_bubble_type(),
              c.shown ? c.type : EXCLUSIVE_ACCESS_BUBBLE_TYPE_NONE);
    // A bubble left unshown lets go of its callback without running it.
    EXPECT_EQ(window->has_exclusive_access_bubble_hide_callback(), c.shown);
    // Read while the window is still there, since a window that holds the callback has not
    // released it yet.
    EXPECT_EQ(released, !c.shown);
    EXPECT_FALSE(ran);
  }
}

}  // namespace
}  // namespace pelva

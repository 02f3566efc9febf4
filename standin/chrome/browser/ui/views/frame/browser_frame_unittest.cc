/*
 * Checks the default parts of a browser frame, its hit testing and its colour key against real
 * browser and view objects. Each test calls MakeFrame() once and then works through the returned
 * frame, which the fixture's view owns.
 */
#include "chrome/browser/ui/views/frame/browser_frame.h"

#include <memory>

#include <gtest/gtest.h>

#include "base/test/task_environment.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/views/frame/browser_frame_mac.h"
#include "chrome/browser/ui/views/frame/browser_frame_view_mac.h"
#include "chrome/browser/ui/views/frame/browser_root_view.h"
#include "chrome/browser/ui/views/frame/browser_view.h"
#include "chrome/browser/ui/views/frame/picture_in_picture_browser_frame_view.h"
#include "chrome/test/base/testing_profile.h"
#include "ui/base/hit_test.h"
#include "ui/native_theme/native_theme.h"

namespace {

// A frame around a view of its own for a browser the test owns (whose own
// window is the headless one).
class BrowserFrameTest : public testing::Test {
 protected:
  BrowserFrame* MakeFrame(Browser::Type type) {
    browser_ = std::make_unique<Browser>(
        Browser::CreateParams(type, &profile_, /*user_gesture=*/true));
    view_ = std::make_unique<BrowserView>(browser_.get());
    // Ownership of the frame passes to the view here, so the returned pointer is good only while
    // view_ lives.
    view_->InitFrame(std::make_unique<BrowserFrame>(view_.get()));
    return view_->frame();
  }

  // Members are destroyed in reverse order: the view goes before the browser it shows, the browser
  // before its profile, and the task environment last.
  base::test::TaskEnvironment task_environment_;
  TestingProfile profile_;
  std::unique_ptr<Browser> browser_;
  std::unique_ptr<BrowserView> view_;
};

TEST_F(BrowserFrameTest, PartsAreThePlatformsAndTheFrameViewTellsClientFromCaption) {
  BrowserFrame* frame = MakeFrame(Browser::TYPE_NORMAL);
  EXPECT_EQ(frame->GetRootView(), frame->browser_root_view());
  EXPECT_EQ(frame->browser_root_view()->browser_view(), view_.get());
  ASSERT_TRUE(frame->native_browser_frame());
  BrowserNonClientFrameView* frame_view = frame->GetFrameView();
  // Comparing class metadata identifies the exact view class without a cast.
  EXPECT_EQ(frame_view->GetClassMetaData(), BrowserFrameViewMac::MetaData());
  EXPECT_EQ(frame_view->browser_view(), view_.get());

  frame->SetBounds(gfx::Rect(0, 0, 400, 300));
  EXPECT_EQ(frame_view->bounds(), gfx::Rect(0, 0, 400, 300));
  // Leaves a strip 40 high at the top that the client does not cover, so the cases can reach the
  // caption.
  view_->SetBoundsRect(gfx::Rect(0, 40, 400, 260));
  // Right and bottom edges are exclusive. (399, 299) becomes (399, 259) in the 400 by 260 client
  // and is inside; (10, 39) becomes (10, -1), outside the client but within the frame, so caption;
  // (400, 10) is outside both.
  const struct {
    gfx::Point point;
    int code;
  } kCases[] = {
      {{10, 50}, HTCLIENT},   {{399, 299}, HTCLIENT}, {{10, 39}, HTCAPTION},
      {{0, 0}, HTCAPTION},    {{400, 10}, HTNOWHERE}, {{-1, 50}, HTNOWHERE},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(frame_view->NonClientHitTest(c.point), c.code) << c.point;
  }
}

TEST_F(BrowserFrameTest, PictureInPictureWindowsGetTheirOwnFrameView) {
  EXPECT_EQ(MakeFrame(Browser::TYPE_PICTURE_IN_PICTURE)
                ->GetFrameView()
                ->GetClassMetaData(),
            PictureInPictureBrowserFrameView::MetaData());
}

TEST_F(BrowserFrameTest, ColourKeyFollowsTheNativeTheme) {
  BrowserFrame* frame = MakeFrame(Browser::TYPE_NORMAL);
  ui::NativeTheme* theme = ui::NativeTheme::GetInstanceForNativeUi();
  EXPECT_EQ(frame->GetColorProviderKey().color_mode,
            ui::ColorProviderKey::ColorMode::kLight);
  EXPECT_FALSE(frame->GetColorProviderKey().custom_theme);
  theme->set_preferred_color_scheme(
      ui::NativeTheme::PreferredColorScheme::kDark);
  EXPECT_EQ(frame->GetColorProviderKey().color_mode,
            ui::ColorProviderKey::ColorMode::kDark);
  // The native theme is a shared instance that outlives the test, so the light scheme is put back
  // for later tests.
  theme->set_preferred_color_scheme(
      ui::NativeTheme::PreferredColorScheme::kLight);
}

}  // namespace

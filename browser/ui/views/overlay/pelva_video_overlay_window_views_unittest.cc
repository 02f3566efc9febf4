/*
 * Exercises the picture-in-picture window through the platform's own entry point: the fixture
 * installs the factory, sets the controls on a controller and asks VideoOverlayWindowViews::Create
 * for a window. Tests then read the buttons' icons and bounds back from that window, or send it
 * key events and look at the seeks and the playing state the controller recorded. The
 * parameterised suites keep their geometry and seek targets as literal numbers, so a change to a
 * size, gap or step in the window class has to be matched in the tables here.
 */
#include "browser/ui/views/overlay/pelva_video_overlay_window_views.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chrome/browser/ui/color/chrome_color_id.h"
#include "chrome/browser/ui/views/overlay/overlay_window_image_button.h"
#include "chrome/browser/ui/views/overlay/simple_overlay_window_image_button.h"
#include "components/vector_icons/pelva_vector_icons.h"
#include "components/vector_icons/vector_icons.h"
#include "content/public/browser/video_picture_in_picture_window_controller.h"
#include "ui/events/event.h"
#include "ui/views/border.h"
#include "ui/views/test/views_test_base.h"

namespace {

using Controls = content::VideoPictureInPictureWindowController::Controls;

// The factory is process-wide state, so it is installed and removed around each test. The window
// is not made in SetUp() because each test chooses its controls and size.
class PelvaVideoOverlayWindowViewsTest : public views::ViewsTestBase {
 protected:
  void SetUp() override {
    views::ViewsTestBase::SetUp();
    VideoOverlayWindowViews::SetFactory(&CreatePelvaVideoOverlayWindow);
  }
  // The window goes first, while the views environment it was built in still exists; the base
  // class tears that down last. Clearing the factory keeps later tests in the same process from
  // getting this window class.
  void TearDown() override {
    window_.reset();
    VideoOverlayWindowViews::SetFactory(nullptr);
    views::ViewsTestBase::TearDown();
  }

  // Sets the controls before Create(), so the window is built with them already in place. The
  // static_cast relies on the factory installed in SetUp(). The returned pointer is not owning: it
  // dies with `window_`, at TearDown() or at the next call.
  PelvaVideoOverlayWindowViews* CreateWindow(const Controls& controls,
                                             const gfx::Size& size) {
    controller_.set_controls(controls);
    window_ = VideoOverlayWindowViews::Create(&controller_);
    window_->SetSize(size);
    return static_cast<PelvaVideoOverlayWindowViews*>(window_.get());
  }

  // Declared before `window_`, so it is destroyed after the window that was given its address.
  content::VideoPictureInPictureWindowController controller_;
  std::unique_ptr<VideoOverlayWindowViews> window_;
};

TEST_F(PelvaVideoOverlayWindowViewsTest, BothCreationsBuildTheSystemsWindow) {
  PelvaVideoOverlayWindowViews* window =
      CreateWindow(Controls(), gfx::Size(400, 300));
  // Asks for the real type of the object, since CreateWindow() casts without checking and would
  // hide a wrong factory result.
  EXPECT_NE(dynamic_cast<PelvaVideoOverlayWindowViews*>(window_.get()),
            nullptr);
  EXPECT_EQ(window->GetName(), "PictureInPictureWindow");
  EXPECT_TRUE(window->IsVisible());
}

class PelvaVideoOverlayWindowIconsTest
    : public PelvaVideoOverlayWindowViewsTest,
      public testing::WithParamInterface<bool> {};

// Runs once with and once without the minimize control, because that button exists only when the
// control is asked for. Both track controls are on in both runs so that their icons can be read.
TEST_P(PelvaVideoOverlayWindowIconsTest, SystemIconsReplaceThePlatforms) {
  const bool has_minimize = GetParam();
  Controls controls;
  controls.minimize = has_minimize;
  controls.previous_track = true;
  controls.next_track = true;
  PelvaVideoOverlayWindowViews* window =
      CreateWindow(controls, gfx::Size(400, 300));

  const ui::ImageModel close =
      window->close_button()->GetImageModel(views::Button::STATE_NORMAL);
  EXPECT_EQ(close.vector_icon(), &kTivraCloseIcon);
  EXPECT_EQ(close.color_id(), kColorPipWindowForeground);
  EXPECT_EQ(close.size(), 20);
  if (has_minimize) {
    const ui::ImageModel minimize =
        window->minimize_button()->GetImageModel(views::Button::STATE_NORMAL);
    EXPECT_EQ(minimize.vector_icon(), &vector_icons::kChromiumMinimizeOldIcon);
    EXPECT_EQ(minimize.color_id(), kColorPipWindowForeground);
    EXPECT_EQ(minimize.size(), 20);
  } else {
    // Without the control the button is never made, so the accessor gives null and callers have to
    // test it before use.
    EXPECT_EQ(window->minimize_button(), nullptr);
  }
  // The track buttons keep their own colour and size rule: only the icon
  // they draw changes.
  const ui::ImageModel previous =
      window->previous_track_button()->GetImageModel(
          views::Button::STATE_HOVERED);
  EXPECT_EQ(previous.vector_icon(), &kTivraPreviousOutlineIcon);
  EXPECT_EQ(previous.color_id(), kColorPipWindowForeground);
  // The expected size is derived from the button's current width, so the check follows whatever
  // width the layout gave the button. The close and minimize icons, by contrast, are fixed at 20.
  EXPECT_EQ(previous.size(),
            window->previous_track_button()->width() - 8);
  EXPECT_EQ(&window->next_track_button()->icon(), &kTivraNextOutlineIcon);
  // Nothing else is drawn anew.
  EXPECT_TRUE(window->back_to_tab_button()
                  ->GetImageModel(views::Button::STATE_NORMAL)
                  .IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(All,
                         PelvaVideoOverlayWindowIconsTest,
                         testing::Bool());

// One arrow key press: where the media stands, which key, how wide the window is, and where
// playback should go.
struct ArrowCase {
  const char* name;
  // No value stands for a controller that has not been given any position.
  std::optional<content::MediaPosition> media;
  ui::KeyboardCode key;
  // A window narrower than the platform's limit hides its seek buttons.
  int window_width;
  // The absolute position to seek to, not the step. No value means that no seek may be recorded,
  // which differs from a seek to zero.
  std::optional<base::TimeDelta> expected_seek;
};

class PelvaVideoOverlayWindowArrowTest
    : public PelvaVideoOverlayWindowViewsTest,
      public testing::WithParamInterface<ArrowCase> {};

// Every row expects the key to be consumed and playback to go on, including the row where there is
// nothing to seek. An arrow therefore never falls through to another handler, whatever the
// position or width.
TEST_P(PelvaVideoOverlayWindowArrowTest, ArrowsSeekTenSecondsWithinTheMedia) {
  const ArrowCase& test = GetParam();
  PelvaVideoOverlayWindowViews* window =
      CreateWindow(Controls(), gfx::Size(test.window_width, 200));
  controller_.SetMediaPosition(test.media);
  // Ties the row's width to the platform's limit, so the narrow rows show that the arrows work
  // without their on-screen buttons.
  EXPECT_EQ(window->forward_10_seconds_button()->GetVisible(),
            test.window_width >= VideoOverlayWindowViews::kMinWidthForSeekButtons);

  ui::KeyEvent event(ui::EventType::kKeyPressed, test.key, ui::EF_NONE);
  window->OnKeyEvent(&event);

  EXPECT_TRUE(event.handled());
  EXPECT_TRUE(controller_.playing());
  // The whole list is compared, so a second seek from the same key press fails as surely as a
  // wrong target.
  std::vector<base::TimeDelta> expected;
  if (test.expected_seek) {
    expected.push_back(*test.expected_seek);
  }
  EXPECT_EQ(controller_.seeks(), expected);
}

// The two widths are meant to lie on either side of kMinWidthForSeekButtons. If that limit
// changes, kNarrow has to stay below it for the hidden-button rows to cover what their names say.
constexpr int kWide = 400;
constexpr int kNarrow = 150;

// The target is the position plus or minus 10 seconds, then bounded. Right is capped at the
// duration: 55 + 10 = 65 gives 60, and 90 + 10 gives 60. Zero is the last bound: 4 - 10 = -6 gives
// 0, and a duration of -1 caps 15 to -1, which also becomes 0. Left is not capped at the duration,
// so 90 gives 80 even though the media ends at 60. The Max and Min rows rely on TimeDelta
// saturating instead of wrapping round.
INSTANTIATE_TEST_SUITE_P(
    All,
    PelvaVideoOverlayWindowArrowTest,
    testing::Values(
        ArrowCase{"RightNearTheEndStopsAtTheEnd",
                  content::MediaPosition{base::Seconds(55), base::Seconds(60)},
                  ui::VKEY_RIGHT, kWide, base::Seconds(60)},
        ArrowCase{"LeftNearTheStartStopsAtZero",
                  content::MediaPosition{base::Seconds(4), base::Seconds(60)},
                  ui::VKEY_LEFT, kWide, base::TimeDelta()},
        ArrowCase{"RightWithSeekButtonsHidden",
                  content::MediaPosition{base::Seconds(30), base::Seconds(60)},
                  ui::VKEY_RIGHT, kNarrow, base::Seconds(40)},
        ArrowCase{"LeftWithSeekButtonsHidden",
                  content::MediaPosition{base::Seconds(30), base::Seconds(60)},
                  ui::VKEY_LEFT, kNarrow, base::Seconds(20)},
        ArrowCase{"RightOnALiveStream",
                  content::MediaPosition{base::Seconds(30),
                                         base::TimeDelta::Max()},
                  ui::VKEY_RIGHT, kWide, base::Seconds(40)},
        ArrowCase{"RightPastTheEndGoesToTheEnd",
                  content::MediaPosition{base::Seconds(90), base::Seconds(60)},
                  ui::VKEY_RIGHT, kWide, base::Seconds(60)},
        ArrowCase{"LeftPastTheEnd",
                  content::MediaPosition{base::Seconds(90), base::Seconds(60)},
                  ui::VKEY_LEFT, kWide, base::Seconds(80)},
        ArrowCase{"RightFromANegativePosition",
                  content::MediaPosition{base::Seconds(-30), base::Seconds(60)},
                  ui::VKEY_RIGHT, kWide, base::TimeDelta()},
        ArrowCase{"RightWithANegativeDuration",
                  content::MediaPosition{base::Seconds(5), base::Seconds(-1)},
                  ui::VKEY_RIGHT, kWide, base::TimeDelta()},
        ArrowCase{"RightFromAnInfinitePosition",
                  content::MediaPosition{base::TimeDelta::Max(),
                                         base::Seconds(60)},
                  ui::VKEY_RIGHT, kWide, base::Seconds(60)},
        ArrowCase{"LeftFromTheMostNegativePosition",
                  content::MediaPosition{base::TimeDelta::Min(),
                                         base::Seconds(60)},
                  ui::VKEY_LEFT, kWide, base::TimeDelta()},
        ArrowCase{"NoPositionYetSeeksNothing", std::nullopt, ui::VKEY_RIGHT,
                  kWide, std::nullopt}),
    [](const testing::TestParamInfo<ArrowCase>& info) {
      // The name becomes part of the test's name, so it has to be unique within the table and made
      // of letters, digits and underscores.
      return std::string(info.param.name);
    });

// Only a pressed arrow seeks. A position is set first, so the empty seek list means that the keys
// were not taken for seeks, not that there was nowhere to seek to.
TEST_F(PelvaVideoOverlayWindowViewsTest, OtherKeysAreThePlatforms) {
  PelvaVideoOverlayWindowViews* window =
      CreateWindow(Controls(), gfx::Size(400, 300));
  controller_.SetMediaPosition(
      content::MediaPosition{base::Seconds(30), base::Seconds(60)});

  // A release follows each press, so acting on it as well would seek twice for one stroke.
  ui::KeyEvent released(ui::EventType::kKeyReleased, ui::VKEY_RIGHT,
                        ui::EF_NONE);
  window->OnKeyEvent(&released);
  ui::KeyEvent space(ui::EventType::kKeyPressed, ui::VKEY_SPACE, ui::EF_NONE);
  window->OnKeyEvent(&space);

  EXPECT_TRUE(controller_.seeks().empty());
  // Space still reaches the platform's handling, which consumes it and pauses the playback.
  EXPECT_TRUE(space.handled());
  EXPECT_FALSE(controller_.playing());
}

// The expected row: `xs` holds the left edges of the visible controls from left to right, and `y`
// is the top edge they share.
struct CentreRowCase {
  const char* name;
  Controls controls;
  gfx::Size window;
  std::vector<int> xs;
  int y;
};

// Sets just the controls that change the centre row and leaves the others at their defaults.
// Play/pause is not among them because it is shown in every row: with all four arguments false one
// button remains.
Controls CallControls(bool seek, bool microphone, bool camera, bool hang_up) {
  Controls controls;
  controls.seek = seek;
  controls.microphone = microphone;
  controls.camera = camera;
  controls.hang_up = hang_up;
  return controls;
}

class PelvaVideoOverlayWindowCentreRowTest
    : public PelvaVideoOverlayWindowViewsTest,
      public testing::WithParamInterface<CentreRowCase> {};

// The controls are visited in the order they should appear on screen. Comparing the collected
// edges with the table thus checks the order, the spacing and the number of shown controls at
// once.
TEST_P(PelvaVideoOverlayWindowCentreRowTest, ShownControlsFormOneCentredRow) {
  const CentreRowCase& test = GetParam();
  PelvaVideoOverlayWindowViews* window =
      CreateWindow(test.controls, test.window);

  std::vector<int> xs;
  for (views::View* control :
       {static_cast<views::View*>(window->replay_10_seconds_button()),
        static_cast<views::View*>(window->play_pause_button()),
        static_cast<views::View*>(window->forward_10_seconds_button()),
        static_cast<views::View*>(window->toggle_microphone_button()),
        static_cast<views::View*>(window->toggle_camera_button()),
        static_cast<views::View*>(window->hang_up_button())}) {
    // A hidden control adds no edge, and its bounds are not checked, since it takes no room in the
    // row.
    if (!control->GetVisible()) {
      continue;
    }
    xs.push_back(control->bounds().x());
    EXPECT_EQ(control->bounds().y(), test.y);
    EXPECT_EQ(control->bounds().size(), gfx::Size(40, 40));
  }
  EXPECT_EQ(xs, test.xs);
}

// A row of n buttons is 40n + 16(n - 1) wide and is centred. Three take 152, so in 400 the first
// is at (400 - 152) / 2 = 124 and the next ones follow every 56. Six take 320, and in 201 the
// start is -59.5, rounded down to -60: the row spills over both sides instead of shrinking. The
// top is (300 - 40) / 2 = 130, but in a window 39 high it is 0, not -1.
INSTANTIATE_TEST_SUITE_P(
    All,
    PelvaVideoOverlayWindowCentreRowTest,
    testing::Values(
        CentreRowCase{"ReplayPlayForward", CallControls(true, false, false,
                                                        false),
                      gfx::Size(400, 300), {124, 180, 236}, 130},
        CentreRowCase{"VideoCall", CallControls(false, true, true, true),
                      gfx::Size(400, 300), {96, 152, 208, 264}, 130},
        CentreRowCase{"OneCallControlHiddenRecentres",
                      CallControls(false, true, false, true),
                      gfx::Size(400, 300), {124, 180, 236}, 130},
        CentreRowCase{"SixOverflowANarrowWindowOnBothSides",
                      CallControls(true, true, true, true),
                      gfx::Size(201, 300), {-60, -4, 52, 108, 164, 220}, 130},
        CentreRowCase{"ShorterThanAButton",
                      CallControls(false, false, false, false),
                      gfx::Size(400, 39), {180}, 0}),
    [](const testing::TestParamInfo<CentreRowCase>& info) {
      return std::string(info.param.name);
    });

// Starts at one size and checks only after a second, so the bounds must come from the layout run
// by the resize. The row is 152 wide, starts at (600 - 152) / 2 = 224 and has play/pause 56
// further on, at 280; the top is (100 - 40) / 2 = 30.
TEST_F(PelvaVideoOverlayWindowViewsTest, RowFollowsResizesAndDrawsSmallIcons) {
  PelvaVideoOverlayWindowViews* window =
      CreateWindow(CallControls(true, false, false, false),
                   gfx::Size(400, 300));
  window->SetSize(gfx::Size(600, 100));

  EXPECT_EQ(window->play_pause_button()->bounds(), gfx::Rect(280, 30, 40, 40));
  for (SimpleOverlayWindowImageButton* button :
       {window->replay_10_seconds_button(),
        window->forward_10_seconds_button()}) {
    EXPECT_EQ(button->width(), 40);
    // The icon is 24 because it is drawn for a size of 32, less 8. Following the button's real
    // width of 40 would give 32.
    EXPECT_EQ(button->GetImageModel(views::Button::STATE_NORMAL).size(), 24);
  }
}

// The top row: each shown control sized to a 20-pixel icon plus its
// insets, the icon areas 16 from the top and right edges and 16 apart;
// hidden controls keep the platform's place and never resize another.
struct TopRowCase {
  const char* name;
  bool show_back_to_tab;
  bool minimize;
  // Set as the button's border; they widen the button around its icon area without moving that
  // area.
  gfx::Insets close_insets;
  gfx::Insets back_to_tab_insets;
  gfx::Rect close;
  std::optional<gfx::Rect> back_to_tab;  // none: the platform's place
  // Not looked at when `minimize` is false, as there is no button to measure then.
  gfx::Rect minimize_bounds;
};

class PelvaVideoOverlayWindowTopRowTest
    : public PelvaVideoOverlayWindowViewsTest,
      public testing::WithParamInterface<TopRowCase> {};

// The window is built first and the borders are changed afterwards, so each row can choose its
// insets without depending on those the buttons come with.
TEST_P(PelvaVideoOverlayWindowTopRowTest, ShownControlsFromTheTopRight) {
  const TopRowCase& test = GetParam();
  Controls controls;
  controls.back_to_tab = test.show_back_to_tab;
  controls.minimize = test.minimize;
  PelvaVideoOverlayWindowViews* window =
      CreateWindow(controls, gfx::Size(400, 300));
  // Has to be read before the layout below runs: for a hidden button this is the place that must
  // come out unchanged.
  const gfx::Rect platform_back_to_tab = window->back_to_tab_button()->bounds();
  window->close_button()->SetBorder(
      views::CreateEmptyBorder(test.close_insets));
  window->back_to_tab_button()->SetBorder(
      views::CreateEmptyBorder(test.back_to_tab_insets));
  // Runs the layout directly, so the new insets count whether or not changing a border causes one.
  window->OnUpdateControlsBounds();

  EXPECT_EQ(window->close_button()->bounds(), test.close);
  EXPECT_EQ(window->back_to_tab_button()->bounds(),
            test.back_to_tab.value_or(platform_back_to_tab));
  // The button is null when the control is off.
  if (test.minimize) {
    EXPECT_EQ(window->minimize_button()->bounds(), test.minimize_bounds);
  }
}

// In a window 400 wide the close icon's area ends at 400 - 16 = 384 and starts at 364; each
// further area starts 36 to the left, at 328 and 292. Insets grow outwards from the area: 2, 3, 4,
// 5 around (364, 16) give x 361, y 14, width 20 + 3 + 5 = 28 and height 20 + 2 + 4 = 26. When
// back-to-tab is hidden, minimize moves up to 328, and the hidden button's insets of 6 change
// nothing.
INSTANTIATE_TEST_SUITE_P(
    All,
    PelvaVideoOverlayWindowTopRowTest,
    testing::Values(
        TopRowCase{"AllShownWithoutInsets", true, true, gfx::Insets(),
                   gfx::Insets(), gfx::Rect(364, 16, 20, 20),
                   gfx::Rect(328, 16, 20, 20), gfx::Rect(292, 16, 20, 20)},
        TopRowCase{"InsetsLieAroundTheIconAreas", true, true,
                   gfx::Insets::TLBR(2, 3, 4, 5), gfx::Insets(4),
                   gfx::Rect(361, 14, 28, 26), gfx::Rect(324, 12, 28, 28),
                   gfx::Rect(292, 16, 20, 20)},
        TopRowCase{"HiddenControlIsSkipped", false, true, gfx::Insets(),
                   gfx::Insets(6), gfx::Rect(364, 16, 20, 20), std::nullopt,
                   gfx::Rect(328, 16, 20, 20)},
        TopRowCase{"CloseAlone", false, false, gfx::Insets(1), gfx::Insets(),
                   gfx::Rect(363, 15, 22, 22), std::nullopt, gfx::Rect()}),
    [](const testing::TestParamInfo<TopRowCase>& info) {
      return std::string(info.param.name);
    });

}  // namespace

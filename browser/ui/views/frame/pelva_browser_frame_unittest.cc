/*
 * Checks the frame, its root view and its frame view in two kinds of setup. The theme and root
 * view tests wrap a PelvaBrowserFrame by hand around a plain BrowserView, while the window tests
 * add whole windows and reach the frame through the PelvaBrowserView. Colours are read by building
 * a provider from the frame's key, and repaints by comparing each view's paint count before and
 * after a native theme change. The drag tests step a real frame through a list of drag kinds, let
 * posted tasks run and then count the tabs of the dragged window.
 */
#include "browser/ui/views/frame/pelva_browser_frame.h"

#include <memory>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "base/test/scoped_feature_list.h"
#include "browser/ui/tabs/features.h"
#include "browser/ui/tabs/shared_pinned_tab_service_factory.h"
#include "browser/ui/test/browser_window_test_base.h"
#include "browser/ui/views/frame/pelva_browser_frame_view_mac.h"
#include "browser/ui/views/frame/pelva_browser_root_view.h"
#include "browser/ui/views/frame/test/system_window_test_base.h"
#include "browser/ui/views/frame/private_window_theme_supplier.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/color/chrome_color_id.h"
#include "chrome/browser/ui/color/chrome_color_mixer.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/ui_features.h"
#include "chrome/browser/ui/views/frame/browser_view.h"
#include "chrome/browser/ui/views/frame/picture_in_picture_browser_frame_view.h"
#include "chrome/browser/ui/views/toolbar/toolbar_view.h"
#include "chrome/test/base/testing_profile.h"
#include "ui/base/hit_test.h"
#include "ui/color/color_provider.h"
#include "ui/native_theme/native_theme.h"
#include "ui/views/view_class_properties.h"

namespace {

using profile_metrics::BrowserProfileType;
using ColorMode = ui::ColorProviderKey::ColorMode;
using UserColorSource = ui::ColorProviderKey::UserColorSource;

// A theme a regular profile installed.
class InstalledTheme : public ui::ColorProviderKey::ThemeInitializerSupplier {
 public:
  // Sets one colour only, so the omnibox text alone tells whether an installed theme reached the
  // provider.
  void AddColorMixers(ui::ColorProvider* provider,
                      const ui::ColorProviderKey& key) const override {
    provider->AddMixer().Set(kColorOmniboxText, SK_ColorRED);
  }

 private:
  // Private because the supplier is reference counted: the last reference deletes it, not a
  // caller.
  ~InstalledTheme() override = default;
};

// Every view of the tree under `view`, `view` first.
void CollectViews(views::View* view, std::vector<views::View*>* views) {
  // Parents come before their children, so the list keeps a fixed order for comparing counts by
  // index as long as the tree does not change.
  views->push_back(view);
  for (const auto& child : view->children()) {
    CollectViews(child.get(), views);
  }
}

// Fixture for frames made by hand. It owns the browser views, and each view owns the frame it was
// given, so the frame pointers handed to tests are valid until TearDown() clears the views.
class PelvaBrowserFrameTest : public BrowserWindowTestBase {
 protected:
  void TearDown() override {
    // The views before their windows.
    views_.clear();
    BrowserWindowTestBase::TearDown();
  }

  // The system's frame around a browser view of `browser` (whose own
  // window stays the headless one).
  PelvaBrowserFrame* MakeFrame(Browser* browser) {
    // The vector may grow and move its unique_ptrs, but the views themselves stay in place, so
    // frames returned earlier remain valid.
    views_.push_back(std::make_unique<BrowserView>(browser));
    BrowserView* view = views_.back().get();
    view->InitFrame(std::make_unique<PelvaBrowserFrame>(view));
    // The cast holds because the line above installed a frame of exactly this type.
    return static_cast<PelvaBrowserFrame*>(view->frame());
  }
  // A system frame for a window of a profile of `type`.
  PelvaBrowserFrame* MakeFrameOf(BrowserProfileType type) {
    switch (type) {
      case BrowserProfileType::kIncognito:
        // The argument asks for the off-the-record profile to be created when the regular profile
        // has none yet.
        return MakeFrame(AddWindow(Browser::TYPE_NORMAL,
                                   profile_->GetPrimaryOTRProfile(true)));
      case BrowserProfileType::kGuest:
        // The fixture has room for one guest profile, so a test should make no more than one guest
        // window.
        guest_profile_ = TestingProfile::Builder()
                             .SetProfileType(BrowserProfileType::kGuest)
                             .Build();
        return MakeFrame(AddWindow(Browser::TYPE_NORMAL, guest_profile_.get()));
      default:
        return MakeFrame(AddWindow());
    }
  }
  // The window's colours, as the platform's provider manager makes them
  // for the frame's key.
  static std::unique_ptr<ui::ColorProvider> ProviderFor(
      const ui::ColorProviderKey& key) {
    auto provider = std::make_unique<ui::ColorProvider>();
    ui::AddUiColorMixer(provider.get(), key);
    AddChromeColorMixer(provider.get(), key);
    // The theme's mixers go in last, so its colours take precedence over the platform's. A regular
    // window without an installed theme has a null theme here and keeps the platform's colours.
    if (key.custom_theme) {
      key.custom_theme->AddColorMixers(provider.get(), key);
    }
    return provider;
  }

  // Outlives the windows, which TearDown() deletes.
  std::unique_ptr<TestingProfile> guest_profile_;
  std::vector<std::unique_ptr<BrowserView>> views_;
};

// The two window kinds share one theme but not one scheme: the private window's key is light with
// the accent source, the guest window's dark with the grayscale source.
TEST_F(PelvaBrowserFrameTest, PrivateAndGuestWindowsGetThePrivateTheme) {
  const struct {
    BrowserProfileType type;
    ColorMode mode;
    UserColorSource source;
  } kCases[] = {
      {BrowserProfileType::kIncognito, ColorMode::kLight,
       UserColorSource::kAccent},
      {BrowserProfileType::kGuest, ColorMode::kDark,
       UserColorSource::kGrayscale},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "profile type " << static_cast<int>(c.type));
    PelvaBrowserFrame* frame = MakeFrameOf(c.type);
    const ui::ColorProviderKey key = frame->GetColorProviderKey();
    ASSERT_TRUE(key.custom_theme);
    // The key must carry the very object the frame returns, not merely an equal one.
    EXPECT_EQ(key.custom_theme.get(), frame->GetCustomTheme());
    EXPECT_EQ(key.color_mode, c.mode);
    EXPECT_EQ(key.user_color_source, c.source);
    const auto provider = ProviderFor(key);
    // The same six colours are expected for both cases, so the guest key's dark mode and grayscale
    // source must not change what the private theme sets.
    const struct {
      ui::ColorId id;
      SkColor color;
    } kColors[] = {
        {1579, 0xFF13052A}, {1580, 0xFF13052A}, {1043, 0xFFFFFFFF},
        {1001, 0xFF13052A}, {1002, 0xFF2B1E40}, {1004, 0xFF392D4C},
    };
    for (const auto& color : kColors) {
      EXPECT_EQ(provider->GetColor(color.id), color.color) << "id " << color.id;
    }
  }
}

TEST_F(PelvaBrowserFrameTest, RegularWindowKeepsItsInstalledTheme) {
  PelvaBrowserFrame* frame = MakeFrameOf(BrowserProfileType::kRegular);
  // The frame supplies a theme of its own only for private and guest windows. Null here leaves
  // room for the installed theme to reach the key.
  EXPECT_EQ(frame->GetCustomTheme(), nullptr);
  auto theme = base::MakeRefCounted<InstalledTheme>();
  frame->set_installed_theme(theme);
  const ui::ColorProviderKey key = frame->GetColorProviderKey();
  EXPECT_EQ(key.custom_theme, theme);
  EXPECT_EQ(key.color_mode, ColorMode::kLight);
  EXPECT_EQ(ProviderFor(key)->GetColor(kColorOmniboxText), SK_ColorRED);
}

TEST_F(PelvaBrowserFrameTest, RootViewIsTheSystemsAndDeclaresItself) {
  PelvaBrowserFrame* frame = MakeFrameOf(BrowserProfileType::kRegular);
  views::View* root = frame->GetRootView();
  ASSERT_EQ(root, frame->browser_root_view());
  EXPECT_EQ(root->GetClassName(), "PelvaBrowserRootView");
  // IsA() also accepts base classes, so code that looks for a BrowserRootView still recognises the
  // derived one.
  EXPECT_TRUE(root->IsA(BrowserRootView::MetaData()));
  EXPECT_STREQ(PelvaBrowserRootView::MetaData()->file,
               "pelva/browser/ui/views/frame/pelva_browser_root_view");
}

// The expected number is per view and per notification: 1 means the whole tree was re-themed with
// no view painted twice, and 0 that a regular window ignored the native theme.
TEST_F(PelvaBrowserFrameTest, NativeThemeChangeRethemesPrivateWindowsOnce) {
  const struct {
    BrowserProfileType type;
    int repaints;
  } kCases[] = {
      {BrowserProfileType::kRegular, 0},
      {BrowserProfileType::kIncognito, 1},
      {BrowserProfileType::kGuest, 1},
  };
  ui::NativeTheme* theme = ui::NativeTheme::GetInstanceForNativeUi();
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "profile type " << static_cast<int>(c.type));
    PelvaBrowserFrame* frame = MakeFrameOf(c.type);
    // The cast to the derived class is needed to reach its observer base, which BrowserRootView
    // does not provide here. Only the non-regular windows should be registered.
    EXPECT_EQ(theme->HasObserver(static_cast<PelvaBrowserRootView*>(
                  frame->browser_root_view())),
              c.repaints > 0);
    std::vector<views::View*> views;
    CollectViews(frame->GetRootView(), &views);
    // Building the window may already have scheduled paints, so the counts are kept as a baseline
    // and only the difference is judged.
    std::vector<int> before;
    for (views::View* view : views) {
      before.push_back(view->schedule_paint_count());
    }
    theme->set_preferred_color_scheme(
        ui::NativeTheme::PreferredColorScheme::kDark);
    theme->NotifyOnNativeThemeUpdated();
    // The native theme instance is shared, so the light scheme is put back for the next case.
    theme->set_preferred_color_scheme(
        ui::NativeTheme::PreferredColorScheme::kLight);
    for (size_t i = 0; i < views.size(); ++i) {
      EXPECT_EQ(views[i]->schedule_paint_count() - before[i], c.repaints)
          << views[i]->GetClassName();
    }
  }
}

using PelvaBrowserWindowTest = SystemWindowTestBase;

TEST_F(PelvaBrowserWindowTest, FactoriesMakeTheSystemsWindowAndFrameView) {
  Browser* browser = AddWindow();
  PelvaBrowserView* view = ViewOf(browser);
  ASSERT_TRUE(view->IsA(PelvaBrowserView::MetaData()));
  EXPECT_NE(dynamic_cast<PelvaBrowserFrame*>(view->frame()), nullptr);
  EXPECT_EQ(view->frame()->GetFrameView()->GetClassMetaData(),
            PelvaBrowserFrameViewMac::MetaData());
  // The frame view depends on the window type: a picture-in-picture window keeps the platform's
  // own frame view.
  EXPECT_EQ(ViewOf(AddWindow(Browser::TYPE_PICTURE_IN_PICTURE))
                ->frame()
                ->GetFrameView()
                ->GetClassMetaData(),
            PictureInPictureBrowserFrameView::MetaData());
}

TEST_F(PelvaBrowserWindowTest, WebiumMakesThePlatformsNormalWindow) {
  // The feature has to be on before the windows are added, since it decides which window class is
  // made.
  base::test::ScopedFeatureList features(features::kWebium);
  EXPECT_EQ(dynamic_cast<BrowserView*>(AddWindow()->window()), nullptr);
  // The feature affects normal windows only; a popup added under it still gets the system's view.
  EXPECT_NE(dynamic_cast<PelvaBrowserView*>(
                AddWindow(Browser::TYPE_POPUP)->window()),
            nullptr);
}

TEST_F(PelvaBrowserWindowTest, FrameViewAsksTheToolbarFirst) {
  PelvaBrowserView* view = ViewOf(AddWindow());
  BrowserFrame* frame = view->frame();
  frame->SetBounds(gfx::Rect(0, 0, 1000, 700));
  // A caption toolbar over the whole window, a client button at its left
  // edge.
  views::View* toolbar = view->toolbar();
  toolbar->SetBoundsRect(gfx::Rect(0, 0, 1000, 700));
  toolbar->SetProperty(views::kHitTestComponentKey, HTCAPTION);
  views::View* button =
      toolbar->AddChildView(std::make_unique<views::View>());
  // The button covers x 0 to 20 and y 300 to 320, so its left part lies inside the resize border.
  button->SetBoundsRect(gfx::Rect(0, 300, 20, 20));
  button->SetProperty(views::kHitTestComponentKey, HTCLIENT);
  BrowserNonClientFrameView* frame_view = frame->GetFrameView();

  // The toolbar's answer stands, the caption too; the full table of its
  // border is the view's to test.
  const struct {
    gfx::Point point;
    int code;
  } kCases[] = {
      {{5, 100}, HTLEFT},
      {{995, 695}, HTBOTTOMRIGHT},
      {{8, 8}, HTCAPTION},
      {{2, 310}, HTCLIENT},
  };
  // In the 1000 by 700 window, (5, 100) is 5 from the left edge and (995, 695) is 5 from both the
  // right and the bottom, so both resize. (8, 8) is already past the border and stays caption. (2,
  // 310) is within the border but on the button, whose client code wins so that it can still be
  // clicked.
  for (const auto& c : kCases) {
    EXPECT_EQ(frame_view->NonClientHitTest(c.point), c.code) << c.point;
  }
  // A window that cannot be resized has no border, so a point 5 from two edges falls back to the
  // toolbar's caption.
  view->SetCanResize(false);
  EXPECT_EQ(frame_view->NonClientHitTest(gfx::Point(5, 5)), HTCAPTION);
  // Without the toolbar the platform's answer: the browser view's client.
  toolbar->SetVisible(false);
  EXPECT_EQ(frame_view->NonClientHitTest(gfx::Point(5, 5)), HTCLIENT);
}

// One drag and its outcome. With the feature on and kinds {kNone}, the drag ends directly from all
// tabs, and the dragged window's own tab plus the merged pinned one make 2.
struct DragCase {
  bool feature_on;
  // The kinds the drag passes through after it began with all tabs.
  std::vector<TabDragKind> kinds;
  // The dragged window's tabs afterwards: its own, and the pinned tab of
  // the other window once it was merged.
  int tabs;
};

// Lets a failing case print readably; the kinds appear as their enum numbers.
std::ostream& operator<<(std::ostream& out, const DragCase& c) {
  out << "feature " << c.feature_on << ", kinds 2";
  for (TabDragKind kind : c.kinds) {
    out << " " << static_cast<int>(kind);
  }
  return out;
}

class WholeWindowDragTest : public PelvaBrowserWindowTest,
                            public testing::WithParamInterface<DragCase> {
 protected:
  // The feature is set in the constructor, before SetUp() runs, so that everything the fixture
  // creates sees the same state.
  WholeWindowDragTest() {
    features_.InitWithFeatureState(tabs::features::kPelvaSharedPinnedTabs,
                                   GetParam().feature_on);
  }

  base::test::ScopedFeatureList features_;
};

// What counts is the step from all tabs straight to none. A drag that ends from any other kind, or
// with the feature off, leaves the window with its single tab.
TEST_P(WholeWindowDragTest, OnlyTheEndOfAWholeWindowDragMergesTheWindow) {
  // The service defers a window that is dragged whole when it is activated.
  ASSERT_TRUE(SharedPinnedTabServiceFactory::GetForProfile(profile_.get()));
  Browser* other = AddWindow();
  AddTab(other, "https://own.example/");
  Activate(other);
  // This is the tab a merge brings into the dragged window.
  AddTab(other, "https://p.example/", /*pinned=*/true);

  // A window for a tab dragged out of another starts in an all-tabs drag.
  Browser::CreateParams params(profile_.get(), /*user_gesture=*/true);
  // Makes the new frame start out in the all-tabs kind, so the test need not set it.
  params.in_tab_dragging = true;
  Browser* dragged = Browser::Create(params);
  BrowserFrame* frame = ViewOf(dragged)->frame();
  EXPECT_EQ(frame->tab_drag_kind(), TabDragKind::kAllTabs);
  AddTab(dragged, "https://dragged.example/");
  Activate(dragged);
  // Activation during the drag must not have merged anything yet; otherwise a later count of 2
  // would not prove that the drag's end did it.
  ASSERT_EQ(dragged->tab_strip_model()->count(), 1);

  for (TabDragKind kind : GetParam().kinds) {
    frame->SetTabDragKind(kind);
    // The override must still pass the kind on to the platform's frame, which keeps it.
    EXPECT_EQ(frame->tab_drag_kind(), kind);
  }
  // Pending tasks run first, so a count of 1 means that no merge happened rather than that one was
  // still waiting.
  task_environment_.RunUntilIdle();
  EXPECT_EQ(dragged->tab_strip_model()->count(), GetParam().tabs);
}

// The middle case passes through kTab, so its last step is from one tab to none and does not
// merge: 1 tab. The last case takes the merging path with the feature off: 1 tab again.
INSTANTIATE_TEST_SUITE_P(
    All,
    WholeWindowDragTest,
    testing::Values(DragCase{true, {TabDragKind::kNone}, 2},
                    DragCase{true, {TabDragKind::kTab, TabDragKind::kNone}, 1},
                    DragCase{false, {TabDragKind::kNone}, 1}));

}  // namespace

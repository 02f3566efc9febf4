/*
 * Checks the placeholder's look, pictures and lifetime in windows that have a platform browser
 * view, then the case of a window without one, and finally the colour mixer by itself. The fixture
 * installs its own creation steps, opens one window and adds two tabs with the same address,
 * `shared_` and then `dummy_`. Tests reach the placeholder through the web view's replacement
 * view, and use a thumbnail's subscriber count to tell whether a placeholder is listening to it.
 */
#include "browser/ui/views/tabs/shared_pinned_tab_dummy_view_views.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "browser/pelva_browser_hooks.h"
#include "browser/ui/pelva_browser_window_hooks.h"
#include "browser/ui/test/browser_window_test_base.h"
#include "browser/ui/views/tabs/shared_pinned_tab_dummy_view_colors.h"
#include "browser/ui/views/tabs/shared_pinned_tab_dummy_view_resources.h"
#include "browser/ui/views/test/scoped_shipped_strings.h"
#include "chrome/browser/ui/tabs/public/tab_interface.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/views/frame/browser_frame.h"
#include "chrome/browser/ui/views/frame/browser_view.h"
#include "ui/base/l10n/l10n_util.h"
#include "ui/views/background.h"
#include "ui/views/border.h"
#include "ui/views/controls/image_view.h"
#include "ui/views/controls/label.h"
#include "ui/views/controls/webview/web_view.h"
#include "ui/views/view_class_properties.h"
#include "ui/views/view_observer.h"

namespace {

// Windows with the platform's browser view in a frame, or, while
// `without_view` is set, the platform's test windows that draw nothing.
class ViewWindowSteps : public Browser::CreationSteps {
 public:
  // The frame is made from a raw pointer to the view and then moved into that view, so the
  // returned view brings its frame along. The native window is marked absent before InitFrame
  // runs.
  std::unique_ptr<BrowserWindow> CreateBrowserWindow(
      Browser* browser) override {
    if (without_view) {
      return Browser::CreationSteps::CreateBrowserWindow(browser);
    }
    auto view = std::make_unique<BrowserView>(browser);
    auto frame = std::make_unique<BrowserFrame>(view.get());
    frame->set_native_window_absent_for_testing();
    view->InitFrame(std::move(frame));
    return view;
  }

  // Read each time a window is created, so setting it in a test affects only the windows opened
  // afterwards.
  bool without_view = false;
};

// Tells whether the observed view was deleted.
class DeletionWatcher : public views::ViewObserver {
 public:
  // Registration ends only when the view is deleted, so a watcher has to outlive the view it
  // watches.
  explicit DeletionWatcher(views::View* view) { view->AddObserver(this); }
  void OnViewIsDeleting(views::View* view) override {
    view->RemoveObserver(this);
    deleted_ = true;
  }
  bool deleted() const { return deleted_; }

 private:
  bool deleted_ = false;
};

// The height is half the width, so 1600 gives 1600 x 800. Tests recognise an image by its width.
gfx::ImageSkia ImageOfWidth(int width) {
  return gfx::ImageSkia(std::make_unique<gfx::ImageSkiaSource>(),
                        gfx::Size(width, width / 2));
}

class SharedPinnedTabDummyViewViewsTest : public BrowserWindowTestBase {
 protected:
  void SetUp() override {
    BrowserWindowTestBase::SetUp();
    // Set before AddWindow, so that the first window is already created with a browser view, which
    // WebView() depends on.
    Browser::SetCreationSteps(&steps_);
    browser_ = AddWindow();
    shared_ = AddTab(browser_, "https://p.example/");
    dummy_ = AddTab(browser_, "https://p.example/");
  }
  void TearDown() override {
    BrowserWindowTestBase::TearDown();
    // SetUp left the creation steps pointing at `steps_`, a member that goes with the fixture, so
    // the hooks are installed again after the base has torn down its part.
    InstallPelvaBrowserWindowHooks();
  }

  views::WebView* WebView() const {
    return BrowserView::GetBrowserViewForBrowser(browser_)
        ->contents_web_view();
  }
  // The cast is unchecked, so it holds only while the replacement view is of this class. With no
  // replacement it gives null. The result is not to be kept across a second Create, which deletes
  // the earlier view.
  SharedPinnedTabDummyViewViews* Placeholder() const {
    return static_cast<SharedPinnedTabDummyViewViews*>(
        WebView()->replacement_view());
  }
  // The contents must belong to a tab, as the lookup's result is used directly. The returned
  // reference keeps the thumbnail alive, so subscribers can still be counted after the placeholder
  // has gone.
  scoped_refptr<ThumbnailImage> ThumbnailOf(content::WebContents* contents) {
    return tabs::TabInterface::MaybeGetFromContents(contents)->GetThumbnail();
  }

  // Built with the fixture, so the texts are loaded before SetUp opens a window, and long before
  // BuildViews asks for the labels' strings.
  ScopedShippedStrings strings_;
  ViewWindowSteps steps_;
  Browser* browser_ = nullptr;
  content::WebContents* shared_ = nullptr;
  content::WebContents* dummy_ = nullptr;
};

TEST_F(SharedPinnedTabDummyViewViewsTest, ReplacesTheActivePageWithItsLook) {
  SharedPinnedTabDummyViewViews::Create(shared_, dummy_);
  SharedPinnedTabDummyViewViews* view = Placeholder();
  ASSERT_TRUE(view);
  EXPECT_EQ(SharedPinnedTabDummyViewViews::MetaData(),
            view->GetClassMetaData());
  EXPECT_EQ(shared_, view->shared_contents());
  EXPECT_EQ(dummy_, view->dummy_contents());
  EXPECT_TRUE(view->GetVisible());
  EXPECT_FALSE(WebView()->holder()->GetVisible());
  ASSERT_TRUE(view->layer());
  EXPECT_EQ(ui::LAYER_TEXTURED, view->layer()->type());
  ASSERT_TRUE(view->background());
  EXPECT_EQ(kColorSharedPinnedTabDummyViewBackground,
            view->background()->color_id());

  // A fixed size gives the layout known results: the frame's left edge is at (1000 - 360) / 2 =
  // 320.
  view->SetBoundsRect(gfx::Rect(0, 0, 1000, 700));
  view->Layout();
  views::ImageView* image = view->image_view();
  views::View* frame = image->parent();
  ASSERT_EQ(view, frame->parent());
  EXPECT_EQ(gfx::Size(360, 240), frame->GetPreferredSize());
  const auto* border =
      static_cast<const views::RoundedRectBorder*>(frame->GetBorder());
  ASSERT_TRUE(border);
  EXPECT_EQ(1, border->thickness());
  EXPECT_EQ(5, border->corner_radius());
  EXPECT_EQ(kColorSharedPinnedTabDummyViewThumbnailBorder, border->color_id());
  // Centred across, and the run of three centred down.
  EXPECT_EQ(320, frame->bounds().x());
  views::Label* title = view->title_label();
  views::Label* description = view->description_label();
  // The label heights depend on the font, so they are read and not written down. With heights of
  // 28 and 18, for example, the run is 240 + 40 + 28 + 8 + 18 = 334 and the frame starts at (700 -
  // 334) / 2 = 183.
  const int run = 240 + 40 + title->GetPreferredSize().height() + 8 +
                  description->GetPreferredSize().height();
  EXPECT_EQ((700 - run) / 2, frame->bounds().y());
  EXPECT_EQ(frame->bounds().bottom() + 40, title->bounds().y());
  EXPECT_EQ(title->bounds().bottom() + 8, description->bounds().y());
  EXPECT_EQ(gfx::Rect(1, 1, 358, 238), image->bounds());
  const SkPath::RoundRect clip{SkRect::MakeXYWH(0, 0, 358, 238), 4, 4};
  ASSERT_EQ(1u, image->clip_path().round_rects().size());
  EXPECT_EQ(clip, image->clip_path().round_rects()[0]);

  struct {
    views::Label* label;
    int message_id;
    int font_size;
    gfx::Font::Weight weight;
    ui::ColorId color_id;
    int top_margin;
  } const kLabels[] = {
      {title, IDS_SHARED_PINNED_TAB_DUMMY_VIEW_TITLE, 22,
       gfx::Font::Weight::SEMIBOLD, kColorSharedPinnedTabDummyViewTitle, 40},
      {description, IDS_SHARED_PINNED_TAB_DUMMY_VIEW_DESCRIPTION, 14,
       gfx::Font::Weight::NORMAL, kColorSharedPinnedTabDummyViewDescription, 8},
  };
  for (const auto& expected : kLabels) {
    SCOPED_TRACE(expected.message_id);
    // Checked apart from the comparison below, which would also hold if both texts were empty.
    EXPECT_FALSE(expected.label->GetText().empty());
    EXPECT_EQ(l10n_util::GetStringUTF16(expected.message_id),
              expected.label->GetText());
    EXPECT_EQ(expected.font_size, expected.label->font_list().GetFontSize());
    EXPECT_EQ(expected.weight, expected.label->font_list().GetFontWeight());
    EXPECT_EQ(expected.color_id, expected.label->GetEnabledColorId());
    EXPECT_EQ(gfx::Insets::TLBR(expected.top_margin, 0, 0, 0),
              *expected.label->GetProperty(views::kMarginsKey));
  }
}

TEST_F(SharedPinnedTabDummyViewViewsTest, ShowsEachThumbnailFromTheFirst) {
  scoped_refptr<ThumbnailImage> thumbnail = ThumbnailOf(dummy_);
  SharedPinnedTabDummyViewViews::Create(shared_, dummy_);
  views::ImageView* image = Placeholder()->image_view();
  // An empty box until the first picture.
  EXPECT_TRUE(image->GetImage().isNull());
  ASSERT_EQ(1u, thumbnail->subscriber_count());
  // One image larger than the box and one smaller, in this order, so the second pass also shows
  // that a new image replaces the old one.
  for (int width : {1600, 200}) {
    thumbnail->AssignImage(ImageOfWidth(width));
    EXPECT_EQ(width, image->GetImage().size().width());
    // Any size shows in the box's size.
    EXPECT_EQ(gfx::Size(358, 238), image->GetImageBounds().size());
  }
}

TEST_F(SharedPinnedTabDummyViewViewsTest, TakesTheCurrentThumbnailAtOnce) {
  // Assigned before the placeholder exists and never again, so the picture can only come from the
  // request at the end of BuildViews.
  ThumbnailOf(dummy_)->AssignImage(ImageOfWidth(700));
  // Through the entry the shared-pinned-tab service calls, which the
  // browser hooks point at this view.
  SharedPinnedTabDummyView::Create(shared_, dummy_);
  EXPECT_EQ(700, Placeholder()->image_view()->GetImage().size().width());
}

TEST_F(SharedPinnedTabDummyViewViewsTest, GoesWhenReplacedOrThePageReturns) {
  scoped_refptr<ThumbnailImage> thumbnail = ThumbnailOf(dummy_);
  SharedPinnedTabDummyViewViews::Create(shared_, dummy_);
  DeletionWatcher first(Placeholder());
  // A second placeholder replaces the first.
  SharedPinnedTabDummyViewViews::Create(shared_, dummy_);
  EXPECT_TRUE(first.deleted());
  // Still one: the first placeholder's subscription went with it and the second added its own.
  EXPECT_EQ(1u, thumbnail->subscriber_count());

  // Fetched anew, since the first placeholder is already deleted.
  DeletionWatcher second(Placeholder());
  // Index 0 is `shared_`, the first tab added, so its own page has to take the placeholder's
  // place.
  browser_->tab_strip_model()->ActivateTabAt(0);
  EXPECT_TRUE(second.deleted());
  EXPECT_FALSE(WebView()->replacement_view());
  EXPECT_TRUE(WebView()->holder()->GetVisible());
  EXPECT_EQ(shared_, WebView()->web_contents());
  EXPECT_EQ(0u, thumbnail->subscriber_count());
}

TEST_F(SharedPinnedTabDummyViewViewsTest, NothingForAWindowThatDrawsNothing) {
  // Set after SetUp, so the fixture's window keeps its browser view and only `plain` is opened
  // without one.
  steps_.without_view = true;
  Browser* plain = AddWindow();
  content::WebContents* dummy = AddTab(plain, "https://p.example/");
  scoped_refptr<ThumbnailImage> thumbnail = ThumbnailOf(dummy);
  SharedPinnedTabDummyViewViews::Create(shared_, dummy);
  // Create returns before it constructs the view, so nothing has subscribed.
  EXPECT_EQ(0u, thumbnail->subscriber_count());
  // This looks at the fixture's window, which must not receive a placeholder meant for a tab in
  // another one.
  EXPECT_FALSE(WebView()->replacement_view());
}

// Needs no window or fixture, as the mixer works on a bare provider. The border's leading 0x66 is
// the 102 that the mixer passes as alpha.
TEST(SharedPinnedTabDummyViewColorsTest, LightAndDarkValues) {
  struct {
    ui::ColorId id;
    SkColor light;
    SkColor dark;
  } const kColors[] = {
      {kColorSharedPinnedTabDummyViewBackground, 0xFFFFFFFF, 0xFF0D1214},
      {kColorSharedPinnedTabDummyViewTitle, 0xFF0D1214, 0xFFF3F5F7},
      {kColorSharedPinnedTabDummyViewDescription, 0xFF3F4E55, 0xFFBECAD0},
      {kColorSharedPinnedTabDummyViewThumbnailBorder, 0x66A1B2BA, 0x66687B85},
  };
  // Pins the first id, as the header pins the last, 1641; together they hold the four ids in
  // place.
  static_assert(kColorSharedPinnedTabDummyViewBackground == 1638);
  for (auto mode : {ui::ColorProviderKey::ColorMode::kLight,
                    ui::ColorProviderKey::ColorMode::kDark}) {
    // A new provider for each mode, so that values from the light pass cannot stand in for missing
    // dark ones.
    ui::ColorProvider provider;
    ui::ColorProviderKey key;
    key.color_mode = mode;
    AddSharedPinnedTabDummyViewColorMixer(&provider, key);
    for (const auto& color : kColors) {
      EXPECT_EQ(mode == ui::ColorProviderKey::ColorMode::kDark ? color.dark
                                                               : color.light,
                provider.GetColor(color.id))
          << color.id;
    }
  }
}

}  // namespace

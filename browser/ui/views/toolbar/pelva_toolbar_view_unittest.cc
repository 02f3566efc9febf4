/*
 * Checks the browser's own toolbar by building it straight from a Browser, without a window view,
 * and reading back its children, bounds and recorded calls. The first fixture builds toolbars of
 * either the system's or the platform's class, so the same questions can be put to both. The
 * second adds a browser process, profile storage and layout provider, which the tests of
 * preferences, profiles and layout work against. Those tests change a preference, a profile or the
 * bounds on a finished toolbar and then look at the result, so they also cover the toolbar's
 * reactions after Init().
 */
#include "browser/ui/views/toolbar/pelva_toolbar_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "base/test/scoped_feature_list.h"
#include "browser/ui/pelva_command_ids.h"
#include "browser/ui/test/browser_window_test_base.h"
#include "browser/ui/toolbar/pelva_app_menu_model.h"
#include "browser/ui/views/location_bar/pelva_location_bar_view.h"
#include "browser/ui/views/pelva_actions/pelva_actions_container.h"
#include "browser/ui/views/profiles/pelva_avatar_toolbar_button.h"
#include "browser/ui/views/toolbar/pelva_app_menu.h"
#include "browser/ui/views/toolbar/pelva_browser_app_menu_button.h"
#include "chrome/browser/ui/browser_command_controller.h"
#include "chrome/browser/ui/color/chrome_color_id.h"
#include "chrome/browser/ui/view_ids.h"
#include "ui/color/color_provider.h"
#include "chrome/browser/prefs/browser_prefs.h"
#include "base/files/file_path.h"
#include "browser/ui/views/pelva_layout_provider.h"
#include "browser/ui/views/toolbar/bookmark_button.h"
#include "browser/ui/views/toolbar/location_bar_narrowing.h"
#include "chrome/app/chrome_command_ids.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/profiles/profile_attributes_storage.h"
#include "chrome/browser/profiles/profile_manager.h"
#include "chrome/browser/ui/browser_command_controller.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/views/bookmarks/bookmark_bubble_view.h"
#include "chrome/common/pref_names.h"
#include "chrome/test/base/testing_browser_process.h"
#include "chrome/test/base/testing_profile.h"
#include "components/profile_metrics/browser_profile_type.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"
#include "ui/base/hit_test.h"
#include "ui/base/pointer/touch_ui_controller.h"
#include "ui/events/event.h"
#include "ui/views/view_class_properties.h"

namespace {

// ToolbarOf() builds the system's toolbar unless a test names another class, and hands back
// ownership. The toolbar refers to a Browser that the fixture made, so it has to go before
// TearDown(); the tests hold it in a local for that reason.
class PelvaToolbarViewTest : public BrowserWindowTestBase {
 protected:
  template <typename Toolbar = PelvaToolbarView>
  std::unique_ptr<ToolbarView> ToolbarOf(
      Browser* browser,
      ToolbarView::DisplayMode mode = ToolbarView::DisplayMode::NORMAL) {
    // No window view: nothing here reaches it.
    auto toolbar = std::make_unique<Toolbar>(browser, nullptr, mode);
    // Construction alone is not enough: the tests look up the location bar and buttons only after
    // this call.
    toolbar->Init();
    return toolbar;
  }

  // The cast is unchecked, so it fits only toolbars of the system's class; the platform's own
  // toolbar has a button of another type. In location mode there is no button and the result is
  // null.
  static PelvaBrowserAppMenuButton* AppMenuButtonOf(ToolbarView* toolbar) {
    return static_cast<PelvaBrowserAppMenuButton*>(toolbar->app_menu_button());
  }
};

// Both modes must have the system's location bar with its actions container. Only the normal mode
// has the avatar and app menu buttons.
TEST_F(PelvaToolbarViewTest, InitBuildsTheSystemsElements) {
  const struct {
    ToolbarView::DisplayMode mode;
    bool popup;
  } kCases[] = {
      {ToolbarView::DisplayMode::NORMAL, false},
      {ToolbarView::DisplayMode::LOCATION, true},
  };
  Browser* browser = AddWindow();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.popup ? "location mode" : "normal mode");
    std::unique_ptr<ToolbarView> toolbar = ToolbarOf(browser, c.mode);
    EXPECT_TRUE(toolbar->initialized());

    // The toolbar returns the platform's type, so the dynamic cast is what proves which class was
    // built; it gives null for the platform's own bar.
    auto* bar = dynamic_cast<PelvaLocationBarView*>(toolbar->location_bar());
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->parent(), toolbar.get());
    EXPECT_EQ(bar->browser(), browser);
    EXPECT_EQ(bar->profile(), browser->profile());
    EXPECT_EQ(bar->is_popup_mode(), c.popup);
    EXPECT_TRUE(bar->omnibox_view()) << "the platform's start-up ran";
    ASSERT_TRUE(bar->actions_container());
    EXPECT_EQ(bar->children().back().get(), bar->actions_container());
    EXPECT_TRUE(bar->actions_container()->initialized());
    EXPECT_EQ(bar->actions_container()->browser(), browser);

    // Null is the expected answer for both buttons here, and leaving the iteration keeps the
    // checks below from dereferencing them.
    if (c.popup) {
      EXPECT_FALSE(toolbar->GetAvatarToolbarButton());
      EXPECT_FALSE(toolbar->app_menu_button());
      continue;
    }
    ToolbarButtonImpl* avatar = toolbar->GetAvatarToolbarButton();
    ASSERT_TRUE(avatar);
    // Comparing the metadata itself demands exactly this class, while IsA() also accepts its
    // ancestors. The two IsA() checks show that the button still counts as the platform's avatar
    // button and as a ToolbarButton.
    EXPECT_EQ(avatar->GetClassMetaData(), PelvaAvatarToolbarButton::MetaData());
    EXPECT_TRUE(avatar->IsA(AvatarToolbarButton::MetaData()));
    EXPECT_TRUE(avatar->IsA(ToolbarButton::MetaData()));
    EXPECT_EQ(static_cast<PelvaAvatarToolbarButton*>(avatar)->browser(),
              browser);
    EXPECT_EQ(avatar->GetID(), VIEW_ID_AVATAR_BUTTON);
    EXPECT_TRUE(avatar->GetVisible());

    ToolbarButtonImpl* menu = toolbar->app_menu_button();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->GetClassMetaData(), PelvaBrowserAppMenuButton::MetaData());
    EXPECT_TRUE(menu->IsA(BrowserAppMenuButton::MetaData()));
    EXPECT_TRUE(menu->IsA(ToolbarButton::MetaData()));
    EXPECT_EQ(AppMenuButtonOf(toolbar.get())->toolbar_view(), toolbar.get());
    EXPECT_EQ(menu->GetID(), VIEW_ID_APP_MENU);
    EXPECT_FALSE(menu->GetAccessibleName().empty());
    EXPECT_FALSE(menu->GetTooltipText().empty());
    EXPECT_EQ(toolbar->GetViewByID(VIEW_ID_APP_MENU), menu);
  }
}

// The control for the test above: the same questions put to a plain ToolbarView get the opposite
// answers, so those checks really tell the two toolbars apart.
TEST_F(PelvaToolbarViewTest, PlatformToolbarKeepsThePlatformsElements) {
  std::unique_ptr<ToolbarView> toolbar = ToolbarOf<ToolbarView>(AddWindow());
  EXPECT_FALSE(dynamic_cast<PelvaLocationBarView*>(toolbar->location_bar()));
  EXPECT_FALSE(toolbar->app_menu_button()->IsA(ToolbarButton::MetaData()));
  EXPECT_FALSE(
      toolbar->GetAvatarToolbarButton()->IsA(ToolbarButton::MetaData()));
}

TEST_F(PelvaToolbarViewTest, AppMenuShowsTheSystemsMenuUnlessGlowUpIsOn) {
  for (bool glow_up : {false, true}) {
    SCOPED_TRACE(glow_up ? "glow-up" : "default");
    // Set before the window and toolbar are made, and declared ahead of the toolbar so that it is
    // undone after the toolbar is gone. Each pass starts from its own feature state.
    base::test::ScopedFeatureList features;
    features.InitWithFeatureState(features::kAppMenuGlowUp, glow_up);
    Browser* browser = AddWindow();
    std::unique_ptr<ToolbarView> toolbar = ToolbarOf(browser);
    PelvaBrowserAppMenuButton* button = AppMenuButtonOf(toolbar.get());
    // The model is made by ShowMenu(), so there is none before the first showing.
    EXPECT_FALSE(button->menu_model());

    button->ShowMenu();
    AppMenuModel* first = button->menu_model();
    ASSERT_TRUE(first);
    // Both sides are booleans: with the feature off the cast must succeed, with it on it must give
    // null.
    EXPECT_EQ(dynamic_cast<PelvaAppMenuModel*>(first) != nullptr, !glow_up);
    EXPECT_GT(first->GetItemCount(), 0u) << "built";
    // The menu that runs it is the system's, whichever model it runs.
    EXPECT_NE(dynamic_cast<PelvaAppMenu*>(button->app_menu()), nullptr);

    // The menu's states are the window's command controller's.
    browser->command_controller()->UpdateCommandEnabled(IDC_OPEN_SYNC_SETUP,
                                                        true);
    EXPECT_TRUE(first->IsCommandIdEnabled(IDC_OPEN_SYNC_SETUP));
    browser->command_controller()->UpdateCommandEnabled(IDC_OPEN_SYNC_SETUP,
                                                        false);
    EXPECT_FALSE(first->IsCommandIdEnabled(IDC_OPEN_SYNC_SETUP));

    // A second showing must give the same kinds of menu and model. The model is fetched from the
    // button again, so the check holds whether showing keeps the first one or replaces it.
    button->ShowMenu();
    ASSERT_TRUE(button->menu_model());
    EXPECT_NE(dynamic_cast<PelvaAppMenu*>(button->app_menu()), nullptr);
    EXPECT_EQ(dynamic_cast<PelvaAppMenuModel*>(button->menu_model()) != nullptr,
              !glow_up);
  }
}

// The alert highlight by severity, blended into the toolbar at 20 of 255
// and bordered; none without an alert.
TEST_F(PelvaToolbarViewTest, AppMenuHighlightBySeverityBlendedAndBordered) {
  using Severity = PelvaBrowserAppMenuButton::Severity;
  Browser* browser = AddWindow();
  std::unique_ptr<ToolbarView> toolbar = ToolbarOf(browser);
  PelvaBrowserAppMenuButton* button = AppMenuButtonOf(toolbar.get());
  // Declared after the toolbar and so destroyed before it, which is why the test takes the
  // provider off the toolbar at its end.
  ui::ColorProvider provider;
  ui::ColorMixer& mixer = provider.AddMixer();
  // White keeps the blend easy to follow. A channel that is 255 in both colours stays 255, and one
  // that is 0 in the highlight becomes 255 * 235 / 255 = 235, or 0xEB. Low severity's green
  // 0xFF00FF00 thus gives 0xFFEBFFEB.
  mixer.Set(kColorToolbar, 0xFFFFFFFF);
  mixer.Set(kColorAppMenuHighlightSeverityLow, 0xFF00FF00);
  mixer.Set(kColorAppMenuHighlightSeverityMedium, 0xFF0000FF);
  mixer.Set(kColorAppMenuHighlightSeverityHigh, 0xFFFF0000);
  toolbar->SetColorProvider(&provider);

  const struct {
    Severity severity;
    std::optional<SkColor> background;
  } kCases[] = {
      {Severity::kNone, std::nullopt},
      {Severity::kLow, 0xFFEBFFEB},
      {Severity::kMedium, 0xFFEBEBFF},
      {Severity::kHigh, 0xFFFFEBEB},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.severity));
    button->SetSeverity(c.severity);
    EXPECT_EQ(button->highlight_background(), c.background);
    // The border comes and goes with the background: one without the other fails for every
    // severity.
    EXPECT_EQ(button->highlight_border(), c.background.has_value());
  }
  // The severity is still kHigh from the last case, so the missing text colour is not due to the
  // lack of an alert.
  button->set_label_shown(true);
  EXPECT_EQ(button->GetHighlightTextColor(), std::nullopt);
  // Half-way through the highlight's animation.
  button->SetHighlightOpacity(0.5);
  // Opacity scales only the alpha: 255 * 0.5 is 127.5, rounded to 128, or 0x80. The blended red
  // channels stay FF, EB, EB.
  EXPECT_EQ(button->highlight_background(), SkColor{0x80FFEBEB});
  // The provider is a local that dies before the toolbar, which must not be left pointing at it.
  toolbar->SetColorProvider(nullptr);
}

// Toolbars of normal windows with a profile manager whose storage knows the
// profiles the test adds.
class PelvaToolbarViewWiringTest : public PelvaToolbarViewTest {
 protected:
  void SetUp() override {
    // The windows read the browser's local state once there is a browser
    // process.
    chrome::RegisterLocalState(browser_process_.testing_local_state()->registry());
    PelvaToolbarViewTest::SetUp();
    // The toolbars made by the tests find the profile storage through the browser process, so this
    // has to come before the first ToolbarOf().
    browser_process_.SetProfileManager(&profile_manager_);
    // The last bubble is kept in static state shared by all tests. Clearing it stops a test from
    // passing on a bubble that an earlier one showed.
    BookmarkBubbleView::LastShown().reset();
  }
  // The record names a view and a tab's contents, so it is dropped before the base class destroys
  // the windows.
  void TearDown() override {
    BookmarkBubbleView::LastShown().reset();
    PelvaToolbarViewTest::TearDown();
  }
  // The same storage the toolbars observe, so adding or removing a profile here reaches them.
  ProfileAttributesStorage& storage() {
    return profile_manager_.GetProfileAttributesStorage();
  }
  // Unchecked: valid because the tests of this fixture build their toolbars with ToolbarOf()'s
  // default class.
  static PelvaToolbarView* AsPelva(ToolbarView* toolbar) {
    return static_cast<PelvaToolbarView*>(toolbar);
  }
  // A view that is not a child gives the child count, one past the last index. With five children
  // a missing view gives 5, and adding 1 makes 6, which no lookup returns, so a missing first view
  // fails the adjacency checks.
  static size_t IndexOf(views::View* parent, views::View* child) {
    for (size_t i = 0; i < parent->children().size(); ++i) {
      if (parent->children()[i].get() == child) {
        return i;
      }
    }
    return parent->children().size();
  }

  TestingBrowserProcess browser_process_;
  ProfileManager profile_manager_{base::FilePath("/tmp/tessal-profiles")};
  PelvaLayoutProvider layout_provider_;
  // Outlives its windows, which TearDown() destroys.
  std::unique_ptr<TestingProfile> guest_;
};

TEST_F(PelvaToolbarViewWiringTest, InitOrdersButtonsAndMarksHitTestParts) {
  std::unique_ptr<ToolbarView> toolbar = ToolbarOf(AddWindow());
  PelvaBookmarkButton* bookmark = AsPelva(toolbar.get())->bookmark_button();
  ASSERT_TRUE(bookmark);
  EXPECT_EQ(IndexOf(toolbar.get(), bookmark) + 1,
            IndexOf(toolbar.get(), toolbar->location_bar()))
      << "just before the location bar";
  EXPECT_EQ(IndexOf(toolbar.get(), toolbar->GetAvatarToolbarButton()) + 1,
            IndexOf(toolbar.get(), toolbar->app_menu_button()))
      << "the avatar just before the app menu";
  EXPECT_FALSE(toolbar->toolbar_divider()) << "removed";
  EXPECT_EQ(bookmark->GetTriggerableEventFlags(), 6144);

  // HTCAPTION makes the toolbar's own empty area act as the window's title bar, for dragging. Its
  // children are HTCLIENT so that they get the mouse themselves.
  EXPECT_EQ(toolbar->GetProperty(views::kHitTestComponentKey), HTCAPTION);
  for (const auto& child : toolbar->children()) {
    EXPECT_EQ(child->GetProperty(views::kHitTestComponentKey), HTCLIENT);
  }
  // Children added after Init() are marked too, but only direct ones: the grandchild keeps the
  // property's default, HTNOWHERE.
  views::View* later = toolbar->AddChildView(std::make_unique<views::View>());
  views::View* grandchild =
      later->AddChildView(std::make_unique<views::View>());
  EXPECT_EQ(later->GetProperty(views::kHitTestComponentKey), HTCLIENT);
  EXPECT_EQ(grandchild->GetProperty(views::kHitTestComponentKey), HTNOWHERE);

  std::unique_ptr<ToolbarView> location =
      ToolbarOf(AddWindow(), ToolbarView::DisplayMode::LOCATION);
  // Location mode has no bookmark button, so callers must expect null; the toolbar itself is still
  // marked as caption.
  EXPECT_FALSE(AsPelva(location.get())->bookmark_button());
  EXPECT_EQ(location->GetProperty(views::kHitTestComponentKey), HTCAPTION);
}

TEST_F(PelvaToolbarViewWiringTest, BookmarkButtonFollowsBothPreferences) {
  Browser* browser = AddWindow();
  // The bubble is compared with the active tab's contents, so the window needs a tab.
  AddTab(browser, "https://a.example/");
  std::unique_ptr<ToolbarView> toolbar = ToolbarOf(browser);
  PelvaBookmarkButton* bookmark = AsPelva(toolbar.get())->bookmark_button();
  PrefService* prefs = profile_->GetPrefs();
  // All four combinations; the button shows only in the first.
  const struct {
    bool editing;
    bool show;
  } kCases[] = {{true, true}, {false, true}, {true, false}, {false, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.editing << c.show);
    // The toolbar already exists, so the button has to follow each write. Between the second and
    // third cases both values change: editing goes on while the button is still wanted, and only
    // the second write hides it. The check therefore waits for both.
    prefs->SetBoolean(prefs::kEditBookmarksEnabled, c.editing);
    prefs->SetBoolean(kShowBookmarksButton, c.show);
    EXPECT_EQ(bookmark->GetVisible(), c.editing && c.show);
    toolbar->ShowBookmarkBubble(GURL("https://a.example/"), true);
    ASSERT_TRUE(BookmarkBubbleView::LastShown());
    // A hidden button cannot anchor a bubble, so the location bar takes over. The cast gives both
    // branches of the conditional a common pointer type.
    EXPECT_EQ(BookmarkBubbleView::LastShown()->anchor_view,
              c.editing && c.show ? static_cast<views::View*>(bookmark)
                                  : toolbar->location_bar());
    EXPECT_EQ(BookmarkBubbleView::LastShown()->web_contents,
              browser->tab_strip_model()->GetActiveWebContents());
    EXPECT_TRUE(BookmarkBubbleView::LastShown()->already_bookmarked);
  }
}

TEST_F(PelvaToolbarViewWiringTest, AvatarHiddenWhileOneRegularProfile) {
  std::unique_ptr<ToolbarView> toolbar = ToolbarOf(AddWindow());
  ToolbarButtonImpl* avatar = toolbar->GetAvatarToolbarButton();
  // The toolbar was built before any profile was stored, so it learns of each change as an
  // observer. One profile hides the avatar, a second shows it, and removing that one hides it
  // again.
  storage().AddProfile(
      {.profile_path = base::FilePath("/tmp/tessal-profiles/Default"), .profile_name = u"A"});
  EXPECT_FALSE(avatar->GetVisible());
  storage().AddProfile(
      {.profile_path = base::FilePath("/tmp/tessal-profiles/Work"), .profile_name = u"B"});
  EXPECT_TRUE(avatar->GetVisible()) << "a second profile";
  storage().RemoveProfile(base::FilePath("/tmp/tessal-profiles/Work"));
  EXPECT_FALSE(avatar->GetVisible());

  // Private windows keep it, unobserved.
  std::unique_ptr<ToolbarView> private_toolbar = ToolbarOf(
      AddWindow(Browser::TYPE_NORMAL, profile_->GetPrimaryOTRProfile(true)));
  // An update without a tab runs the toolbar's refresh, which must not hide the avatar in a
  // private window.
  private_toolbar->Update(nullptr);
  EXPECT_TRUE(private_toolbar->GetAvatarToolbarButton()->GetVisible());
  storage().AddProfile(
      {.profile_path = base::FilePath("/tmp/tessal-profiles/Play"), .profile_name = u"C"});
  // The stored profiles went from one to two and back to one, the change that hid the avatar of
  // the regular window above.
  storage().RemoveProfile(base::FilePath("/tmp/tessal-profiles/Play"));
  EXPECT_TRUE(private_toolbar->GetAvatarToolbarButton()->GetVisible());

  // So do guest windows.
  TestingProfile::Builder builder;
  builder.SetProfileType(profile_metrics::BrowserProfileType::kGuest);
  // Kept in the fixture and not in a local, because the window made for it lives until TearDown().
  guest_ = builder.Build();
  std::unique_ptr<ToolbarView> guest_toolbar =
      ToolbarOf(AddWindow(Browser::TYPE_NORMAL, guest_.get()));
  guest_toolbar->Update(nullptr);
  EXPECT_TRUE(guest_toolbar->GetAvatarToolbarButton()->GetVisible());
  // Visibility alone would not show why the avatar stayed. Only the regular window's toolbar
  // listens to the storage, so profile changes never reach the other two.
  EXPECT_FALSE(storage().HasObserver(AsPelva(guest_toolbar.get())));
  EXPECT_FALSE(storage().HasObserver(AsPelva(private_toolbar.get())));
  EXPECT_TRUE(storage().HasObserver(AsPelva(toolbar.get())));
}

TEST_F(PelvaToolbarViewWiringTest, BookmarkPressRunsTheCommandByDisposition) {
  Browser* browser = AddWindow();
  std::unique_ptr<ToolbarView> toolbar = ToolbarOf(browser);
  PelvaBookmarkButton* bookmark = AsPelva(toolbar.get())->bookmark_button();
  // An empty disposition means that no command may run. Otherwise button and modifiers decide
  // together: a middle click opens in the background and Shift brings that tab to the front, while
  // a left click with Command acts like the plain middle click and with Shift alone asks for a new
  // window.
  const struct {
    int flags;
    std::optional<WindowOpenDisposition> disposition;
  } kCases[] = {
      {ui::EF_RIGHT_MOUSE_BUTTON, std::nullopt},
      {ui::EF_LEFT_MOUSE_BUTTON, WindowOpenDisposition::CURRENT_TAB},
      {ui::EF_MIDDLE_MOUSE_BUTTON, WindowOpenDisposition::NEW_BACKGROUND_TAB},
      {ui::EF_MIDDLE_MOUSE_BUTTON | ui::EF_SHIFT_DOWN,
       WindowOpenDisposition::NEW_FOREGROUND_TAB},
      {ui::EF_LEFT_MOUSE_BUTTON | ui::EF_COMMAND_DOWN,
       WindowOpenDisposition::NEW_BACKGROUND_TAB},
      {ui::EF_LEFT_MOUSE_BUTTON | ui::EF_SHIFT_DOWN,
       WindowOpenDisposition::NEW_WINDOW},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.flags);
    // Without this a case that runs nothing would be judged by the command of the case before it.
    browser->command_controller()->ResetLastExecutedForTesting();
    bookmark->NotifyClick(ui::Event(c.flags));
    const auto& executed = browser->command_controller()->last_executed_for_testing();
    if (!c.disposition) {
      EXPECT_FALSE(executed) << "a right click presses nothing";
      continue;
    }
    ASSERT_TRUE(executed);
    EXPECT_EQ(executed->id, IDC_BOOKMARK_THIS_TAB);
    EXPECT_EQ(executed->disposition, *c.disposition);
  }
}

TEST_F(PelvaToolbarViewWiringTest, LayoutNarrowsTheBarUnlessWide) {
  PrefService* prefs = profile_->GetPrefs();
  for (int width : {699, 850, 1200, 2400}) {
    SCOPED_TRACE(width);
    std::unique_ptr<ToolbarView> toolbar = ToolbarOf(AddWindow());
    auto* bar = static_cast<PelvaLocationBarView*>(toolbar->location_bar());
    PelvaBookmarkButton* bookmark = AsPelva(toolbar.get())->bookmark_button();
    // The wide setting goes first, so the first layout gives the platform's bounds. They are the
    // baseline for both the narrowed and the restored layout.
    prefs->SetBoolean(kLocationBarIsWide, true);
    toolbar->SetBoundsRect(gfx::Rect(0, 0, width, 40));
    const gfx::Rect platform = bar->bounds();
    const int bookmark_x = bookmark->bounds().x();

    const int layouts = bar->invalidate_layout_count();
    prefs->SetBoolean(kLocationBarIsWide, false);  // lays out at once
    // The expected place comes from the shared helper, fed with the platform's bounds. This test
    // is about the toolbar applying that result, not about the helper's arithmetic.
    const NarrowedLocationBar narrowed = NarrowLocationBar(
        width, platform.x(), platform.width(), bar->GetMinimumSize().width());
    EXPECT_EQ(bar->bounds(),
              gfx::Rect(narrowed.x, platform.y(), narrowed.width,
                        platform.height()));
    // The bar is asked for another layout exactly when the helper says so, hence the comparison of
    // two booleans.
    EXPECT_EQ(bar->invalidate_layout_count() > layouts,
              narrowed.invalidate_layout);
    // Must be off again once the layout is done, or the bar would go on ignoring later layouts.
    EXPECT_FALSE(bar->ignore_layout());
    // The button moves along with the bar and keeps a gap of 9. A bar at x 300 and a button 28
    // wide would put the button at 300 - 28 - 9 = 263.
    EXPECT_EQ(bookmark->bounds().x(),
              bar->bounds().x() - bookmark->GetPreferredSize().width() - 9);
    // The bar laid itself out for its final bounds.
    EXPECT_LE(bar->actions_container()->bounds().right(), bar->width());

    // Going back must leave no trace of the narrowing, neither on the bar nor on the button.
    prefs->SetBoolean(kLocationBarIsWide, true);
    EXPECT_EQ(bar->bounds(), platform) << "wide: the platform's layout";
    EXPECT_EQ(bookmark->bounds().x(), bookmark_x);
  }
}

// The platform pass leaves the bar alone; it updates once, at its final
// bounds. The bookmark button keeps the toolbar's spacing from it.
TEST_F(PelvaToolbarViewWiringTest, NarrowBarUpdatesOnceAtItsFinalBounds) {
  for (bool touch : {false, true}) {
    SCOPED_TRACE(touch ? "touch" : "mouse");
    // Made before the toolbar, so that building and layout both see this input mode; it ends with
    // the pass.
    ui::TouchUiController::TouchUiScoperForTesting scoper(touch);
    std::unique_ptr<ToolbarView> toolbar = ToolbarOf(AddWindow());
    auto* bar = static_cast<PelvaLocationBarView*>(toolbar->location_bar());
    PelvaBookmarkButton* bookmark = AsPelva(toolbar.get())->bookmark_button();
    toolbar->SetBoundsRect(gfx::Rect(0, 0, 1200, 40));
    // The counter below is about the popup's appearance, so the popup is opened before the count
    // is taken.
    bar->omnibox_view()->model()->SetPopupIsOpen(true);
    const int updates = bar->popup_appearance_updates_for_testing();
    const gfx::Rect before = bar->bounds();
    toolbar->SetBoundsRect(gfx::Rect(0, 0, 1300, 40));
    // If the bar had not moved, the count below would say nothing about moving it.
    ASSERT_NE(bar->bounds(), before);
    // Two updates would mean that the bar had first been laid out at the platform's bounds and
    // then again at the narrowed ones.
    EXPECT_EQ(bar->popup_appearance_updates_for_testing(), updates + 1);
    EXPECT_EQ(bookmark->bounds().x(), bar->bounds().x() -
                                          bookmark->GetPreferredSize().width() -
                                          (touch ? 12 : 9));
  }
}

}  // namespace

/*
 * Extends the platform's toolbar with a bookmark button, its own button order and a narrowed
 * location bar. Init lets the platform set itself up, then binds three prefs, observes the profile
 * list and arranges the children. From then on pref and profile changes lead either to
 * UpdateButtonsVisibility, directly or through Update, or to a new layout. Layout lets the
 * platform place everything and then corrects the location bar and the bookmark button, but only
 * once Init is through and in the normal mode.
 */
#include "browser/ui/views/toolbar/pelva_toolbar_view.h"

#include <algorithm>
#include <utility>

#include "base/functional/bind.h"
#include "base/time/time.h"
#include "browser/ui/views/location_bar/pelva_location_bar_view.h"
#include "browser/ui/views/profiles/pelva_avatar_toolbar_button.h"
#include "browser/ui/views/toolbar/bookmark_button.h"
#include "browser/ui/views/toolbar/location_bar_narrowing.h"
#include "browser/ui/views/toolbar/pelva_browser_app_menu_button.h"
#include "chrome/app/chrome_command_ids.h"
#include "chrome/browser/browser_process.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/profiles/profile_manager.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_command_controller.h"
#include "chrome/browser/ui/layout_constants.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/views/bookmarks/bookmark_bubble_view.h"
#include "chrome/common/pref_names.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"
#include "ui/base/hit_test.h"
#include "ui/base/window_open_disposition_utils.h"
#include "ui/events/event.h"
#include "ui/views/view_class_properties.h"

namespace {

// Null without a browser process or profile manager.
ProfileAttributesStorage* GetStorage() {
  ProfileManager* manager =
      g_browser_process ? g_browser_process->profile_manager() : nullptr;
  return manager ? &manager->GetProfileAttributesStorage() : nullptr;
}

}  // namespace

PelvaToolbarView::~PelvaToolbarView() = default;

void PelvaToolbarView::Init() {
  // Comes first, because the steps below look for children that must already be in place.
  ToolbarView::Init();
  // The empty area drags the window; children answer client area.
  SetProperty(views::kHitTestComponentKey, HTCAPTION);
  // The prefs stay unbound on this path, so Layout tests the mode and the bar again, not just the
  // flag, before it reads one.
  if (display_mode() != DisplayMode::NORMAL || !location_bar()) {
    pelva_initialized_ = true;
    return;
  }
  // The exchange clears the member before the view goes, so no pointer to the destroyed divider
  // remains.
  if (toolbar_divider_) {
    RemoveChildViewT(std::exchange(toolbar_divider_, nullptr));
  }
  Profile* profile = browser()->profile();
  // Incognito and guest windows show the profile button whatever the number of profiles, so they
  // have no need to hear of changes.
  if (!profile->IsIncognitoProfile() && !profile->IsGuestSession()) {
    if (ProfileAttributesStorage* storage = GetStorage()) {
      profile_observation_.Observe(storage);
    }
  }

  PrefService* prefs = profile->GetPrefs();
  // The pref members belong to the toolbar and stop listening when destroyed, so the unretained
  // pointer cannot be used after it is gone.
  bookmarks_editing_enabled_.Init(
      prefs::kEditBookmarksEnabled, prefs,
      base::BindRepeating(&PelvaToolbarView::OnBookmarksEditingEnabledChanged,
                          base::Unretained(this)));
  show_bookmarks_button_.Init(
      kShowBookmarksButton, prefs,
      base::BindRepeating(&PelvaToolbarView::OnShowBookmarksButtonChanged,
                          base::Unretained(this)));
  location_bar_is_wide_.Init(
      kLocationBarIsWide, prefs,
      base::BindRepeating(&PelvaToolbarView::OnLocationBarIsWideChanged,
                          base::Unretained(this)));

  bookmark_ = AddChildView(std::make_unique<PelvaBookmarkButton>(
      base::BindRepeating(&PelvaToolbarView::OnBookmarkButtonPressed,
                          base::Unretained(this))));
  // A reference, not a copy: the loop further down sees the order after the bookmark button has
  // moved.
  const auto& children = this->children();
  const auto location_bar_at = std::ranges::find_if(
      children, [this](const auto& child) {
        return child.get() == location_bar();
      });
  // Taking the location bar's index pushes the bar one place on. With the bar at 2 of four
  // children, the new button goes from 4 to 2 and the bar to 3.
  ReorderChildView(bookmark_,
                   static_cast<size_t>(location_bar_at - children.begin()));
  bookmark_->SetTriggerableEventFlags(kBookmarkTriggerableEventFlags);
  bookmark_->UpdateImageAndText();

  if (GetAvatarToolbarButton() && app_menu_button()) {
    // The profile button ends up directly before the menu button. With the profile button at 5 and
    // the menu at 7, taking the former out moves the menu to 6, so 6 is the target; with the menu
    // at 5 and the profile button at 7, it is 5.
    size_t app_menu_at = 0;
    size_t avatar_at = 0;
    for (size_t i = 0; i < children.size(); ++i) {
      if (children[i].get() == app_menu_button()) {
        app_menu_at = i;
      } else if (children[i].get() == GetAvatarToolbarButton()) {
        avatar_at = i;
      }
    }
    // The index counts without the avatar: one less when it stood before.
    ReorderChildView(GetAvatarToolbarButton(),
                     avatar_at < app_menu_at ? app_menu_at - 1 : app_menu_at);
  }
  // Set last, so that a layout during the setup above takes the platform's plain path.
  pelva_initialized_ = true;
}

void PelvaToolbarView::Update(content::WebContents* contents) {
  ToolbarView::Update(contents);
  // Runs after the platform's update so that the visibility decided here has the last word.
  UpdateButtonsVisibility();
}

void PelvaToolbarView::UpdateButtonsVisibility() {
  if (bookmark_) {
    bookmark_->SetVisible(bookmarks_editing_enabled_.GetValue() &&
                          show_bookmarks_button_.GetValue());
  }
  if (ToolbarButtonImpl* avatar = GetAvatarToolbarButton()) {
    Profile* profile = browser()->profile();
    if (profile->IsIncognitoProfile() || profile->IsGuestSession()) {
      avatar->SetVisible(true);
    } else {
      ProfileAttributesStorage* storage = GetStorage();
      // Only a count of exactly one hides the button; without a storage to ask, it shows.
      avatar->SetVisible(!storage || storage->GetNumberOfProfiles() != 1);
    }
  }
}

void PelvaToolbarView::OnProfileAdded(const base::FilePath& profile_path) {
  Update(nullptr);
}

void PelvaToolbarView::OnProfileWasRemoved(const base::FilePath& profile_path,
                                           const std::u16string& profile_name) {
  Update(nullptr);
}

void PelvaToolbarView::OnBookmarksEditingEnabledChanged() {
  Update(nullptr);
}

void PelvaToolbarView::OnShowBookmarksButtonChanged() {
  UpdateButtonsVisibility();
}

void PelvaToolbarView::OnLocationBarIsWideChanged() {
  // A change of this pref alters neither the toolbar's size nor its children, so nothing else
  // would ask for the new layout.
  LayoutImmediately();
  SchedulePaint();
}

void PelvaToolbarView::ViewHierarchyChanged(
    const views::View::ViewHierarchyChangedDetails& details) {
  // The hook also hears of views added deeper down; only direct children are marked. Without the
  // mark, a press on a child would count as the toolbar's caption and drag the window.
  if (details.is_add && details.parent == this) {
    details.child->SetProperty(views::kHitTestComponentKey, HTCLIENT);
  }
}

void PelvaToolbarView::LoadImages() {
  ToolbarView::LoadImages();
  // Null until Init has made the button, and for good outside the normal mode.
  if (bookmark_) {
    bookmark_->UpdateImageAndText();
  }
}

void PelvaToolbarView::ShowBookmarkBubble(const GURL& url,
                                          bool already_bookmarked) {
  // A hidden button is no place to point a bubble at, so the location bar stands in. The cast
  // gives both branches a common type.
  views::View* anchor = bookmark_ && bookmark_->GetVisible()
                            ? static_cast<views::View*>(bookmark_)
                            : location_bar();
  BookmarkBubbleView::ShowBubble(
      anchor, browser()->tab_strip_model()->GetActiveWebContents(), nullptr,
      browser(), url, already_bookmarked);
}

void PelvaToolbarView::OnBookmarkButtonPressed(const ui::Event& event) {
  browser()->command_controller()->ExecuteCommandWithDisposition(
      IDC_BOOKMARK_THIS_TAB, ui::DispositionFromEventFlags(event.flags()),
      base::TimeTicks::Now());
}

void PelvaToolbarView::Layout() {
  auto* bar = static_cast<PelvaLocationBarView*>(location_bar());
  if (!pelva_initialized_ || display_mode() != DisplayMode::NORMAL || !bar) {
    ToolbarView::Layout();
    return;
  }
  const bool wide = location_bar_is_wide_.GetValue();
  // In this mode the bounds from the platform's pass are only provisional, so the bar holds back
  // its own layout until the narrowed ones are known. A wide bar keeps them and lays itself out as
  // usual.
  if (!wide) {
    bar->set_ignore_layout(true);
  }
  ToolbarView::Layout();
  // Has to be lifted before SetBoundsRect below, or the bar would not arrange its contents for its
  // final bounds.
  bar->set_ignore_layout(false);
  if (wide) {
    return;
  }
  // In a toolbar 1200 wide, a bar at 300, 600 wide with a minimum of 200, loses 84 on each side
  // and ends at 384, 432 wide.
  const NarrowedLocationBar narrowed = NarrowLocationBar(
      width(), bar->bounds().x(), bar->width(), bar->GetMinimumSize().width());
  // With no margin the bounds set below equal the current ones, and a view given unchanged bounds
  // lays itself out only if marked for it. Hence the mark comes first; it makes up for the layout
  // held back above.
  if (narrowed.invalidate_layout) {
    bar->InvalidateLayout();
  }
  bar->SetBoundsRect(gfx::Rect(narrowed.x, bar->bounds().y(), narrowed.width,
                               bar->bounds().height()));
  // Narrowing moved the bar's left edge, so the button follows to keep its place beside it. With
  // the bar at 384, a preferred width of 28 and a spacing of 4, it starts at 352; its height,
  // width and vertical position stay.
  if (bookmark_ && bookmark_->GetVisible()) {
    const gfx::Rect bounds = bookmark_->bounds();
    bookmark_->SetBoundsRect(
        gfx::Rect(bar->bounds().x() - bookmark_->GetPreferredSize().width() -
                      GetLayoutConstant(TOOLBAR_STANDARD_SPACING),
                  bounds.y(), bounds.width(), bounds.height()));
  }
}

// Layout casts the location bar to PelvaLocationBarView unchecked, which holds only as long as
// this returns that type.
std::unique_ptr<LocationBarView> PelvaToolbarView::CreateLocationBar(
    Browser* browser,
    Profile* profile,
    bool is_popup_mode) {
  return std::make_unique<PelvaLocationBarView>(browser, profile,
                                                is_popup_mode);
}

std::unique_ptr<ToolbarButtonImpl> PelvaToolbarView::CreateAppMenuButton() {
  return std::make_unique<PelvaBrowserAppMenuButton>(this);
}

std::unique_ptr<ToolbarButtonImpl> PelvaToolbarView::CreateAvatarToolbarButton(
    Browser* browser) {
  return std::make_unique<PelvaAvatarToolbarButton>(browser);
}

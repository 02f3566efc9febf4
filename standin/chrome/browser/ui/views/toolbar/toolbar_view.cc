/*
 * Builds the toolbar's child views once and places them around the location bar. Init() gets each
 * element from a virtual Create method, hands it to the view tree and keeps a plain pointer that
 * the other methods use. The order in which children are added is also their order on screen,
 * since Layout() sorts them by their position relative to the location bar. Until Init() has run,
 * Update() does nothing and Layout() falls back to the base class.
 */
#include "chrome/browser/ui/views/toolbar/toolbar_view.h"

#include <algorithm>
#include <vector>

#include "base/check.h"
#include "base/trace_event/trace_event.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/view_ids.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/views/bookmarks/bookmark_bubble_view.h"
#include "chrome/browser/ui/views/toolbar/browser_app_menu_button.h"

ToolbarView::ToolbarView(Browser* browser,
                         BrowserView* browser_view,
                         DisplayMode display_mode)
    : browser_(browser),
      browser_view_(browser_view),
      display_mode_(display_mode) {
  SetID(VIEW_ID_TOOLBAR);
}

ToolbarView::~ToolbarView() = default;

void ToolbarView::Init() {
  // A second run would add a second set of children and redirect the kept pointers to them.
  CHECK(!initialized_);
  TRACE_EVENT0("ui", "ToolbarView::Init");
  Profile* const profile = browser_->profile();
  // The Create methods are virtual, so they are called here and not in the constructor, where a
  // subclass's versions would not be reached.
  location_bar_ = AddChildView(CreateLocationBar(
      browser_, profile, display_mode_ != DisplayMode::NORMAL));
  location_bar_->Init();

  // These views are added after the location bar, which is what makes Layout() line them up at the
  // right edge.
  if (display_mode_ == DisplayMode::NORMAL) {
    toolbar_divider_ = AddChildView(std::make_unique<views::View>());
    toolbar_divider_->SetPreferredSize(gfx::Size(1, 16));

    avatar_ = AddChildView(CreateAvatarToolbarButton(browser_));
    avatar_->SetID(VIEW_ID_AVATAR_BUTTON);
    // For other profiles the button still exists but is hidden, so its pointer stays valid and
    // Layout() gives it no room.
    avatar_->SetVisible(profile->IsRegularProfile() ||
                        profile->IsIncognitoProfile() ||
                        profile->IsGuestSession());

    app_menu_button_ = AddChildView(CreateAppMenuButton());
    app_menu_button_->SetID(VIEW_ID_APP_MENU);
    app_menu_button_->SetAccessibleName(u"Menu");
    app_menu_button_->SetTooltipText(u"Application menu");
  }
  // Set last, so a theme change that arrives while the children are being built does not reach
  // LoadImages().
  initialized_ = true;
}

std::unique_ptr<LocationBarView> ToolbarView::CreateLocationBar(
    Browser* browser,
    Profile* profile,
    bool is_popup_mode) {
  return std::make_unique<LocationBarView>(browser, profile, is_popup_mode);
}

std::unique_ptr<ToolbarButtonImpl> ToolbarView::CreateAppMenuButton() {
  return std::make_unique<BrowserAppMenuButtonT<ToolbarButtonImpl>>(this);
}

std::unique_ptr<ToolbarButtonImpl> ToolbarView::CreateAvatarToolbarButton(
    Browser* browser) {
  return std::make_unique<AvatarToolbarButtonT<ToolbarButtonImpl>>(browser);
}

void ToolbarView::Update(content::WebContents* contents) {
  if (location_bar_) {
    location_bar_->Update(contents);
  }
}

void ToolbarView::LoadImages() {}

void ToolbarView::ShowBookmarkBubble(const GURL& url, bool already_bookmarked) {
  BookmarkBubbleView::ShowBubble(
      location_bar_, browser_->tab_strip_model()->GetActiveWebContents(),
      nullptr, browser_, url, already_bookmarked);
}

void ToolbarView::OnThemeChanged() {
  // A LoadImages() override can therefore count on the normal mode's buttons having been created.
  if (initialized_ && display_mode_ == DisplayMode::NORMAL) {
    LoadImages();
  }
  // The view's own step repaints, once.
  views::View::OnThemeChanged();
}

void ToolbarView::Layout() {
  if (!location_bar_) {
    views::View::Layout();
    return;
  }
  const gfx::Rect contents = GetContentsBounds();
  std::vector<views::View*> leading;
  std::vector<views::View*> trailing;
  bool after_location_bar = false;
  for (const auto& child : children()) {
    if (child.get() == location_bar_) {
      after_location_bar = true;
      continue;
    }
    // A hidden child is skipped and keeps its earlier bounds.
    if (child->GetVisible()) {
      (after_location_bar ? trailing : leading).push_back(child.get());
    }
  }
  int left = contents.x();
  for (views::View* view : leading) {
    const int width = view->GetPreferredSize().width();
    view->SetBoundsRect(gfx::Rect(left, contents.y(), width, contents.height()));
    left += width;
  }
  int right = contents.right();
  // Walks backwards so the last child ends at the right edge. With contents from 0 to 800 and
  // trailing widths 1, 30 and 40, the views start at 760, 730 and 729, leaving the location bar
  // 729 wide when nothing leads.
  for (auto it = trailing.rbegin(); it != trailing.rend(); ++it) {
    const int width = (*it)->GetPreferredSize().width();
    right -= width;
    (*it)->SetBoundsRect(gfx::Rect(right, contents.y(), width, contents.height()));
  }
  // When the side views need more than the full width, right falls below left and the location bar
  // gets width 0, not a negative one.
  location_bar_->SetBoundsRect(gfx::Rect(left, contents.y(),
                                         std::max(0, right - left),
                                         contents.height()));
}

#include "chrome/browser/ui/views/toolbar/toolbar_view.h"

#include "base/check.h"
#include "base/trace_event/trace_event.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/view_ids.h"
#include "chrome/browser/ui/views/toolbar/browser_app_menu_button.h"

ToolbarView::ToolbarView(Browser* browser, DisplayMode display_mode)
    : browser_(browser), display_mode_(display_mode) {
  SetID(VIEW_ID_TOOLBAR);
}

ToolbarView::~ToolbarView() = default;

void ToolbarView::Init() {
  CHECK(!initialized_);
  TRACE_EVENT0("ui", "ToolbarView::Init");
  Profile* const profile = browser_->profile();
  location_bar_ = AddChildView(CreateLocationBar(
      browser_, profile, display_mode_ != DisplayMode::NORMAL));
  location_bar_->Init();

  if (display_mode_ == DisplayMode::NORMAL) {
    avatar_ = AddChildView(CreateAvatarToolbarButton(browser_));
    avatar_->SetID(VIEW_ID_AVATAR_BUTTON);
    avatar_->SetVisible(profile->IsRegularProfile() ||
                        profile->IsIncognitoProfile() ||
                        profile->IsGuestSession());

    app_menu_button_ = AddChildView(CreateAppMenuButton());
    app_menu_button_->SetID(VIEW_ID_APP_MENU);
    app_menu_button_->SetAccessibleName(u"Menu");
    app_menu_button_->SetTooltipText(u"Application menu");
  }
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

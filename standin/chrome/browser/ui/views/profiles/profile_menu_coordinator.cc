/*
 * Keeps track of the one menu a coordinator has open. Show() stores and observes its widget, and
 * Forget() drops both together, so the pointer is set only while the widget is observed.
 */
#include "chrome/browser/ui/views/profiles/profile_menu_coordinator.h"

#include "base/check.h"
#include "chrome/browser/ui/views/profiles/profile_menu_view_base.h"

ProfileMenuCoordinator::ProfileMenuCoordinator(views::View* anchor_button,
                                               Browser* browser)
    : anchor_button_(anchor_button), browser_(browser) {
  CHECK(browser_);
}

ProfileMenuCoordinator::~ProfileMenuCoordinator() {
  // The menu is anchored to a button that goes with us.
  Hide();
}

void ProfileMenuCoordinator::Show() {
  if (IsShowing()) {
    return;
  }
  widget_ = ProfileMenuViewBase::ShowBubble(anchor_button_, browser_);
  widget_observation_.Observe(widget_);
}

void ProfileMenuCoordinator::Hide() {
  if (views::Widget* widget = widget_) {
    // Forgetting first ends the observation, so Close() cannot call back into this object, and
    // IsShowing() is false by then.
    Forget();
    widget->Close();
  }
}

ProfileMenuViewBase* ProfileMenuCoordinator::GetProfileMenuViewBaseForTesting()
    const {
  return widget_ ? static_cast<ProfileMenuViewBase*>(widget_->GetContentsView())
                 : nullptr;
}

void ProfileMenuCoordinator::OnWidgetClosing(views::Widget* widget) {
  Forget();
}

// Catches a widget that is destroyed without a closing notice.
void ProfileMenuCoordinator::OnWidgetDestroying(views::Widget* widget) {
  Forget();
}

void ProfileMenuCoordinator::Forget() {
  widget_observation_.Reset();
  widget_ = nullptr;
}

/*
 * Registers the root view of a non-regular window with the shared native theme, and passes each
 * theme update down the whole view tree.
 */
#include "browser/ui/views/frame/pelva_browser_root_view.h"

#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/views/frame/browser_view.h"

PelvaBrowserRootView::PelvaBrowserRootView(BrowserView* browser_view,
                                           views::Widget* widget)
    : BrowserRootView(browser_view, widget),
      browser_(browser_view->browser()) {
  if (browser_->profile()->GetProfileType() !=
      profile_metrics::BrowserProfileType::kRegular) {
    native_theme_observation_.Observe(
        ui::NativeTheme::GetInstanceForNativeUi());
  }
}

PelvaBrowserRootView::~PelvaBrowserRootView() {
  // Ends the notifications first, so none can arrive while the view is being torn down.
  native_theme_observation_.Reset();
  browser_ = nullptr;
}

void PelvaBrowserRootView::OnNativeThemeUpdated(
    ui::NativeTheme* observed_theme) {
  PropagateThemeChanged();
}

/*
 * Adapts the browser frame to the profile type and to shared pinned tabs. The constructor picks a
 * private theme for incognito and guest windows, and the two theme getters then prefer it over the
 * platform's. The frame also watches for the end of a drag of all tabs, and supplies the system's
 * root view.
 */
#include "browser/ui/views/frame/pelva_browser_frame.h"

#include "base/feature_list.h"
#include "browser/ui/tabs/features.h"
#include "browser/ui/tabs/shared_pinned_tab_service.h"
#include "browser/ui/tabs/shared_pinned_tab_service_factory.h"
#include "browser/ui/views/frame/pelva_browser_root_view.h"
#include "browser/ui/views/frame/private_window_theme_supplier.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/views/frame/browser_view.h"

namespace {

using profile_metrics::BrowserProfileType;

BrowserProfileType ProfileTypeOf(const BrowserView* browser_view) {
  return browser_view->browser()->profile()->GetProfileType();
}

}  // namespace

PelvaBrowserFrame::PelvaBrowserFrame(BrowserView* browser_view)
    : BrowserFrame(browser_view), browser_view_(browser_view) {
  // Decided once; for other profile types custom_theme_ stays null, which is how the getters know
  // to use the platform's theme.
  const BrowserProfileType type = ProfileTypeOf(browser_view_);
  if (type == BrowserProfileType::kIncognito ||
      type == BrowserProfileType::kGuest) {
    custom_theme_ = base::MakeRefCounted<PrivateWindowThemeSupplier>();
  }
}

PelvaBrowserFrame::~PelvaBrowserFrame() {
  custom_theme_ = nullptr;
  browser_view_ = nullptr;
}

ui::ColorProviderKey::ThemeInitializerSupplier*
PelvaBrowserFrame::GetCustomTheme() const {
  return custom_theme_ ? custom_theme_.get() : BrowserFrame::GetCustomTheme();
}

ui::ColorProviderKey PelvaBrowserFrame::GetColorProviderKey() const {
  ui::ColorProviderKey key = BrowserFrame::GetColorProviderKey();
  if (custom_theme_) {
    key.custom_theme = custom_theme_;
  }
  // Guest windows are also forced to dark and grayscale, whereas incognito ones keep the mode and
  // colour source the base key has.
  if (ProfileTypeOf(browser_view_) == BrowserProfileType::kGuest) {
    key.color_mode = ui::ColorProviderKey::ColorMode::kDark;
    key.user_color_source = ui::ColorProviderKey::UserColorSource::kGrayscale;
  }
  return key;
}

void PelvaBrowserFrame::SetTabDragKind(TabDragKind kind) {
  if (!base::FeatureList::IsEnabled(tabs::features::kPelvaSharedPinnedTabs)) {
    BrowserFrame::SetTabDragKind(kind);
    return;
  }
  // Read before the base class is told the new kind, which would overwrite it.
  const TabDragKind previous = tab_drag_kind();
  BrowserFrame::SetTabDragKind(kind);
  // Only a move from kAllTabs to kNone counts: a drag of some tabs that ends, or a repeated kNone,
  // does nothing more.
  if (kind == TabDragKind::kNone && previous == TabDragKind::kAllTabs) {
    Browser* browser = browser_view_->browser();
    // A profile may have no service, in which case there is nothing to tell.
    if (SharedPinnedTabService* service =
            SharedPinnedTabServiceFactory::GetForProfile(browser->profile())) {
      service->ForgetBrowser(browser);
    }
  }
}

std::unique_ptr<views::View> PelvaBrowserFrame::CreateRootView() {
  auto root_view = std::make_unique<PelvaBrowserRootView>(browser_view_, this);
  // Only a bare pointer is kept, taken before ownership passes to the caller.
  browser_root_view_ = root_view.get();
  return root_view;
}

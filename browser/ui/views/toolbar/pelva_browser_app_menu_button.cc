#include "browser/ui/views/toolbar/pelva_browser_app_menu_button.h"

#include "browser/ui/toolbar/pelva_app_menu_model.h"
#include "chrome/browser/ui/views/toolbar/toolbar_view.h"

PelvaBrowserAppMenuButton::PelvaBrowserAppMenuButton(ToolbarView* toolbar_view)
    : BrowserAppMenuButton(toolbar_view) {}

PelvaBrowserAppMenuButton::~PelvaBrowserAppMenuButton() = default;

std::unique_ptr<AppMenuModel> PelvaBrowserAppMenuButton::CreateAppMenuModel() {
  // Made as the platform makes its model; the window has no accelerator
  // provider or menu icon controller here.
  Browser* const browser = toolbar_view()->browser();
  return std::make_unique<PelvaAppMenuModel>(nullptr, browser, nullptr,
                                             GetAppMenuAlertItem(browser));
}

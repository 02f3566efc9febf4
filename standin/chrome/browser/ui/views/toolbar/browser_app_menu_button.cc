/*
 * Defines the menu feature and the factories that the button template calls for its default model
 * and menu.
 */
#include "chrome/browser/ui/views/toolbar/browser_app_menu_button.h"

#include "chrome/browser/ui/views/toolbar/toolbar_view.h"

namespace features {
// Turning this on bypasses an overridden CreateAppMenuModel(), but CreateAppMenu() still runs, so
// an embedder's menu may receive the platform's model.
BASE_FEATURE(kAppMenuGlowUp,
             "AppMenuGlowUp",
             base::FEATURE_DISABLED_BY_DEFAULT);
}  // namespace features

std::unique_ptr<AppMenuModel> CreatePlatformAppMenuModel(
    ToolbarView* toolbar_view) {
  // The window has no accelerator provider or menu icon controller here.
  return std::make_unique<AppMenuModel>(
      nullptr, toolbar_view->browser(), nullptr,
      GetAppMenuAlertItem(toolbar_view->browser()));
}

std::unique_ptr<AppMenu> CreatePlatformAppMenu(ToolbarView* toolbar_view,
                                               ui::SimpleMenuModel* model,
                                               int run_types) {
  return std::make_unique<AppMenu>(toolbar_view->browser(), model, run_types);
}

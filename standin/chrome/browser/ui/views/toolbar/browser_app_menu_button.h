// The toolbar button that opens a window's application menu. Every showing
// builds the menu's model anew, replacing the last one: the platform's own
// model when "AppMenuGlowUp" is on, else the model CreateAppMenuModel()
// makes, which an embedder's subclass replaces. No menu is drawn.
//
//   auto button = std::make_unique<BrowserAppMenuButton>(toolbar_view);
//   button->ShowMenu();
//   button->menu_model()->GetItemCount();
//
// The toolbar outlives the button. Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_TOOLBAR_BROWSER_APP_MENU_BUTTON_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_TOOLBAR_BROWSER_APP_MENU_BUTTON_H_

#include <memory>

#include "base/check.h"
#include "base/feature_list.h"
#include "chrome/browser/ui/toolbar/app_menu_model.h"
#include "chrome/browser/ui/views/toolbar/toolbar_button.h"

class ToolbarView;

namespace features {
// The platform's other application menu; off by default.
BASE_DECLARE_FEATURE(kAppMenuGlowUp);
}  // namespace features

// The platform's model of `toolbar_view`'s window's application menu, made
// as the button makes it. `toolbar_view` outlives the model.
std::unique_ptr<AppMenuModel> CreatePlatformAppMenuModel(
    ToolbarView* toolbar_view);

template <typename Base>
class BrowserAppMenuButtonT : public AppMenuButtonT<Base> {
  VIEWS_METADATA_DECLARED_IN(
      "BrowserAppMenuButton",
      "chrome/browser/ui/views/toolbar/browser_app_menu_button",
      AppMenuButtonT<Base>)

 public:
  // Null only where the button never shows its menu.
  explicit BrowserAppMenuButtonT(ToolbarView* toolbar_view = nullptr)
      : toolbar_view_(toolbar_view) {}
  ~BrowserAppMenuButtonT() override = default;

  // REQUIRES: the button has a toolbar.
  void ShowMenu() {
    CHECK(toolbar_view_);
    menu_model_.reset();
    menu_model_ = base::FeatureList::IsEnabled(features::kAppMenuGlowUp)
                      ? CreatePlatformAppMenuModel(toolbar_view_)
                      : CreateAppMenuModel();
    menu_model_->Init();
  }

  ToolbarView* toolbar_view() const { return toolbar_view_; }
  // The model of the last showing; null before the first.
  AppMenuModel* menu_model() const { return menu_model_.get(); }

 protected:
  virtual std::unique_ptr<AppMenuModel> CreateAppMenuModel() {
    return CreatePlatformAppMenuModel(toolbar_view_);
  }

 private:
  ToolbarView* const toolbar_view_;
  std::unique_ptr<AppMenuModel> menu_model_;
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_TOOLBAR_BROWSER_APP_MENU_BUTTON_H_

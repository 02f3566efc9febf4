// The application menu button of the system's toolbars: each showing of the
// menu builds the system's menu model, and its alert highlight takes a
// colour by severity, blended into the toolbar's colour and bordered.
//
//   auto button = std::make_unique<PelvaBrowserAppMenuButton>(toolbar_view);
//   button->ShowMenu();  // menu_model() is a PelvaAppMenuModel
//
// The toolbar outlives the button. Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_TOOLBAR_PELVA_BROWSER_APP_MENU_BUTTON_H_
#define BROWSER_UI_VIEWS_TOOLBAR_PELVA_BROWSER_APP_MENU_BUTTON_H_

#include <memory>
#include <optional>

#include "browser/ui/views/toolbar/pelva_toolbar_button.h"

class PelvaBrowserAppMenuButton : public BrowserAppMenuButton {
  VIEWS_METADATA_DECLARED_IN(
      "PelvaBrowserAppMenuButton",
      "pelva/browser/ui/views/toolbar/pelva_browser_app_menu_button",
      BrowserAppMenuButton)

 public:
  explicit PelvaBrowserAppMenuButton(ToolbarView* toolbar_view);
  ~PelvaBrowserAppMenuButton() override;

  // BrowserAppMenuButton:
  bool ShouldPaintBorder() const override;
  bool ShouldBlendHighlightColor() const override;
  // None: the default text colours apply.
  std::optional<SkColor> GetHighlightTextColor() const override;
  // None without an alert; else the severity's colour.
  std::optional<SkColor> GetHighlightColor() const override;

 protected:
  // BrowserAppMenuButton:
  std::unique_ptr<AppMenuModel> CreateAppMenuModel() override;
  // The system's menu, which tolerates commands without an entry.
  std::unique_ptr<AppMenu> CreateAppMenu(ui::SimpleMenuModel* model,
                                         int run_types) override;
};

#endif  // BROWSER_UI_VIEWS_TOOLBAR_PELVA_BROWSER_APP_MENU_BUTTON_H_

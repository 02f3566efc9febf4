// The system's application menu: the platform's menu, reshaped. Some
// platform items go, the downloads item moves after the bookmarks, the
// more-tools submenu opens with the profile and sync items, a help submenu
// stands above the settings, and the items get the system's icons.
//
//   auto menu = std::make_unique<PelvaAppMenuModel>(
//       provider, browser, icon_controller, alert_item);
//   menu->Init();
//
// Made each time the menu shows; the browser outlives it. Threading: the
// UI thread.

#ifndef BROWSER_UI_TOOLBAR_PELVA_APP_MENU_MODEL_H_
#define BROWSER_UI_TOOLBAR_PELVA_APP_MENU_MODEL_H_

#include "chrome/browser/ui/toolbar/app_menu_model.h"

class PelvaAppMenuModel : public AppMenuModel {
 public:
  using AppMenuModel::AppMenuModel;
  PelvaAppMenuModel(const PelvaAppMenuModel&) = delete;
  PelvaAppMenuModel& operator=(const PelvaAppMenuModel&) = delete;
  ~PelvaAppMenuModel() override;

  // Gives each item of `model` (not of its submenus) whose command has an
  // icon of the system's menu icon set that icon.
  static void ApplyMenuIcons(ui::SimpleMenuModel* model);

  // ui::SimpleMenuModel::Delegate:
  void ExecuteCommand(int command_id, int event_flags) override;

 protected:
  // AppMenuModel:
  void Build() override;

 private:
  void RemoveTopItems();
  void ReshapeMoreTools(ui::SimpleMenuModel* tools);
  void MoveDownloadsAfterBookmarks();
  void AddProfileItemsToMoreTools();
  void RemoveEnabledAutofillItems();
  void AddHelpMenu();
  void ApplyAllMenuIcons();
};

#endif  // BROWSER_UI_TOOLBAR_PELVA_APP_MENU_MODEL_H_

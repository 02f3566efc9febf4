// The application (main) menu of a window: a fixed menu of the platform's
// items and submenus, built by Build() when Init() runs. Its command
// states and execution are the window's command controller's.
//
//   AppMenuModel menu(provider, browser, icon_controller,
//                     GetAppMenuAlertItem(browser));
//   menu.Init();
//
// A subclass reshapes the menu by overriding Build() and running the
// platform's first. The browser outlives the menu. Threading: the UI
// thread.

#ifndef STANDIN_CHROME_BROWSER_UI_TOOLBAR_APP_MENU_MODEL_H_
#define STANDIN_CHROME_BROWSER_UI_TOOLBAR_APP_MENU_MODEL_H_

#include <memory>
#include <vector>

#include "base/functional/callback.h"
#include "ui/base/models/simple_menu_model.h"

class AppMenuIconController;
class Browser;
class RecentTabsSubMenuModel;

namespace ui {
class AcceleratorProvider;
}

// The alert that the platform shows as the menu's first item.
enum class AlertMenuItem { kNone, kPasswordManager };

// The alert the platform puts at the top of `browser`'s menu; no alert is
// raised here.
AlertMenuItem GetAppMenuAlertItem(Browser* browser);

class AppMenuModel : public ui::SimpleMenuModel,
                     public ui::SimpleMenuModel::Delegate {
 public:
  // Only `browser` is used here; the others may be null.
  AppMenuModel(ui::AcceleratorProvider* provider,
               Browser* browser,
               AppMenuIconController* app_menu_icon_controller,
               AlertMenuItem alert_item);
  AppMenuModel(const AppMenuModel&) = delete;
  AppMenuModel& operator=(const AppMenuModel&) = delete;
  ~AppMenuModel() override;

  void Init();

  // ui::SimpleMenuModel::Delegate:
  bool IsCommandIdEnabled(int command_id) const override;
  void ExecuteCommand(int command_id, int event_flags) override;

  // Runs at the end of the platform's Build(), so a test can take items
  // out of the fixed menu. Null removes it.
  static void SetBuildEditorForTesting(
      base::RepeatingCallback<void(AppMenuModel*)>* editor);

  ui::SimpleMenuModel* bookmark_sub_menu_model() const {
    return bookmark_sub_menu_model_.get();
  }
  // The "History" entry's submenu, made by RecentTabsSubMenuModel::Create.
  RecentTabsSubMenuModel* recent_tabs_sub_menu_model() const {
    return recent_tabs_sub_menu_model_.get();
  }

 protected:
  virtual void Build();

  Browser* browser() const { return browser_; }
  // Submenus that live as long as the menu.
  std::vector<std::unique_ptr<ui::SimpleMenuModel>>& sub_menus() {
    return sub_menus_;
  }

  // The bookmarks submenu; it owns its reading-list submenu.
  std::unique_ptr<ui::SimpleMenuModel> bookmark_sub_menu_model_;

 private:
  Browser* const browser_;
  std::vector<std::unique_ptr<ui::SimpleMenuModel>> sub_menus_;
  std::unique_ptr<ui::SimpleMenuModel> reading_list_menu_model_;
  std::unique_ptr<RecentTabsSubMenuModel> recent_tabs_sub_menu_model_;
};

#endif  // STANDIN_CHROME_BROWSER_UI_TOOLBAR_APP_MENU_MODEL_H_

// The app menu's recent-tabs submenu, here its other-devices section: a
// title, then per device (most recently changed first) a submenu of its
// tabs, or an item saying there are none. The devices come from the
// profile's sessions sync service. Choosing a tab item opens it. The
// embedder may build its own kind in place of this one.
//
//   auto model = RecentTabsSubMenuModel::Create(browser);
//   model->Build();
//   model->ExecuteCommand(model->GetSubmenuModelAt(2)->GetCommandIdAt(0), 0);
//
// `browser` outlives the model. Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_TOOLBAR_RECENT_TABS_SUB_MENU_MODEL_H_
#define STANDIN_CHROME_BROWSER_UI_TOOLBAR_RECENT_TABS_SUB_MENU_MODEL_H_

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "components/sessions/core/session_id.h"
#include "components/sync_sessions/open_tabs_ui_delegate.h"
#include "ui/base/models/simple_menu_model.h"
#include "url/gurl.h"

class Browser;

// The section's texts.
inline constexpr int IDS_RECENT_TABS_NO_DEVICE_TABS = 282;
inline constexpr int IDS_RECENT_TABS_FROM_OTHER_DEVICES = 39776;

class RecentTabsSubMenuModel : public ui::SimpleMenuModel,
                               public ui::SimpleMenuModel::Delegate {
 public:
  // Tab items take 57344, 57349, ...; device submenus 57347, 57352, ...
  static constexpr int kFirstTabCommandId = 57344;
  static constexpr int kFirstDeviceCommandId = 57347;
  static constexpr int kCommandIdStep = 5;
  static constexpr int kOtherDevicesTitleCommandId = 57311;
  static constexpr int kNoDeviceTabsCommandId = 57312;
  // The platform shows this many devices.
  static constexpr size_t kMaxDevices = 3;

  struct TabNavigationItem {
    std::string session_tag;
    SessionID tab_id = SessionID::InvalidValue();
    std::u16string title;
    GURL url;
  };

  using Factory = std::unique_ptr<RecentTabsSubMenuModel> (*)(Browser* browser);
  // The menu's way of making the model: the embedder's factory's, else
  // this class. Null restores this class.
  static std::unique_ptr<RecentTabsSubMenuModel> Create(Browser* browser);
  static void SetFactory(Factory factory);

  explicit RecentTabsSubMenuModel(Browser* browser);
  ~RecentTabsSubMenuModel() override;

  // Fills the model: the other-devices section when
  // ShouldBuildOtherDevicesSection() says so, else nothing. REQUIRES: once.
  void Build();

  // The tab item of `command_id`; null for another command.
  const TabNavigationItem* GetTabItem(int command_id) const;

  // ui::SimpleMenuModel::Delegate: a tab item opens its tab.
  void ExecuteCommand(int command_id, int event_flags) override;

  Browser* browser() const { return browser_; }

 protected:
  // The section: a separator and the title, then the devices' submenus
  // when the data is there, else the no-tabs item. Build() calls it only
  // when the section is to be shown.
  virtual void BuildOtherDevicesSection();
  // Opens the item's page in a new foreground tab.
  virtual void ExecuteTabItem(const TabNavigationItem& item, int event_flags);

  // With sign-in promos in place of sync promos the section is there only
  // while the profile's tabs sync; without them always.
  bool ShouldBuildOtherDevicesSection() const;
  // The profile's other devices' sessions; null while not available.
  sync_sessions::OpenTabsUIDelegate* GetOpenTabsUIDelegate() const;
  // The foreign sessions, most recently changed first; false when the data
  // is not available.
  bool GetSortedForeignSessions(
      std::vector<const sync_sessions::SyncedSession*>* sessions) const;
  // A submenu with one item per tab of `session`, each showing its last
  // navigation; the model keeps it.
  ui::SimpleMenuModel* BuildDeviceTabItems(
      const sync_sessions::SyncedSession& session);
  // An item for `item` at the end of `menu`, under the next tab command id.
  void AddTabItem(ui::SimpleMenuModel* menu, TabNavigationItem item);
  // `submenu` under the next device command id, labelled with the device
  // and showing its kind's icon.
  void AddDeviceSubmenu(ui::SimpleMenuModel* submenu,
                        const sync_sessions::SyncedSession& session);

 private:
  Browser* const browser_;
  bool built_ = false;
  int next_tab_command_id_ = kFirstTabCommandId;
  int next_device_command_id_ = kFirstDeviceCommandId;
  std::map<int, TabNavigationItem> tab_items_;
  std::vector<std::unique_ptr<ui::SimpleMenuModel>> device_menus_;
};

#endif  // STANDIN_CHROME_BROWSER_UI_TOOLBAR_RECENT_TABS_SUB_MENU_MODEL_H_

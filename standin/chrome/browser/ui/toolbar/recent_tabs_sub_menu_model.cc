/*
 * Builds the submenu that lists tabs open on the user's other devices and opens the one picked.
 * Build() asks the session sync service for the foreign sessions, sorts them newest first and
 * makes one nested menu per device that has tabs to show. Each tab gets a command id, and a map
 * from id to tab lets ExecuteCommand() find its address later. The nested menus use this model as
 * their delegate, so their commands arrive here.
 */
#include "chrome/browser/ui/toolbar/recent_tabs_sub_menu_model.h"

#include <algorithm>
#include <utility>

#include "base/check.h"
#include "base/feature_list.h"
#include "base/strings/utf_string_conversions.h"
#include "chrome/app/vector_icons/vector_icons.h"
#include "chrome/browser/sync/session_sync_service_factory.h"
#include "chrome/browser/sync/sync_service_factory.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_commands.h"
#include "components/sync/base/features.h"
#include "components/sync/service/sync_service_impl.h"
#include "components/sync_sessions/session_sync_service.h"
#include "ui/base/models/image_model.h"
#include "ui/color/color_id.h"

namespace {

// Null means that Create() makes the plain model.
RecentTabsSubMenuModel::Factory g_factory = nullptr;

const gfx::VectorIcon& DeviceIcon(
    sync_sessions::SyncedSession::DeviceType type) {
  switch (type) {
    case sync_sessions::SyncedSession::DeviceType::kPhone:
      return kSmartphoneIcon;
    case sync_sessions::SyncedSession::DeviceType::kTablet:
      return kTabletIcon;
    case sync_sessions::SyncedSession::DeviceType::kDesktop:
      break;
  }
  // Desktops end up here, as does any value the switch doesn't name.
  return kLaptopAndDesktopIcon;
}

}  // namespace

// static
std::unique_ptr<RecentTabsSubMenuModel> RecentTabsSubMenuModel::Create(
    Browser* browser) {
  // The factory's result is passed on as it is, so it must not be null where the caller goes on to
  // build it.
  if (g_factory) {
    return g_factory(browser);
  }
  return std::make_unique<RecentTabsSubMenuModel>(browser);
}

// static
void RecentTabsSubMenuModel::SetFactory(Factory factory) {
  g_factory = factory;
}

RecentTabsSubMenuModel::RecentTabsSubMenuModel(Browser* browser)
    : ui::SimpleMenuModel(this), browser_(browser) {}

RecentTabsSubMenuModel::~RecentTabsSubMenuModel() = default;

void RecentTabsSubMenuModel::Build() {
  // The model can be built only once: items are appended and ids keep counting up, so a second run
  // would list the devices twice.
  CHECK(!built_);
  built_ = true;
  if (ShouldBuildOtherDevicesSection()) {
    BuildOtherDevicesSection();
  }
}

const RecentTabsSubMenuModel::TabNavigationItem*
RecentTabsSubMenuModel::GetTabItem(int command_id) const {
  auto it = tab_items_.find(command_id);
  // The pointer leads into the map, so it is good only while that entry stays.
  return it == tab_items_.end() ? nullptr : &it->second;
}

void RecentTabsSubMenuModel::ExecuteCommand(int command_id, int event_flags) {
  // An id without an entry in tab_items_ is ignored.
  if (const TabNavigationItem* item = GetTabItem(command_id)) {
    // A copy: opening the page may rebuild the menu.
    const TabNavigationItem chosen = *item;
    ExecuteTabItem(chosen, event_flags);
  }
}

// The title is added before the sessions are fetched, so it stands above the "no tabs" line as
// well as above the device list.
void RecentTabsSubMenuModel::BuildOtherDevicesSection() {
  AddSeparator(ui::NORMAL_SEPARATOR);
  AddItemWithStringId(kOtherDevicesTitleCommandId,
                      IDS_RECENT_TABS_FROM_OTHER_DEVICES);
  std::vector<const sync_sessions::SyncedSession*> sessions;
  if (!GetSortedForeignSessions(&sessions)) {
    AddItemWithStringId(kNoDeviceTabsCommandId,
                        IDS_RECENT_TABS_NO_DEVICE_TABS);
    return;
  }
  size_t added = 0;
  for (const sync_sessions::SyncedSession* session : sessions) {
    if (added >= kMaxDevices) {
      break;
    }
    ui::SimpleMenuModel* tabs = BuildDeviceTabItems(*session);
    // Devices without a usable tab are skipped without counting towards kMaxDevices, so an empty
    // one doesn't take the place of an older device that has tabs.
    if (tabs->GetItemCount() == 0) {
      continue;
    }
    AddDeviceSubmenu(tabs, *session);
    ++added;
  }
}

void RecentTabsSubMenuModel::ExecuteTabItem(const TabNavigationItem& item,
                                            int event_flags) {
  // The index -1 names no position in the strip, and true opens the tab in the foreground. The
  // event flags aren't read, so a modifier key makes no difference here.
  chrome::AddTabAt(browser_, item.url, -1, true);
}

bool RecentTabsSubMenuModel::ShouldBuildOtherDevicesSection() const {
  // With the feature off the section is always built, even if it only says that there are no tabs.
  // With it on, session sync must be active, and a missing sync service counts as inactive.
  if (!base::FeatureList::IsEnabled(
          syncer::kReplaceSyncPromosWithSignInPromos)) {
    return true;
  }
  syncer::SyncServiceImpl* sync =
      SyncServiceFactory::GetForProfile(browser_->profile());
  return sync && sync->GetActiveDataTypes().Has(syncer::SESSIONS);
}

sync_sessions::OpenTabsUIDelegate*
RecentTabsSubMenuModel::GetOpenTabsUIDelegate() const {
  sync_sessions::SessionSyncService* service =
      SessionSyncServiceFactory::GetForProfile(browser_->profile());
  return service ? service->GetOpenTabsUIDelegate() : nullptr;
}

bool RecentTabsSubMenuModel::GetSortedForeignSessions(
    std::vector<const sync_sessions::SyncedSession*>* sessions) const {
  sync_sessions::OpenTabsUIDelegate* open_tabs = GetOpenTabsUIDelegate();
  if (!open_tabs || !open_tabs->GetAllForeignSessions(sessions)) {
    // Clears whatever a failed fetch may have left, so false always comes with an empty list.
    sessions->clear();
    return false;
  }
  // Nulls have to go before the sort, whose comparison reads through both pointers. Newer sessions
  // come first, and equal times keep the order they were delivered in.
  std::erase(*sessions, nullptr);
  std::stable_sort(sessions->begin(), sessions->end(),
                   [](const sync_sessions::SyncedSession* a,
                      const sync_sessions::SyncedSession* b) {
                     return a->modified_time > b->modified_time;
                   });
  return true;
}

// Flattens all windows of the device into one menu. The menu may come back empty, and the caller
// checks for that.
ui::SimpleMenuModel* RecentTabsSubMenuModel::BuildDeviceTabItems(
    const sync_sessions::SyncedSession& session) {
  auto menu = std::make_unique<ui::SimpleMenuModel>(this);
  for (const sessions::SessionWindow& window : session.windows) {
    for (const std::unique_ptr<sessions::SessionTab>& tab : window.tabs) {
      if (!tab || tab->navigations.empty()) {
        continue;
      }
      // The last navigation entry stands for the tab; the check above makes sure there is one.
      const sessions::SerializedNavigationEntry& shown =
          tab->navigations.back();
      AddTabItem(menu.get(), {.session_tag = session.session_tag,
                              .tab_id = tab->tab_id,
                              .title = shown.title,
                              .url = shown.virtual_url});
    }
  }
  // The list owns the menu for as long as this model lives. Growing the list moves only the
  // unique_ptrs, so pointers returned earlier stay good.
  device_menus_.push_back(std::move(menu));
  return device_menus_.back().get();
}

void RecentTabsSubMenuModel::AddTabItem(ui::SimpleMenuModel* menu,
                                        TabNavigationItem item) {
  // Tabs and devices count from separate starting ids by the same step, and the tab ids run on
  // across devices, so one map serves all the nested menus.
  const int command_id = next_tab_command_id_;
  next_tab_command_id_ += kCommandIdStep;
  menu->AddItem(command_id, item.title.empty()
                                ? base::UTF8ToUTF16(item.url.spec())
                                : item.title);
  // Moved only now, because the label above still reads the title, or the address when the title
  // is empty.
  tab_items_[command_id] = std::move(item);
}

void RecentTabsSubMenuModel::AddDeviceSubmenu(
    ui::SimpleMenuModel* submenu,
    const sync_sessions::SyncedSession& session) {
  const int command_id = next_device_command_id_;
  next_device_command_id_ += kCommandIdStep;
  AddSubMenu(command_id, base::UTF8ToUTF16(session.session_name), submenu);
  // The entry just appended is the last one, so its index is the count minus one.
  SetIcon(GetItemCount() - 1,
          ui::ImageModel::FromVectorIcon(DeviceIcon(session.device_type),
                                         ui::kColorMenuIcon));
}

/*
 * Fills the other-devices part of the recent-tabs menu and handles clicks on its items. Building
 * gives long device lists one extra item that carries a reserved session tag, and execution
 * recognises the item by that tag alone. The tab behind the item is made once and reused for the
 * model's lifetime.
 */
#include "browser/ui/toolbar/pelva_recent_tabs_sub_menu_model.h"

#include <vector>

#include "chrome/browser/ui/singleton_tabs.h"
#include "ui/base/l10n/l10n_util.h"
#include "url/gurl.h"

PelvaRecentTabsSubMenuModel::~PelvaRecentTabsSubMenuModel() = default;

void PelvaRecentTabsSubMenuModel::BuildOtherDevicesSection() {
  AddSeparator(ui::NORMAL_SEPARATOR);
  AddItemWithStringId(kOtherDevicesTitleCommandId,
                      IDS_RECENT_TABS_FROM_OTHER_DEVICES);
  std::vector<const sync_sessions::SyncedSession*> sessions;
  if (!GetSortedForeignSessions(&sessions)) {
    AddItemWithStringId(kNoDeviceTabsCommandId,
                        IDS_RECENT_TABS_NO_DEVICE_TABS);
    return;
  }
  // Counts attached submenus only, so a device without tabs does not use up one of the places.
  size_t added = 0;
  for (const sync_sessions::SyncedSession* session : sessions) {
    if (added >= kMaxDevices) {
      break;
    }
    ui::SimpleMenuModel* tabs = BuildDeviceTabItems(*session);
    if (tabs->GetItemCount() == 0) {
      continue;
    }
    // Checked before the extra item goes in: 8 tabs stay 8 items, 9 tabs become 10.
    if (tabs->GetItemCount() > kMaxTabsPerDevice) {
      const sessions::SessionTab& stub = GetStubTab();
      AddTabItem(tabs, {.session_tag = kPelvaStubMoreSessionTag,
                        .tab_id = stub.tab_id,
                        .title = stub.navigations.front().title,
                        .url = stub.navigations.front().virtual_url});
    }
    AddDeviceSubmenu(tabs, *session);
    ++added;
  }
}

void PelvaRecentTabsSubMenuModel::ExecuteTabItem(const TabNavigationItem& item,
                                                 int event_flags) {
  // Tested first because the reserved tag belongs to no device the platform could look up.
  if (item.session_tag == kPelvaStubMoreSessionTag) {
    chrome::ShowSingletonTab(browser(), GURL(kPelvaSyncedTabsURL));
    return;
  }
  RecentTabsSubMenuModel::ExecuteTabItem(item, event_flags);
}

const sessions::SessionTab& PelvaRecentTabsSubMenuModel::GetStubTab() {
  if (!stub_tab_) {
    stub_tab_ = std::make_unique<sessions::SessionTab>();
    // A fresh id is drawn only here, so every "more" item of this model carries the same one.
    stub_tab_->tab_id = SessionID::NewUnique();
    stub_tab_->navigations.push_back(
        {.title = l10n_util::GetStringUTF16(IDS_PELVA_RECENT_TABS_MORE),
         .virtual_url = GURL(kPelvaSyncedTabsURL)});
  }
  return *stub_tab_;
}

std::unique_ptr<RecentTabsSubMenuModel> CreatePelvaRecentTabsSubMenuModel(
    Browser* browser) {
  return std::make_unique<PelvaRecentTabsSubMenuModel>(browser);
}

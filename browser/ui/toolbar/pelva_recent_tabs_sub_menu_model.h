// The recent-tabs submenu's other-devices section as the system shows it:
// up to 8 devices, most recently changed first; a device with more than 8
// tabs lists them all and then a "more" item that opens the synced tabs of
// the history page (one placeholder tab per model, made on first need).
//
//   RecentTabsSubMenuModel::SetFactory(&CreatePelvaRecentTabsSubMenuModel);
//
// Threading: the UI thread.

#ifndef BROWSER_UI_TOOLBAR_PELVA_RECENT_TABS_SUB_MENU_MODEL_H_
#define BROWSER_UI_TOOLBAR_PELVA_RECENT_TABS_SUB_MENU_MODEL_H_

#include <memory>

#include "chrome/browser/ui/toolbar/recent_tabs_sub_menu_model.h"
#include "components/sessions/core/session_types.h"

// The "more" item's session tag, in place of a device's, and its page.
inline constexpr char kPelvaStubMoreSessionTag[] =
    "pelva_stub_more_session_tag";
inline constexpr char kPelvaSyncedTabsURL[] = "tessal://history/syncedTabs";
// The "more" item's text.
inline constexpr int IDS_PELVA_RECENT_TABS_MORE = 59198;

class PelvaRecentTabsSubMenuModel : public RecentTabsSubMenuModel {
 public:
  static constexpr size_t kMaxDevices = 8;
  // Devices with more tabs get the "more" item.
  static constexpr size_t kMaxTabsPerDevice = 8;

  using RecentTabsSubMenuModel::RecentTabsSubMenuModel;
  ~PelvaRecentTabsSubMenuModel() override;

 protected:
  // RecentTabsSubMenuModel:
  void BuildOtherDevicesSection() override;
  // The "more" item opens the synced tabs page once per window.
  void ExecuteTabItem(const TabNavigationItem& item, int event_flags) override;

 private:
  const sessions::SessionTab& GetStubTab();

  std::unique_ptr<sessions::SessionTab> stub_tab_;
};

std::unique_ptr<RecentTabsSubMenuModel> CreatePelvaRecentTabsSubMenuModel(
    Browser* browser);

#endif  // BROWSER_UI_TOOLBAR_PELVA_RECENT_TABS_SUB_MENU_MODEL_H_

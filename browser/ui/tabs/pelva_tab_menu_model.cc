/*
 * Adds the system's items to a tab menu that the platform's constructor has already filled.
 * Build() finds the clicked tab's window and restore service, derives the labels from the mute
 * states and the last closed entry, and uses InsertBefore() for the two items that belong next to
 * a platform item.
 */
#include "browser/ui/tabs/pelva_tab_menu_model.h"

#include <utility>

#include "base/check.h"
#include "browser/ui/tabs/pelva_tab_menu_strings.h"
#include "chrome/browser/sessions/tab_restore_service_factory.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_finder.h"
#include "chrome/grit/generated_resources.h"
#include "components/sessions/core/tab_restore_service.h"
#include "content/public/browser/web_contents.h"
#include "ui/base/l10n/l10n_util.h"

bool AreAllTabsMuted(const TabStripModel& tab_strip,
                     const std::vector<int>& indices) {
  for (int index : indices) {
    if (!tab_strip.GetWebContentsAt(index)->IsAudioMuted()) {
      return false;
    }
  }
  return true;
}

PelvaTabMenuModel::PelvaTabMenuModel(
    ui::SimpleMenuModel::Delegate* delegate,
    TabMenuModelDelegate* tab_menu_model_delegate,
    TabStripModel* tab_strip,
    int index)
    : TabMenuModel(delegate, tab_menu_model_delegate, tab_strip, index) {
  Build(tab_strip, index);
}

PelvaTabMenuModel::~PelvaTabMenuModel() {
  web_contents_ = nullptr;
  restore_service_ = nullptr;
}

void PelvaTabMenuModel::Build(TabStripModel* tab_strip, int index) {
  CHECK(tab_strip->ContainsIndex(index));
  web_contents_ = tab_strip->GetWebContentsAt(index);
  Browser* browser = chrome::FindBrowserWithTab(web_contents_);
  CHECK(browser);
  restore_service_ =
      TabRestoreServiceFactory::GetForProfile(browser->profile());

  // The selected tabs if the clicked one is among them, else the clicked tab alone. Flag and count
  // come from the same list: one muted and one audible tab give the mute label with 2.
  const std::vector<int> indices = tab_strip->GetIndicesForCommand(index);
  all_muted_ = AreAllTabsMuted(*tab_strip, indices);

  // Has to precede the first insertion: an empty menu drops a leading separator, but after the
  // mute item it would stay.
  AddSeparator(ui::NORMAL_SEPARATOR);
  InsertBefore(TabStripModel::CommandToggleSiteMuted,
               CommandToggleSelectedTabsMuted,
               l10n_util::GetPluralStringFUTF16(
                   all_muted_ ? IDS_PELVA_TAB_CXMENU_UNMUTE_TABS
                              : IDS_PELVA_TAB_CXMENU_MUTE_TABS,
                   static_cast<int>(indices.size())));

  // Entries run from newest to oldest. With no service, one still loading or nothing closed, the
  // tests before front() fail and the tab label is used.
  const bool window_closed_last =
      restore_service_ && restore_service_->IsLoaded() &&
      !restore_service_->entries().empty() &&
      restore_service_->entries().front().type ==
          sessions::TabRestoreService::Entry::WINDOW;
  AddItemWithStringId(CommandReopenClosed,
                      window_closed_last ? IDS_RESTORE_WINDOW : IDS_REOPEN_TAB);
  AddItemWithStringId(CommandBookmarkAllTabs,
                      IDS_PELVA_TAB_CXMENU_BOOKMARK_ALL_TABS);
  AddItemWithStringId(CommandBringAllTabsHere,
                      IDS_PELVA_TAB_CXMENU_BRING_ALL_TABS_HERE);
  InsertBefore(
      TabStripModel::CommandCloseOtherTabs, CommandCloseDuplicateTabs,
      l10n_util::GetStringUTF16(IDS_PELVA_TAB_CXMENU_CLOSE_DUPLICATE_TABS));
}

void PelvaTabMenuModel::InsertBefore(int before,
                                     int command_id,
                                     std::u16string label) {
  if (std::optional<size_t> at = GetIndexOfCommandId(before)) {
    InsertItemAt(*at, command_id, std::move(label));
  } else {
    AddItem(command_id, std::move(label));
  }
}

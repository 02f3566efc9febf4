/*
 * Fills the tab menu once, in the constructor, from the state of the strip at that moment; later
 * changes to the strip do not alter the items.
 */
#include "chrome/browser/ui/tabs/tab_menu_model.h"

#include "base/check.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/grit/generated_resources.h"
#include "content/public/browser/web_contents.h"
#include "url/gurl.h"

TabMenuModel::TabMenuModel(ui::SimpleMenuModel::Delegate* delegate,
                           TabMenuModelDelegate* tab_menu_model_delegate,
                           TabStripModel* tab_strip,
                           int index)
    : ui::SimpleMenuModel(delegate),
      tab_menu_model_delegate_(tab_menu_model_delegate) {
  CHECK(tab_strip->ContainsIndex(index));
  if (tab_strip->GetWebContentsAt(index)
          ->GetLastCommittedURL()
          .SchemeIsHTTPOrHTTPS()) {
    AddItemWithStringId(TabStripModel::CommandToggleSiteMuted,
                        IDS_TAB_CXMENU_SOUND_MUTE_SITE);
  }
  AddSeparator(ui::NORMAL_SEPARATOR);
  // With three tabs, two of them selected, a click on a selected tab gives 3 > 2 and the item
  // appears; with all three selected, 3 > 3 fails and it is left out.
  if (tab_strip->count() >
      static_cast<int>(tab_strip->GetIndicesForCommand(index).size())) {
    AddItemWithStringId(TabStripModel::CommandCloseOtherTabs,
                        IDS_TAB_CXMENU_CLOSEOTHERTABS);
  }
}

TabMenuModel::~TabMenuModel() = default;

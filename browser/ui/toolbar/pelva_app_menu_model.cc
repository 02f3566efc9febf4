/*
 * Lets the platform build its menu, then edits the finished model in place: Build() runs the steps
 * in a fixed order, and each finds its items by command id. Indices are looked up anew in each
 * step, since insertions and removals shift them. Developer tools can be taken out in one step and
 * put back in a later one, and About leaves the top menu before the help submenu offers it. Icons
 * come last, from a table keyed by command id.
 */
#include "browser/ui/toolbar/pelva_app_menu_model.h"

#include <map>
#include <memory>
#include <optional>

#include "base/no_destructor.h"
#include "browser/ui/pelva_command_ids.h"
#include "browser/ui/pelva_menu_strings.h"
#include "chrome/app/chrome_command_ids.h"
#include "chrome/grit/generated_resources.h"
#include "components/vector_icons/pelva_vector_icons.h"
#include "ui/base/models/image_model.h"

namespace {

// The colour in which menus draw item icons.
constexpr int kColorMenuItemIcon = 369;
constexpr int kMenuIconSize = 16;

// Built on the first call and never destroyed, so the returned reference stays valid. The keys are
// literal command ids: when a command's id changes, its key here must change too, or its item
// misses its icon.
const std::map<int, const gfx::VectorIcon*>& MenuIcons() {
  static const base::NoDestructor<std::map<int, const gfx::VectorIcon*>> icons({
      {34000, &kTivraWindowTabNewIcon},
      {34001, &kTivraWindowTabPrivateIcon},
      {34014, &kTivraBrowserAddIcon},
      {34031, &kTivraCloseIcon},
      {34049, &kTivraEditBoxIcon},
      {34055, &kTivraLaunchIcon},
      {34071, &kTivraLinkNormalIcon},
      {35000, &kTivraBrowserBookmarkAddIcon},
      {35001, &kTivraBrowserBookmarkPluralIcon},
      {35003, &kTivraPrintIcon},
      {35004, &kTivraFileDownloadIcon},
      {35016, &kTivraSmartphoneLaptopIcon},
      {35021, &kTivraQrCodeIcon},
      {35031, &kTivraScreenshotIcon},
      {35041, &kTivraKeyIcon},
      {35042, &kTivraCreditCardIcon},
      {35049, &kTivraLocationOnIcon},
      {35356, &kTivraUserCircleIcon},
      {35357, &kTivraUserAddIcon},
      {36001, &kTivraCopyIcon},
      {36003, &kTivraClipboardIcon},
      {37000, &kTivraSearchIcon},
      {40002, &kTivraShareWindowsIcon},
      {40004, &kTivraCodeIcon},
      {40010, &kTivraHistoryIcon},
      {40011, &kTivraWindowBookmarkIcon},
      {40012, &kTivraDownloadIcon},
      {40013, &kTivraTrashIcon},
      {40014, &kTivraImportArrowIcon},
      {40015, &kTivraSettingsIcon},
      {40018, &kTivraPelvaIconMonochromeIcon},
      {40020, &kTivraHelpOutlineIcon},
      {40022, &kTivraBrowserExtensionsIcon},
      {40024, &kTivraRocketIcon},
      {40254, &kTivraPwaInstallIcon},
      {40266, &kTivraNetworkSpeedFastIcon},
      {40268, &kTivraBrowserExtensionsIcon},
      {40271, &kTivraReadingListAddIcon},
      {40272, &kTivraReadingListIcon},
      {40274, &kTivraProductBookmarksIcon},
      {40285, &kTivraWindowBinaryCodeIcon},
      {51024, &kTivraProductBookmarksIcon},
      {56005, &kTivraProductSyncIcon},
      {56009, &kTivraWarningTriangleOutlineIcon},
      {57312, &kTivraSmartphoneLaptopIcon},
      {57330, &kTivraHelpOutlineIcon},
      {57331, &kTivraWindowScrewdriverIcon},
      {57333, &kTivraProductBookmarksIcon},
      {57335, &kTivraReadingListIcon},
      {57338, &kTivraHistoryIcon},
      {57339, &kTivraFileDownloadIcon},
      {57340, &kTivraFileSearchIcon},
      {57341, &kTivraKeyIcon},
      {57342, &kTivraSearchZoomInIcon},
  });
  return *icons;
}

// The submenu of the item with `command_id`, or null.
ui::SimpleMenuModel* SubmenuOf(const ui::SimpleMenuModel& model,
                               int command_id) {
  const std::optional<size_t> index = model.GetIndexOfCommandId(command_id);
  return index ? model.GetSubmenuModelAt(*index) : nullptr;
}

void RemoveCommand(ui::SimpleMenuModel* model, int command_id) {
  // Takes the first match in this model without looking into submenus; an absent command changes
  // nothing.
  if (const std::optional<size_t> index =
          model->GetIndexOfCommandId(command_id)) {
    model->RemoveItemAt(*index);
  }
}

}  // namespace

PelvaAppMenuModel::~PelvaAppMenuModel() = default;

// static
void PelvaAppMenuModel::ApplyMenuIcons(ui::SimpleMenuModel* model) {
  const std::map<int, const gfx::VectorIcon*>& icons = MenuIcons();
  for (size_t i = 0; i < model->GetItemCount(); ++i) {
    const auto it = icons.find(model->GetCommandIdAt(i));
    if (it != icons.end()) {
      model->SetIcon(i, ui::ImageModel::FromVectorIcon(
                            *it->second, kColorMenuItemIcon, kMenuIconSize));
    }
  }
}

void PelvaAppMenuModel::ExecuteCommand(int command_id, int event_flags) {
  AppMenuModel::ExecuteCommand(command_id, event_flags);
}

// Items the platform's menu always holds can still be missing from a
// reshaped platform menu: each step then leaves the menu as it is.
void PelvaAppMenuModel::Build() {
  AppMenuModel::Build();
  RemoveTopItems();
  if (ui::SimpleMenuModel* tools = SubmenuOf(*this, IDC_MORE_TOOLS_MENU)) {
    ReshapeMoreTools(tools);
  }
  RemoveCommand(this, IDC_ABOUT);
  MoveDownloadsAfterBookmarks();
  AddProfileItemsToMoreTools();
  RemoveEnabledAutofillItems();
  AddHelpMenu();
  // Last, since an item inserted after this would go without its icon; the downloads item, for
  // one, is removed and made anew.
  ApplyAllMenuIcons();
}

void PelvaAppMenuModel::RemoveTopItems() {
  if (const std::optional<size_t> index =
          GetIndexOfCommandId(IDC_PROFILE_MENU_IN_APP_MENU)) {
    RemoveItemAt(*index);
    // After the removal *index names the entry that followed the row: with the row at 4 and the
    // separator at 5, the separator is now at 4. The bound covers a row that stood last.
    if (*index < GetItemCount() && GetTypeAt(*index) == TYPE_SEPARATOR &&
        GetSeparatorTypeAt(*index) == ui::PADDED_SEPARATOR) {
      RemoveItemAt(*index);
    }
  }
  RemoveCommand(this, IDC_SHOW_SIGNIN_WHEN_PAUSED);
  RemoveCommand(this, IDC_SAVED_TAB_GROUPS_MENU);
}

void PelvaAppMenuModel::ReshapeMoreTools(ui::SimpleMenuModel* tools) {
  // Developer tools come back later in the place of the source item; without
  // that item they stay, and only the entry before them goes.
  if (const std::optional<size_t> index =
          tools->GetIndexOfCommandId(IDC_DEV_TOOLS)) {
    const bool moves =
        tools->GetIndexOfCommandId(IDC_VIEW_SOURCE_MENU).has_value();
    if (moves) {
      tools->RemoveItemAt(*index);
    }
    // Removing the entry at *index leaves the earlier ones in place: with developer tools at 5,
    // the entry at 4 goes whether they moved or not. At 0 nothing stands before them, and the
    // unsigned *index - 1 would wrap.
    if (*index > 0) {
      tools->RemoveItemAt(*index - 1);
    }
  }
  if (const std::optional<size_t> index =
          tools->GetIndexOfCommandId(IDC_PERFORMANCE)) {
    // The performance item goes together with the separator below it, and stays if no separator
    // follows. The separator is removed first because taking out the item would shift it to
    // *index.
    if (*index + 1 < tools->GetItemCount() &&
        tools->GetTypeAt(*index + 1) == TYPE_SEPARATOR) {
      tools->RemoveItemAt(*index + 1);
      tools->RemoveItemAt(*index);
    }
  }
  RemoveCommand(tools, IDC_SHOW_PERFORMANCE_TIPS);
}

void PelvaAppMenuModel::MoveDownloadsAfterBookmarks() {
  const std::optional<size_t> bookmarks =
      GetIndexOfCommandId(IDC_BOOKMARKS_MENU);
  const std::optional<size_t> downloads =
      GetIndexOfCommandId(IDC_SHOW_DOWNLOADS);
  if (!bookmarks || !downloads) {
    return;
  }
  // Relies on downloads standing above bookmarks. With downloads at 5 and bookmarks at 6, the
  // removal moves bookmarks up to 5, so the old index 6 is the place right below them.
  RemoveItemAt(*downloads);
  InsertItemWithStringIdAt(*bookmarks, IDC_SHOW_DOWNLOADS, IDS_SHOW_DOWNLOADS);
}

void PelvaAppMenuModel::AddProfileItemsToMoreTools() {
  ui::SimpleMenuModel* tools = SubmenuOf(*this, IDC_MORE_TOOLS_MENU);
  if (!tools) {
    return;
  }
  size_t index = 0;
  if (IsCommandIdEnabled(IDC_ADD_NEW_PROFILE)) {
    tools->InsertItemWithStringIdAt(index++, IDC_ADD_NEW_PROFILE,
                                    IDS_ADD_NEW_PROFILE);
  }
  if (IsCommandIdEnabled(IDC_OPEN_GUEST_PROFILE)) {
    tools->InsertItemWithStringIdAt(index++, IDC_OPEN_GUEST_PROFILE,
                                    IDS_OPEN_GUEST_PROFILE);
  }
  // index counts the entries put in so far, so a separator closes the profile group if it has
  // items. With everything enabled the order is 0 new profile, 1 guest, 2 separator, 3 sync, 4
  // separator; with sync alone it is 0 sync, 1 separator.
  if (index > 0) {
    tools->InsertSeparatorAt(index++, ui::NORMAL_SEPARATOR);
  }
  if (IsCommandIdEnabled(IDC_OPEN_SYNC_SETUP)) {
    tools->InsertItemWithStringIdAt(index++, IDC_OPEN_SYNC_SETUP,
                                    IDS_PELVA_SYNC_SETUP);
    tools->InsertSeparatorAt(index++, ui::NORMAL_SEPARATOR);
  }
  // Looked up after the insertions above, which push the source item down. The developer tools
  // take its index and so stand right above it.
  if (const std::optional<size_t> source =
          tools->GetIndexOfCommandId(IDC_VIEW_SOURCE_MENU)) {
    tools->InsertItemWithStringIdAt(*source, IDC_DEV_TOOLS, IDS_DEV_TOOLS);
  }
}

void PelvaAppMenuModel::RemoveEnabledAutofillItems() {
  if (!GetIndexOfCommandId(IDC_PASSWORDS_AND_AUTOFILL_MENU)) {
    return;
  }
  ui::SimpleMenuModel* autofill =
      SubmenuOf(*this, IDC_PASSWORDS_AND_AUTOFILL_MENU);
  if (!autofill) {
    return;
  }
  for (int command_id :
       {IDC_SHOW_PASSWORD_CHECKUP, IDC_SHOW_AUTOFILL_SETTINGS}) {
    if (IsCommandIdEnabled(command_id)) {
      RemoveCommand(autofill, command_id);
    }
  }
}

void PelvaAppMenuModel::AddHelpMenu() {
  const std::optional<size_t> settings = GetIndexOfCommandId(IDC_OPTIONS);
  if (!settings) {
    return;
  }
  // This menu is the submenu's delegate, so the help commands come to the same ExecuteCommand().
  auto help = std::make_unique<ui::SimpleMenuModel>(this);
  help->AddItemWithStringId(IDC_ABOUT, IDS_ABOUT);
  help->AddItemWithStringId(IDC_HELP_PAGE_VIA_MENU, IDS_HELP_PAGE);
  help->AddItemWithStringId(IDC_OPEN_REPORT_PROBLEM_HELP,
                            IDS_PELVA_REPORT_PROBLEM);
  InsertSubMenuWithStringIdAt(*settings, IDC_HELP_MENU, IDS_HELP_MENU,
                              help.get());
  // The parent model gets a raw pointer to the submenu, so sub_menus() takes ownership; that also
  // lets ApplyAllMenuIcons() reach it.
  sub_menus().push_back(std::move(help));
}

void PelvaAppMenuModel::ApplyAllMenuIcons() {
  ApplyMenuIcons(this);
  for (const auto& submenu : sub_menus()) {
    ApplyMenuIcons(submenu.get());
  }
  // ApplyMenuIcons() does not descend, and the bookmarks submenu has a member of its own, so it
  // and the reading list inside it are handled one by one.
  if (!bookmark_sub_menu_model_) {
    return;
  }
  ApplyMenuIcons(bookmark_sub_menu_model_.get());
  if (ui::SimpleMenuModel* reading_list =
          SubmenuOf(*bookmark_sub_menu_model_, IDC_READING_LIST_MENU)) {
    ApplyMenuIcons(reading_list);
  }
}

/*
 * Flattens a menu model and its submenus into one map from command id to model and index, then
 * runs commands through that map.
 */
#include "chrome/browser/ui/views/toolbar/app_menu.h"

#include "base/check.h"

AppMenu::AppMenu(Browser* browser, ui::SimpleMenuModel* model, int run_types)
    : browser_(browser) {
  CHECK(model);
  PopulateMenu(model);
}

AppMenu::~AppMenu() = default;

void AppMenu::PopulateMenu(ui::SimpleMenuModel* model) {
  for (size_t i = 0; i < model->GetItemCount(); ++i) {
    switch (model->GetTypeAt(i)) {
      case ui::SimpleMenuModel::TYPE_SEPARATOR:
        break;
      case ui::SimpleMenuModel::TYPE_SUBMENU:
        // Stored before descending, so an item inside the submenu with the same id replaces this
        // entry; for repeated ids the last one visited wins.
        command_id_to_entry_[model->GetCommandIdAt(i)] = Entry(model, i);
        if (ui::SimpleMenuModel* submenu = model->GetSubmenuModelAt(i)) {
          PopulateMenu(submenu);
        }
        break;
      case ui::SimpleMenuModel::TYPE_COMMAND:
      case ui::SimpleMenuModel::TYPE_CHECK:
        command_id_to_entry_[model->GetCommandIdAt(i)] = Entry(model, i);
        break;
    }
  }
}

void AppMenu::ExecuteCommand(int command_id, int mouse_event_flags) {
  executed_commands_.push_back(command_id);
  auto it = command_id_to_entry_.find(command_id);
  if (it != command_id_to_entry_.end()) {
    // The index counts within the submenu's own model, so the pair must be used together.
    it->second.first->ActivatedAt(it->second.second, mouse_event_flags);
  }
}

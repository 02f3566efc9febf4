/*
 * Builds the menu model and its runner for one tab, then answers the model's questions as its
 * delegate. Command ids take one of two ways: the system's own range goes to the tab strip helpers
 * with the index stored at construction, and the rest goes to the platform's model with the tab's
 * index looked up at that moment. Each answer passes IsValid() first, so the model is not asked
 * about a tab that has gone.
 */
#include "browser/ui/views/tabs/pelva_tab_context_menu_contents.h"

#include <optional>

#include "base/check.h"
#include "base/functional/bind.h"
#include "browser/ui/pelva_browser_commands.h"
#include "browser/ui/tabs/pelva_tab_menu_model.h"
#include "browser/ui/tabs/pelva_tab_strip_context_menu.h"
#include "browser/ui/views/tabs/pelva_browser_tab_strip_controller.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/views/tabs/tab.h"
#include "chrome/browser/ui/views/tabs/tab_strip.h"

namespace {

// A closed range, so it holds only while the system's commands are numbered in one run; a new
// command belongs between these two ends.
bool IsPelvaTabMenuCommand(int command_id) {
  return command_id >= CommandReopenClosed &&
         command_id <= CommandCloseDuplicateTabs;
}

}  // namespace

PelvaTabContextMenuContents::PelvaTabContextMenuContents(
    Tab* tab,
    PelvaBrowserTabStripController* controller,
    int tab_index)
    : tab_(tab),
      tab_index_(tab_index),
      browser_(controller->GetBrowser()),
      controller_(controller) {
  CHECK(browser_);
  model_ = std::make_unique<PelvaTabMenuModel>(
      this, browser_->tab_menu_model_delegate(), controller_->model(),
      tab_index_);
  // The runner points at the model, so the model is made first, and the member order destroys the
  // runner before it. The weak pointer turns a closed notice into nothing once the contents are
  // gone.
  menu_runner_ = std::make_unique<views::MenuRunner>(
      model_.get(),
      views::MenuRunner::HAS_MNEMONICS | views::MenuRunner::CONTEXT_MENU,
      base::BindRepeating(&PelvaTabContextMenuContents::OnMenuClosed,
                          weak_factory_.GetWeakPtr()));
}

PelvaTabContextMenuContents::~PelvaTabContextMenuContents() = default;

void PelvaTabContextMenuContents::RunMenuAt(
    const gfx::Point& point,
    ui::mojom::MenuSourceType source_type) {
  menu_runner_->RunMenuAt(tab_->GetWidget(), nullptr,
                          gfx::Rect(point.x(), point.y(), 0, 0),
                          views::MenuAnchorPosition::kTopLeft, source_type);
}

bool PelvaTabContextMenuContents::IsValid() const {
  // The stored index does not follow changes in the strip, so its range is checked too: index 4
  // with 4 tabs left is out.
  return !menu_closed_ && controller_->tabstrip()->GetModelIndexOf(tab_) &&
         tab_index_ >= 0 && tab_index_ < controller_->model()->count();
}

bool PelvaTabContextMenuContents::GetAcceleratorForCommandId(
    int command_id,
    ui::Accelerator* accelerator) const {
  if (!IsValid() || IsPelvaTabMenuCommand(command_id)) {
    return false;
  }
  return controller_->GetContextMenuAccelerator(command_id, accelerator);
}

bool PelvaTabContextMenuContents::IsCommandIdEnabled(int command_id) const {
  if (!IsValid()) {
    return false;
  }
  if (IsPelvaTabMenuCommand(command_id)) {
    return IsPelvaTabMenuCommandEnabled(*controller_->model(), tab_index_,
                                        command_id);
  }
  // IsValid() has just found this index, so the optional holds a value.
  return controller_->model()->IsContextMenuCommandEnabled(
      *controller_->tabstrip()->GetModelIndexOf(tab_), command_id);
}

bool PelvaTabContextMenuContents::IsCommandIdVisible(int command_id) const {
  if (!IsValid()) {
    return false;
  }
  if (command_id == CommandBringAllTabsHere) {
    return pelva::CanBringAllTabs(browser_);
  }
  return true;
}

void PelvaTabContextMenuContents::ExecuteCommand(int command_id,
                                                 int event_flags) {
  // Asked again here, because the strip may have changed since the item was shown as enabled.
  if (!IsValid()) {
    return;
  }
  if (IsPelvaTabMenuCommand(command_id)) {
    ExecutePelvaTabMenuCommand(*controller_->model(), tab_index_, command_id);
    return;
  }
  // The platform's own items run where the tab is now.
  controller_->model()->ExecuteContextMenuCommand(
      *controller_->tabstrip()->GetModelIndexOf(tab_), command_id);
}

void PelvaTabContextMenuContents::OnMenuClosed() {
  menu_closed_ = true;
}

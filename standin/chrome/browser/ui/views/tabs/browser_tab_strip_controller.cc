/*
 * Mirrors a tab strip model into a TabStrip of views. InitFromModel copies the tabs the model
 * already holds and then starts observing, after which model notifications become strip calls at
 * the same indices. Tab data is read afresh from the model through
 * TabRendererData::FromTabInModel, so strip and model indices have to agree when a callback runs.
 * The observer methods use tabstrip_ without a null check and so depend on InitFromModel having
 * run.
 */
#include "chrome/browser/ui/views/tabs/browser_tab_strip_controller.h"

#include "base/check.h"
#include "chrome/app/chrome_command_ids.h"
#include "chrome/browser/ui/tabs/tab_renderer_data.h"
#include "chrome/browser/ui/views/frame/browser_view.h"
#include "chrome/browser/ui/views/tabs/tab.h"
#include "chrome/browser/ui/views/tabs/tab_strip.h"
#include "ui/base/accelerators/accelerator.h"

BrowserTabStripController::BrowserTabStripController(TabStripModel* model,
                                                     BrowserView* browser_view)
    : model_(model), browser_view_(browser_view) {
  CHECK(model_);
}

BrowserTabStripController::~BrowserTabStripController() = default;

bool BrowserTabStripController::GetContextMenuAccelerator(
    int command_id,
    ui::Accelerator* accelerator) const {
  // The menu's command ids are mapped to window command ids because the browser view looks
  // shortcuts up by the latter. For other commands the result is false and `accelerator` is left
  // untouched.
  int browser_command = 0;
  switch (command_id) {
    case TabStripModel::CommandNewTabToRight:
      browser_command = IDC_NEW_TAB;
      break;
    case TabStripModel::CommandCloseTab:
      browser_command = IDC_CLOSE_TAB;
      break;
    default:
      return false;
  }
  return browser_view_ &&
         browser_view_->GetAccelerator(browser_command, accelerator);
}

void BrowserTabStripController::InitFromModel(TabStrip* tab_strip) {
  // One strip per controller: a second call stops here, before the observer could be added twice.
  CHECK(!tabstrip_);
  tabstrip_ = tab_strip;
  for (int i = 0; i < model_->count(); ++i) {
    tabstrip_->AddTabAt(i, TabRendererData::FromTabInModel(model_, i));
  }
  // Observing starts once the strip holds the existing tabs, so a later change at index 2 finds
  // the tabs before it in place.
  model_->AddObserver(this);
}

TabStripModel* BrowserTabStripController::GetModel() const {
  return model_;
}

Browser* BrowserTabStripController::GetBrowser() const {
  return browser_view_ ? browser_view_->browser() : nullptr;
}

void BrowserTabStripController::ShowContextMenuForTab(
    Tab* tab,
    const gfx::Point& point,
    ui::mojom::MenuSourceType source_type) {}

void BrowserTabStripController::OnTabStripModelChanged(
    TabStripModel* tab_strip_model,
    const TabStripModelChange& change,
    const TabStripSelectionChange& selection) {
  switch (change.type()) {
    case TabStripModelChange::kInserted:
      for (const auto& inserted : change.GetInsert()->contents) {
        tabstrip_->AddTabAt(
            inserted.index,
            TabRendererData::FromTabInModel(model_, inserted.index));
      }
      break;
    case TabStripModelChange::kRemoved:
      for (const auto& removed : change.GetRemove()->contents) {
        tabstrip_->RemoveTabAt(removed.index);
      }
      break;
    case TabStripModelChange::kMoved: {
      const TabStripModelChange::Move* move = change.GetMove();
      // The model has already moved the tab by now, so its data is read at to_index, while
      // from_index still names the view's place in the strip.
      tabstrip_->MoveTab(
          move->from_index, move->to_index,
          TabRendererData::FromTabInModel(model_, move->to_index));
      break;
    }
    case TabStripModelChange::kReplaced:
      UpdateTab(change.GetReplace()->index);
      break;
    case TabStripModelChange::kSelectionOnly:
      break;
  }
  // Comes after the switch so that the strip has its new layout before it hears of the active
  // index: for an active tab inserted at 3, the view is added first and 3 is reported afterwards.
  if (selection.active_tab_changed()) {
    const int new_index =
        selection.new_contents
            ? model_->GetIndexOfWebContents(selection.new_contents)
            : TabStripModel::kNoTab;
    const int old_index =
        selection.old_contents
            ? model_->GetIndexOfWebContents(selection.old_contents)
            : TabStripModel::kNoTab;
    tabstrip_->ActiveTabChanged(old_index, new_index);
  }
}

void BrowserTabStripController::TabChangedAt(content::WebContents* contents,
                                             int index,
                                             TabChangeType change_type) {
  UpdateTab(index);
}

void BrowserTabStripController::TabPinnedStateChanged(
    TabStripModel* tab_strip_model,
    content::WebContents* contents,
    int index) {
  UpdateTab(index);
}

void BrowserTabStripController::TabGroupedStateChanged(
    std::optional<tab_groups::TabGroupId> group,
    content::WebContents* contents,
    int index) {
  // An index without a tab in the strip is ignored. The accessible name depends on the group, so
  // it is rebuilt after set_group().
  if (index >= 0 && index < tabstrip_->GetTabCount()) {
    Tab* tab = tabstrip_->tab_at(index);
    tab->set_group(group);
    tab->UpdateAccessibleName();
  }
}

void BrowserTabStripController::OnTabGroupChanged(
    const TabGroupChange& change) {
  switch (change.type) {
    case TabGroupChange::kCreated:
      tabstrip_->tab_container()->OnGroupCreated(change.group);
      break;
    case TabGroupChange::kClosed:
      tabstrip_->tab_container()->OnGroupClosed(change.group);
      break;
    case TabGroupChange::kVisualsChanged:
    case TabGroupChange::kEditorOpened:
      break;
  }
}

void BrowserTabStripController::UpdateTab(int index) {
  tabstrip_->SetTabData(index, TabRendererData::FromTabInModel(model_, index));
}

/*
 * Joins a model's controller, a tab container, a drag context and an optional hover-card
 * controller into one view. Model changes arrive by index and pass to the container, which takes
 * the tab views; a tab's questions arrive with its pointer, which is turned into a model index
 * before the model is asked. InitFromModel() must run once after construction to bring in the
 * model's tabs. A drag controller held by the drag context counts as animation, so hover-card
 * requests made meanwhile become requests to hide.
 */
#include "chrome/browser/ui/views/tabs/tab_strip.h"

#include <utility>
#include <vector>

#include "base/check.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/views/tabs/tab.h"
#include "chrome/browser/ui/views/tabs/tab_drag_context.h"
#include "chrome/browser/ui/views/tabs/tab_drag_controller.h"
#include "chrome/browser/ui/views/tabs/tab_hover_card_controller.h"
#include "chrome/browser/ui/views/tabs/tab_strip_controller.h"

TabDragContext::TabDragContext(TabStrip* tab_strip) : tab_strip_(tab_strip) {}

TabDragContext::~TabDragContext() = default;

void TabDragContext::SetDragController(
    std::unique_ptr<TabDragController> controller) {
  // Assigning destroys the controller held before; null leaves none, and MaybeStartDrag() can then
  // start another drag.
  drag_controller_ = std::move(controller);
}

TabStrip::TabStrip(
    std::unique_ptr<TabStripController> controller,
    std::unique_ptr<TabHoverCardController> hover_card_controller,
    TabContainerFactory container_factory)
    : controller_(std::move(controller)),
      hover_card_controller_(std::move(hover_card_controller)) {
  CHECK(controller_);
  if (hover_card_controller_) {
    hover_card_controller_->set_tab_strip(this);
  }
  // Made before the container, because both the factory and the default container are given its
  // pointer.
  drag_context_ = AddChildView(std::make_unique<TabDragContext>(this));
  std::unique_ptr<TabContainerImpl> container =
      container_factory
          ? container_factory(*this, hover_card_controller_.get(),
                              drag_context_, *this)
          : std::make_unique<TabContainerImpl>(
                *this, hover_card_controller_.get(), drag_context_, *this);
  tab_container_ = AddChildView(std::move(container));
}

TabStrip::~TabStrip() {
  // The container stops the drag context's animations as it goes.
  RemoveChildViewT(tab_container_);
  // The discarded result of RemoveChildViewT() owned the container, so it is already destroyed
  // here, while the drag context and hover-card controller still exist.
  tab_container_ = nullptr;
}

void TabStrip::InitFromModel() {
  CHECK(!initialized_);
  // Set before the call, so a nested InitFromModel() fails the CHECK too.
  initialized_ = true;
  controller_->InitFromModel(this);
}

void TabStrip::AddTabAt(int model_index, TabRendererData data) {
  std::unique_ptr<Tab> tab = CreateTab();
  tab->SetData(std::move(data));
  tab_container_->AddTab(std::move(tab), model_index);
}

void TabStrip::RemoveTabAt(int model_index) {
  Tab* tab = tab_at(model_index);
  // Done before the removal because the card holds a raw pointer to its target; a card for another
  // tab is left alone.
  if (hover_card_controller_) {
    const TabHoverCardBubbleView* card = hover_card_controller_->hover_card();
    if (card && card->target == tab) {
      UpdateHoverCard(nullptr, HoverCardUpdateType::kTabRemoved);
    }
  }
  tab_container_->RemoveTab(model_index);
}

void TabStrip::MoveTab(int from_model_index,
                       int to_model_index,
                       TabRendererData data) {
  tab_container_->MoveTab(from_model_index, to_model_index);
  // The tab already sits at its new place: after a move from 0 to 2, the data belongs to index 2.
  SetTabData(to_model_index, std::move(data));
}

void TabStrip::SetTabData(int model_index, TabRendererData data) {
  tab_at(model_index)->SetData(std::move(data));
}

void TabStrip::ActiveTabChanged(int old_index, int new_index) {
  for (int index : {old_index, new_index}) {
    // Skips a missing tab and an index past the end, such as 3 in a strip of three tabs.
    if (index >= 0 && index < GetTabCount()) {
      tab_at(index)->ActiveStateChanged();
    }
  }
}

content::WebContents* TabStrip::GetWebContentsOf(const Tab* tab) const {
  std::optional<int> index = GetModelIndexOf(tab);
  TabStripModel* model = controller_->GetModel();
  // Tests that an index is present, not its value, so the first tab, at 0, passes.
  return index && model ? model->GetWebContentsAt(*index) : nullptr;
}

bool TabStrip::IsAnimating() const {
  return tab_container_->bounds_animator().IsAnimating() ||
         drag_context_->drag_controller();
}

Browser* TabStrip::GetBrowser() const {
  return controller_->GetBrowser();
}

bool TabStrip::IsActiveTab(const Tab* tab) const {
  std::optional<int> index = GetModelIndexOf(tab);
  TabStripModel* model = controller_->GetModel();
  return index && model && model->active_index() == *index;
}

bool TabStrip::IsTabSelected(const Tab* tab) const {
  std::optional<int> index = GetModelIndexOf(tab);
  TabStripModel* model = controller_->GetModel();
  return index && model && model->IsTabSelected(*index);
}

void TabStrip::ShowContextMenuForTab(Tab* tab,
                                     const gfx::Point& point,
                                     ui::mojom::MenuSourceType source_type) {
  controller_->ShowContextMenuForTab(tab, point, source_type);
}

void TabStrip::MaybeStartDrag(
    TabSlotView* source,
    const ui::MouseEvent& event,
    const ui::ListSelectionModel& original_selection) {
  std::optional<int> source_index = GetModelIndexOf(source);
  if (!source_index || drag_context_->drag_controller()) {
    return;
  }
  std::vector<TabSlotView*> dragging;
  // With 1 and 3 selected, a press on 3 drags both, while a press on 2 drags only 2.
  if (original_selection.IsSelected(*source_index)) {
    for (size_t index : original_selection.selected_indices()) {
      // The selection was taken earlier and may name indices the strip no longer has.
      if (static_cast<int>(index) < GetTabCount()) {
        dragging.push_back(tab_at(static_cast<int>(index)));
      }
    }
  } else {
    dragging.push_back(source);
  }
  std::unique_ptr<TabDragController> drag = TabDragController::Create();
  // The context gets the controller only if it outlives Init(); otherwise it is destroyed on
  // return and no drag is recorded.
  if (drag->Init(drag_context_, source, dragging, event.location(), 0,
                 original_selection, TabDragController::EventSource::kMouse) ==
      TabDragController::Liveness::kAlive) {
    drag_context_->SetDragController(std::move(drag));
  }
}

void TabStrip::UpdateHoverCard(Tab* tab, HoverCardUpdateType update_type) {
  // Even a request for a real tab turns into a hide while tabs move, and its reason is replaced as
  // well.
  if (IsAnimating()) {
    tab = nullptr;
    update_type = HoverCardUpdateType::kAnimating;
  }
  tab_container_->UpdateHoverCard(tab, update_type);
}

std::unique_ptr<Tab> TabStrip::CreateTab() {
  return std::make_unique<Tab>(this);
}

/*
 * Follows a drag and, once it goes far enough above or below the strip, moves the dragged tabs'
 * contents into a new browser window. Init has to run before Drag, which uses the source context
 * without a null check. Detaching happens at most once per drag, since a set torn_off_browser_
 * makes later Drag calls return at once.
 */
#include "chrome/browser/ui/views/tabs/tab_drag_controller.h"

#include <memory>
#include <utility>

#include "base/check.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/views/tabs/tab_drag_context.h"
#include "chrome/browser/ui/views/tabs/tab_slot_view.h"
#include "chrome/browser/ui/views/tabs/tab_strip.h"
#include "content/public/browser/web_contents.h"

namespace {
TabDragController::Factory g_factory = nullptr;
}  // namespace

// static
void TabDragController::SetFactory(Factory factory) {
  g_factory = factory;
}

// static
std::unique_ptr<TabDragController> TabDragController::Create() {
  // Without a factory, or after SetFactory(nullptr), the base class itself is used.
  return g_factory ? g_factory() : std::make_unique<TabDragController>();
}

TabDragController::TabDragController() = default;

TabDragController::~TabDragController() = default;

TabDragController::Liveness TabDragController::Init(
    TabDragContext* source_context,
    TabSlotView* source_view,
    const std::vector<TabSlotView*>& dragging_views,
    const gfx::Point& mouse_offset,
    int source_view_offset,
    ui::ListSelectionModel initial_selection_model,
    EventSource event_source) {
  CHECK(source_context);
  source_context_ = source_context;
  dragged_views_ = dragging_views;
  return Liveness::kAlive;
}

void TabDragController::Drag(const gfx::Point& point) {
  if (torn_off_browser_) {
    return;
  }
  const TabStrip* strip = source_context_->tab_strip();
  // The limits themselves still count as inside. For a strip 40 high, y from -15 to 55 keeps the
  // tabs, while -16 or 56 is past it.
  const bool past_strip =
      point.y() < -kVerticalDetachMagnetism ||
      point.y() > strip->bounds().height() + kVerticalDetachMagnetism;
  if (past_strip && detach_behavior_ == DETACHABLE) {
    Detach();
  }
  // Within the strip the tabs keep their order: nothing is laid out here.
}

void TabDragController::Detach() {
  TabStrip* strip = source_context_->tab_strip();
  Browser* source = strip->GetBrowser();
  if (!source) {
    return;
  }
  TabStripModel* model = source->tab_strip_model();
  // The dragged tabs' contents, in strip order, with their pinned state.
  std::vector<std::pair<std::unique_ptr<content::WebContents>, bool>> tabs;
  // Walking backwards and inserting at the front keeps strip order: C, B, A are taken in turn and
  // end as A, B, C. The index is looked up anew for each view because every detach changes the
  // model; views no longer in the strip are skipped.
  for (auto it = dragged_views_.rbegin(); it != dragged_views_.rend(); ++it) {
    std::optional<int> index = strip->GetModelIndexOf(*it);
    if (!index) {
      continue;
    }
    // Read before the detach, after which the index no longer names this tab.
    const bool pinned = model->IsTabPinned(*index);
    tabs.emplace(tabs.begin(), model->DetachWebContentsAtForInsertion(*index),
                 pinned);
  }
  dragged_views_.clear();
  if (tabs.empty()) {
    return;
  }
  torn_off_browser_ =
      Browser::Create(Browser::CreateParams(source->profile(), true));
  for (auto& [contents, pinned] : tabs) {
    torn_off_browser_->tab_strip_model()->InsertWebContentsAt(
        -1, std::move(contents), ADD_ACTIVE | (pinned ? ADD_PINNED : 0));
  }
}

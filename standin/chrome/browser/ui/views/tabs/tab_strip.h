// A window's strip of tabs: the tab views of its model (kept in step by its
// controller), in a tab container, with a drag context and a hover-card
// controller. Tabs ask it for their window, menus, drags and hover cards.
//
//   auto strip = std::make_unique<TabStrip>(
//       std::make_unique<BrowserTabStripController>(model, browser_view),
//       std::make_unique<TabHoverCardController>(browser));
//
// An embedder's strip makes its own container (through the factory it
// passes) and tabs (CreateTab). Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_TABS_TAB_STRIP_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_TABS_TAB_STRIP_H_

#include <memory>
#include <optional>

#include "chrome/browser/ui/tabs/tab_renderer_data.h"
#include "chrome/browser/ui/views/tabs/tab_container.h"
#include "chrome/browser/ui/views/tabs/tab_slot_controller.h"
#include "ui/views/view.h"

class Browser;
class Tab;
class TabDragContext;
class TabHoverCardController;
class TabStripController;

namespace content {
class WebContents;
}

class TabStrip : public views::View,
                 public TabContainerController,
                 public TabSlotController {
  VIEWS_METADATA_DECLARED_IN("TabStrip",
                             "chrome/browser/ui/views/tabs/tab_strip",
                             views::View)

 public:
  using TabContainerFactory = std::unique_ptr<TabContainerImpl> (*)(
      TabContainerController& controller,
      TabHoverCardController* hover_card_controller,
      TabDragContext* drag_context,
      TabSlotController& tab_slot_controller);

  // REQUIRES: `controller` is not null; `hover_card_controller` may be.
  // The container is the platform's without `container_factory`.
  TabStrip(std::unique_ptr<TabStripController> controller,
           std::unique_ptr<TabHoverCardController> hover_card_controller,
           TabContainerFactory container_factory = nullptr);
  TabStrip(const TabStrip&) = delete;
  TabStrip& operator=(const TabStrip&) = delete;
  ~TabStrip() override;

  TabStripController* controller() const { return controller_.get(); }
  TabHoverCardController* hover_card_controller() const {
    return hover_card_controller_.get();
  }
  TabContainerImpl* tab_container() const { return tab_container_; }
  TabDragContext* drag_context() const { return drag_context_; }
  // The controller's window.
  Browser* browser() const { return GetBrowser(); }

  // Kept in step with the model by the controller.
  void AddTabAt(int model_index, TabRendererData data);
  void RemoveTabAt(int model_index);
  void MoveTab(int from_model_index, int to_model_index, TabRendererData data);
  void SetTabData(int model_index, TabRendererData data);
  // The active tab changed from `old_index` to `new_index` (either may be
  // TabStripModel::kNoTab).
  void ActiveTabChanged(int old_index, int new_index);

  int GetTabCount() const { return tab_container_->GetTabCount(); }
  Tab* tab_at(int model_index) const {
    return tab_container_->GetTabAtModelIndex(model_index);
  }
  std::optional<int> GetModelIndexOf(const TabSlotView* slot_view) const {
    return tab_container_->GetModelIndexOf(slot_view);
  }
  // The contents the tab shows; null for a tab not in the model.
  content::WebContents* GetWebContentsOf(const Tab* tab) const;
  // Whether tabs are moving (an animation or a drag).
  bool IsAnimating() const;

  // TabSlotController:
  Browser* GetBrowser() const override;
  bool IsActiveTab(const Tab* tab) const override;
  bool IsTabSelected(const Tab* tab) const override;
  void ShowContextMenuForTab(Tab* tab,
                             const gfx::Point& point,
                             ui::mojom::MenuSourceType source_type) override;
  // Drags the selection when `source` is in it, else `source` alone.
  void MaybeStartDrag(
      TabSlotView* source,
      const ui::MouseEvent& event,
      const ui::ListSelectionModel& original_selection) override;
  void UpdateHoverCard(Tab* tab, HoverCardUpdateType update_type) override;

 protected:
  // A view for a new tab of the model.
  virtual std::unique_ptr<Tab> CreateTab();

 private:
  const std::unique_ptr<TabStripController> controller_;
  const std::unique_ptr<TabHoverCardController> hover_card_controller_;
  TabDragContext* drag_context_ = nullptr;
  TabContainerImpl* tab_container_ = nullptr;
  bool initialized_ = false;

 public:
  // Takes the model's tabs; the strip is then in step with it. REQUIRES:
  // once, after construction (the embedder's tabs need its whole strip).
  void InitFromModel();
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_TABS_TAB_STRIP_H_

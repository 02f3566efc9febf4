// What a tab asks of its strip: its window, whether it is active or
// selected, its context menu, drags and hover cards.
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_TABS_TAB_SLOT_CONTROLLER_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_TABS_TAB_SLOT_CONTROLLER_H_

#include "ui/base/models/list_selection_model.h"
#include "ui/base/mojom/ui_base_types.mojom.h"
#include "ui/events/event.h"
#include "ui/gfx/geometry/point.h"

class Browser;
class Tab;
class TabSlotView;

class TabSlotController {
 public:
  // Why a hover card is shown, moved or hidden.
  enum class HoverCardUpdateType {
    kHover,
    kFocus,
    kTabDataChanged,
    kAnimating,
    kTabRemoved,
    kSelectionChanged,
    kEvent,
    kDragStarted,
  };

  virtual ~TabSlotController() = default;

  // Null while the strip has none (a tab being torn down).
  virtual Browser* GetBrowser() const = 0;
  virtual bool IsActiveTab(const Tab* tab) const = 0;
  virtual bool IsTabSelected(const Tab* tab) const = 0;
  // `point` in screen coordinates.
  virtual void ShowContextMenuForTab(Tab* tab,
                                     const gfx::Point& point,
                                     ui::mojom::MenuSourceType source_type) = 0;
  // A press on `source` may become a drag of the selection it had.
  virtual void MaybeStartDrag(
      TabSlotView* source,
      const ui::MouseEvent& event,
      const ui::ListSelectionModel& original_selection) = 0;
  // `tab` null hides the card.
  virtual void UpdateHoverCard(Tab* tab, HoverCardUpdateType update_type) = 0;
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_TABS_TAB_SLOT_CONTROLLER_H_

/*
 * Shows the system's tab menu for a tab. The tab is first turned into its model index, and the
 * menu is built for that index and kept as a member while it runs.
 */
#include "browser/ui/views/tabs/pelva_browser_tab_strip_controller.h"

#include <optional>

#include "browser/ui/views/tabs/pelva_tab_context_menu_contents.h"
#include "chrome/browser/ui/views/tabs/tab.h"
#include "chrome/browser/ui/views/tabs/tab_strip.h"

PelvaBrowserTabStripController::PelvaBrowserTabStripController(
    TabStripModel* model,
    BrowserView* browser_view)
    : BrowserTabStripController(model, browser_view) {}

PelvaBrowserTabStripController::~PelvaBrowserTabStripController() = default;

void PelvaBrowserTabStripController::ShowContextMenuForTab(
    Tab* tab,
    const gfx::Point& point,
    ui::mojom::MenuSourceType source_type) {
  std::optional<int> index = tabstrip()->GetModelIndexOf(tab);
  // Leaves early, so the previous menu object stays in place.
  if (!index) {
    return;
  }
  // The new contents are built before the old ones are destroyed.
  context_menu_contents_ =
      std::make_unique<PelvaTabContextMenuContents>(tab, this, *index);
  context_menu_contents_->RunMenuAt(point, source_type);
}

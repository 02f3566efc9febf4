/*
 * Puts the system's container, tabs and controllers into the platform's tab strip and filters two
 * of its steps. A drag or a hover update first meets a check here and either ends there or goes on
 * to the base unchanged. BuildPelvaTabStrip() makes the two controllers and moves them into the
 * strip, which owns them from then on.
 */
#include "browser/ui/views/tabs/pelva_tab_strip.h"

#include <optional>
#include <utility>

#include "base/feature_list.h"
#include "browser/ui/tabs/features.h"
#include "browser/ui/tabs/shared_contents_data.h"
#include "browser/ui/tabs/shared_pinned_tab_service_factory.h"
#include "browser/ui/views/tabs/pelva_browser_tab_strip_controller.h"
#include "browser/ui/views/tabs/pelva_tab.h"
#include "browser/ui/views/tabs/pelva_tab_container.h"
#include "browser/ui/views/tabs/pelva_tab_hover_card_controller.h"
#include "browser/ui/views/tabs/pelva_tab_hover_mode.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/views/frame/browser_view.h"

namespace {

// Passed to the TabStrip constructor as a function, which is how the base comes to hold a
// PelvaTabContainer without knowing the type.
std::unique_ptr<TabContainerImpl> CreatePelvaTabContainer(
    TabContainerController& controller,
    TabHoverCardController* hover_card_controller,
    TabDragContext* drag_context,
    TabSlotController& tab_slot_controller) {
  return std::make_unique<PelvaTabContainer>(
      controller, hover_card_controller, drag_context, tab_slot_controller);
}

}  // namespace

PelvaTabStrip::PelvaTabStrip(
    std::unique_ptr<TabStripController> controller,
    std::unique_ptr<TabHoverCardController> hover_card_controller)
    : TabStrip(std::move(controller),
               std::move(hover_card_controller),
               &CreatePelvaTabContainer) {}

PelvaTabStrip::~PelvaTabStrip() = default;

void PelvaTabStrip::MaybeStartDrag(
    TabSlotView* source,
    const ui::MouseEvent& event,
    const ui::ListSelectionModel& original_selection) {
  // The order of the tests matters: the slot type is checked before the cast to Tab, since a group
  // header is a slot too. With the feature off, or for an unpinned tab, the drag goes straight to
  // the platform.
  if (base::FeatureList::IsEnabled(tabs::features::kPelvaSharedPinnedTabs) &&
      source->GetTabSlotViewType() == TabSlotView::ViewType::kTab &&
      static_cast<Tab*>(source)->data().pinned) {
    Browser* browser = GetBrowser();
    std::optional<int> index = GetModelIndexOf(source);
    // A tab that left the model has nothing to drag.
    if (!browser || !index) {
      return;
    }
    // The profile's service is the one that marks placeholders: it must
    // exist before the mark is read.
    SharedPinnedTabServiceFactory::GetForProfile(browser->profile());
    content::WebContents* contents =
        browser->tab_strip_model()->GetWebContentsAt(*index);
    // The page is in another window: this slot only holds its place.
    if (contents && DummyContentsData::FromWebContents(contents)) {
      return;
    }
  }
  TabStrip::MaybeStartDrag(source, event,
                           ui::ListSelectionModel(original_selection));
}

void PelvaTabStrip::UpdateHoverCard(Tab* tab,
                                    HoverCardUpdateType update_type) {
  // Returns for a null tab as well, which is the request to hide: in tooltip mode no card was made
  // by this path, so there is none to hide.
  if (GetTabHoverMode(GetBrowser()) == TabHoverMode::kTooltip) {
    return;
  }
  TabStrip::UpdateHoverCard(tab, update_type);
}

std::unique_ptr<Tab> PelvaTabStrip::CreateTab() {
  return std::make_unique<PelvaTab>(this);
}

std::unique_ptr<TabStrip> BuildPelvaTabStrip(BrowserView* browser_view) {
  Browser* browser = browser_view->browser();
  // The controller takes the model from the browser, so the view must already have its browser,
  // and the browser its model.
  auto controller = std::make_unique<PelvaBrowserTabStripController>(
      browser->tab_strip_model(), browser_view);
  auto hover_card_controller =
      std::make_unique<PelvaTabHoverCardController>(browser);
  return std::make_unique<PelvaTabStrip>(std::move(controller),
                                         std::move(hover_card_controller));
}

// The tab strip of the system's windows: no hover cards in tooltip mode,
// and a pinned tab whose page is shown in another window (its contents a
// shared-pinned-tab placeholder) does not drag. It is built with the
// system's container and tabs; BuildPelvaTabStrip() builds it with the
// system's controllers.
//
//   std::unique_ptr<TabStrip> strip = BuildPelvaTabStrip(browser_view);
//
// Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_TABS_PELVA_TAB_STRIP_H_
#define BROWSER_UI_VIEWS_TABS_PELVA_TAB_STRIP_H_

#include <memory>

#include "chrome/browser/ui/views/tabs/tab_strip.h"

class BrowserView;

class PelvaTabStrip : public TabStrip {
  VIEWS_METADATA_DECLARED_IN("PelvaTabStrip",
                             "pelva/browser/ui/views/tabs/pelva_tab_strip",
                             TabStrip)

 public:
  PelvaTabStrip(std::unique_ptr<TabStripController> controller,
                std::unique_ptr<TabHoverCardController> hover_card_controller);
  ~PelvaTabStrip() override;

  // TabStrip:
  void MaybeStartDrag(
      TabSlotView* source,
      const ui::MouseEvent& event,
      const ui::ListSelectionModel& original_selection) override;
  void UpdateHoverCard(Tab* tab, HoverCardUpdateType update_type) override;

 protected:
  std::unique_ptr<Tab> CreateTab() override;
};

// In this order: the system's tab-strip controller over the window's
// model, its hover-card controller, then its strip from both.
std::unique_ptr<TabStrip> BuildPelvaTabStrip(BrowserView* browser_view);

#endif  // BROWSER_UI_VIEWS_TABS_PELVA_TAB_STRIP_H_

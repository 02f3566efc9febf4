/*
 * Builds a window's tab strip with the installed builder, or with the platform's classes when
 * there is none, and then fills it from the model.
 */
#include "chrome/browser/ui/views/tabs/tab_strip_region_view.h"

#include <utility>

#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/views/frame/browser_view.h"
#include "chrome/browser/ui/views/tabs/browser_tab_strip_controller.h"
#include "chrome/browser/ui/views/tabs/tab_hover_card_controller.h"
#include "chrome/browser/ui/views/tabs/tab_strip.h"

namespace {

// Shared by all windows; a change affects only strips built afterwards.
TabStripRegionView::TabStripBuilder g_builder = nullptr;

std::unique_ptr<TabStrip> BuildPlatformTabStrip(BrowserView* browser_view) {
  Browser* browser = browser_view->browser();
  auto controller = std::make_unique<BrowserTabStripController>(
      browser->tab_strip_model(), browser_view);
  auto hover_card_controller =
      std::make_unique<TabHoverCardController>(browser);
  return std::make_unique<TabStrip>(std::move(controller),
                                    std::move(hover_card_controller));
}

}  // namespace

// static
void TabStripRegionView::SetTabStripBuilder(TabStripBuilder builder) {
  g_builder = builder;
}

// static
std::unique_ptr<TabStrip> TabStripRegionView::BuildTabStrip(
    BrowserView* browser_view) {
  std::unique_ptr<TabStrip> strip = g_builder
                                        ? g_builder(browser_view)
                                        : BuildPlatformTabStrip(browser_view);
  // Runs after construction because a virtual CreateTab() called from the base constructor would
  // miss an embedder's override. A builder must not call it itself, or the strip's CHECK fails.
  strip->InitFromModel();
  return strip;
}

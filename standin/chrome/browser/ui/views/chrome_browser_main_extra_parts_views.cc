/*
 * Takes the provider from CreateLayoutProvider, so a factory has to be set before
 * PreCreateMainMessageLoop to have an effect.
 */
#include "chrome/browser/ui/views/chrome_browser_main_extra_parts_views.h"

ChromeBrowserMainExtraPartsViews::ChromeBrowserMainExtraPartsViews() = default;
ChromeBrowserMainExtraPartsViews::~ChromeBrowserMainExtraPartsViews() = default;

void ChromeBrowserMainExtraPartsViews::PreCreateMainMessageLoop() {
  layout_provider_ = ChromeLayoutProvider::CreateLayoutProvider();
}

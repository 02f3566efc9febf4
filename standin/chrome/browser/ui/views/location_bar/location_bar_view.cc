#include "chrome/browser/ui/views/location_bar/location_bar_view.h"

#include <utility>

#include "base/check.h"
#include "base/trace_event/trace_event.h"
#include "chrome/browser/ui/omnibox/chrome_omnibox_client.h"
#include "components/startup_metric_utils/browser/startup_metric_utils.h"

namespace {
LocationBarView::OmniboxViewFactory g_omnibox_view_factory = nullptr;
}  // namespace

// static
void LocationBarView::SetOmniboxViewFactory(OmniboxViewFactory factory) {
  g_omnibox_view_factory = factory;
}

LocationBarView::LocationBarView(Browser* browser,
                                 Profile* profile,
                                 bool is_popup_mode)
    : browser_(browser), profile_(profile), is_popup_mode_(is_popup_mode) {}

LocationBarView::~LocationBarView() = default;

void LocationBarView::Init() {
  CHECK(!omnibox_view_);
  TRACE_EVENT0("ui", "LocationBarView::Init");
  TRACE_EVENT0("startup", "LocationBarView::StartupToInit");
  startup_metric_utils::GetBrowser().RecordStartupStep(kStartupToInitMetric);
  auto controller = std::make_unique<OmniboxController>(CreateOmniboxClient());
  omnibox_view_ = AddChildView(CreateOmniboxView(
      is_popup_mode_, std::move(controller), gfx::FontList()));
}

std::unique_ptr<OmniboxClient> LocationBarView::CreateOmniboxClient() {
  return std::make_unique<ChromeOmniboxClient>(this, browser_, profile_);
}

std::unique_ptr<OmniboxViewViews> LocationBarView::CreateOmniboxView(
    bool popup_window_mode,
    std::unique_ptr<OmniboxController> controller,
    const gfx::FontList& font_list) {
  if (g_omnibox_view_factory) {
    return g_omnibox_view_factory(popup_window_mode, std::move(controller),
                                  this, font_list);
  }
  return std::make_unique<OmniboxViewViews>(
      popup_window_mode, std::move(controller), this, font_list);
}

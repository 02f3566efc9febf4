/*
 * Answers distance lookups from a small table of the browser's own and leaves the rest to the
 * views provider. It also chooses which provider gets made; changing the factory affects only
 * providers made afterwards.
 */
#include "chrome/browser/ui/views/chrome_layout_provider.h"

namespace {

ChromeLayoutProvider::Factory g_factory = nullptr;

struct DistanceEntry {
  int metric;
  int value;
};

constexpr DistanceEntry kChromeDistances[] = {
    {DISTANCE_INFOBAR_HEIGHT, 40},
    {DISTANCE_TOAST_CONTROL_VERTICAL, 8},
    {DISTANCE_TOAST_LABEL_VERTICAL, 12},
};

}  // namespace

ChromeLayoutProvider::ChromeLayoutProvider() = default;
ChromeLayoutProvider::~ChromeLayoutProvider() = default;

// static
std::unique_ptr<ChromeLayoutProvider>
ChromeLayoutProvider::CreateLayoutProvider() {
  if (g_factory) {
    return g_factory();
  }
  return std::make_unique<ChromeLayoutProvider>();
}

// static
void ChromeLayoutProvider::SetLayoutProviderFactory(Factory factory) {
  g_factory = factory;
}

int ChromeLayoutProvider::GetDistanceMetric(int metric) const {
  // DISTANCE_INFOBAR_HEIGHT returns 40 from the table, while a metric with no entry runs through
  // the loop to the base class.
  for (const DistanceEntry& entry : kChromeDistances) {
    if (entry.metric == metric) {
      return entry.value;
    }
  }
  return views::LayoutProvider::GetDistanceMetric(metric);
}

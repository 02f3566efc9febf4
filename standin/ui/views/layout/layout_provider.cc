#include "ui/views/layout/layout_provider.h"

#include <algorithm>

#include "base/check.h"

namespace views {
namespace {

LayoutProvider* g_current = nullptr;

struct DistanceEntry {
  int metric;
  int value;
};

// The distances the stand-in knows, by metric number.
constexpr DistanceEntry kDistances[] = {
    {DISTANCE_DIALOG_CONTENT_MARGIN_BOTTOM_CONTROL, 10},
    {DISTANCE_RELATED_CONTROL_HORIZONTAL, 16},
    {DISTANCE_RELATED_BUTTON_HORIZONTAL, 8},
    {DISTANCE_RELATED_LABEL_HORIZONTAL, 12},
    {DISTANCE_UNRELATED_CONTROL_HORIZONTAL, 16},
};

// Radii by emphasis, kNone to kHigh; kMaximum depends on the size.
constexpr int kCornerRadii[] = {0, 4, 4, 8};

}  // namespace

LayoutProvider::LayoutProvider() {
  g_current = this;
}

LayoutProvider::LayoutProvider(DefaultTag) {}

LayoutProvider::~LayoutProvider() {
  if (g_current == this) {
    g_current = nullptr;
  }
}

// static
LayoutProvider* LayoutProvider::Get() {
  if (g_current) {
    return g_current;
  }
  // Kept for the process's life, as the installed provider would be.
  static LayoutProvider* const defaults = new LayoutProvider(DefaultTag{});
  return defaults;
}

int LayoutProvider::GetDistanceMetric(int metric) const {
  for (const DistanceEntry& entry : kDistances) {
    if (entry.metric == metric) {
      return entry.value;
    }
  }
  return 0;
}

int LayoutProvider::GetCornerRadiusMetric(Emphasis emphasis,
                                          const gfx::Size& size) const {
  const int index = static_cast<int>(emphasis);
  CHECK(index >= 0 && index <= static_cast<int>(Emphasis::kMaximum))
      << "unknown emphasis " << index;
  if (emphasis == Emphasis::kMaximum) {
    return std::min(size.width(), size.height()) / 2;
  }
  return kCornerRadii[index];
}

}  // namespace views

#include "ui/views/layout/layout_provider.h"

namespace views {

// static
LayoutProvider* LayoutProvider::Get() {
  static LayoutProvider provider;
  return &provider;
}

int LayoutProvider::GetDistanceMetric(int metric) const {
  switch (metric) {
    case DISTANCE_RELATED_CONTROL_HORIZONTAL:
      return 16;
  }
  return 0;
}

}  // namespace views

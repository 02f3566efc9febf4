/*
 * Answers layout queries from fixed values: a corner radius by looking the emphasis up in a table,
 * one dialog margin by a special case, and other distances by asking the base provider.
 */
#include "browser/ui/views/pelva_layout_provider.h"

#include <array>
#include <cstdint>

#include "base/check.h"

namespace {

// Radius in pixels, indexed by emphasis: none, low, medium, high, maximum.
constexpr std::array<uint8_t, 5> kCornerRadiusByEmphasis = {0, 2, 8, 4, 8};

constexpr int kDialogContentMarginBottomControl = 8;

}  // namespace

PelvaLayoutProvider::PelvaLayoutProvider() = default;

PelvaLayoutProvider::~PelvaLayoutProvider() = default;

int PelvaLayoutProvider::GetDistanceMetric(int metric) const {
  if (metric == views::DISTANCE_DIALOG_CONTENT_MARGIN_BOTTOM_CONTROL) {
    return kDialogContentMarginBottomControl;
  }
  return ChromeLayoutProvider::GetDistanceMetric(metric);
}

int PelvaLayoutProvider::GetCornerRadiusMetric(views::Emphasis emphasis,
                                               const gfx::Size& size) const {
  // Medium is index 2 and gives 8; high is index 3 and gives 4. A negative value would turn into a
  // huge index, so the one upper bound check covers both ends.
  const auto index = static_cast<size_t>(emphasis);
  CHECK(index < kCornerRadiusByEmphasis.size())
      << "unknown emphasis " << static_cast<int>(emphasis);
  return kCornerRadiusByEmphasis[index];
}

std::unique_ptr<ChromeLayoutProvider> CreatePelvaLayoutProvider() {
  return std::make_unique<PelvaLayoutProvider>();
}

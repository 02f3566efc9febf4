/*
 * Keeps one process-wide list of supported scale factors, which the query searches and the test
 * scope swaps out and later puts back.
 */
#include "ui/base/resource/resource_scale_factor.h"

#include <algorithm>

#include "base/no_destructor.h"

namespace ui {
namespace {

std::vector<ResourceScaleFactor>& SupportedScaleFactors() {
  // Built on the first call and never destroyed, so the reference stays valid during process exit.
  static base::NoDestructor<std::vector<ResourceScaleFactor>> factors(
      std::vector<ResourceScaleFactor>{k100Percent, k200Percent});
  return *factors;
}

}  // namespace

bool IsScaleFactorSupported(ResourceScaleFactor scale_factor) {
  const auto& factors = SupportedScaleFactors();
  return std::find(factors.begin(), factors.end(), scale_factor) !=
         factors.end();
}

namespace test {

ScopedSetSupportedResourceScaleFactors::ScopedSetSupportedResourceScaleFactors(
    const std::vector<ResourceScaleFactor>& scale_factors)
    : original_(SupportedScaleFactors()) {
  SupportedScaleFactors() = scale_factors;
}

ScopedSetSupportedResourceScaleFactors::
    ~ScopedSetSupportedResourceScaleFactors() {
  // Nested scopes must end in reverse order, since each restores the list it found.
  SupportedScaleFactors() = original_;
}

}  // namespace test
}  // namespace ui

// Scale factors of resource packs, and the set the running system supports.
#ifndef STANDIN_UI_BASE_RESOURCE_RESOURCE_SCALE_FACTOR_H_
#define STANDIN_UI_BASE_RESOURCE_RESOURCE_SCALE_FACTOR_H_

#include <vector>

namespace ui {

enum ResourceScaleFactor {
  kScaleFactorNone = 0,  // Scale-independent resources.
  k100Percent,
  k200Percent,
  k300Percent,
};

// The scale factors of the displays this system can drive. The default is
// 100 and 200 percent; tests replace it.
bool IsScaleFactorSupported(ResourceScaleFactor scale_factor);

namespace test {

// Replaces the supported scale factors for the lifetime of the object.
class ScopedSetSupportedResourceScaleFactors {
 public:
  explicit ScopedSetSupportedResourceScaleFactors(
      const std::vector<ResourceScaleFactor>& scale_factors);
  ScopedSetSupportedResourceScaleFactors(
      const ScopedSetSupportedResourceScaleFactors&) = delete;
  ScopedSetSupportedResourceScaleFactors& operator=(
      const ScopedSetSupportedResourceScaleFactors&) = delete;
  ~ScopedSetSupportedResourceScaleFactors();

 private:
  std::vector<ResourceScaleFactor> original_;
};

}  // namespace test
}  // namespace ui

#endif  // STANDIN_UI_BASE_RESOURCE_RESOURCE_SCALE_FACTOR_H_

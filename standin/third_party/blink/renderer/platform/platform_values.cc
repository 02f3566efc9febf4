/*
 * Holds one process-wide set of values that readers get by reference and a test scope overwrites,
 * then restores.
 */
#include "third_party/blink/renderer/platform/platform_values.h"

#include "base/no_destructor.h"

namespace blink {
namespace {

PlatformValues& Values() {
  static base::NoDestructor<PlatformValues> values;
  return *values;
}

}  // namespace

const PlatformValues& GetPlatformValues() {
  return Values();
}

ScopedPlatformValuesForTesting::ScopedPlatformValuesForTesting(
    const PlatformValues& values)
    : previous_(Values()) {
  // The old values are already copied, so nested scopes must end in reverse order.
  Values() = values;
}

ScopedPlatformValuesForTesting::~ScopedPlatformValuesForTesting() {
  Values() = previous_;
}

}  // namespace blink

// What the machine reports to pages before any protection: its cores and
// memory, the user's languages, the screen and the browser window. Fixed
// here (nothing reads a real machine); tests replace them for their scope.
//
//   blink::ScopedPlatformValuesForTesting values({.hardware_concurrency = 12});
//   blink::GetPlatformValues().hardware_concurrency;  // 12
//
// Threading: read on any thread; replace only while no page runs.

#ifndef STANDIN_THIRD_PARTY_BLINK_RENDERER_PLATFORM_PLATFORM_VALUES_H_
#define STANDIN_THIRD_PARTY_BLINK_RENDERER_PLATFORM_PLATFORM_VALUES_H_

#include <string>
#include <vector>

namespace blink {

struct PlatformRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// An aggregate, so that tests name only the values they change.
struct PlatformValues {
  int hardware_concurrency = 8;
  // In gigabytes.
  double device_memory = 8;
  std::vector<std::string> languages = {"en-US", "en"};
  // In screen pixels.
  PlatformRect screen = {0, 0, 1920, 1080};
  PlatformRect available_screen = {0, 25, 1920, 1055};
  // The window's outer bounds.
  PlatformRect window = {100, 50, 1280, 800};
};

const PlatformValues& GetPlatformValues();

// Replaces the values until it goes. Scopes nest.
class ScopedPlatformValuesForTesting {
 public:
  explicit ScopedPlatformValuesForTesting(const PlatformValues& values);
  ScopedPlatformValuesForTesting(const ScopedPlatformValuesForTesting&) =
      delete;
  ScopedPlatformValuesForTesting& operator=(
      const ScopedPlatformValuesForTesting&) = delete;
  ~ScopedPlatformValuesForTesting();

 private:
  const PlatformValues previous_;
};

}  // namespace blink

#endif  // STANDIN_THIRD_PARTY_BLINK_RENDERER_PLATFORM_PLATFORM_VALUES_H_

/*
 * Holds two separate process-wide values, the application's appearance and the current drawing
 * appearance; setting one does not change the other.
 */
#include "mac/app_kit/ns_appearance.h"

#include <utility>

#include "base/no_destructor.h"
#include "mac/os_version.h"

namespace {

std::optional<std::string>& Appearance() {
  static base::NoDestructor<std::optional<std::string>> appearance;
  return *appearance;
}

}  // namespace

void SetApplicationAppearance(std::optional<std::string> appearance_name) {
  Appearance() = std::move(appearance_name);
}

std::optional<std::string> GetApplicationAppearance() {
  return Appearance();
}

namespace {

std::optional<std::string>& Current() {
  static base::NoDestructor<std::optional<std::string>> current;
  return *current;
}

}  // namespace

std::optional<std::string> NSAppearance::currentAppearance() {
  return Current();
}

void NSAppearance::setCurrentAppearance(std::optional<std::string> name) {
  // The call is recorded before the move below, which would leave nothing to print.
  mac::RecordCall("setCurrentAppearance:(" + name.value_or("nil") + ")");
  Current() = std::move(name);
}

void NSAppearance::performAsCurrentDrawingAppearance(
    const std::function<void()>& block) {
  mac::TouchNewerSymbol({"performAsCurrentDrawingAppearance:", 11, 0});
  mac::RecordCall("performAsCurrentDrawingAppearance:(" + name_ + ")");
  // Keeping the old value lets calls nest: an inner block's end brings back the outer appearance.
  // Current() is written directly, so no setCurrentAppearance: call is recorded.
  std::optional<std::string> before = Current();
  Current() = name_;
  block();
  Current() = std::move(before);
}

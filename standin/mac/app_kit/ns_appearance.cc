#include "mac/app_kit/ns_appearance.h"

#include <utility>

#include "base/no_destructor.h"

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

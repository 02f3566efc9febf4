/*
 * Returns each version from a string built on the first call and never destroyed, so the
 * references stay valid until the process ends.
 */
#include "components/version_info/version_info.h"

#include "base/no_destructor.h"

namespace version_info {

const std::string& GetVersionNumber() {
  static const base::NoDestructor<std::string> version(TESSAL_VERSION);
  return *version;
}

const std::string& GetPlatformVersionNumber() {
  static const base::NoDestructor<std::string> version("156.0.8078.82");
  return *version;
}

}  // namespace version_info

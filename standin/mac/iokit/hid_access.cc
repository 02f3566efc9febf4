/*
 * Answers every access check from one process-wide atomic, which starts as granted and can be
 * changed by a test. The request type is recorded but does not affect the answer.
 */
#include "mac/iokit/hid_access.h"

#include <atomic>
#include <string>

#include "mac/os_version.h"

namespace {
std::atomic<IOHIDAccessType> g_access{kIOHIDAccessTypeGranted};
}  // namespace

IOHIDAccessType IOHIDCheckAccess(int request_type) {
  mac::TouchNewerSymbol({"IOHIDCheckAccess", 10, 15});
  mac::RecordCall("IOHIDCheckAccess(" + std::to_string(request_type) + ")");
  return g_access.load();
}

namespace mac {
void SetHIDAccessForTesting(IOHIDAccessType access) {
  g_access.store(access);
}
}  // namespace mac

/*
 * Keeps one process-wide authorization value in an atomic, so the test setter and the recorded
 * getter can run on different threads without a lock.
 */
#include "mac/core_bluetooth/cb_central_manager.h"

#include <atomic>

#include "mac/os_version.h"

namespace {
std::atomic<CBManagerAuthorization> g_authorization{3};
}  // namespace

CBManagerAuthorization CBCentralManager::authorization() {
  mac::TouchNewerSymbol({"CBCentralManager.authorization", 10, 15});
  mac::RecordCall("CBCentralManager.authorization()");
  return g_authorization.load();
}

namespace mac {
void SetBluetoothAuthorizationForTesting(CBManagerAuthorization value) {
  g_authorization.store(value);
}
}  // namespace mac

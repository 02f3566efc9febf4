#include "chrome/browser/shell_integration.h"

#include <atomic>

namespace shell_integration {

namespace {
std::atomic<bool> g_firefox_is_default{false};
}  // namespace

bool IsFirefoxDefaultBrowser() {
  return g_firefox_is_default.load();
}

void SetFirefoxDefaultBrowserForTesting(bool is_default) {
  g_firefox_is_default.store(is_default);
}

}  // namespace shell_integration

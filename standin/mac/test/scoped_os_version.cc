/*
 * Sets the macOS version that the fakes see and installs a handler that turns a touch of a newer
 * symbol into a gtest failure. Destruction restores the default version and removes the handler.
 */
#include "mac/test/scoped_os_version.h"

#include <gtest/gtest.h>

#include "base/check.h"
#include "mac/os_version.h"

namespace mac::test {
namespace {

bool g_active = false;

void FailOnNewerSymbol(const NewerSymbol& symbol, const OSVersion& running) {
  // Not fatal, so the test runs on. An 11.0 symbol on 10.15.7 reads "(macOS 11.0) touched on macOS
  // 10.15.7".
  ADD_FAILURE() << symbol.name << " (macOS " << symbol.major << "."
                << symbol.minor << ") touched on macOS " << running.major
                << "." << running.minor << "." << running.patch;
}

}  // namespace

ScopedOSVersion::ScopedOSVersion(std::string product_version,
                                 bool availability_check) {
  CHECK(!g_active) << "ScopedOSVersion does not nest";
  g_active = true;
  SetNewerSymbolHandler(&FailOnNewerSymbol);
  internal::SetOSVersionForTesting(std::move(product_version),
                                   availability_check);
}

ScopedOSVersion::~ScopedOSVersion() {
  internal::SetOSVersionForTesting(kDefaultProductVersion, true);
  SetNewerSymbolHandler(nullptr);
  g_active = false;
}

}  // namespace mac::test

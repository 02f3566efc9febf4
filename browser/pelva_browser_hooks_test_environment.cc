// Compiled into each test program of the system's browser code, so that the
// platform's routines run with the system's steps, as in the browser.

#include <gtest/gtest.h>

#include "browser/pelva_browser_hooks.h"

namespace {

class PelvaBrowserHooksEnvironment : public testing::Environment {
 public:
  void SetUp() override { InstallPelvaBrowserHooks(); }
};

testing::Environment* const kEnvironment =
    testing::AddGlobalTestEnvironment(new PelvaBrowserHooksEnvironment);

}  // namespace

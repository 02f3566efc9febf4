// A fixture for tests of the engine's sites with the system's hooks
// installed for the test's length, on a task environment that the test
// pages need.

#ifndef RENDERER_PALISAR_VREMMING_HOOKS_TEST_SITE_HOOKS_TEST_BASE_H_
#define RENDERER_PALISAR_VREMMING_HOOKS_TEST_SITE_HOOKS_TEST_BASE_H_

#include <string>

#include <gtest/gtest.h>

#include "base/test/task_environment.h"
#include "renderer/palisar/vremming_hooks/pelva_vremming_site_hooks.h"

namespace pelva_palisar {

class SiteHooksTestBase : public testing::Test {
 protected:
  SiteHooksTestBase() { InstallPelvaVremmingSiteHooks(); }
  ~SiteHooksTestBase() override { blink::SetVremmingSiteHooks(nullptr); }

  // "https://site<n>.com/", for checks over many sites.
  static std::string SiteUrl(int n) {
    return "https://site" + std::to_string(n) + ".com/";
  }

  base::test::TaskEnvironment task_environment_;
};

}  // namespace pelva_palisar

#endif  // RENDERER_PALISAR_VREMMING_HOOKS_TEST_SITE_HOOKS_TEST_BASE_H_

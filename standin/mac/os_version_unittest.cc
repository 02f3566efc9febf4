/*
 * Checks that the ways of reading the version agree with the text a ScopedOSVersion sets: the
 * sysctl, the packed availability check and the newer-symbol report. The tests share the
 * process-wide state, so each one sets the version it needs in a scope of its own.
 */
#include "mac/os_version.h"

#include <errno.h>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "mac/sys/sysctl.h"
#include "mac/test/scoped_os_version.h"

namespace mac {
namespace {

std::string ProductVersion() {
  // Just large enough for "10.15.7" and its NUL; a longer version would come back as an error
  // text.
  char text[8];
  size_t size = sizeof(text);
  if (sysctlbyname("kern.osproductversion", text, &size, nullptr, 0) != 0) {
    return "error " + std::to_string(errno);
  }
  // The reported size counts the NUL, which the string must not contain.
  return std::string(text, size - 1);
}

TEST(OSVersionTest, SysctlAnswersTheSetTextAndRefusesTheRest) {
  test::ScopedOSVersion os("10.15.7");
  EXPECT_EQ(ProductVersion(), "10.15.7");
  size_t size = 0;
  EXPECT_EQ(sysctlbyname("kern.osproductversion", nullptr, &size, nullptr, 0),
            0);
  EXPECT_EQ(size, 8u);
  char small[4];
  size = sizeof(small);
  EXPECT_EQ(sysctlbyname("kern.osproductversion", small, &size, nullptr, 0),
            -1);
  EXPECT_EQ(errno, ENOMEM);
  // The failed call above stored the needed size, 8, in the variable, so it is set back to the
  // real buffer size.
  size = sizeof(small);
  EXPECT_EQ(sysctlbyname("kern.osrelease", small, &size, nullptr, 0), -1);
  EXPECT_EQ(errno, ENOENT);
}

TEST(OSVersionTest, TheDefaultComesBackAfterAnOverride) {
  { test::ScopedOSVersion os("10.14.6"); }
  EXPECT_EQ(ProductVersion(), kDefaultProductVersion);
  EXPECT_NE(LookUpAvailabilityVersionCheck(), nullptr);
}

TEST(OSVersionTest, AvailabilityCheckComparesPackedVersions) {
  test::ScopedOSVersion os("11.2.3");
  AvailabilityVersionCheckFunction check = LookUpAvailabilityVersionCheck();
  ASSERT_NE(check, nullptr);
  // The cases sit on both sides of 11.2.3, one patch or one minor step away. The last has a lower
  // version and fails on its platform number alone.
  struct {
    uint32_t platform, version;
    bool expected;
  } cases[] = {
      {1, 11 << 16 | 2 << 8 | 3, true},  {1, 11 << 16 | 2 << 8 | 4, false},
      {1, 10 << 16 | 15 << 8, true},     {1, 11 << 16 | 3 << 8, false},
      {2, 10 << 16, false},
  };
  for (const auto& c : cases) {
    dyld_build_version_t v{c.platform, c.version};
    EXPECT_EQ(check(1, &v), c.expected) << c.platform << " " << c.version;
  }
}

TEST(OSVersionTest, AvailabilityCheckCanBeAbsent) {
  test::ScopedOSVersion os("11.0", /*availability_check=*/false);
  EXPECT_EQ(LookUpAvailabilityVersionCheck(), nullptr);
}

TEST(OSVersionTest, NewerSymbolFailsTheTestOnlyBelowItsVersion) {
  constexpr NewerSymbol kSymbol{"UTType", 11, 0};
  {
    test::ScopedOSVersion os("11.0");
    TouchNewerSymbol(kSymbol);  // No failure.
  }
  // The macro absorbs the one expected failure and itself fails if there is none or the text
  // differs. The override lives inside the statement, so it ends there too.
  EXPECT_NONFATAL_FAILURE(
      {
        test::ScopedOSVersion os("10.15.7");
        TouchNewerSymbol(kSymbol);
      },
      "UTType (macOS 11.0) touched on macOS 10.15.7");
}

TEST(OSVersionTest, SettingAVersionRunsTheResetHooksAndClearsCalls) {
  // Static, so that the lambda can use it without a capture and still convert to a plain function
  // pointer.
  static int resets = 0;
  internal::AddVersionCacheResetHook([] { ++resets; });
  RecordCall("CGMainDisplayID()");
  // Read after registration and compared as a difference, because the hook stays registered and
  // other version changes also count.
  int before = resets;
  test::ScopedOSVersion os("12.0");
  EXPECT_EQ(resets, before + 1);
  EXPECT_TRUE(RecordedCalls().empty());
}

}  // namespace
}  // namespace mac

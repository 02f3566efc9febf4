/*
 * Checks the real call on a present and a missing path, then a replacement that is set and removed
 * again.
 */
#include "mac/sys/statfs.h"

#include <errno.h>
#include <gtest/gtest.h>

namespace {

int ReadOnlyStatfs(const char*, struct statfs* buf) {
  *buf = {};
  buf->f_flags = mac::kMountReadOnly;
  return 0;
}

TEST(StatfsTest, RealCallAnswersAndFails) {
  struct statfs info;
  EXPECT_EQ(mac::Statfs("/", &info), 0);
  errno = 0;
  EXPECT_EQ(mac::Statfs("/nonexistent/path/for/statfs", &info), -1);
  EXPECT_EQ(errno, ENOENT);
}

TEST(StatfsTest, ReplacementAnswersUntilRestored) {
  mac::SetStatfsForTesting(&ReadOnlyStatfs);
  struct statfs info;
  // The path does not exist, so success here can only come from the replacement.
  ASSERT_EQ(mac::Statfs("/nonexistent", &info), 0);
  EXPECT_TRUE(info.f_flags & mac::kMountReadOnly);
  mac::SetStatfsForTesting(nullptr);
  EXPECT_EQ(mac::Statfs("/nonexistent", &info), -1);
}

}  // namespace

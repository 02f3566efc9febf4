// Death-test helpers for CHECK and DCHECK failures (both are live in every
// build here).
//
//   EXPECT_CHECK_DEATH(list.AddObserver(&observer));

#ifndef BASE_TEST_GTEST_UTIL_H_
#define BASE_TEST_GTEST_UTIL_H_

#include <gtest/gtest.h>

#define EXPECT_CHECK_DEATH(statement) EXPECT_DEATH(statement, "Check failed")
#define ASSERT_CHECK_DEATH(statement) ASSERT_DEATH(statement, "Check failed")
#define EXPECT_CHECK_DEATH_WITH(statement, msg) EXPECT_DEATH(statement, msg)
#define EXPECT_DCHECK_DEATH(statement) EXPECT_CHECK_DEATH(statement)
#define EXPECT_DCHECK_DEATH_WITH(statement, msg) EXPECT_DEATH(statement, msg)
#define EXPECT_NOTREACHED_DEATH(statement) EXPECT_DEATH(statement, "NOTREACHED")

#endif  // BASE_TEST_GTEST_UTIL_H_

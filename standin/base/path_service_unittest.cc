/*
 * Exercises lookup, overrides, environment-dependent paths and provider registration against the
 * real process-wide table. State outlives a test when tests share a process: disabled caching and
 * a registered provider stay, while overrides and the environment variable are put back by the
 * tests that change them.
 */
#include "base/path_service.h"

#include <stdlib.h>

#include <gtest/gtest.h>

#include "base/base_paths.h"
#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/test/scoped_path_override.h"

namespace base {
namespace {

TEST(PathServiceTest, BaseKeysResolve) {
  // PATH_START and PATH_END only bound the keys, so the loop runs strictly between them.
  for (int key = PATH_START + 1; key < PATH_END; ++key) {
    FilePath path;
    EXPECT_TRUE(PathService::Get(key, &path)) << key;
    EXPECT_TRUE(path.IsAbsolute()) << key << " " << path;
  }
  FilePath exe;
  ASSERT_TRUE(PathService::Get(FILE_EXE, &exe));
  EXPECT_EQ(exe.BaseName().value(), "base_unittests");
  EXPECT_EQ(PathService::CheckedGet(DIR_EXE), exe.DirName());
}

TEST(PathServiceTest, AppDataFollowsXdgConfigHome) {
  ScopedTempDir temp;
  ASSERT_TRUE(temp.CreateUniqueTempDir());
  const char* old = getenv("XDG_CONFIG_HOME");
  // Copied because a later setenv() may invalidate the string that getenv() returned.
  std::string saved = old ? old : "";
  setenv("XDG_CONFIG_HOME", temp.GetPath().value().c_str(), 1);
  // An answer cached earlier would hide the new variable. Caching stays off, so the second
  // setenv() below takes effect too.
  PathService::DisableCache();
  FilePath app_data;
  ASSERT_TRUE(PathService::Get(DIR_APP_DATA, &app_data));
  EXPECT_EQ(app_data, temp.GetPath());
  setenv("XDG_CONFIG_HOME", "relative/ignored", 1);
  ASSERT_TRUE(PathService::Get(DIR_APP_DATA, &app_data));
  // A relative value is ignored, and the path falls back to one ending in .config.
  EXPECT_EQ(app_data.BaseName().value(), ".config");
  if (old) {
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  } else {
    unsetenv("XDG_CONFIG_HOME");
  }
}

TEST(PathServiceTest, OverridesWinAndRestore) {
  FilePath original;
  ASSERT_TRUE(PathService::Get(DIR_HOME, &original));
  FilePath overridden;
  {
    ScopedPathOverride home(DIR_HOME);
    ASSERT_TRUE(PathService::Get(DIR_HOME, &overridden));
    EXPECT_NE(overridden, original);
    EXPECT_TRUE(DirectoryExists(overridden));
    {
      ScopedTempDir inner;
      ASSERT_TRUE(inner.CreateUniqueTempDir());
      ScopedPathOverride nested(DIR_HOME, inner.GetPath());
      FilePath now;
      ASSERT_TRUE(PathService::Get(DIR_HOME, &now));
      // Compared in absolute form, since storing an override can rewrite the path that way.
      EXPECT_EQ(now, MakeAbsoluteFilePath(inner.GetPath()));
    }
    FilePath back;
    ASSERT_TRUE(PathService::Get(DIR_HOME, &back));
    // Ending the inner override must bring back the outer one, not the provider's answer.
    EXPECT_EQ(back, overridden);
  }
  FilePath after;
  ASSERT_TRUE(PathService::Get(DIR_HOME, &after));
  EXPECT_EQ(after, original);
  EXPECT_FALSE(PathService::Override(DIR_CURRENT, original));
}

TEST(PathServiceTest, OverrideCreatesOrFails) {
  ScopedTempDir temp;
  ASSERT_TRUE(temp.CreateUniqueTempDir());
  // Two levels are missing, so creation has to make the parent as well.
  FilePath want = temp.GetPath().Append("made").Append("here");
  ASSERT_TRUE(PathService::OverrideAndCreateIfNeeded(DIR_CACHE, want,
                                                     /*is_absolute=*/true,
                                                     /*create=*/true));
  EXPECT_TRUE(DirectoryExists(want));
  // With nothing created, the missing directory cannot be made absolute, and the call fails before
  // it reaches the table.
  EXPECT_FALSE(PathService::OverrideAndCreateIfNeeded(
      DIR_CACHE, temp.GetPath().Append("missing"), /*is_absolute=*/false,
      /*create=*/false));
  FilePath got;
  ASSERT_TRUE(PathService::Get(DIR_CACHE, &got));
  EXPECT_EQ(got, want);  // The failed override changed nothing.
  EXPECT_TRUE(PathService::RemoveOverrideForTests(DIR_CACHE));
}

// The values are 1000, 1001 and 1002, which leaves DIR_TEST_DATA as the one key strictly between
// the bounds.
enum { PATH_TEST_START = 1000, DIR_TEST_DATA, PATH_TEST_END };

bool TestProvider(int key, FilePath* result) {
  if (key != DIR_TEST_DATA) {
    return false;
  }
  *result = FilePath("/test/data");
  return true;
}

TEST(PathServiceTest, RegisteredProvidersAnswerTheirRange) {
  PathService::RegisterProvider(&TestProvider, PATH_TEST_START, PATH_TEST_END);
  FilePath path;
  ASSERT_TRUE(PathService::Get(DIR_TEST_DATA, &path));
  EXPECT_EQ(path, FilePath("/test/data"));
  // Key 1007 lies outside the registered range, so TestProvider is not asked.
  EXPECT_FALSE(PathService::Get(PATH_TEST_END + 5, &path));
  // The new range [1001, 1003) shares key 1001 with [1000, 1002). The death test runs the call in
  // a child process, so this one survives the failed CHECK.
  EXPECT_DEATH(PathService::RegisterProvider(&TestProvider, PATH_TEST_START + 1,
                                             PATH_TEST_END + 1),
               "overlap");
}

}  // namespace
}  // namespace base

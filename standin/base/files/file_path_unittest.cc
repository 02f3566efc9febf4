/*
 * Checks the textual path operations through tables of inputs and expected strings plus a few
 * single cases. The paths needn't exist, since no test touches the disk. Most rows sit at the
 * edges: empty paths, the root, doubled separators, hidden names and "..".
 */
#include "base/files/file_path.h"

#include <gtest/gtest.h>

namespace base {
namespace {

struct PathCase {
  const char* input;
  const char* expected;
};

TEST(FilePathTest, DirNameAndBaseName) {
  const PathCase dir_cases[] = {
      {"", "."},           {"a", "."},     {"/a", "/"},  {"/a/b", "/a"},
      {"/a/b/", "/a"},     {"a/b", "a"},   {"/", "/"},
      {"/a//b//", "/a"},
  };
  // Streaming the input names the failing row, which the loop would otherwise hide.
  for (const auto& c : dir_cases) {
    EXPECT_EQ(FilePath(c.input).DirName().value(), c.expected) << c.input;
  }
  const PathCase base_cases[] = {
      {"", ""},       {"a", "a"}, {"/a/b", "b"}, {"/a/b/", "b"},
      {"/", "/"},     {"a/b.txt", "b.txt"},
  };
  for (const auto& c : base_cases) {
    EXPECT_EQ(FilePath(c.input).BaseName().value(), c.expected) << c.input;
  }
}

// Covers a base with and without a trailing separator, the root, and the bases "." and "", which
// yield the component alone.
TEST(FilePathTest, AppendJoinsWithOneSeparator) {
  const struct {
    const char* base;
    const char* component;
    const char* expected;
  } cases[] = {
      {"/a", "b", "/a/b"},    {"/a/", "b", "/a/b"}, {"/", "b", "/b"},
      {".", "b", "b"},        {"", "b", "b"},       {"/a", "", "/a"},
      {"a", "b/c", "a/b/c"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FilePath(c.base).Append(c.component).value(), c.expected)
        << c.base << " + " << c.component;
  }
}

TEST(FilePathTest, NulEndsThePath) {
  // The explicit length keeps the bytes after the NUL: 6 for "/tmp/a", 1 for the NUL and 11 for
  // the rest make 18. Built from the literal alone, the string would already end at the NUL and
  // the test would prove nothing.
  std::string with_nul("/tmp/a\0/etc/passwd", 18);
  EXPECT_EQ(FilePath(with_nul).value(), "/tmp/a");
  EXPECT_EQ(FilePath("/x").Append(with_nul).value(), "/x/tmp/a");
}

TEST(FilePathTest, IsParentComparesComponents) {
  EXPECT_TRUE(FilePath("/a").IsParent(FilePath("/a/b")));
  EXPECT_TRUE(FilePath("/a/").IsParent(FilePath("/a/b/c")));
  EXPECT_TRUE(FilePath("/").IsParent(FilePath("/a")));
  // A plain string prefix test would wrongly accept "/ab" here.
  EXPECT_FALSE(FilePath("/a").IsParent(FilePath("/ab")));
  EXPECT_FALSE(FilePath("/a").IsParent(FilePath("/a")));
  EXPECT_FALSE(FilePath("/a/b").IsParent(FilePath("/a")));
  // The child's list starts with "/", so a relative parent fails at the first component.
  EXPECT_FALSE(FilePath("a").IsParent(FilePath("/a/b")));

  // The output path is extended, not replaced, so it starts with a value of its own.
  FilePath rel("/base");
  EXPECT_TRUE(FilePath("/a").AppendRelativePath(FilePath("/a/b/c"), &rel));
  EXPECT_EQ(rel.value(), "/base/b/c");
}

// Both methods run on each row, so the double extensions show where they differ: ".tar.gz" against
// ".gz".
TEST(FilePathTest, Extensions) {
  const struct {
    const char* path;
    const char* extension;
    const char* final_extension;
  } cases[] = {
      {"a/b.txt", ".txt", ".txt"},   {"x.tar.gz", ".tar.gz", ".gz"},
      {".bashrc", "", ""},           {"dir.d/file", "", ""},
      {"a.user.js", ".user.js", ".js"}, {"noext", "", ""},
      {"..", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FilePath(c.path).Extension(), c.extension) << c.path;
    EXPECT_EQ(FilePath(c.path).FinalExtension(), c.final_extension) << c.path;
  }
  EXPECT_EQ(FilePath("a/b.txt").ReplaceExtension("json").value(), "a/b.json");
  EXPECT_EQ(FilePath("a/b").AddExtension(".tmp").value(), "a/b.tmp");
  EXPECT_EQ(FilePath("a/b.txt").RemoveExtension().value(), "a/b");
  EXPECT_TRUE(FilePath("A.JSON").MatchesExtension(".json"));
  EXPECT_EQ(FilePath("d/photo.jpg").InsertBeforeExtensionASCII("-1").value(),
            "d/photo-1.jpg");
  EXPECT_EQ(FilePath("x.tar.gz").InsertBeforeExtensionASCII("-2").value(),
            "x-2.tar.gz");
  EXPECT_EQ(FilePath("noext").InsertBeforeExtensionASCII("-1").value(),
            "noext-1");
  EXPECT_TRUE(FilePath("..").InsertBeforeExtensionASCII("-1").empty());
}

TEST(FilePathTest, ReferencesParentAndAbsolute) {
  EXPECT_TRUE(FilePath("a/../b").ReferencesParent());
  // "..b" only begins with two dots; the whole component has to be "..".
  EXPECT_FALSE(FilePath("a/..b").ReferencesParent());
  EXPECT_TRUE(FilePath("/x").IsAbsolute());
  EXPECT_FALSE(FilePath("x").IsAbsolute());
  EXPECT_EQ(FilePath("/a/b").GetComponents(),
            (std::vector<std::string>{"/", "a", "b"}));
}

}  // namespace
}  // namespace base

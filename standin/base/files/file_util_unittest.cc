/*
 * Runs the file helpers, the atomic writer and the scoped directory against the real file system.
 * Before each test the fixture creates a fresh directory in temp_, and Path() places names inside
 * it, so tests do not see each other's files. When the fixture is destroyed, temp_ deletes the
 * directory and what the test left there. Steps that later lines depend on mostly use ASSERT,
 * which ends the test at once, while independent checks use EXPECT.
 */
#include "base/files/file_util.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "base/files/important_file_writer.h"
#include "base/files/scoped_temp_dir.h"

namespace base {
namespace {

class FileUtilTest : public testing::Test {
 protected:
  // A fatal failure here makes gtest skip the test body, so no test runs without its directory.
  void SetUp() override { ASSERT_TRUE(temp_.CreateUniqueTempDir()); }
  FilePath Path(const char* name) const { return temp_.GetPath().Append(name); }

  ScopedTempDir temp_;
};

TEST_F(FileUtilTest, WriteReadAndInfo) {
  FilePath file = Path("a.txt");
  EXPECT_FALSE(PathExists(file));
  // The explicit length keeps the embedded NUL: 5 + 1 + 8 = 14 bytes. Built from the literal
  // alone, the string would stop after "bytes".
  std::string data("bytes\0with nul", 14);
  ASSERT_TRUE(WriteFile(file, data));
  std::string read;
  ASSERT_TRUE(ReadFileToString(file, &read));
  EXPECT_EQ(read, data);

  File::Info info;
  ASSERT_TRUE(GetFileInfo(file, &info));
  EXPECT_EQ(info.size, 14);
  EXPECT_FALSE(info.is_directory);
  EXPECT_FALSE(info.creation_time.is_null());
  // The sign of the difference is dropped, so a file time slightly ahead of or behind the clock
  // passes.
  EXPECT_LE((info.last_modified - Time::Now()).magnitude(), Minutes(5));

  std::string limited;
  // The file's 14 bytes exceed the limit of 5: the call fails, yet still hands over the first 5.
  EXPECT_FALSE(ReadFileToStringWithMaxSize(file, &limited, 5));
  EXPECT_EQ(limited, "bytes");
  EXPECT_FALSE(ReadFileToString(Path("missing"), &read));
  EXPECT_FALSE(ReadFileToString(temp_.GetPath(), &read));  // A directory.
}

TEST_F(FileUtilTest, CreateDirectoryMakesParents) {
  FilePath deep = Path("x").Append("y").Append("z");
  ASSERT_TRUE(CreateDirectory(deep));
  EXPECT_TRUE(DirectoryExists(deep));
  EXPECT_TRUE(CreateDirectory(deep));  // Already there.
  ASSERT_TRUE(WriteFile(Path("file"), "x"));
  // A regular file stands where a parent directory is needed.
  EXPECT_FALSE(CreateDirectory(Path("file").Append("sub")));
}

TEST_F(FileUtilTest, DeleteMoveCopy) {
  FilePath dir = Path("d");
  ASSERT_TRUE(CreateDirectory(dir.Append("sub")));
  ASSERT_TRUE(WriteFile(dir.Append("sub").Append("f"), "1"));
  EXPECT_FALSE(DeleteFile(dir));  // Not empty.
  ASSERT_TRUE(CopyFile(dir.Append("sub").Append("f"), Path("copy")));
  ASSERT_TRUE(Move(Path("copy"), Path("moved")));
  EXPECT_FALSE(PathExists(Path("copy")));
  std::string s;
  ASSERT_TRUE(ReadFileToString(Path("moved"), &s));
  EXPECT_EQ(s, "1");
  EXPECT_TRUE(DeletePathRecursively(dir));
  EXPECT_FALSE(PathExists(dir));
  EXPECT_TRUE(DeletePathRecursively(dir));  // Nothing there is fine.
  EXPECT_TRUE(DeleteFile(Path("never")));
}

TEST_F(FileUtilTest, DeleteRecursivelyDoesNotFollowLinks) {
  FilePath outside = Path("outside");
  ASSERT_TRUE(CreateDirectory(outside));
  ASSERT_TRUE(WriteFile(outside.Append("keep"), "k"));
  FilePath victim = Path("victim");
  ASSERT_TRUE(CreateDirectory(victim));
  // If deletion followed this link, it would reach "keep" outside the deleted tree.
  ASSERT_EQ(symlink(outside.value().c_str(), victim.Append("link").value().c_str()),
            0);
  EXPECT_TRUE(DeletePathRecursively(victim));
  EXPECT_TRUE(PathExists(outside.Append("keep")));
}

TEST_F(FileUtilTest, AtomicWriteReplacesWholeFileAndLeavesNoTemporary) {
  FilePath file = Path("Preferences");
  // Longer than the replacement, so overwriting without truncation would leave a visible tail.
  ASSERT_TRUE(WriteFile(file, "old contents that are longer"));
  // Differs from the 0600 that mkostemp gives, so the mode check below passes only if the target's
  // bits were carried over.
  chmod(file.value().c_str(), 0640);
  ASSERT_TRUE(ImportantFileWriter::WriteFileAtomically(file, "new"));
  std::string s;
  ASSERT_TRUE(ReadFileToString(file, &s));
  EXPECT_EQ(s, "new");
  struct stat st;
  ASSERT_EQ(stat(file.value().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);  // Permissions kept.

  // Only the target is in the directory: the temporary was renamed.
  EXPECT_FALSE(IsDirectoryEmpty(temp_.GetPath()));
  // With the target gone, a leftover temporary file would be the one thing keeping the directory
  // from being empty.
  ASSERT_TRUE(DeleteFile(file));
  EXPECT_TRUE(IsDirectoryEmpty(temp_.GetPath()));
}

TEST_F(FileUtilTest, AtomicWriteFailureLeavesTargetUntouched) {
  FilePath dir = Path("ro");
  ASSERT_TRUE(CreateDirectory(dir));
  FilePath file = dir.Append("data.json");
  ASSERT_TRUE(WriteFile(file, "original"));
  // Without write permission on the directory no temporary file can be created in it; read and
  // search permission stay.
  chmod(dir.value().c_str(), 0500);
  // A privileged user can write here regardless, and then the failure under test cannot be
  // provoked.
  if (WriteFile(dir.Append("probe"), "x")) {
    chmod(dir.value().c_str(), 0700);
    GTEST_SKIP() << "running with privileges that ignore permissions";
  }
  EXPECT_FALSE(ImportantFileWriter::WriteFileAtomically(file, "replacement"));
  // Restored before the next ASSERT can end the test, since temp_ must be able to delete the
  // contents.
  chmod(dir.value().c_str(), 0700);
  std::string s;
  ASSERT_TRUE(ReadFileToString(file, &s));
  EXPECT_EQ(s, "original");
  EXPECT_FALSE(ImportantFileWriter::WriteFileAtomically(
      Path("no-such-dir").Append("f"), "x"));
}

TEST_F(FileUtilTest, TemporaryDirsAreUniqueAndScoped) {
  FilePath a;
  FilePath b;
  // Both calls use the same prefix, so only the generated part can tell the names apart.
  ASSERT_TRUE(CreateTemporaryDirInDir(temp_.GetPath(), "pre", &a));
  ASSERT_TRUE(CreateTemporaryDirInDir(temp_.GetPath(), "pre", &b));
  EXPECT_NE(a, b);
  EXPECT_TRUE(a.BaseName().value().starts_with("pre"));
  FilePath kept;
  {
    ScopedTempDir scoped;
    ASSERT_TRUE(scoped.CreateUniqueTempDirUnderPath(temp_.GetPath()));
    // A copy, because the path is still needed after `scoped` is destroyed.
    kept = scoped.GetPath();
    ASSERT_TRUE(WriteFile(kept.Append("f"), "x"));
  }
  EXPECT_FALSE(PathExists(kept));
}

}  // namespace
}  // namespace base

// The package reader: the header and signature checks, and which archive
// entries are written or refused.

#include "components/update_client/package_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "components/update_client/test/package_builder.h"

namespace update_client {
namespace {

using test::ArchiveEntry;
using test::BuildPackage;
using test::BuildTar;
using test::TestKey;

// Unpacks each package into a fresh directory and keeps the text of a/b.txt for the test to
// compare. Both keys are generated once and shared by the tests of the suite.
class PackageReaderTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    key_ = new TestKey(TestKey::Generate());
    other_key_ = new TestKey(TestKey::Generate());
  }
  static void TearDownTestSuite() {
    delete key_;
    delete other_key_;
  }

  UnpackerError Unpack(const std::string& package) {
    base::ScopedTempDir dir;
    CHECK(dir.CreateUniqueTempDir());
    last_dir_ = dir.GetPath();
    // The expected hash is always that of key_, so a package that carries other_key_ must fail.
    UnpackerError error = UnpackPackage(package, key_->hash(), dir.GetPath());
    // Cleared so that text from an earlier case cannot pass for output of this one.
    written_.clear();
    std::string text;
    // The file has to be read here: ScopedTempDir deletes the directory on return, after which
    // last_dir_ names a path that is gone.
    if (base::ReadFileToString(dir.GetPath().Append("a/b.txt"), &text)) {
      written_ = text;
    }
    return error;
  }

  static TestKey* key_;
  static TestKey* other_key_;
  base::FilePath last_dir_;
  std::string written_;
};

TestKey* PackageReaderTest::key_ = nullptr;
TestKey* PackageReaderTest::other_key_ = nullptr;

struct EntryCase {
  const char* name;
  std::vector<ArchiveEntry> entries;
  UnpackerError error;
};

TEST_F(PackageReaderTest, ArchiveEntries) {
  // The "leading ./" row has no directory entry, so it also covers the creation of parent
  // directories. The repeated file fails in the sink's exclusive open, hence kWriteFailed and not
  // a path or entry error.
  const EntryCase kCases[] = {
      {"file in a directory",
       {{ArchiveEntry::kDirectory, "a", ""},
        {ArchiveEntry::kFile, "a/b.txt", "text"}},
       UnpackerError::kNone},
      {"leading ./", {{ArchiveEntry::kFile, "./a/b.txt", "text"}},
       UnpackerError::kNone},
      {"parent", {{ArchiveEntry::kFile, "../x", "x"}},
       UnpackerError::kUnzipPathError},
      {"inner parent", {{ArchiveEntry::kFile, "a/../../x", "x"}},
       UnpackerError::kUnzipPathError},
      {"absolute", {{ArchiveEntry::kFile, "/abs", "x"}},
       UnpackerError::kUnzipPathError},
      {"empty component", {{ArchiveEntry::kFile, "a//b.txt", "x"}},
       UnpackerError::kUnzipPathError},
      {"symbolic link", {{ArchiveEntry::kSymlink, "link", "/etc/passwd"}},
       UnpackerError::kBadEntry},
      {"twice the same file",
       {{ArchiveEntry::kFile, "f", "1"}, {ArchiveEntry::kFile, "f", "2"}},
       UnpackerError::kWriteFailed},
      {"no entries", {}, UnpackerError::kInvalidFile},
  };
  for (const EntryCase& test : kCases) {
    EXPECT_EQ(Unpack(BuildPackage(BuildTar(test.entries), *key_)), test.error)
        << test.name;
    if (test.error == UnpackerError::kNone) {
      EXPECT_EQ(written_, "text") << test.name;
    }
  }
}

TEST_F(PackageReaderTest, HeaderAndSignature) {
  const std::string good =
      BuildPackage(BuildTar({{ArchiveEntry::kFile, "a/b.txt", "text"}}), *key_);
  std::string flipped = good;
  // The last byte belongs to the payload, so the header still parses and only the signature check
  // can notice.
  flipped.back() ^= 1;
  std::string bad_magic = good;
  bad_magic[0] = 'X';
  std::string bad_version = good;
  // Byte 4 is the low byte of the little-endian version, which turns from 1 into 2.
  bad_version[4] = 2;
  std::string huge_key = good;
  // Byte 9 is the second byte of the key length, so the length becomes at least 0x7f00 = 32512,
  // against a cap of 4096.
  huge_key[9] = 0x7f;  // A key length past the cap.

  struct Case {
    const char* name;
    std::string package;
    UnpackerError error;
  };
  // The rows follow the order of the checks. A cut at 100 bytes ends inside the key and fails the
  // header, while the half cut leaves key and signature whole and fails the signature. The row
  // with our key named passes the hash comparison but not the verification, and the signed garbage
  // passes both and fails only as an archive.
  const Case kCases[] = {
      {"good", good, UnpackerError::kNone},
      {"empty", "", UnpackerError::kBadHeader},
      {"truncated header", good.substr(0, 10), UnpackerError::kBadHeader},
      {"truncated key", good.substr(0, 100), UnpackerError::kBadHeader},
      {"truncated payload", good.substr(0, good.size() / 2),
       UnpackerError::kBadSignature},
      {"magic", bad_magic, UnpackerError::kBadHeader},
      {"format version", bad_version, UnpackerError::kBadHeader},
      {"key length", huge_key, UnpackerError::kBadHeader},
      {"flipped payload byte", flipped, UnpackerError::kBadSignature},
      {"another key", BuildPackage(BuildTar({{ArchiveEntry::kFile, "x", "x"}}),
                                   *other_key_),
       UnpackerError::kKeyMismatch},
      {"our key named, another's signature",
       BuildPackage(BuildTar({{ArchiveEntry::kFile, "x", "x"}}), *other_key_,
                    key_),
       UnpackerError::kBadSignature},
      {"signed garbage", BuildPackage("not an archive", *key_),
       UnpackerError::kUnzipFailed},
  };
  for (const Case& test : kCases) {
    EXPECT_EQ(Unpack(test.package), test.error) << test.name;
    // kUnzipFailed is left out because it comes from reading the archive, which happens after the
    // signature check.
    if (test.error != UnpackerError::kNone &&
        test.error != UnpackerError::kUnzipFailed) {
      // Nothing is written before the signature holds.
      EXPECT_TRUE(written_.empty()) << test.name;
    }
  }
}

TEST_F(PackageReaderTest, TooManyEntries) {
  std::vector<ArchiveEntry> entries;
  // The `<=` makes kMaxEntries + 1 entries, one more than allowed. Directories suffice because the
  // count is tested before the type.
  for (size_t i = 0; i <= kMaxEntries; ++i) {
    entries.push_back({ArchiveEntry::kDirectory, "d" + std::to_string(i), ""});
  }
  EXPECT_EQ(Unpack(BuildPackage(BuildTar(entries), *key_)),
            UnpackerError::kTooLarge);
}

bool FailWithNoSpace(int, const char*, size_t) {
  // Sets errno because the write function's contract asks for it on failure.
  errno = ENOSPC;
  return false;
}

TEST_F(PackageReaderTest, AFailedWriteFailsTheUnpack) {
  // The file is still opened for real; the failure arises when its data reaches the sink.
  SetPackageWriteFunctionForTesting(&FailWithNoSpace);
  EXPECT_EQ(Unpack(BuildPackage(
                BuildTar({{ArchiveEntry::kFile, "a/b.txt", "text"}}), *key_)),
            UnpackerError::kWriteFailed);
  // The write function is global to the process, so leaving the failing one in place would break
  // later tests that unpack files.
  SetPackageWriteFunctionForTesting(nullptr);
}

}  // namespace
}  // namespace update_client

/*
 * Checks the keychain classes at three levels. The parameterized tests hold the file-backed and
 * in-memory keychains to the same rules, the FileKeychainTest cases look at the store on disk, and
 * the last test covers the recording wrapper. The fixtures redirect the user library directory, so
 * the file-backed cases work on a store of their own.
 */
#include "crypto/apple_keychain.h"

#include <sys/stat.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "base/base_paths.h"
#include "base/files/file_util.h"
#include "base/test/scoped_log_capture.h"
#include "base/test/scoped_path_override.h"
#include "crypto/test/recording_apple_keychain.h"

namespace crypto {
namespace {

// The terminating zero is not included: "one" becomes three bytes.
std::vector<uint8_t> Bytes(std::string_view text) {
  return std::vector<uint8_t>(text.begin(), text.end());
}

// The same item model over the file store and the in-memory one.
class AppleKeychainTest : public testing::TestWithParam<bool> {
 protected:
  // True selects the keychain backed by the file, false the one in memory.
  std::unique_ptr<AppleKeychain> Make() {
    if (GetParam()) {
      return std::make_unique<AppleKeychain>();
    }
    return std::make_unique<MockAppleKeychain>();
  }

  // Redirects the library directory for the life of the fixture, so that one test's items do not
  // turn up as duplicates in the next.
  base::ScopedPathOverride library_{base::DIR_USER_LIBRARY};
};

TEST_P(AppleKeychainTest, FindAddAndCreateOnly) {
  std::unique_ptr<AppleKeychain> keychain = Make();
  auto absent = keychain->FindGenericPassword("Service", "Account");
  ASSERT_FALSE(absent.has_value());
  EXPECT_EQ(absent.error(), errSecItemNotFound);

  EXPECT_EQ(keychain->AddGenericPassword("Service", "Account", Bytes("one")),
            errSecSuccess);
  EXPECT_EQ(keychain->AddGenericPassword("Service", "Other", Bytes("two")),
            errSecSuccess);
  // The refused add must also leave the first value in place, which the find of "one" below
  // confirms.
  EXPECT_EQ(keychain->AddGenericPassword("Service", "Account", Bytes("three")),
            errSecDuplicateItem);

  EXPECT_EQ(keychain->FindGenericPassword("Service", "Account"), Bytes("one"));
  EXPECT_EQ(keychain->FindGenericPassword("Service", "Other"), Bytes("two"));
  // Only the case of the first letter differs, and that is enough to miss the item.
  EXPECT_FALSE(keychain->FindGenericPassword("service", "Account").has_value());
  // Names are compared whole, byte for byte (blanks and all).
  EXPECT_EQ(keychain->AddGenericPassword("Service Account", "", Bytes("\0x")),
            errSecSuccess);
  EXPECT_EQ(keychain->FindGenericPassword("Service Account", ""),
            Bytes("\0x"));
}

// Bool() supplies false and true, so each TEST_P body runs once per kind of keychain.
INSTANTIATE_TEST_SUITE_P(FileAndMemory, AppleKeychainTest, testing::Bool());

class FileKeychainTest : public testing::Test {
 protected:
  base::FilePath store() const { return SecKeychainStorePath(); }

  base::ScopedPathOverride library_{base::DIR_USER_LIBRARY};
};

TEST_F(FileKeychainTest, StoreIsPrivateAndOutlivesTheObject) {
  // The add and the final find use separate temporary keychains, so the password can only come
  // back through the store.
  ASSERT_EQ(AppleKeychain().AddGenericPassword("S", "A", Bytes("secret")),
            errSecSuccess);
  struct stat file_info;
  ASSERT_EQ(stat(store().value().c_str(), &file_info), 0);
  // The mask drops the file type bits and keeps the permissions: 0600 lets only the owner read and
  // write.
  EXPECT_EQ(file_info.st_mode & 0777, 0600u);
  struct stat dir_info;
  ASSERT_EQ(stat(store().DirName().value().c_str(), &dir_info), 0);
  EXPECT_EQ(dir_info.st_mode & 0777, 0700u);

  std::string text;
  ASSERT_TRUE(base::ReadFileToString(store(), &text));
  // The password must not be readable as plain text in the file, though the find below still
  // returns it.
  EXPECT_EQ(text.find("secret"), std::string::npos);
  EXPECT_EQ(AppleKeychain().FindGenericPassword("S", "A"), Bytes("secret"));
}

TEST_F(FileKeychainTest, DamagedStoreAnswersErrorsAndStaysAsItIs) {
  // No add has run yet in this test, so the directory has to be made before the damaged file can
  // be written.
  ASSERT_TRUE(base::CreateDirectory(store().DirName()));
  ASSERT_TRUE(base::WriteFile(store(), "not a keychain"));
  base::test::ScopedLogCapture log;
  AppleKeychain keychain;
  auto found = keychain.FindGenericPassword("S", "A");
  ASSERT_FALSE(found.has_value());
  EXPECT_EQ(found.error(), errSecInvalidKeychain);
  // An add must fail as well, instead of starting a new store over the damaged one; the last check
  // compares the file's text to prove it.
  EXPECT_EQ(keychain.AddGenericPassword("S", "A", Bytes("x")),
            errSecInvalidKeychain);
  EXPECT_TRUE(log.Contains("is damaged"));
  std::string text;
  ASSERT_TRUE(base::ReadFileToString(store(), &text));
  EXPECT_EQ(text, "not a keychain");
}

TEST_F(FileKeychainTest, RacedAddsCreateOneItem) {
  constexpr int kThreads = 8;
  std::atomic<int> successes = 0;
  std::atomic<int> duplicates = 0;
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    // The index is captured by value because the loop goes on changing it, while the shared
    // counters are atomics captured by reference. Each thread has its own keychain object, so no
    // lock inside one object could order the adds.
    threads.emplace_back([i, &successes, &duplicates] {
      AppleKeychain keychain;
      OSStatus status = keychain.AddGenericPassword(
          "S", "A", Bytes(std::string(1, static_cast<char>('a' + i))));
      (status == errSecSuccess ? successes : duplicates)++;
    });
  }
  // All threads must be joined before the counters are final.
  for (std::thread& thread : threads) {
    thread.join();
  }
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(duplicates, kThreads - 1);
  // Which thread wins is not fixed, so only the item's presence is checked, not its bytes.
  EXPECT_TRUE(AppleKeychain().FindGenericPassword("S", "A").has_value());
}

TEST(RecordingAppleKeychainTest, RecordsCallsAndAnswersScriptedStatuses) {
  RecordingAppleKeychain keychain;
  EXPECT_EQ(keychain.AddGenericPassword("S", "A", Bytes("x")), errSecSuccess);
  EXPECT_EQ(keychain.FindGenericPassword("S", "A"), Bytes("x"));
  // Calls before this point reach the backing keychain; from here on the scripted statuses answer.
  keychain.set_find_status(errSecAuthFailed);
  keychain.set_add_status(errSecIO);
  EXPECT_EQ(keychain.FindGenericPassword("S", "A").error(), errSecAuthFailed);
  EXPECT_EQ(keychain.AddGenericPassword("S", "B", Bytes("y")), errSecIO);
  using Call = RecordingAppleKeychain::Call;
  // Scripted calls are recorded like the others, so all four appear in call order.
  EXPECT_EQ(keychain.calls(), (std::vector<Call>{{Call::kAdd, "S", "A"},
                                                 {Call::kFind, "S", "A"},
                                                 {Call::kFind, "S", "A"},
                                                 {Call::kAdd, "S", "B"}}));
  // The scripted add must not have stored anything. Asking backing() directly also keeps this find
  // out of the record.
  EXPECT_FALSE(keychain.backing().FindGenericPassword("S", "B").has_value());
}

}  // namespace
}  // namespace crypto

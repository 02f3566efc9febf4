/*
 * Exercises JsonPrefStore on real files in a temporary directory. Most tests prepare the
 * directory, call ReadPrefs(), change values, commit, and then compare the file's exact text or
 * check which files exist. The corrupt-file cases run one test body over a table of contents, and
 * the last tests drive the delayed write with a mock clock. Log capture starts before the step
 * whose message is checked.
 */
#include "components/prefs/json_pref_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/json/json_reader.h"
#include "base/test/scoped_log_capture.h"
#include "base/test/task_environment.h"
#include "base/time/time.h"
#include "base/values.h"
#include "components/prefs/pref_registry.h"
#include "components/prefs/pref_registry_simple.h"
#include "components/prefs/pref_service.h"

namespace {

// SetUp() only names the "Default" directory and does not create it. Tests that need a file
// beforehand create the directory themselves; the others leave it to the commit.
class JsonPrefStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_dir_.CreateUniqueTempDir());
    path_ = temp_dir_.GetPath().Append("Default").Append("Preferences");
  }

  // Uses EXPECT because gtest's ASSERT macros return without a value and so cannot be used in a
  // function that returns a string.
  std::string ReadFile(const base::FilePath& path) {
    std::string contents;
    EXPECT_TRUE(base::ReadFileToString(path, &contents)) << path;
    return contents;
  }

  base::ScopedTempDir temp_dir_;
  base::FilePath path_;
};

TEST_F(JsonPrefStoreTest, ValuesSurviveARestartAsNestedJson) {
  {
    // The block destroys this store before the second one is built, so the values checked at the
    // end can only come from the file.
    JsonPrefStore store(path_);
    EXPECT_EQ(PersistentPrefStore::PREF_READ_ERROR_NO_FILE, store.ReadPrefs());
    store.SetValue("pelva.stats.ads_blocked", base::Value("12"), 0);
    store.SetValue("pelva.de_amp.enabled", base::Value(false), 0);
    store.SetValue("import_dialog_payments", base::Value(true), 0);
    // Writes the missing profile directory too.
    ASSERT_TRUE(store.CommitPendingWrite());
  }
  // Parsed without the store, to show that the dots of a key became nested objects on disk and not
  // part of a flat name.
  auto file = base::JSONReader::Read(ReadFile(path_));
  ASSERT_TRUE(file && file->is_dict());
  EXPECT_EQ(
      false,
      file->GetDict().FindByDottedPath("pelva.de_amp.enabled")->GetBool());

  JsonPrefStore store(path_);
  EXPECT_EQ(PersistentPrefStore::PREF_READ_ERROR_NONE, store.ReadPrefs());
  EXPECT_EQ("12", store.GetValue("pelva.stats.ads_blocked")->GetString());
  EXPECT_EQ(false, store.GetValue("pelva.de_amp.enabled")->GetBool());
  EXPECT_EQ(true, store.GetValue("import_dialog_payments")->GetBool());
  // Loading is not a change, so there is nothing to write back.
  EXPECT_FALSE(store.has_pending_write());
}

TEST_F(JsonPrefStoreTest, EntriesNoKeyReadsAreWrittenBackUnchanged) {
  ASSERT_TRUE(base::CreateDirectory(path_.DirName()));
  ASSERT_TRUE(base::WriteFile(
      path_, R"({"other":{"feature":{"list":[1,"two",{"x":null}]}},"a":1})"));
  JsonPrefStore store(path_);
  store.ReadPrefs();
  // The removal is also what makes a write pending; without it CommitPendingWrite() would return
  // true and leave the file as it was.
  store.RemoveValue("a", 0);
  ASSERT_TRUE(store.CommitPendingWrite());
  EXPECT_EQ(R"({"other":{"feature":{"list":[1,"two",{"x":null}]}}})",
            ReadFile(path_));
}

TEST_F(JsonPrefStoreTest, RemovingTheLastEntryOfADictionaryRemovesIt) {
  JsonPrefStore store(path_);
  store.ReadPrefs();
  store.SetValue("pelva.wallet.keyring", base::Value("x"), 0);
  store.SetValue("pelva.dark_mode", base::Value(1), 0);
  // "keyring" was the only entry of "wallet", so "wallet" goes too, while "pelva" stays because it
  // still holds "dark_mode".
  store.RemoveValue("pelva.wallet.keyring", 0);
  ASSERT_TRUE(store.CommitPendingWrite());
  EXPECT_EQ(R"({"pelva":{"dark_mode":1}})", ReadFile(path_));
}

TEST_F(JsonPrefStoreTest, NoTemporaryFileIsLeftBehind) {
  JsonPrefStore store(path_);
  store.ReadPrefs();
  store.SetValue("k", base::Value(1), 0);
  ASSERT_TRUE(store.CommitPendingWrite());
  // The first commit creates the file and this one replaces an existing file; both ways must clean
  // up.
  store.SetValue("k", base::Value(2), 0);
  ASSERT_TRUE(store.CommitPendingWrite());
  int files = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(path_.DirName().value())) {
    ++files;
    EXPECT_EQ("Preferences", entry.path().filename()) << entry.path();
  }
  EXPECT_EQ(1, files);
}

// Exactly the names the writer gives this store's temporary files are swept
// when the store opens, so a killed commit leaves nothing for ever.
TEST_F(JsonPrefStoreTest, OpeningSweepsOnlyOurLeftoverTemporaryFiles) {
  // `swept` tells whether ReadPrefs() is expected to delete the file of that name.
  struct Leftover {
    const char* name;
    bool swept;
  };
  // A swept name is a dot, the store's file name, ".tmp." and exactly six letters or digits. Each
  // name to be kept breaks one part of that pattern.
  const Leftover kLeftovers[] = {
      {".Preferences.tmp.AbC123", true},
      {".Preferences.tmp.zzzzzz", true},
      {".Preferences.tmp.AbC12", false},    // Too short.
      {".Preferences.tmp.AbC1234", false},  // Too long.
      {".Preferences.tmp.AbC-23", false},   // Not mkostemp's letters.
      {"Preferences.tmp.AbC123", false},    // No leading dot.
      {".Local State.tmp.AbC123", false},   // Another store's.
      {".Preferences.bak.AbC123", false},
      {"Preferences.bad", false},
  };
  const base::FilePath dir = path_.DirName();
  ASSERT_TRUE(base::CreateDirectory(dir));
  for (const Leftover& leftover : kLeftovers) {
    ASSERT_TRUE(base::WriteFile(dir.Append(leftover.name), "{}"));
  }
  // A directory of that name is not something our writer made.
  ASSERT_TRUE(base::CreateDirectory(dir.Append(".Preferences.tmp.Dir123")));

  JsonPrefStore store(path_);
  // The preferences file itself does not exist here, so this also shows that the sweep runs before
  // the early return for a missing file.
  store.ReadPrefs();
  for (const Leftover& leftover : kLeftovers) {
    EXPECT_EQ(!leftover.swept, base::PathExists(dir.Append(leftover.name)))
        << leftover.name;
  }
  // "Dir123" has six fitting characters, so the name matches and only being a directory keeps it.
  EXPECT_TRUE(base::DirectoryExists(dir.Append(".Preferences.tmp.Dir123")));
}

// A NaN or infinity is stored as 0.0, so it neither blocks the commit nor
// loses the changes made beside it.
TEST_F(JsonPrefStoreTest, NonFiniteDoubleIsSavedAsZeroWithTheOtherChanges) {
  const double kNonFinite[] = {std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity()};
  for (double bad : kNonFinite) {
    auto registry = std::make_unique<PrefRegistrySimple>();
    // The default of 1.0 differs from the expected 0.0, so the number in the file must come from
    // SetDouble().
    registry->RegisterDoublePref("pelva.zoom", 1.0);
    registry->RegisterStringPref("pelva.name", "");
    PrefService prefs(std::move(registry),
                      std::make_unique<JsonPrefStore>(path_));
    base::test::ScopedLogCapture log;
    prefs.SetDouble("pelva.zoom", bad);
    prefs.SetString("pelva.name", "kept");
    EXPECT_TRUE(log.Contains("Non-finite", logging::LOGGING_ERROR)) << bad;
    ASSERT_TRUE(prefs.CommitPendingWrite()) << bad;
    // "name" precedes "zoom" although it was set later, because dictionaries are sorted by key.
    EXPECT_EQ(R"({"pelva":{"name":"kept","zoom":0.0}})", ReadFile(path_))
        << bad;
    // Each pass has to start without a file, or the result of an earlier pass could satisfy the
    // check for this one.
    ASSERT_TRUE(base::DeleteFile(path_));
  }
}

// One kind of unusable file: the suffix of the test's name, the file's text and the error
// ReadPrefs() must report for it.
struct CorruptCase {
  const char* name;
  const char* contents;
  PersistentPrefStore::PrefReadError error;
};

// Adds the case parameter to the common fixture, so the corrupt-file test has the same paths and
// helpers.
class JsonPrefStoreCorruptTest
    : public JsonPrefStoreTest,
      public testing::WithParamInterface<CorruptCase> {};

TEST_P(JsonPrefStoreCorruptTest, BadFileIsMovedAsideAndDefaultsUsed) {
  const CorruptCase& c = GetParam();
  ASSERT_TRUE(base::CreateDirectory(path_.DirName()));
  ASSERT_TRUE(base::WriteFile(path_, c.contents));
  base::test::ScopedLogCapture log;
  JsonPrefStore store(path_);
  EXPECT_EQ(c.error, store.ReadPrefs());
  EXPECT_TRUE(store.values().empty());
  // The move succeeded, so the store may write to the original name again.
  EXPECT_FALSE(store.ReadOnly());
  EXPECT_TRUE(log.Contains("Preferences.bad", logging::LOGGING_ERROR));

  const base::FilePath bad = JsonPrefStore::GetBadFilePath(path_);
  EXPECT_EQ(c.contents, ReadFile(bad));
  // The file was moved, not copied, so the original name must be free until the next commit.
  EXPECT_FALSE(base::PathExists(path_));

  // The store works on; the kept file is not touched by the next write.
  store.SetValue("pelva.dark_mode", base::Value(2), 0);
  ASSERT_TRUE(store.CommitPendingWrite());
  EXPECT_EQ(R"({"pelva":{"dark_mode":2}})", ReadFile(path_));
  EXPECT_EQ(c.contents, ReadFile(bad));
}

// "Truncated" stops inside a key, and "TrailingData" starts with a complete object that must not
// be accepted on its own. "NotAnObject" is valid JSON, so it passes the parser and fails the later
// type check, with a different error but the same move.
INSTANTIATE_TEST_SUITE_P(
    All,
    JsonPrefStoreCorruptTest,
    testing::Values(
        CorruptCase{"Truncated", R"({"pelva":{"dark_mode":1,"wid)",
                    PersistentPrefStore::PREF_READ_ERROR_JSON_PARSE},
        CorruptCase{"Empty", "",
                    PersistentPrefStore::PREF_READ_ERROR_JSON_PARSE},
        CorruptCase{"Garbage", "\x01\x02 not json",
                    PersistentPrefStore::PREF_READ_ERROR_JSON_PARSE},
        CorruptCase{"TrailingData", R"({"a":1} {"b":2})",
                    PersistentPrefStore::PREF_READ_ERROR_JSON_PARSE},
        CorruptCase{"NotAnObject", "[1,2]",
                    PersistentPrefStore::PREF_READ_ERROR_JSON_TYPE}),
    [](const testing::TestParamInfo<CorruptCase>& info) {
      // gtest accepts only letters, digits and underscores here and needs unique names, so keep
      // spaces and dashes out of CorruptCase::name.
      return std::string(info.param.name);
    });

TEST_F(JsonPrefStoreTest, UnreadableFileIsNeverOverwritten) {
  // A directory where the file should be cannot be read, even by root.
  ASSERT_TRUE(base::CreateDirectory(path_));
  base::test::ScopedLogCapture log;
  JsonPrefStore store(path_);
  // The path exists, so the missing-file return is not taken. Reading a directory fails with an
  // errno other than EACCES or EPERM, which gives FILE_OTHER.
  EXPECT_EQ(PersistentPrefStore::PREF_READ_ERROR_FILE_OTHER, store.ReadPrefs());
  EXPECT_TRUE(store.ReadOnly());
  // Setting a value still works in memory; it makes a write pending, which the refused commit
  // needs in order to log "not saved".
  store.SetValue("pelva.dark_mode", base::Value(1), 0);
  EXPECT_FALSE(store.CommitPendingWrite());
  EXPECT_TRUE(base::DirectoryExists(path_));
  EXPECT_TRUE(log.Contains("left untouched", logging::LOGGING_ERROR));
  EXPECT_TRUE(log.Contains("not saved", logging::LOGGING_ERROR));
}

TEST_F(JsonPrefStoreTest, CorruptFileThatCannotBeMovedAsideIsKept) {
  ASSERT_TRUE(base::CreateDirectory(path_.DirName()));
  ASSERT_TRUE(base::WriteFile(path_, "{broken"));
  // Something in the way of the ".bad" name.
  const base::FilePath bad = JsonPrefStore::GetBadFilePath(path_);
  // A file cannot be renamed over a directory, so the move fails.
  ASSERT_TRUE(base::CreateDirectory(bad.Append("occupied")));
  base::test::ScopedLogCapture log;
  JsonPrefStore store(path_);
  // The parse error is set before the move is tried, so the failed move does not replace it.
  EXPECT_EQ(PersistentPrefStore::PREF_READ_ERROR_JSON_PARSE, store.ReadPrefs());
  EXPECT_TRUE(store.ReadOnly());
  store.SetValue("pelva.dark_mode", base::Value(1), 0);
  EXPECT_FALSE(store.CommitPendingWrite());
  // The refused commit must leave even the broken text as it was.
  EXPECT_EQ("{broken", ReadFile(path_));
  EXPECT_TRUE(log.Contains("cannot be moved aside", logging::LOGGING_ERROR));
}

}  // namespace

namespace {

// The task environment gives the test a current task runner, without which OnValuesChanged()
// starts no timer. Mock time lets the interval pass without waiting.
class JsonPrefStoreTimedWriteTest : public JsonPrefStoreTest {
 protected:
  base::test::TaskEnvironment task_environment_{
      base::test::TaskEnvironment::TimeSource::MOCK_TIME};
};

// The browser may be killed at any time: a change must reach the disk on its
// own, shortly after it, not only at a clean shutdown.
TEST_F(JsonPrefStoreTimedWriteTest, ChangeIsOnDiskAfterTheIntervalAlone) {
  auto store = std::make_unique<JsonPrefStore>(path_);
  store->ReadPrefs();
  store->SetValue("pelva.dark_mode", base::Value(1), 0);
  // Stops at 9.999999 s, one microsecond before the timer is due, to show that nothing is written
  // early.
  task_environment_.FastForwardBy(JsonPrefStore::kCommitInterval -
                                   base::Microseconds(1));
  EXPECT_FALSE(base::PathExists(path_));
  // A second change inside the interval joins the same write.
  store->SetValue("pelva.de_amp.enabled", base::Value(false), 0);
  // Reaches exactly 10 s after the first change. Had the second change restarted the timer, the
  // write would come only at 19.999999 s and the next check would fail.
  task_environment_.FastForwardBy(base::Microseconds(1));
  ASSERT_TRUE(base::PathExists(path_));
  EXPECT_FALSE(store->has_pending_write());

  // Nothing of the store is committed after this point, as after a kill.
  auto file = base::JSONReader::Read(ReadFile(path_));
  ASSERT_TRUE(file && file->is_dict());
  // Comparing the optional itself makes a missing entry a plain test failure, with no null pointer
  // to follow.
  EXPECT_EQ(1, file->GetDict().FindIntByDottedPath("pelva.dark_mode"));
  EXPECT_EQ(false, file->GetDict().FindBoolByDottedPath("pelva.de_amp.enabled"));
}

TEST_F(JsonPrefStoreTimedWriteTest, LossyChangeWaitsForTheNextWrite) {
  JsonPrefStore store(path_);
  store.ReadPrefs();
  store.SetValue("pelva.stats.ads_blocked", base::Value("3"),
                 PrefRegistry::LOSSY_PREF);
  // Twice the interval, 20 s, is well past the point where an ordinary change would have been
  // written.
  task_environment_.FastForwardBy(JsonPrefStore::kCommitInterval * 2);
  EXPECT_FALSE(base::PathExists(path_));
  EXPECT_TRUE(store.has_pending_write());
  // An explicit commit looks only at whether a write is pending, so it saves lossy changes too.
  ASSERT_TRUE(store.CommitPendingWrite());
  EXPECT_TRUE(base::PathExists(path_));
}

}  // namespace

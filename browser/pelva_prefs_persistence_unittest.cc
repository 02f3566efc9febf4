// The browser's two preference files across restarts: what one run stores,
// the next run reads back, and a damaged profile file costs nothing else.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/json/json_reader.h"
#include "base/test/scoped_log_capture.h"
#include "base/test/scoped_path_override.h"
#include "base/test/task_environment.h"
#include "base/time/time.h"
#include "base/values.h"
#include "chrome/browser/chrome_browser_main.h"
#include "chrome/browser/startup_data.h"
#include "chrome/common/chrome_paths.h"
#include "chrome/common/pref_names.h"
#include "components/constants/pref_names.h"
#include "components/ntp_background_images/common/pref_names.h"
#include "components/prefs/json_pref_store.h"
#include "components/prefs/pref_service.h"
#include "components/prefs/scoped_user_pref_update.h"

namespace {

// Gives each test its own temporary user data directory, so a second Start() in the same test sees
// exactly the files the first one left there.
class PrefsPersistenceTest : public testing::Test {
 protected:
  // The path provider is registered first because it is what knows chrome::DIR_USER_DATA, the key
  // that the override then points into the temporary directory.
  void SetUp() override {
    chrome::RegisterPathProvider();
    ASSERT_TRUE(temp_dir_.CreateUniqueTempDir());
    user_data_dir_ = temp_dir_.GetPath().Append("user data");
    path_override_ = std::make_unique<base::ScopedPathOverride>(
        chrome::DIR_USER_DATA, user_data_dir_);
  }

  // One browser start: both stores loaded, registered and migrated.
  std::unique_ptr<ChromeBrowserMainParts> Start() {
    auto parts = std::make_unique<ChromeBrowserMainParts>(
        false, std::make_unique<StartupData>(user_data_dir_));
    // The three stages run in start-up order. ASSERT_* needs a function returning void, so a
    // failing stage is recorded with EXPECT_EQ and the parts are still returned.
    EXPECT_EQ(0, parts->PreEarlyInitialization());
    EXPECT_EQ(0, parts->PreCreateThreads());
    EXPECT_EQ(0, parts->PreMainMessageLoopRun());
    return parts;
  }

  base::FilePath local_state_path() const {
    return user_data_dir_.Append("Local State");
  }
  base::FilePath preferences_path() const {
    return user_data_dir_.Append("Default").Append("Preferences");
  }

  // Parses a preference file straight from disk, bypassing PrefService. An unreadable file or one
  // that is not a JSON dictionary fails the test and yields an empty dictionary.
  base::Value::Dict ReadJson(const base::FilePath& path) {
    std::string contents;
    EXPECT_TRUE(base::ReadFileToString(path, &contents)) << path;
    auto value = base::JSONReader::Read(contents);
    EXPECT_TRUE(value && value->is_dict()) << contents;
    return value && value->is_dict() ? std::move(*value).TakeDict()
                                     : base::Value::Dict();
  }

  // Start-up posts to the thread pool, as the browser's own main does.
  base::test::TaskEnvironment task_environment_;
  // Declared before path_override_, so on destruction the override is undone before the directory
  // is deleted.
  base::ScopedTempDir temp_dir_;
  base::FilePath user_data_dir_;
  std::unique_ptr<base::ScopedPathOverride> path_override_;
};

TEST_F(PrefsPersistenceTest, ValuesSurviveARestart) {
  // An odd microsecond count above 2^53 (9007199254740992) has no exact double, so a round trip
  // through a floating-point number would change it and fail the comparison below.
  const base::Time seen = base::Time::FromDeltaSinceWindowsEpoch(
      base::TimeDelta::FromMicroseconds(13350000000000001));
  {
    auto parts = Start();
    PrefService* local_state = parts->local_state();
    PrefService* profile = parts->profile_prefs();
    local_state->SetInteger(kPelvaDarkMode, 1);
    local_state->SetTime(kIncognitoUsedTimestamp, seen);
    local_state->SetBoolean(prefs::kMetricsReportingEnabled, true);
    // Larger than 32 bits can hold (4294967295), so a narrowed counter would show. The two values
    // after it differ from their defaults, false and 2, so a lost write cannot pass as a kept one.
    profile->SetUint64(kAdsBlocked, 1234567890123ull);
    profile->SetBoolean(prefs::kOfferTranslateEnabled, true);
    profile->SetInteger(prefs::kNetworkPredictionOptions, 0);
    {
      // The update edits the user's copy, which starts as a clone of the default dictionary;
      // "random" therefore gets stored beside the changed "type". The inner scope ends the update,
      // and sends its notification, before shutdown.
      ScopedDictPrefUpdate update(
          profile, ntp_background_images::prefs::kNewTabPageBackground);
      update->Set("type", "color");
    }
    // The file is read right after this scope, so the shutdown step must have written pending
    // changes by then.
    parts->PostMainMessageLoopRun();
  }
  // Counters and times are text in the file.
  EXPECT_EQ("1234567890123",
            *ReadJson(preferences_path())
                 .FindStringByDottedPath("pelva.stats.ads_blocked"));

  // A second start over the same directory; everything expected below has to come from the two
  // files.
  auto parts = Start();
  EXPECT_EQ(1, parts->local_state()->GetInteger(kPelvaDarkMode));
  EXPECT_EQ(seen, parts->local_state()->GetTime(kIncognitoUsedTimestamp));
  EXPECT_TRUE(
      parts->local_state()->GetBoolean(prefs::kMetricsReportingEnabled));
  PrefService* profile = parts->profile_prefs();
  EXPECT_EQ(1234567890123ull, profile->GetUint64(kAdsBlocked));
  EXPECT_TRUE(profile->GetBoolean(prefs::kOfferTranslateEnabled));
  // The user's network-prediction choice outlives the start-up migration.
  EXPECT_EQ(0, profile->GetInteger(prefs::kNetworkPredictionOptions));
  const base::Value::Dict& background =
      profile->GetDict(ntp_background_images::prefs::kNewTabPageBackground);
  EXPECT_EQ("color", *background.FindString("type"));
  // FindBool returns an optional, so a missing "random" would fail here instead of passing as
  // false.
  EXPECT_EQ(false, background.FindBool("random"));
}

// Stores one non-default value in each file, damages the profile file alone, then checks that the
// profile falls back to defaults while Local State keeps its value.
TEST_F(PrefsPersistenceTest, TruncatedPreferencesStartFromDefaults) {
  {
    auto parts = Start();
    parts->local_state()->SetInteger(kPelvaDarkMode, 2);
    parts->profile_prefs()->SetBoolean(kDeAmpPrefEnabled, false);
    parts->PostMainMessageLoopRun();
  }
  std::string contents;
  ASSERT_TRUE(base::ReadFileToString(preferences_path(), &contents));
  // Half of the text loses at least the closing brace, so the JSON cannot parse whatever the
  // file's length.
  const std::string truncated = contents.substr(0, contents.size() / 2);
  ASSERT_TRUE(base::WriteFile(preferences_path(), truncated));

  // Capturing begins before the start, because the error is logged while the file loads.
  base::test::ScopedLogCapture log;
  {
    auto parts = Start();
    EXPECT_TRUE(log.Contains("corrupt", logging::LOGGING_ERROR));
    EXPECT_EQ(PersistentPrefStore::PREF_READ_ERROR_JSON_PARSE,
              parts->profile_prefs()->GetReadError());
    // The first run stored false; true is the registered default, which shows that nothing was
    // salvaged from the damaged file.
    EXPECT_TRUE(parts->profile_prefs()->GetBoolean(kDeAmpPrefEnabled));
    EXPECT_EQ(2, parts->local_state()->GetInteger(kPelvaDarkMode));
    parts->PostMainMessageLoopRun();
  }
  // The damaged file is kept aside, byte for byte; a sound one replaces it.
  std::string kept;
  ASSERT_TRUE(base::ReadFileToString(
      JsonPrefStore::GetBadFilePath(preferences_path()), &kept));
  EXPECT_EQ(truncated, kept);
  // Called for its own checks: the new file must exist and parse to a dictionary.
  ReadJson(preferences_path());
  EXPECT_EQ(
      2, *ReadJson(local_state_path()).FindIntByDottedPath("pelva.dark_mode"));
}

// Seeds Local State with two obsolete entries, a live one and an unknown one, then makes one start
// and shutdown without setting anything. The expected removals are therefore the work of the
// start-up migration.
TEST_F(PrefsPersistenceTest, ObsoleteLocalStateIsClearedFromTheFile) {
  // No browser has run yet, so the directory must be made before the file can be written.
  ASSERT_TRUE(base::CreateDirectory(user_data_dir_));
  ASSERT_TRUE(base::WriteFile(
      local_state_path(),
      R"({"pelva":{"wallet":{"keyring":"x"},"dark_mode":1},)"
      R"("pelva_palisar":{"u7k_usage":4},"unknown":{"kept":true}})"));
  {
    auto parts = Start();
    parts->PostMainMessageLoopRun();
  }
  const base::Value::Dict file = ReadJson(local_state_path());
  EXPECT_EQ(nullptr, file.FindByDottedPath("pelva.wallet"));
  EXPECT_EQ(nullptr, file.FindByDottedPath("pelva_palisar.u7k_usage"));
  EXPECT_EQ(1, *file.FindIntByDottedPath("pelva.dark_mode"));
  // Entries no key of this build reads are carried along.
  EXPECT_EQ(true, *file.FindBoolByDottedPath("unknown.kept"));
}

}  // namespace

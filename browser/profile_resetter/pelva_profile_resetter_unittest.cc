/*
 * Runs a default-search reset through ProfileResetter::Create with the search engines loaded and
 * not loaded. SetUp stores a main and a private choice, and the tests check when each is dropped:
 * within the call if the engines are loaded, otherwise only after the task queue has run.
 */
#include "browser/profile_resetter/pelva_profile_resetter.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/test/task_environment.h"
#include "browser/pelva_keyed_service_factories.h"
#include "browser/search_engines/pref_names.h"
#include "chrome/browser/search_engines/template_url_service_factory.h"
#include "chrome/common/pref_names.h"
#include "chrome/test/base/testing_profile.h"
#include "components/prefs/pref_service.h"
#include "components/search_engines/template_url_service.h"

namespace {

class PelvaProfileResetterTest : public testing::Test {
 protected:
  void SetUp() override {
    // Before any profile: the factories' keys join every profile's.
    RegisterPelvaKeyedServiceFactories();
    profile_ = std::make_unique<TestingProfile>();
    PrefService* prefs = profile_->GetPrefs();
    prefs->SetString(kSyncedDefaultPrivateSearchProviderGUID, "guid");
    base::Value::Dict data;
    data.Set("keyword", "k");
    // Takes a clone because the next line moves the same dictionary away.
    prefs->SetDict(kSyncedDefaultPrivateSearchProviderData, data.Clone());
    prefs->SetDict(prefs::kDefaultSearchProviderData, std::move(data));
  }

  bool IsDefault(const char* key) {
    // Tells whether the value comes from the default store, so a key that was set counts as
    // changed whatever it holds.
    return profile_->GetPrefs()->FindPreference(key)->IsDefaultValue();
  }

  // The private choice was forgotten and the default private engine stored
  // in its place.
  void ExpectPrivateChoiceReplaced() {
    PrefService* prefs = profile_->GetPrefs();
    // IsDefault would not do here: clearing the choice stores a new engine under the same keys, so
    // the test looks for values other than "guid" and "k".
    EXPECT_NE("guid", prefs->GetString(kSyncedDefaultPrivateSearchProviderGUID));
    EXPECT_FALSE(prefs->GetString(kSyncedDefaultPrivateSearchProviderGUID)
                     .empty());
    EXPECT_NE(nullptr, prefs->GetDict(kSyncedDefaultPrivateSearchProviderData)
                           .FindString("keyword"));
    EXPECT_NE("k", *prefs->GetDict(kSyncedDefaultPrivateSearchProviderData)
                        .FindString("keyword"));
  }

  TemplateURLService* service() {
    return TemplateURLServiceFactory::GetForProfile(profile_.get());
  }

  // Resets the default search engine the settings page's way; true once the
  // reset reported.
  void Reset(bool* done) {
    // Kept in a member because an unloaded reset finishes in a later task, after this method has
    // returned. The flag behind `done` must live as long.
    resetter_ = ProfileResetter::Create(profile_.get());
    resetter_->Reset(ProfileResetter::DEFAULT_SEARCH_ENGINE,
                     base::BindOnce([](bool* done) { *done = true; }, done));
  }

  base::test::TaskEnvironment task_environment_;
  std::unique_ptr<TestingProfile> profile_;
  std::unique_ptr<ProfileResetter> resetter_;
};

TEST_F(PelvaProfileResetterTest, LoadedEnginesForgetThePrivateChoice) {
  service()->set_loaded(true);
  bool done = false;
  Reset(&done);
  // Checked before the queue runs: with loaded engines both choices change inside the call.
  EXPECT_TRUE(IsDefault(prefs::kDefaultSearchProviderData));
  ExpectPrivateChoiceReplaced();
  task_environment_.RunUntilIdle();
  EXPECT_TRUE(done);
}

TEST_F(PelvaProfileResetterTest, UnloadedEnginesWaitForTheirLoad) {
  bool done = false;
  Reset(&done);
  // In the call itself nothing is touched.
  EXPECT_FALSE(IsDefault(prefs::kDefaultSearchProviderData));
  EXPECT_FALSE(IsDefault(kSyncedDefaultPrivateSearchProviderGUID));
  EXPECT_FALSE(IsDefault(kSyncedDefaultPrivateSearchProviderData));
  EXPECT_FALSE(done);
  // Lets the engines load. The reset step then runs a second time and gets past its loaded check.
  task_environment_.RunUntilIdle();
  EXPECT_TRUE(service()->loaded());
  EXPECT_TRUE(IsDefault(prefs::kDefaultSearchProviderData));
  ExpectPrivateChoiceReplaced();
  EXPECT_TRUE(done);
}

}  // namespace

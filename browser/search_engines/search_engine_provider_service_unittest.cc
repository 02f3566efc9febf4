/*
 * Tests the private-window engine services on real profiles and engine services. One fixture works
 * on an in-memory TestingProfile, and a second one, derived from it, starts and stops a browser
 * process over a preferences file on disk. Most tests load the parent's engines, change a
 * preference or an engine, and then compare the GUID key, the stored record and the private
 * profile's default. Engines are told apart by prepopulate ID: 501 is DuckDuckGo, 506 Qwant, 510
 * Startpage and 101 Ecosia.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/json/json_writer.h"
#include "base/test/task_environment.h"
#include "browser/pelva_browser_process_impl.h"
#include "browser/pelva_keyed_service_factories.h"
#include "browser/search_engines/pref_names.h"
#include "browser/search_engines/private_profile_search_engine_provider_service.h"
#include "browser/search_engines/regular_profile_search_engine_provider_service.h"
#include "browser/search_engines/search_engine_provider_service_factory.h"
#include "browser/search_engines/search_engine_provider_util.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/profiles/profile_manager.h"
#include "chrome/browser/search_engines/template_url_service_factory.h"
#include "chrome/browser/startup_data.h"
#include "chrome/test/base/testing_profile.h"
#include "components/constants/pref_names.h"
#include "components/country_codes/country_codes.h"
#include "components/prefs/pref_service.h"
#include "components/search_engines/pelva_prepopulated_engines.h"
#include "components/search_engines/pelva_template_url_prepopulate_data.h"
#include "components/search_engines/template_url.h"
#include "components/search_engines/template_url_data_util.h"
#include "components/search_engines/template_url_prepopulate_data.h"
#include "components/search_engines/template_url_service.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"

namespace {

using TemplateURLPrepopulateData::PrepopulatedEngine;

// Converts the engine afresh on each call. The tests rely on the conversion giving the same
// sync_guid every time, so that the result can be compared with a stored key.
std::string GuidOf(const PrepopulatedEngine& engine) {
  return TemplateURLDataFromPrepopulatedEngine(engine)->sync_guid;
}

// Gives -1 both for an empty record and for one without an integer ID, so "nothing stored" cannot
// be mistaken for one of the engines the tests expect.
int StoredPrepopulateId(PrefService* prefs) {
  return prefs->GetDict(kSyncedDefaultPrivateSearchProviderData)
      .FindInt("prepopulate_id")
      .value_or(-1);
}

class SearchEngineProviderServiceTest : public testing::Test {
 protected:
  void SetUp() override {
    // Before any profile: the factories' keys join every profile's.
    RegisterPelvaKeyedServiceFactories();
    // The country selects the prepopulated list, so it is set before the first profile exists. The
    // count of seven engines in the restart tests depends on it.
    country_codes::SetCurrentCountryIDForTesting(
        country_codes::CountryStringToCountryID("US"));
    profile_ = std::make_unique<TestingProfile>();
  }

  TemplateURLService* Service(Profile* profile) {
    return TemplateURLServiceFactory::GetForProfile(profile);
  }
  // Draining the loop lets the load finish. It also runs an initialization that a private
  // profile's service has posted, which OpenPrivate() depends on.
  void LoadNow(Profile* profile) {
    Service(profile)->Load();
    env_.RunUntilIdle();
  }
  // A private profile whose service has initialized, with its engines
  // loaded.
  Profile* OpenPrivate(Profile* profile) {
    // Creating the profile creates its service too. Callers load the parent first: the service
    // then posts its initialization, and LoadNow() runs it. With an unloaded parent the service
    // would still be waiting when this returns.
    Profile* otr = profile->GetPrimaryOTRProfile(/*create_if_needed=*/true);
    LoadNow(otr);
    return otr;
  }
  TemplateURL* EngineOf(Profile* profile, const PrepopulatedEngine& engine) {
    return Service(profile)->GetTemplateURLForGUID(GuidOf(engine));
  }
  int PrivateDefaultId(Profile* otr) {
    const TemplateURL* url = Service(otr)->GetDefaultSearchProvider();
    return url ? url->prepopulate_id() : -1;
  }

  // Declared before the profile, so it is destroyed after it: services can still reach a task
  // runner while the profile is torn down.
  base::test::TaskEnvironment env_;
  std::unique_ptr<TestingProfile> profile_;
};

// The GUID is empty at first because the fallback is stored only once the engines are loaded. The
// load then fills both keys, and a private profile opened afterwards takes its default from them.
TEST_F(SearchEngineProviderServiceTest, NewProfileStoresTheFallbackAfterLoad) {
  PrefService* prefs = profile_->GetPrefs();
  EXPECT_EQ(prefs->GetString(kSyncedDefaultPrivateSearchProviderGUID), "");
  LoadNow(profile_.get());
  EXPECT_EQ(prefs->GetString(kSyncedDefaultPrivateSearchProviderGUID),
            GuidOf(TemplateURLPrepopulateData::duckduckgo));
  EXPECT_EQ(StoredPrepopulateId(prefs), 501);
  EXPECT_EQ(*prefs->GetDict(kSyncedDefaultPrivateSearchProviderData)
                 .FindString("keyword"),
            ":d");

  Profile* otr = OpenPrivate(profile_.get());
  EXPECT_EQ(PrivateDefaultId(otr), 501);
  EXPECT_FALSE(otr->GetPrefs()->GetBoolean(kDefaultSearchProviderByExtension));
  // Its own service, not the parent's.
  EXPECT_NE(Service(otr), Service(profile_.get()));
}

// Takes one open private window from 501 to 506 and back to 501. No loop runs after the preference
// writes, so the record and the private default have to be up to date by the time SetString()
// returns.
TEST_F(SearchEngineProviderServiceTest, PickingAnEngineSwitchesAnOpenWindow) {
  LoadNow(profile_.get());
  Profile* otr = OpenPrivate(profile_.get());
  ASSERT_EQ(PrivateDefaultId(otr), 501);
  PrefService* prefs = profile_->GetPrefs();
  prefs->SetString(kSyncedDefaultPrivateSearchProviderGUID,
                   GuidOf(TemplateURLPrepopulateData::qwant));
  EXPECT_EQ(StoredPrepopulateId(prefs), 506);
  EXPECT_EQ(PrivateDefaultId(otr), 506);
  // The normal default is untouched.
  EXPECT_EQ(
      Service(profile_.get())->GetDefaultSearchProvider()->prepopulate_id(),
      501);
  // A GUID that names nothing leaves the private default, stores the
  // default private engine.
  prefs->SetString(kSyncedDefaultPrivateSearchProviderGUID, "no-such-guid");
  // The unknown GUID does not stay in the key. It is replaced by DuckDuckGo's, so key and record
  // name the same engine again.
  EXPECT_EQ(prefs->GetString(kSyncedDefaultPrivateSearchProviderGUID),
            GuidOf(TemplateURLPrepopulateData::duckduckgo));
  EXPECT_EQ(StoredPrepopulateId(prefs), 501);
  EXPECT_EQ(PrivateDefaultId(otr), 501);
}

// Follows the private default through three states: an extension takes over the parent's default,
// the private choice changes underneath it, and the extension's engine goes away. The boolean in
// the private profile's prefs tells which source is in force.
TEST_F(SearchEngineProviderServiceTest, AnExtensionsDefaultOverridesTheChoice) {
  LoadNow(profile_.get());
  Profile* otr = OpenPrivate(profile_.get());
  TemplateURLService* parent = Service(profile_.get());
  TemplateURLService* private_service = Service(otr);

  TemplateURLData data;
  data.SetShortName(u"Extension Search");
  data.SetKeyword(u"ext");
  data.SetURL("https://ext.test/?q={searchTerms}");
  // Asking to be the default is what lets this engine take over the parent's default. The
  // assertion after it stops the test if that did not happen, since the later checks would then
  // prove nothing.
  parent->Add(std::make_unique<TemplateURL>(
      data, TemplateURL::NORMAL_CONTROLLED_BY_EXTENSION, "extension-id",
      base::Time(), /*wants_to_be_default_engine=*/true));
  ASSERT_EQ(parent->default_search_provider_source(),
            DefaultSearchManager::FROM_EXTENSION);

  // Counts afresh at each call, adding 1 for an engine with this extension ID and 0 for another. A
  // copy made again on a later notification would show as 2.
  auto extension_engines = [&] {
    int count = 0;
    for (const TemplateURL* url : private_service->GetTemplateURLs()) {
      count += url->GetExtensionId() == "extension-id";
    }
    return count;
  };
  EXPECT_TRUE(otr->GetPrefs()->GetBoolean(kDefaultSearchProviderByExtension));
  EXPECT_EQ(extension_engines(), 1);
  ASSERT_TRUE(private_service->GetDefaultSearchProvider());
  EXPECT_EQ(private_service->GetDefaultSearchProvider()->GetExtensionId(),
            "extension-id");
  EXPECT_EQ(private_service->default_search_provider_source(),
            DefaultSearchManager::FROM_EXTENSION);
  // The copy carries the sync_guid of the parent's engine, and the private profile's own default
  // preference names it.
  EXPECT_EQ(otr->GetPrefs()->GetString("default_search_provider.guid"),
            data.sync_guid);

  // Further notifications copy nothing more.
  TemplateURLData other;
  other.SetShortName(u"Other");
  other.SetKeyword(u"other");
  other.SetURL("https://other.test/?q={searchTerms}");
  parent->Add(std::make_unique<TemplateURL>(other));
  parent->Add(std::make_unique<TemplateURL>(TemplateURLData()));
  EXPECT_EQ(extension_engines(), 1);

  // The private choice waits while the extension controls the default.
  profile_->GetPrefs()->SetString(kSyncedDefaultPrivateSearchProviderGUID,
                                  GuidOf(TemplateURLPrepopulateData::qwant));
  EXPECT_EQ(private_service->GetDefaultSearchProvider()->GetExtensionId(),
            "extension-id");

  // With the extension's engine gone, the choice applies again. The result is 506, picked while
  // the extension was in control, and not the 501 that the window had before. It counts as the
  // user's selection in the private service.
  parent->RemoveExtensionControlledTURL(
      "extension-id", TemplateURL::NORMAL_CONTROLLED_BY_EXTENSION);
  EXPECT_FALSE(otr->GetPrefs()->GetBoolean(kDefaultSearchProviderByExtension));
  EXPECT_EQ(PrivateDefaultId(otr), 506);
  EXPECT_EQ(private_service->default_search_provider_source(),
            DefaultSearchManager::FROM_USER);
}

// Only the row with both booleans true stores an engine. For {true, false}, for example, `both` is
// false, so the GUID stays empty and the record gives -1. The two old keys lose their user value
// in all four rows, even where that value was an explicit false.
TEST_F(SearchEngineProviderServiceTest, MigrationStoresDuckDuckGoOnlyForBoth) {
  const struct {
    bool show_toggle;
    bool use_alternate;
  } kCases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message()
                 << "show=" << c.show_toggle << " use=" << c.use_alternate);
    // This profile's engines are not loaded, so the fallback that a load stores cannot fill the
    // GUID in the three rows that expect it empty.
    TestingProfile profile;
    PrefService* prefs = profile.GetPrefs();
    prefs->SetBoolean(kShowAlternatePrivateSearchEngineToggle, c.show_toggle);
    prefs->SetBoolean(kUseAlternatePrivateSearchEngine, c.use_alternate);
    MigrateAlternatePrivateSearchEnginePrefs(prefs);
    const bool both = c.show_toggle && c.use_alternate;
    EXPECT_EQ(prefs->GetString(kSyncedDefaultPrivateSearchProviderGUID),
              both ? GuidOf(TemplateURLPrepopulateData::duckduckgo) : "");
    EXPECT_EQ(StoredPrepopulateId(prefs), both ? 501 : -1);
    EXPECT_FALSE(prefs->FindPreference(kShowAlternatePrivateSearchEngineToggle)
                     ->HasUserSetting());
    EXPECT_FALSE(prefs->FindPreference(kUseAlternatePrivateSearchEngine)
                     ->HasUserSetting());
  }
}

TEST_F(SearchEngineProviderServiceTest, ResetClearsAndRewritesBothKeys) {
  LoadNow(profile_.get());
  PrefService* prefs = profile_->GetPrefs();
  // Starting from Startpage makes the final DuckDuckGo value proof of the rewrite; with DuckDuckGo
  // as the start, untouched keys would look the same.
  prefs->SetString(kSyncedDefaultPrivateSearchProviderGUID,
                   GuidOf(TemplateURLPrepopulateData::startpage));
  ASSERT_EQ(StoredPrepopulateId(prefs), 510);
  int guid_changes = 0;
  PrefChangeRegistrar registrar;
  registrar.Init(prefs);
  // Registered after the pick above, so that write is not counted.
  registrar.Add(kSyncedDefaultPrivateSearchProviderGUID,
                base::BindRepeating([](int* n) { ++*n; }, &guid_changes));
  // Nothing drains the loop afterwards, so both writes have to be done when this call returns.
  ClearDefaultPrivateSearchProvider(profile_.get());
  // Cleared, then written again.
  EXPECT_EQ(guid_changes, 2);
  EXPECT_EQ(prefs->GetString(kSyncedDefaultPrivateSearchProviderGUID),
            GuidOf(TemplateURLPrepopulateData::duckduckgo));
  EXPECT_EQ(StoredPrepopulateId(prefs), 501);
}

// The casts check which class the factory built, not merely that it built something.
TEST_F(SearchEngineProviderServiceTest, OnlyRegularAndPrivateProfilesGetOne) {
  EXPECT_TRUE(dynamic_cast<RegularProfileSearchEngineProviderService*>(
      SearchEngineProviderServiceFactory::GetForProfile(profile_.get())));
  Profile* otr = profile_->GetPrimaryOTRProfile(/*create_if_needed=*/true);
  EXPECT_TRUE(dynamic_cast<PrivateProfileSearchEngineProviderService*>(
      SearchEngineProviderServiceFactory::GetForProfile(otr)));
  // Off the record but not the primary private profile, so it is neither incognito nor regular to
  // the factory and gets null.
  Profile* other_otr = profile_->GetOffTheRecordProfile(
      Profile::OTRProfileID("Test::Other"), /*create_if_needed=*/true);
  EXPECT_FALSE(SearchEngineProviderServiceFactory::GetForProfile(other_otr));

  // Guest profiles are ruled out by the factory's selections, and the guest's own off-the-record
  // profile gets no service either.
  std::unique_ptr<TestingProfile> guest =
      TestingProfile::Builder()
          .SetProfileType(profile_metrics::BrowserProfileType::kGuest)
          .Build();
  EXPECT_FALSE(SearchEngineProviderServiceFactory::GetForProfile(guest.get()));
  EXPECT_FALSE(SearchEngineProviderServiceFactory::GetForProfile(
      guest->GetPrimaryOTRProfile(/*create_if_needed=*/true)));
  // The keys are there all the same, for the default-search manager.
  EXPECT_TRUE(
      guest->GetPrefs()->FindPreference(kDefaultSearchProviderByExtension));
}

// The parent is loaded first so that the private service takes the posted route. With an unloaded
// parent there would be no task in the queue to outlive it.
TEST_F(SearchEngineProviderServiceTest, DestroyedBeforeItsPostedInitRunsNone) {
  LoadNow(profile_.get());
  Profile* otr = profile_->GetPrimaryOTRProfile(/*create_if_needed=*/true);
  // Its initialization is posted, not run.
  profile_->DestroyOffTheRecordProfile(otr);
  // The queued task comes up here, finds its weak pointer invalid and is dropped.
  env_.RunUntilIdle();
  EXPECT_FALSE(profile_->HasPrimaryOTRProfile());
  // The parent's choice still reaches no dead service.
  profile_->GetPrefs()->SetString(kSyncedDefaultPrivateSearchProviderGUID,
                                  GuidOf(TemplateURLPrepopulateData::qwant));
  EXPECT_EQ(StoredPrepopulateId(profile_->GetPrefs()), 506);
}

// With empty embedder data there is no fallback engine to store. A load, a reset and a clear must
// then leave the GUID empty and the record at its default, not write a partial choice.
TEST_F(SearchEngineProviderServiceTest, NoFallbackEngineWritesNothing) {
  TemplateURLPrepopulateData::SetEmbedderData({});
  TestingProfile profile;
  LoadNow(&profile);
  ResetDefaultPrivateSearchProvider(&profile);
  ClearDefaultPrivateSearchProvider(&profile);
  EXPECT_EQ(
      profile.GetPrefs()->GetString(kSyncedDefaultPrivateSearchProviderGUID),
      "");
  EXPECT_TRUE(profile.GetPrefs()
                  ->FindPreference(kSyncedDefaultPrivateSearchProviderData)
                  ->IsDefaultValue());
  // The embedder data is shared by the whole process, so it is put back for later tests. The
  // checks above are EXPECTs, which let a failing run get this far.
  TemplateURLPrepopulateData::SetEmbedderData(
      {.engines_for_country =
           &TemplateURLPrepopulateData::GetPelvaEnginesForCountry,
       .fallback_engine = &TemplateURLPrepopulateData::GetPelvaFallbackEngine});
}

TEST(ExtensionLastUpdateTimeTest, ReadsTheExtensionsPreferences) {
  sync_preferences::TestingPrefServiceSyncable prefs;
  // Asked before "extensions.settings" is registered: the lookup has to cope with an unknown
  // preference and give the null time.
  EXPECT_EQ(GetExtensionLastUpdateTime(&prefs, "abc"), base::Time());
  prefs.registry()->RegisterDictionaryPref("extensions.settings");
  // The time is stored as a decimal string of microseconds since the Windows epoch. "abc" has that
  // form and is converted; "bad" holds the integer 5, a wrong type, and gives the null time just
  // as the absent "none" does.
  prefs.SetUserPref(
      "extensions.settings",
      base::Value(
          base::Value::Dict()
              .Set("abc", base::Value::Dict().Set("last_update_time",
                                                  "13300000000000000"))
              .Set("bad", base::Value::Dict().Set("last_update_time", 5))));
  EXPECT_EQ(GetExtensionLastUpdateTime(&prefs, "abc"),
            base::Time::FromDeltaSinceWindowsEpoch(
                base::Microseconds(13300000000000000)));
  EXPECT_EQ(GetExtensionLastUpdateTime(&prefs, "bad"), base::Time());
  EXPECT_EQ(GetExtensionLastUpdateTime(&prefs, "none"), base::Time());
}

// Profiles read from their preference files by the browser process's
// profile manager, as at a start of the browser.
class SearchEngineProviderRestartTest : public SearchEngineProviderServiceTest {
 protected:
  // The base registers the factories and sets the country, which these profiles need as well. They
  // live in a directory of their own, apart from the base's in-memory profile.
  void SetUp() override {
    SearchEngineProviderServiceTest::SetUp();
    ASSERT_TRUE(user_data_dir_.CreateUniqueTempDir());
  }
  base::FilePath ProfilePath() const {
    return user_data_dir_.GetPath().Append("Default");
  }
  // Replaces the whole file, so nothing stored by an earlier run remains. Call it before Start(),
  // which reads the file.
  void WritePreferences(const base::Value::Dict& prefs) {
    ASSERT_TRUE(base::CreateDirectory(ProfilePath()));
    ASSERT_TRUE(base::WriteFile(ProfilePath().Append("Preferences"),
                                *base::WriteJson(prefs)));
  }
  // The local state is created before the process receives the startup data. Engines are not
  // loaded here, so a test can look at the preferences as read from disk before it calls
  // LoadNow().
  void Start() {
    startup_data_ = std::make_unique<StartupData>(user_data_dir_.GetPath());
    startup_data_->CreateLocalState();
    process_ = std::make_unique<PelvaBrowserProcessImpl>(startup_data_.get());
    profile_ptr_ = process_->profile_manager()->GetProfile(ProfilePath());
    ASSERT_TRUE(profile_ptr_);
  }
  // The profile pointer is cleared before the process that owns the profile goes, and the process
  // goes before the startup data it was given. The first drain runs pending tasks while the
  // profile is alive, the second those left by the teardown, before another Start() opens the same
  // directory.
  void Stop() {
    process_->profile_manager()->MarkSessionsEnded();
    env_.RunUntilIdle();
    profile_ptr_ = nullptr;
    process_.reset();
    startup_data_.reset();
    env_.RunUntilIdle();
  }
  // The keys are dotted paths, which the preferences file holds as nested dictionaries, so a plain
  // Set() would put the values where they are not looked up.
  base::Value::Dict PrivateChoice(const std::string& guid,
                                  const TemplateURLData& data) {
    base::Value::Dict prefs;
    prefs.SetByDottedPath(kSyncedDefaultPrivateSearchProviderGUID, guid);
    prefs.SetByDottedPath(kSyncedDefaultPrivateSearchProviderData,
                          TemplateURLDataToDictionary(data));
    return prefs;
  }

  // Members are destroyed in reverse order: process, startup data, directory. This keeps the order
  // of Stop() even when a failed assertion ends a test early.
  base::ScopedTempDir user_data_dir_;
  std::unique_ptr<StartupData> startup_data_;
  std::unique_ptr<PelvaBrowserProcessImpl> process_;
  Profile* profile_ptr_ = nullptr;
};

TEST_F(SearchEngineProviderRestartTest, TheChoiceSurvivesARestart) {
  Start();
  LoadNow(profile_ptr_);
  profile_ptr_->GetPrefs()->SetString(
      kSyncedDefaultPrivateSearchProviderGUID,
      GuidOf(TemplateURLPrepopulateData::ecosia));
  Stop();

  Start();
  PrefService* prefs = profile_ptr_->GetPrefs();
  // Checked before the load to show that the GUID came from the file. The same check after the
  // load shows that reconciling with the engines kept it and did not fall back to DuckDuckGo.
  EXPECT_EQ(prefs->GetString(kSyncedDefaultPrivateSearchProviderGUID),
            GuidOf(TemplateURLPrepopulateData::ecosia));
  LoadNow(profile_ptr_);
  EXPECT_EQ(prefs->GetString(kSyncedDefaultPrivateSearchProviderGUID),
            GuidOf(TemplateURLPrepopulateData::ecosia));
  EXPECT_EQ(StoredPrepopulateId(prefs), 101);
  EXPECT_EQ(PrivateDefaultId(OpenPrivate(profile_ptr_)), 101);
  Stop();
}

// No prepopulated list has this engine, so the stored record is the one place it can come from. It
// returns as a normal engine under its old sync_guid, stays the choice, and reaches the private
// profile too.
TEST_F(SearchEngineProviderRestartTest, AStoredRecordBringsItsEngineBack) {
  TemplateURLData data;
  data.SetShortName(u"Gone");
  data.SetKeyword(u"gone");
  data.SetURL("https://gone.test/?q={searchTerms}");
  // This ID must not come back: the service gives the restored engine a valid one of its own.
  data.id = 777;
  WritePreferences(PrivateChoice(data.sync_guid, data));
  Start();
  LoadNow(profile_ptr_);
  const TemplateURL* url =
      Service(profile_ptr_)->GetTemplateURLForGUID(data.sync_guid);
  ASSERT_TRUE(url);
  EXPECT_EQ(url->keyword(), u"gone");
  EXPECT_NE(url->id(), 777);
  EXPECT_NE(url->id(), kInvalidTemplateURLID);
  EXPECT_EQ(url->type(), TemplateURL::NORMAL);
  EXPECT_EQ(profile_ptr_->GetPrefs()->GetString(
                kSyncedDefaultPrivateSearchProviderGUID),
            data.sync_guid);
  Profile* otr = OpenPrivate(profile_ptr_);
  ASSERT_TRUE(Service(otr)->GetDefaultSearchProvider());
  EXPECT_EQ(Service(otr)->GetDefaultSearchProvider()->keyword(), u"gone");
  Stop();
}

// Each record fails in its own way: missing fields, a URL without search terms, a javascript URL,
// a number as keyword. The outcome is the same for all: the engine is not added, and both keys are
// rewritten to DuckDuckGo.
TEST_F(SearchEngineProviderRestartTest, AnUnusableStoredRecordGivesTheDefault) {
  // Well formed and shared by all cases, so the record alone decides the outcome.
  const char* const kGuid = "0e5a5fd4-6c54-4c1e-9f1b-d1e5e8a1f9a2";
  const struct {
    const char* name;
    base::Value::Dict record;
  } kCases[] = {
      {"not an engine", base::Value::Dict().Set("keyword", "k")},
      {"no search terms", base::Value::Dict()
                              .Set("short_name", "n")
                              .Set("keyword", "k")
                              .Set("url", "https://x.test/")},
      {"not http", base::Value::Dict()
                       .Set("short_name", "n")
                       .Set("keyword", "k")
                       .Set("url", "javascript:alert({searchTerms})")},
      {"keyword of the wrong type",
       base::Value::Dict()
           .Set("short_name", "n")
           .Set("keyword", 1)
           .Set("url", "https://x.test/?q={searchTerms}")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    base::Value::Dict prefs;
    prefs.SetByDottedPath(kSyncedDefaultPrivateSearchProviderGUID, kGuid);
    prefs.SetByDottedPath(kSyncedDefaultPrivateSearchProviderData,
                          c.record.Clone());
    WritePreferences(prefs);
    Start();
    LoadNow(profile_ptr_);
    // Looking up the GUID would miss an engine added under a different one; the count after it
    // catches that.
    EXPECT_FALSE(Service(profile_ptr_)->GetTemplateURLForGUID(kGuid));
    // The seven prepopulated engines of the US, nothing added.
    EXPECT_EQ(Service(profile_ptr_)->GetTemplateURLs().size(), 7u);
    EXPECT_EQ(profile_ptr_->GetPrefs()->GetString(
                  kSyncedDefaultPrivateSearchProviderGUID),
              GuidOf(TemplateURLPrepopulateData::duckduckgo));
    EXPECT_EQ(StoredPrepopulateId(profile_ptr_->GetPrefs()), 501);
    // Ends this run before the next case writes its own preferences file to the same path.
    Stop();
  }
}

}  // namespace

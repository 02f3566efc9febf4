/*
 * Checks how the service loads, how it picks its default engine, and how it finds engines by GUID
 * and by host. The first tests run a service without prefs and step the task environment by hand,
 * because a load finishes in a later task. The rest share a fixture that installs two prepopulated
 * engines, 901 and 902, with 902 as the fallback. Its services sit on one pref store, so a second
 * service can read what an earlier one saved.
 */
#include "components/search_engines/template_url_service.h"

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "base/scoped_observation.h"
#include "base/test/task_environment.h"
#include "components/search_engines/template_url_data_util.h"
#include "components/search_engines/template_url_prepopulate_data.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"

namespace {

void Count(int* count) {
  ++*count;
}

TEST(TemplateURLServiceTest, LoadFinishesInALaterTaskAndTellsWaitersOnce) {
  // Declared before the service, so the task runner that the load needs is there first and is
  // destroyed last.
  base::test::TaskEnvironment env;
  TemplateURLService service;
  int calls = 0;
  base::CallbackListSubscription sub =
      service.RegisterOnLoadedCallback(base::BindOnce(&Count, &calls));
  service.Load();
  // A second call while the first load is pending must not make waiters run twice; `calls` ends at
  // 1.
  service.Load();
  EXPECT_FALSE(service.loaded());
  EXPECT_EQ(calls, 0);
  env.RunUntilIdle();
  EXPECT_TRUE(service.loaded());
  EXPECT_EQ(calls, 1);
  // Already loaded: nothing waits, nothing runs.
  base::CallbackListSubscription late =
      service.RegisterOnLoadedCallback(base::BindOnce(&Count, &calls));
  // A false subscription shows that the callback was dropped rather than queued, so the later
  // Load() has nothing to run.
  EXPECT_FALSE(late);
  service.Load();
  env.RunUntilIdle();
  EXPECT_EQ(calls, 1);
}

TEST(TemplateURLServiceTest, DroppedSubscriptionOrServiceRunsNothing) {
  base::test::TaskEnvironment env;
  int calls = 0;
  {
    TemplateURLService service;
    base::CallbackListSubscription sub =
        service.RegisterOnLoadedCallback(base::BindOnce(&Count, &calls));
    service.Load();
    // Destroying the subscription takes the callback off the list. The load itself still finishes,
    // as `loaded()` shows below.
    sub = base::CallbackListSubscription();
    env.RunUntilIdle();
    EXPECT_TRUE(service.loaded());
  }
  {
    auto service = std::make_unique<TemplateURLService>();
    base::CallbackListSubscription sub =
        service->RegisterOnLoadedCallback(base::BindOnce(&Count, &calls));
    service->Load();
    // The service dies with its load still pending. Running the loop afterwards must neither call
    // the waiter nor touch the destroyed service, and `sub` may outlive the list it came from.
    service.reset();
    env.RunUntilIdle();
  }
  EXPECT_EQ(calls, 0);
}

// Two engines of a test embedder; the second is the fallback.
constexpr TemplateURLPrepopulateData::PrepopulatedEngine kFirst = {
    .name = u"First",
    .keyword = u":f",
    .search_url = "https://first.test/?q={searchTerms}",
    .id = 901};
constexpr TemplateURLPrepopulateData::PrepopulatedEngine kSecond = {
    .name = u"Second",
    .keyword = u":s",
    .search_url = "https://second.test/?q={searchTerms}",
    .id = 902};

// Counts change notices. It does not override the shutdown notice, so a test must end the
// observation before the service goes.
class CountingObserver : public TemplateURLServiceObserver {
 public:
  void OnTemplateURLServiceChanged() override { ++changes; }
  int changes = 0;
};

// Gives a test two known engines and a pref store that outlives the services made from it.
class TemplateURLServiceWithPrefsTest : public testing::Test {
 protected:
  TemplateURLServiceWithPrefsTest() {
    // This data is process-wide. Both lambdas ignore their arguments, so the engine list and the
    // fallback do not depend on country or prefs.
    TemplateURLPrepopulateData::SetEmbedderData(
        {.engines_for_country =
             [](int) {
               return std::vector<
                   const TemplateURLPrepopulateData::PrepopulatedEngine*>{
                   &kFirst, &kSecond};
             },
         .fallback_engine = [](int, const PrefService*) { return &kSecond; }});
    // Prefs must be registered before they are read or written, so this happens before a test body
    // can make a service.
    TemplateURLService::RegisterProfilePrefs(prefs_.registry());
    DefaultSearchManager::RegisterProfilePrefs(prefs_.registry());
  }
  ~TemplateURLServiceWithPrefsTest() override {
    // Puts empty embedder data back, or later tests in the same process would still see these two
    // engines.
    TemplateURLPrepopulateData::SetEmbedderData({});
  }

  // A second call acts as a browser restart: the service is new, but `prefs_` keeps what the last
  // one wrote.
  std::unique_ptr<TemplateURLService> MakeService() {
    return std::make_unique<TemplateURLService>(
        &prefs_,
        std::make_unique<TemplateURLPrepopulateDataResolver>(&prefs_, 0));
  }
  // Runs the loop until idle, so the load has finished on return.
  void LoadNow(TemplateURLService* service) {
    service->Load();
    env_.RunUntilIdle();
  }

  base::test::TaskEnvironment env_;
  sync_preferences::TestingPrefServiceSyncable prefs_;
};

TEST_F(TemplateURLServiceWithPrefsTest,
       BeforeLoadOnlyTheInitialDefaultIsFound) {
  std::unique_ptr<TemplateURLService> service = MakeService();
  const std::string second_guid =
      TemplateURLDataFromPrepopulatedEngine(kSecond)->sync_guid;
  const std::string first_guid =
      TemplateURLDataFromPrepopulatedEngine(kFirst)->sync_guid;
  ASSERT_TRUE(service->GetDefaultSearchProvider());
  EXPECT_EQ(service->GetDefaultSearchProvider()->prepopulate_id(), 902);
  EXPECT_EQ(service->default_search_provider_source(),
            DefaultSearchManager::FROM_FALLBACK);
  // The initial default can be found by GUID although the engine list is still empty, so the
  // lookup must not depend on that list alone.
  EXPECT_TRUE(service->GetTemplateURLForGUID(second_guid));
  EXPECT_FALSE(service->GetTemplateURLForGUID(first_guid));
  EXPECT_TRUE(service->GetTemplateURLs().empty());

  LoadNow(service.get());
  ASSERT_EQ(service->GetTemplateURLs().size(), 2u);
  EXPECT_EQ(service->GetTemplateURLForGUID(first_guid)->prepopulate_id(), 901);
  // Compares pointers, not values: after the load the default must be the very object that the
  // GUID lookup returns.
  EXPECT_EQ(service->GetDefaultSearchProvider(),
            service->GetTemplateURLForGUID(second_guid));
  EXPECT_NE(service->GetTemplateURLs()[0]->id(),
            service->GetTemplateURLs()[1]->id());
}

TEST_F(TemplateURLServiceWithPrefsTest, UserChoiceIsStoredAndReadBack) {
  std::unique_ptr<TemplateURLService> service = MakeService();
  LoadNow(service.get());
  // Declared before `observation`, so it outlives the registration that points to it.
  CountingObserver observer;
  base::ScopedObservation<TemplateURLService, TemplateURLServiceObserver>
      observation(&observer);
  observation.Observe(service.get());
  TemplateURL* first = service->GetTemplateURLs()[0];
  EXPECT_TRUE(service->CanMakeDefault(first));
  service->SetUserSelectedDefaultSearchProvider(first);
  EXPECT_EQ(service->GetDefaultSearchProvider(), first);
  EXPECT_EQ(service->default_search_provider_source(),
            DefaultSearchManager::FROM_USER);
  // An engine that is already the default cannot be made the default again.
  EXPECT_FALSE(service->CanMakeDefault(first));
  EXPECT_EQ(observer.changes, 1);
  EXPECT_EQ(prefs_.GetString("default_search_provider.guid"),
            first->sync_guid());
  // The observation holds a raw pointer to the service and would unregister from it on
  // destruction, so it must end before `service.reset()`.
  observation.Reset();

  // The next start finds the choice before and after its load.
  service.reset();
  service = MakeService();
  EXPECT_EQ(service->GetDefaultSearchProvider()->prepopulate_id(), 901);
  LoadNow(service.get());
  EXPECT_EQ(service->GetDefaultSearchProvider()->prepopulate_id(), 901);
  // Still two: the stored choice is matched to prepopulated engine 901 rather than added as a
  // third engine.
  EXPECT_EQ(service->GetTemplateURLs().size(), 2u);
}

TEST_F(TemplateURLServiceWithPrefsTest,
       AnExtensionsEngineTakesOverUntilRemoved) {
  std::unique_ptr<TemplateURLService> service = MakeService();
  LoadNow(service.get());
  TemplateURLData data;
  data.SetShortName(u"Ext");
  data.SetKeyword(u"ext");
  data.SetURL("https://ext.test/?q={searchTerms}");
  // Add() takes ownership and returns a plain pointer to the stored engine, or null when it
  // refuses. The engine asks to be the default, so no separate call selects it.
  TemplateURL* added = service->Add(std::make_unique<TemplateURL>(
      data, TemplateURL::NORMAL_CONTROLLED_BY_EXTENSION, "extension-id",
      base::Time(), /*wants_to_be_default_engine=*/true));
  ASSERT_TRUE(added);
  EXPECT_NE(added->id(), kInvalidTemplateURLID);
  EXPECT_EQ(service->GetDefaultSearchProvider(), added);
  EXPECT_EQ(service->default_search_provider_source(),
            DefaultSearchManager::FROM_EXTENSION);
  // While an extension holds the default, the user cannot pick another engine.
  EXPECT_FALSE(service->CanMakeDefault(service->GetTemplateURLs()[0]));
  // The same GUID twice is refused.
  EXPECT_FALSE(service->Add(std::make_unique<TemplateURL>(data)));

  // No user choice was stored in this test, so removal leads back to the fallback, 902, and not to
  // 901.
  service->RemoveExtensionControlledTURL(
      "extension-id", TemplateURL::NORMAL_CONTROLLED_BY_EXTENSION);
  EXPECT_EQ(service->GetDefaultSearchProvider()->prepopulate_id(), 902);
  EXPECT_EQ(service->default_search_provider_source(),
            DefaultSearchManager::FROM_FALLBACK);
  EXPECT_EQ(service->GetTemplateURLs().size(), 2u);
}

}  // namespace

namespace {

TEST_F(TemplateURLServiceWithPrefsTest, HostLookupAndSearchURLs) {
  std::unique_ptr<TemplateURLService> service = MakeService();
  // Before the load: only the initial default (the fallback, second.test).
  EXPECT_FALSE(service->GetTemplateURLForHost("first.test"));
  ASSERT_TRUE(service->GetTemplateURLForHost("second.test"));
  LoadNow(service.get());
  TemplateURL* first = service->GetTemplateURLForHost("first.test");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->prepopulate_id(), 901);
  EXPECT_FALSE(service->GetTemplateURLForHost("other.test"));
  EXPECT_FALSE(service->GetTemplateURLForHost(""));

  // The space becomes "+", "&" becomes %26 and "/" becomes %2F, so none of them can end or split
  // the query value. "é" is escaped as its two UTF-8 bytes, C3 A9.
  EXPECT_EQ(first->GenerateSearchURL(u"a b&c/é"),
            GURL("https://first.test/?q=a+b%26c%2F%C3%A9"));
  EXPECT_EQ(first->GenerateSearchURL(u""), GURL("https://first.test/?q="));
}

}  // namespace

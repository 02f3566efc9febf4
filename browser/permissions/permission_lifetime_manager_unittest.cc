/*
 * Puts permission decisions through a prompt and checks what the lifetime manager then keeps in
 * its in-memory store, in the expirations preference and in the profile's content settings. In the
 * main fixture a request is asked and queued, given a lifetime and answered, and a hook on the
 * permission context hands the decision to the manager under test. The manager reads the
 * preference while it is being built, so a test that seeds stored records does so before starting
 * one. Time is mocked, so expiry happens when a test moves the clock. Further tests cover the text
 * form of keys, the mapping from URL to site, the per-profile factory and the list of lifetimes a
 * prompt offers.
 */
#include "components/permissions/permission_lifetime_manager.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "base/command_line.h"
#include "base/functional/callback_helpers.h"
#include "base/json/json_reader.h"
#include "base/run_loop.h"
#include "base/strings/string_number_conversions.h"
#include "base/test/scoped_feature_list.h"
#include "base/test/task_environment.h"
#include "chrome/browser/content_settings/host_content_settings_map_factory.h"
#include "chrome/test/base/testing_profile.h"
#include "components/content_settings/core/browser/host_content_settings_map.h"
#include "components/ephemeral_storage/ephemeral_storage_service_factory.h"
#include "components/pelva_palisar/core/common/features.h"
#include "components/permissions/features.h"
#include "components/permissions/permission_context_base.h"
#include "components/permissions/permission_lifetime_manager_factory.h"
#include "components/permissions/permission_lifetime_options.h"
#include "components/permissions/permission_lifetime_pref_names.h"
#include "components/permissions/permission_manager.h"
#include "components/permissions/permission_request_manager.h"
#include "components/permissions/site_lifetime_watcher.h"
#include "components/prefs/pref_service.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"
#include "content/public/browser/web_contents.h"
#include "components/permissions/test/fake_permission_prompt_delegate.h"
#include <gtest/gtest.h>
#include "url/gurl.h"

namespace permissions {
namespace {

using base::Value;

// This origin and the next are subdomains of one site, example.com, so they share a site key; the
// third belongs to another site and serves as a distinct embedder.
const GURL kOrigin("https://a.example.com/");
const GURL kOtherOrigin("https://b.example.com/");
const GURL kEmbedder("https://top.test/");

// Stored time keys count microseconds since the Windows epoch, so expected values have to be built
// in that unit; one day is 86400000000.
int64_t Micros(base::Time time) {
  return time.ToDeltaSinceWindowsEpoch().InMicroseconds();
}

// Dictionary keys are strings, so an expiry time appears in the preference as its decimal
// microsecond count.
std::string TimeKey(base::Time time) {
  return base::NumberToString(Micros(time));
}

// A JSON literal that does not parse to a dictionary stops the test with its text, instead of
// turning into an empty dictionary that an expectation could match by accident.
Value::Dict ParseDict(std::string_view json) {
  std::optional<Value::Dict> dict = base::JSONReader::ReadDict(json);
  CHECK(dict) << json;
  return std::move(*dict);
}

// Holds one profile for the whole test while managers may come and go over it. Whatever the
// profile's map and preferences contain survives a change of manager; the manager's own memory
// does not.
class PermissionLifetimeManagerTest : public testing::Test {
 public:
  void SetUp() override {
    // Asking for the singleton registers the factory with the keyed service dependency manager,
    // which has to happen before the profile below is built.
    EphemeralStorageServiceFactory::GetInstance();
    // The tests build their own managers over the profile's map and prefs.
    profile_ =
        TestingProfile::Builder()
            .AddTestingFactory(
                PermissionLifetimeManagerFactory::GetInstance(),
                base::BindRepeating(
                    [](content::BrowserContext*)
                        -> std::unique_ptr<KeyedService> { return nullptr; }))
            .Build();
    // Uses the same settings map that StartManager gives the lifetime manager, so both sides see
    // the same stored settings.
    permission_manager_ = std::make_unique<PermissionManager>(profile_.get(),
                                                              map());
    contents_ = content::WebContents::Create(
        content::WebContents::CreateParams(profile_.get()));
    // FromWebContents returns null until this has attached a request manager to the tab, and Ask
    // and Answer both depend on it.
    PermissionRequestManager::CreateForWebContents(contents_.get());
  }
  void TearDown() override {
    // The tab goes first, while the manager is still alive, because the contexts' hooks hold a
    // plain pointer to the manager. Shutdown comes before destruction, as for a keyed service, and
    // the last step drains posted tasks while the profile still exists.
    contents_.reset();
    if (manager_) {
      manager_->Shutdown();
    }
    manager_.reset();
    task_environment_.RunUntilIdle();
  }

  HostContentSettingsMap* map() {
    return HostContentSettingsMapFactory::GetForProfile(profile_.get());
  }
  PrefService* prefs() { return profile_->GetPrefs(); }
  const Value::Dict& Expirations() {
    return prefs()->GetDict(prefs::kPermissionLifetimeExpirations);
  }
  void SetExpirations(std::string_view json) {
    prefs()->SetDict(prefs::kPermissionLifetimeExpirations, ParseDict(json));
  }

  // A manager as the factory builds it: a watcher unless `with_watcher` is
  // false. Decisions of the permission manager's contexts reach it.
  void StartManager(bool with_watcher = true) {
    // The old manager is shut down and destroyed before the next is built, so two never work on
    // the same map and preferences at once. A second call therefore acts as a browser restart:
    // stored data stays, in-memory state is lost.
    if (manager_) {
      manager_->Shutdown();
    }
    manager_.reset();
    std::unique_ptr<SiteLifetimeWatcher> watcher;
    if (with_watcher) {
      // Ownership moves into the manager below; the raw pointer is kept so that a test can report
      // the end of a site by hand.
      watcher = std::make_unique<SiteLifetimeWatcher>(profile_.get());
      watcher_ = watcher.get();
    } else {
      watcher_ = nullptr;
    }
    manager_ = std::make_unique<PermissionLifetimeManager>(map(), prefs(),
                                                           std::move(watcher));
    // The contexts belong to the permission manager and outlive each lifetime manager, so the
    // hooks have to be bound again to the new pointer on every start. Once a test destroys the
    // manager itself, nothing may be decided until this has run again.
    for (const auto& [type, context] : permission_manager_->contexts()) {
      context->set_decided_hook(base::BindRepeating(
          [](PermissionLifetimeManager* manager, content::BrowserContext*,
             const PermissionRequest& request, const GURL& requesting,
             const GURL& embedding, PermissionDecision decision) {
            manager->PermissionDecided(request, requesting, embedding,
                                       decision);
          },
          manager_.get()));
    }
  }

  PermissionRequestManager* request_manager() {
    return PermissionRequestManager::FromWebContents(contents_.get());
  }
  // Asks through the context and queues the request in the tab's prompt.
  void Ask(ContentSettingsType type,
           const GURL& requesting,
           const GURL& embedding) {
    PermissionContextBase* context =
        permission_manager_->GetPermissionContext(type);
    // A fatal assertion in a helper returns from the helper only; the calling test goes on with
    // its next statement.
    ASSERT_TRUE(context);
    // The counter is raised before use, so the first request gets 1 and no two requests in a test
    // share an id.
    request_manager()->AddRequest(context->RequestPermission(
        PermissionRequestID(1, 2, ++request_id_), requesting, embedding,
        base::DoNothing()));
  }
  // Presses the prompt's button for `decision`.
  void Answer(PermissionDecision decision) {
    ASSERT_TRUE(request_manager()->IsRequestInProgress());
    switch (decision) {
      case PermissionDecision::kAllow:
        request_manager()->Accept();
        break;
      case PermissionDecision::kAllowThisTime:
        request_manager()->AcceptThisTime();
        break;
      case PermissionDecision::kDeny:
        request_manager()->Deny();
        break;
      case PermissionDecision::kNone:
        request_manager()->Dismiss();
        break;
    }
  }
  // Asks, picks `lifetime` on the prompt's request and answers `decision`.
  void Decide(ContentSettingsType type,
              const GURL& requesting,
              const GURL& embedding,
              PermissionDecision decision,
              std::optional<base::TimeDelta> lifetime) {
    Ask(type, requesting, embedding);
    // The request object is what carries the lifetime to the manager, so it must be set before the
    // button is pressed. No value means the decision has no end, zero means until the site's tabs
    // close, and anything else is counted from the moment of the decision.
    for (PermissionRequest* request : request_manager()->Requests()) {
      request->SetChosenLifetime(lifetime);
    }
    Answer(decision);
  }
  // Passes the origin as both requester and embedder. Records for such a pair are stored without
  // an "eo" entry, which the expected JSON in the tests relies on.
  void Allow(const GURL& origin,
             std::optional<base::TimeDelta> lifetime,
             ContentSettingsType type = ContentSettingsType::GEOLOCATION) {
    Decide(type, origin, origin, PermissionDecision::kAllow, lifetime);
  }
  // Looks up the origin embedded in itself, so a decision made under a different embedder has to
  // be read from the map directly.
  ContentSetting Setting(const GURL& origin,
                         ContentSettingsType type =
                             ContentSettingsType::GEOLOCATION) {
    return map()->GetContentSetting(origin, origin, type);
  }

  // Declared first so that it is destroyed last, after everything that may still use its task
  // runners. The mock clock stands still unless a test forwards it, which is why expiry times can
  // be compared exactly.
  base::test::TaskEnvironment task_environment_{
      base::test::TaskEnvironment::TimeSource::MOCK_TIME};
  std::unique_ptr<TestingProfile> profile_;
  std::unique_ptr<PermissionManager> permission_manager_;
  std::unique_ptr<PermissionLifetimeManager> manager_;
  std::unique_ptr<content::WebContents> contents_;
  // Points into the current manager, which owns the watcher; null when that manager was started
  // without one.
  raw_ptr<SiteLifetimeWatcher> watcher_ = nullptr;
  int64_t request_id_ = 0;
};

TEST_F(PermissionLifetimeManagerTest, AllowFor24HoursIsStoredAndEnds) {
  StartManager();
  const base::Time now = base::Time::Now();
  Allow(kOrigin, base::Days(1));
  EXPECT_EQ(Setting(kOrigin), CONTENT_SETTING_ALLOW);
  // The key is written out as now plus 86400000000 microseconds, independent of the time
  // arithmetic in the manager. A "cs" of 1 is the allow setting.
  EXPECT_EQ(Expirations(),
            ParseDict(R"({"geolocation": {")" +
                      base::NumberToString(Micros(now) + 86400000000) +
                      R"(": [{"ro": "https://a.example.com/", "cs": 1}]}})"));
  EXPECT_EQ(manager_->scheduled_expiry_for_testing(), now + base::Days(1));

  // Stops one second short of the end and then takes the last second, so both an early and a late
  // reset would fail.
  task_environment_.FastForwardBy(base::Days(1) - base::Seconds(1));
  EXPECT_EQ(Setting(kOrigin), CONTENT_SETTING_ALLOW);
  task_environment_.FastForwardBy(base::Seconds(1));
  EXPECT_EQ(Setting(kOrigin), CONTENT_SETTING_ASK);
  EXPECT_TRUE(Expirations().empty());
  // A null time means no timer is armed, as expected once the last record is gone.
  EXPECT_TRUE(manager_->scheduled_expiry_for_testing().is_null());
}

TEST_F(PermissionLifetimeManagerTest, DenialStoresBlockAndReturnsToAsk) {
  StartManager();
  const base::Time expiry = base::Time::Now() + base::Days(7);
  // Requester and embedder differ here, so the record carries "eo" as well, and "cs" is 2 for
  // block. After the seven days the pair must return to ask, the default, and not to allow.
  Decide(ContentSettingsType::GEOLOCATION, kOrigin, kEmbedder,
         PermissionDecision::kDeny, base::Days(7));
  EXPECT_EQ(map()->GetContentSetting(kOrigin, kEmbedder,
                                     ContentSettingsType::GEOLOCATION),
            CONTENT_SETTING_BLOCK);
  EXPECT_EQ(Expirations(),
            ParseDict(R"({"geolocation": {")" + TimeKey(expiry) +
                      R"(": [{"ro": "https://a.example.com/",
                              "eo": "https://top.test/", "cs": 2}]}})"));
  task_environment_.FastForwardBy(base::Days(7));
  EXPECT_EQ(map()->GetContentSetting(kOrigin, kEmbedder,
                                     ContentSettingsType::GEOLOCATION),
            CONTENT_SETTING_ASK);
}

// The clock does not move between the two grants, so both end at the same microsecond and land in
// one list, the later one appended after the earlier.
TEST_F(PermissionLifetimeManagerTest, SameTypeAndExpiryShareOneKeyInOrder) {
  StartManager();
  const base::Time expiry = base::Time::Now() + base::Days(1);
  Allow(kOrigin, base::Days(1));
  Allow(kOtherOrigin, base::Days(1));
  const Value::List* list =
      Expirations().FindDict("geolocation")->FindList(TimeKey(expiry));
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ(*(*list)[0].GetDict().FindString("ro"), kOrigin.spec());
  EXPECT_EQ(*(*list)[1].GetDict().FindString("ro"), kOtherOrigin.spec());
}

// Decisions that no lifetime may end, or that are not kept, leave no record.
TEST_F(PermissionLifetimeManagerTest, UnrecordedDecisions) {
  StartManager();
  struct {
    const char* name;
    ContentSettingsType type;
    PermissionDecision decision;
    std::optional<base::TimeDelta> lifetime;
  } const kCases[] = {
      {"multiple downloads", ContentSettingsType::AUTOMATIC_DOWNLOADS,
       PermissionDecision::kAllow, base::Days(1)},
      {"allowed this time", ContentSettingsType::GEOLOCATION,
       PermissionDecision::kAllowThisTime, base::Days(1)},
      {"dismissed", ContentSettingsType::GEOLOCATION, PermissionDecision::kNone,
       base::Days(1)},
      {"forever", ContentSettingsType::GEOLOCATION, PermissionDecision::kAllow,
       std::nullopt},
  };
  // All cases run on one manager without clearing in between, so a record left by one case also
  // fails those after it. The second and third have a lifetime of one day set and still leave
  // nothing: there the kind of decision settles it, not the lifetime.
  for (const auto& c : kCases) {
    Decide(c.type, kOrigin, kOrigin, c.decision, c.lifetime);
    EXPECT_TRUE(Expirations().empty()) << c.name;
    EXPECT_TRUE(manager_->store_for_testing().data().empty()) << c.name;
  }
}

TEST_F(PermissionLifetimeManagerTest, LoadReadsKeysAndSkipsMalformedEntries) {
  const base::Time future = base::Time::Now() + base::Days(3);
  SetExpirations(R"({
    "geolocation": {
      "0": [{"ro": "https://zero.test/"}],
      ")" + TimeKey(future) + R"(": [
        {"ro": "https://a.example.com/", "cs": 2},
        {"eo": "https://no-ro.test/"},
        7
      ],
      "12": "not a list"
    },
    "no-such-type": {"5": [{"ro": "https://x.test/"}]},
    "notifications": 3
  })");
  StartManager(/*with_watcher=*/false);
  const auto& data = manager_->store_for_testing().data();
  // The notifications value is a number and not a dictionary, so that type gets no entry in memory
  // although its name is known.
  ASSERT_EQ(data.size(), 1u);
  const auto& keys = data.at(ContentSettingsType::GEOLOCATION);
  // The two keys are "0" and the future time. "12" is dropped because its value is not a list, and
  // within the future key the entry without "ro" and the bare 7 are skipped while the valid one
  // beside them is kept.
  ASSERT_EQ(keys.size(), 2u);
  // A stored record without "cs" is read as allow, and one without "eo" has no embedder.
  const ExpiringGrant zero = {GURL("https://zero.test/"), std::nullopt,
                              CONTENT_SETTING_ALLOW};
  EXPECT_EQ(keys.at(ExpiryKey::ForSite("0")),
            (std::vector<ExpiringGrant>{zero}));
  const ExpiringGrant blocked = {kOrigin, std::nullopt, CONTENT_SETTING_BLOCK};
  EXPECT_EQ(keys.at(ExpiryKey::ForTime(future)),
            (std::vector<ExpiringGrant>{blocked}));
  // Only the unknown type went from the preference.
  EXPECT_FALSE(Expirations().Find("no-such-type"));
  EXPECT_TRUE(Expirations().Find("notifications"));
  EXPECT_TRUE(Expirations().FindDict("geolocation")->Find("12"));
  // The "0" key is a site key and not a time, so it does not count as the nearest expiry.
  EXPECT_EQ(manager_->scheduled_expiry_for_testing(), future);
}

TEST_F(PermissionLifetimeManagerTest, ExpiredAtLoadIsResetAtStart) {
  // Written before any manager exists, this stands for a setting left from an earlier run whose
  // expiry passed while nothing was running.
  map()->SetContentSettingDefaultScope(kOrigin, kOrigin,
                                       ContentSettingsType::GEOLOCATION,
                                       CONTENT_SETTING_ALLOW);
  // The key "1" is one microsecond after the epoch and the second is the smallest 64-bit value, so
  // both are long past. The second names an origin with no setting of its own, and its record must
  // go all the same.
  SetExpirations(R"({"geolocation": {"1": [{"ro": "https://a.example.com/"}],
      "-9223372036854775808": [{"ro": "https://b.example.com/"}],
      "9223372036854775807": [{"ro": "https://c.example.com/"}]}})");
  StartManager(/*with_watcher=*/false);
  // No task has been run since the start, so the overdue reset has to happen while the manager is
  // being built.
  EXPECT_EQ(Setting(kOrigin), CONTENT_SETTING_ASK);
  // The key at the end of the range never comes due and arms no timer; it
  // stays as stored.
  EXPECT_EQ(Expirations(),
            ParseDict(R"({"geolocation": {"9223372036854775807":
                [{"ro": "https://c.example.com/"}]}})"));
  EXPECT_TRUE(manager_->scheduled_expiry_for_testing().is_null());
}

TEST_F(PermissionLifetimeManagerTest, MissingEmbeddingOriginStaysAbsent) {
  const std::string key = TimeKey(base::Time::Now() + base::Days(1));
  SetExpirations(R"({"geolocation": {")" + key +
                 R"(": [{"ro": "https://c.example.com/"}]}})");
  StartManager(/*with_watcher=*/false);
  // A later grant under the same key rewrites the key's whole list.
  task_environment_.FastForwardBy(base::TimeDelta());
  // Forwarding by zero runs the tasks that are due without moving the clock, so this grant ends at
  // the same microsecond as the seeded one and joins its list.
  Decide(ContentSettingsType::GEOLOCATION, kOrigin, kEmbedder,
         PermissionDecision::kAllow, base::Days(1));
  // On rewriting, the seeded record gains the "cs" of 1 it was read with, but no "eo": a missing
  // embedder is neither filled in from "ro" nor written as an empty text.
  EXPECT_EQ(Expirations(),
            ParseDict(R"({"geolocation": {")" + key + R"(": [
                {"ro": "https://c.example.com/", "cs": 1},
                {"ro": "https://a.example.com/", "eo": "https://top.test/",
                 "cs": 1}]}})"));
}

TEST_F(PermissionLifetimeManagerTest, TimerFollowsTheNearestExpiry) {
  StartManager();
  const base::Time now = base::Time::Now();
  Allow(kOrigin, base::Days(2));
  EXPECT_EQ(manager_->scheduled_expiry_for_testing(), now + base::Days(2));
  // A nearer expiry of another type pulls the timer forward from day two to day one, so one timer
  // serves all types. The three-day grant after it must leave the timer where it is.
  Allow(kOtherOrigin, base::Days(1), ContentSettingsType::NOTIFICATIONS);
  EXPECT_EQ(manager_->scheduled_expiry_for_testing(), now + base::Days(1));
  Allow(kEmbedder, base::Days(3));
  EXPECT_EQ(manager_->scheduled_expiry_for_testing(), now + base::Days(1));
  task_environment_.FastForwardBy(base::Days(1));
  EXPECT_EQ(Setting(kOtherOrigin, ContentSettingsType::NOTIFICATIONS),
            CONTENT_SETTING_ASK);
  EXPECT_EQ(Setting(kOrigin), CONTENT_SETTING_ALLOW);
  EXPECT_EQ(manager_->scheduled_expiry_for_testing(), now + base::Days(2));
  // Moves from day one to day three in a single step and so crosses two expiries; the manager has
  // to arm the timer again after the first for the second to be reset.
  task_environment_.FastForwardBy(base::Days(2));
  EXPECT_EQ(Setting(kOrigin), CONTENT_SETTING_ASK);
  EXPECT_EQ(Setting(kEmbedder), CONTENT_SETTING_ASK);
  EXPECT_TRUE(manager_->scheduled_expiry_for_testing().is_null());
}

TEST_F(PermissionLifetimeManagerTest, HandEditDropsOnlyThatGrant) {
  StartManager();
  Allow(kOrigin, base::Days(1));
  Allow(kOtherOrigin, base::Days(2));
  // Changes the setting straight in the map, past the prompt. The manager has to notice, forget
  // its record for this origin and move the timer from day one to day two.
  map()->SetContentSettingDefaultScope(kOrigin, kOrigin,
                                       ContentSettingsType::GEOLOCATION,
                                       CONTENT_SETTING_BLOCK);
  EXPECT_EQ(manager_->scheduled_expiry_for_testing(),
            base::Time::Now() + base::Days(2));
  task_environment_.FastForwardBy(base::Days(2));
  // Had the record survived, its expiry on day one would have turned the user's block back into
  // ask.
  EXPECT_EQ(Setting(kOrigin), CONTENT_SETTING_BLOCK);
  EXPECT_EQ(Setting(kOtherOrigin), CONTENT_SETTING_ASK);
}

TEST_F(PermissionLifetimeManagerTest, SiteKeyEndsWithTheSitesLastTab) {
  StartManager();
  // Two subdomains of one site share the key.
  Allow(kOrigin, base::TimeDelta());
  // Both grants are filed under "example.com" and not under their hosts, hence a single key in the
  // preference and one report that ends both.
  Allow(kOtherOrigin, base::TimeDelta());
  EXPECT_EQ(Expirations().FindDict("geolocation")->size(), 1u);
  ASSERT_TRUE(Expirations().FindDict("geolocation")->FindList("example.com"));

  // A site never watched, then the site itself, then the site again.
  watcher_->OnSiteAreaCleanedUp({"other.test", {}});
  EXPECT_EQ(Setting(kOrigin), CONTENT_SETTING_ALLOW);
  // The report is made by calling the watcher directly, so no real tab has to be opened or closed.
  watcher_->OnSiteAreaCleanedUp({"example.com", {}});
  EXPECT_EQ(Setting(kOrigin), CONTENT_SETTING_ASK);
  EXPECT_EQ(Setting(kOtherOrigin), CONTENT_SETTING_ASK);
  EXPECT_TRUE(Expirations().empty());
  // This allow is set without a lifetime after the records are gone, so a second report for the
  // site must leave it alone.
  map()->SetContentSettingDefaultScope(kOrigin, kOrigin,
                                       ContentSettingsType::GEOLOCATION,
                                       CONTENT_SETTING_ALLOW);
  watcher_->OnSiteAreaCleanedUp({"example.com", {}});
  EXPECT_EQ(Setting(kOrigin), CONTENT_SETTING_ALLOW);
}

TEST_F(PermissionLifetimeManagerTest, RestartResetsEveryUntilTabsCloseGrant) {
  StartManager();
  Allow(kOrigin, base::TimeDelta());
  Allow(kOtherOrigin, base::Days(1));
  // Acts as a restart over the same profile. The grant tied to open tabs is reset, while the
  // one-day grant is loaded again and stays, leaving one key.
  StartManager();
  EXPECT_EQ(Setting(kOrigin), CONTENT_SETTING_ASK);
  EXPECT_EQ(Setting(kOtherOrigin), CONTENT_SETTING_ALLOW);
  EXPECT_EQ(Expirations().FindDict("geolocation")->size(), 1u);
}

// Without a watcher to report the site's end the decision holds only until
// a posted task resets it; so does one for an origin without a host.
TEST_F(PermissionLifetimeManagerTest, ZeroLifetimeWithoutSiteKeyEndsAtOnce) {
  StartManager(/*with_watcher=*/false);
  Allow(kOrigin, base::TimeDelta());
  EXPECT_EQ(Setting(kOrigin), CONTENT_SETTING_ALLOW);
  task_environment_.RunUntilIdle();
  EXPECT_EQ(Setting(kOrigin), CONTENT_SETTING_ASK);
  EXPECT_TRUE(Expirations().empty());

  StartManager();
  // A file URL has no host and so an empty site key. Even with a watcher there is no site to wait
  // for, and the grant is ended by a posted task.
  Allow(GURL("file:///page.html"), base::TimeDelta());
  task_environment_.RunUntilIdle();
  EXPECT_TRUE(Expirations().empty());
  EXPECT_TRUE(manager_->store_for_testing().data().empty());
}

TEST_F(PermissionLifetimeManagerTest, ResetTaskAfterShutdownDoesNothing) {
  StartManager(/*with_watcher=*/false);
  Allow(kOrigin, base::TimeDelta());
  // The reset task posted by the grant is still in the queue. It must not act once its manager is
  // gone, so the setting remains allow.
  manager_->Shutdown();
  manager_.reset();
  task_environment_.RunUntilIdle();
  EXPECT_EQ(Setting(kOrigin), CONTENT_SETTING_ALLOW);
}

TEST_F(PermissionLifetimeManagerTest, OffTheRecordKeepsNothingOnDisk) {
  Profile* otr = profile_->GetPrimaryOTRProfile(/*create_if_needed=*/true);
  HostContentSettingsMap* otr_map = HostContentSettingsMapFactory::GetForProfile(otr);
  // Takes neither preferences nor a watcher, so the manager has to work with both null and keep
  // its records in memory alone.
  PermissionLifetimeManager manager(otr_map, nullptr, nullptr);
  PermissionRequest request(kOrigin, RequestType::kGeolocation,
                            base::DoNothing(), base::DoNothing());
  request.SetChosenLifetime(base::Days(1));
  // Called directly because the fixture's hooks lead to the manager started by StartManager, and
  // this test starts none. The preference checked below belongs to the regular profile.
  manager.PermissionDecided(request, kOrigin, kOrigin,
                            PermissionDecision::kAllow);
  EXPECT_EQ(manager.store_for_testing().data().size(), 1u);
  EXPECT_TRUE(Expirations().empty());
  manager.Shutdown();
}

// ExpiryKey's text form and its parse.
TEST(ExpiryKeyTest, ParseAndPrint) {
  // Text is a time when all of it is a nonzero number that fits in 64 signed bits; otherwise it is
  // a site key. So "0", "12abc" and the twenty-digit number, which exceeds 9223372036854775807,
  // all keep their text as the domain.
  struct {
    const char* text;
    int64_t time;
    const char* domain;
  } const kCases[] = {
      {"13300000000000000", 13300000000000000, ""},
      {"1", 1, ""},
      {"-5", -5, ""},
      {"0", ExpiryKey::kSiteKeyTime, "0"},
      {"example.com", ExpiryKey::kSiteKeyTime, "example.com"},
      {"12abc", ExpiryKey::kSiteKeyTime, "12abc"},
      {"99999999999999999999", ExpiryKey::kSiteKeyTime, "99999999999999999999"},
  };
  for (const auto& c : kCases) {
    const ExpiryKey key = ExpiryKey::Parse(c.text);
    EXPECT_EQ(key.time, c.time) << c.text;
    EXPECT_EQ(key.domain, c.domain) << c.text;
    // Printing must give back the exact text, since that text is the key under which the record is
    // found in the preference.
    EXPECT_EQ(key.ToString(), c.text) << c.text;
  }
  // Every time key sorts before every site key.
  EXPECT_LT(ExpiryKey::Parse("9223372036854775807"), ExpiryKey::Parse("a"));
  // Site keys are ordered by their text, a prefix before the longer one.
  EXPECT_LT(ExpiryKey::Parse("a"), ExpiryKey::Parse("ab"));
}

TEST(SiteLifetimeWatcherTest, SiteKeys) {
  // The key is the registrable domain without port. Suffixes such as co.uk and blogspot.com are
  // public, so one more label belongs to the key; an IP address or a single-label host stands for
  // itself, and a URL without a host gives an empty key.
  const std::pair<const char*, const char*> kCases[] = {
      {"https://a.example.com/", "example.com"},
      {"https://b.example.co.uk:8443/", "example.co.uk"},
      {"https://me.blogspot.com/", "me.blogspot.com"},
      {"https://1.2.3.4/", "1.2.3.4"},
      {"http://localhost/", "localhost"},
      {"file:///x.html", ""},
  };
  for (const auto& [url, key] : kCases) {
    EXPECT_EQ(SiteLifetimeWatcher::GetSiteKey(GURL(url)), key) << url;
  }
}

// Does without the fixture, whose profile replaces this factory's product with null.
TEST(PermissionLifetimeManagerFactoryTest, OneManagerPerProfileWhileOn) {
  base::test::TaskEnvironment task_environment;
  PermissionLifetimeManagerFactory::GetInstance();
  {
    TestingProfile profile;
    EXPECT_TRUE(PermissionLifetimeManagerFactory::GetForBrowserContext(&profile));
    Profile* otr = profile.GetPrimaryOTRProfile(/*create_if_needed=*/true);
    PermissionLifetimeManager* otr_manager =
        PermissionLifetimeManagerFactory::GetForBrowserContext(otr);
    EXPECT_TRUE(otr_manager);
    EXPECT_NE(otr_manager,
              PermissionLifetimeManagerFactory::GetForBrowserContext(&profile));
  }
  // Declared after the first profile is gone and before the second is built, so that the second
  // sees the feature as off from its creation on and is destroyed before the feature state is
  // restored.
  base::test::ScopedFeatureList features;
  features.InitAndDisableFeature(features::kPermissionLifetime);
  TestingProfile profile;
  EXPECT_FALSE(PermissionLifetimeManagerFactory::GetForBrowserContext(&profile));
}

// The prompt's choice on the tab's grouped camera and microphone requests
// reaches the manager with the button's decision, for both.
TEST_F(PermissionLifetimeManagerTest, ChosenLifetimeReachesTheManager) {
  // The choice is an index into the built list: 0 until the tabs close, 1 one day, 2 seven days, 3
  // without end. "1d" and "7d" are markers replaced by the real time key further down, as that
  // depends on the clock.
  const struct {
    size_t choice;
    PermissionDecision decision;
    // Stored key for both types, or empty when nothing is recorded.
    std::string key;
    int setting;
  } kCases[] = {
      {1, PermissionDecision::kAllow, "1d", 1},
      {2, PermissionDecision::kDeny, "7d", 2},
      {0, PermissionDecision::kAllow, "example.com", 1},
      {3, PermissionDecision::kAllow, "", 0},
      {1, PermissionDecision::kAllowThisTime, "", 0},
      {1, PermissionDecision::kNone, "", 0},
  };
  const std::vector<LifetimeChoice> choices = BuildLifetimeChoices();
  for (const auto& c : kCases) {
    // Has to come before the start, or the new manager would load the records of the previous
    // case.
    SetExpirations("{}");
    StartManager();
    const std::string message =
        "choice " + base::NumberToString(c.choice) + " decision " +
        base::NumberToString(static_cast<int>(c.decision));
    Ask(ContentSettingsType::MEDIASTREAM_CAMERA, kOrigin, kOrigin);
    Ask(ContentSettingsType::MEDIASTREAM_MIC, kOrigin, kOrigin);
    ASSERT_EQ(request_manager()->Requests().size(), 2u) << message;
    ApplyLifetimeChoice(choices, c.choice, request_manager());
    Answer(c.decision);
    std::string key = c.key;
    // The clock has not moved since the answer, so the current time still gives the same key the
    // manager stored.
    if (key == "1d" || key == "7d") {
      key = TimeKey(base::Time::Now() +
                    base::Days(key == "1d" ? 1 : 7));
    }
    for (const char* type : {"media-stream-camera", "media-stream-mic"}) {
      const Value::Dict* stored = Expirations().FindDict(type);
      if (key.empty()) {
        EXPECT_FALSE(stored) << message << " " << type;
        continue;
      }
      ASSERT_TRUE(stored) << message << " " << type;
      const Value::List* grants = stored->FindList(key);
      ASSERT_TRUE(grants && grants->size() == 1u) << message << " " << type;
      EXPECT_EQ((*grants)[0].GetDict().FindInt("cs"), c.setting)
          << message << " " << type;
    }
    EXPECT_FALSE(request_manager()->IsRequestInProgress()) << message;
    // Clears what the case stored so that the next one asks for both types without an earlier
    // decision in place.
    map()->ClearSettingsForOneType(ContentSettingsType::MEDIASTREAM_CAMERA);
    map()->ClearSettingsForOneType(ContentSettingsType::MEDIASTREAM_MIC);
  }
}

using FakePromptDelegate = FakePermissionPromptDelegate;

class LifetimeChoicesTest : public testing::Test {
 public:
  // The seconds taken from the command line switch are kept between calls, so they are reset here
  // to stop one test from affecting the next.
  void TearDown() override { ResetPermissionLifetimeTestSecondsForTesting(); }
  std::vector<std::optional<base::TimeDelta>> Lifetimes() {
    std::vector<std::optional<base::TimeDelta>> lifetimes;
    for (const LifetimeChoice& choice : BuildLifetimeChoices()) {
      lifetimes.push_back(choice.lifetime);
    }
    return lifetimes;
  }
};

TEST_F(LifetimeChoicesTest, ChoicesFollowTheFeatureAndTheSwitch) {
  using L = std::vector<std::optional<base::TimeDelta>>;
  EXPECT_EQ(Lifetimes(), (L{base::TimeDelta(), base::Days(1), base::Days(7),
                            std::nullopt}));
  {
    base::test::ScopedFeatureList features;
    features.InitAndDisableFeature(net::features::kPelvaEphemeralStorage);
    // With ephemeral storage off, the zero lifetime, which relies on a site's end, is no longer
    // offered; the others keep their order.
    EXPECT_EQ(Lifetimes(), (L{base::Days(1), base::Days(7), std::nullopt}));
  }
  // Only a positive number adds a fifth choice, at the end of the list. Text that is not a number
  // and "0" both leave the usual four.
  const std::pair<const char*, std::optional<int>> kSwitches[] = {
      {"30", 30}, {"abc", std::nullopt}, {"0", std::nullopt}};
  for (const auto& [value, seconds] : kSwitches) {
    // Must come before the list is built, otherwise the value kept from the previous switch would
    // be used again.
    ResetPermissionLifetimeTestSecondsForTesting();
    base::CommandLine::ForCurrentProcess()->AppendSwitchASCII(
        kPermissionLifetimeTestSeconds, value);
    std::vector<LifetimeChoice> choices = BuildLifetimeChoices();
    ASSERT_EQ(choices.size(), seconds ? 5u : 4u) << value;
    if (seconds) {
      EXPECT_EQ(choices.back().label, u"30 seconds");
      EXPECT_EQ(choices.back().lifetime, base::Seconds(30));
    }
    // The command line is shared by the whole process, so the switch has to go before the next
    // value is tried.
    base::CommandLine::ForCurrentProcess()->RemoveSwitch(
        kPermissionLifetimeTestSeconds);
  }
}

TEST_F(LifetimeChoicesTest, CanOfferLifetimes) {
  using T = RequestType;
  // A prompt is judged as a whole: one request type that cannot have a lifetime, such as Widevine
  // next to notifications, withdraws the offer for all. A prompt with no requests has nothing to
  // object and gives true.
  const std::pair<std::vector<T>, bool> kCases[] = {
      {{}, true},
      {{T::kGeolocation}, true},
      {{T::kCameraStream, T::kMicStream}, true},
      {{T::kDiskQuota}, false},
      {{T::kMultipleDownloads}, false},
      {{T::kProtocolHandler}, false},
      {{T::kNotifications, T::kWidevine}, false},
  };
  for (const auto& [types, expected] : kCases) {
    FakePromptDelegate delegate(types);
    EXPECT_EQ(CanOfferLifetimes(&delegate), expected) << types.size();
  }
  base::test::ScopedFeatureList features;
  features.InitAndDisableFeature(features::kPermissionLifetime);
  // Geolocation alone was accepted above, so false here can only come from the disabled feature.
  FakePromptDelegate delegate({T::kGeolocation});
  EXPECT_FALSE(CanOfferLifetimes(&delegate));
}

TEST_F(LifetimeChoicesTest, ApplyingAChoiceSetsEveryRequest) {
  FakePromptDelegate delegate({RequestType::kCameraStream,
                               RequestType::kMicStream});
  const std::vector<LifetimeChoice> choices = BuildLifetimeChoices();
  ApplyLifetimeChoice(choices, 2, &delegate);
  for (PermissionRequest* request : delegate.Requests()) {
    EXPECT_EQ(request->chosen_lifetime(), base::Days(7));
  }
  // Applies the choice without end to the same requests, which still hold seven days. It has to
  // clear that value and not merely leave it unset.
  ApplyLifetimeChoice(choices, 3, &delegate);
  for (PermissionRequest* request : delegate.Requests()) {
    EXPECT_FALSE(request->chosen_lifetime());
  }
}

}  // namespace
}  // namespace permissions

/*
 * Drives an ephemeral storage service by hand and checks when it cleans up, what it cleans and
 * whom it tells. Each test ends a site's storage lifetime directly, moves a mock clock, then reads
 * four traces: the domains the delegate recorded, the domains the observer heard, the preference
 * list of origins awaiting clean-up, and the cookies left. The later tests cover 1PES, where a
 * session-only cookie rule for a site yields a token and is granted only if the site has nothing
 * stored. The fixture builds the service itself instead of taking the profile's, so a test can
 * destroy it and make another over the same preferences.
 */
#include "components/ephemeral_storage/ephemeral_storage_service.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/functional/callback_helpers.h"
#include "base/test/scoped_feature_list.h"
#include "base/test/task_environment.h"
#include "base/test/test_future.h"
#include "components/ephemeral_storage/ephemeral_storage_service_factory.h"
#include "chrome/browser/content_settings/cookie_settings_factory.h"
#include "chrome/browser/content_settings/host_content_settings_map_factory.h"
#include "chrome/test/base/testing_profile.h"
#include "components/content_settings/core/browser/cookie_settings.h"
#include "components/content_settings/core/browser/host_content_settings_map.h"
#include "components/ephemeral_storage/ephemeral_storage_pref_names.h"
#include "components/ephemeral_storage/ephemeral_storage_service_delegate.h"
#include "components/pelva_palisar/core/common/features.h"
#include "components/prefs/pref_service.h"
#include "components/prefs/scoped_user_pref_update.h"
#include "content/public/browser/storage_partition.h"
#include "net/cookies/canonical_cookie.h"
#include "services/network/public/mojom/cookie_manager.mojom.h"
#include <gtest/gtest.h>
#include "url/gurl.h"
#include "url/origin.h"

namespace ephemeral_storage {
namespace {

using content::StoragePartitionConfig;

// Records the ephemeral-area clean-ups; first-party ones run for real.
class RecordingDelegate : public EphemeralStorageServiceDelegate {
 public:
  // The caller keeps ownership of the vector, which must outlive the service that owns this
  // delegate.
  RecordingDelegate(Profile* profile, std::vector<std::string>* cleaned)
      : EphemeralStorageServiceDelegate(
            profile,
            HostContentSettingsMapFactory::GetForProfile(profile),
            CookieSettingsFactory::GetForProfile(profile)),
        cleaned_(cleaned) {}
  // Only the domain half of the key is kept, and the base class is not called, so no partitioned
  // storage is removed here. First-party clean-up is not overridden and does delete cookies.
  void CleanupTLDEphemeralArea(const TLDEphemeralAreaKey& key) override {
    cleaned_->push_back(key.first);
  }

 private:
  std::vector<std::string>* const cleaned_;
};

class EphemeralStorageServiceTest : public testing::Test,
                                    public EphemeralStorageServiceObserver {
 public:
  void SetUp() override {
    // A keyed-service factory has to exist before the profile it serves is created, so this comes
    // first.
    EphemeralStorageServiceFactory::GetInstance();
    profile_ = std::make_unique<TestingProfile>();
    service_ = MakeService(profile_.get());
    // Only this first service reports to the fixture. Services that tests make later through
    // MakeService have no observer, so observed_ says nothing about them.
    service_->AddObserver(this);
  }
  void TearDown() override {
    // The service may already be gone: a test can reset it, and CannotEnable1PESOverStoredData
    // runs TearDown itself before the framework does.
    if (service_) {
      service_->Shutdown();
    }
    service_.reset();
  }

  // Every service made here records into the same tld_cleanups_, so an entry does not tell which
  // service cleaned. The settings map and preferences come from the profile passed in, which lets
  // a test build one for an off-the-record profile.
  std::unique_ptr<EphemeralStorageService> MakeService(Profile* profile) {
    return std::make_unique<EphemeralStorageService>(
        profile, map(profile),
        std::make_unique<RecordingDelegate>(profile, &tld_cleanups_),
        profile->GetPrefs());
  }
  HostContentSettingsMap* map(Profile* profile = nullptr) {
    return HostContentSettingsMapFactory::GetForProfile(
        profile ? profile : profile_.get());
  }
  network::mojom::CookieManager* cookie_manager(Profile* profile = nullptr) {
    return (profile ? profile : profile_.get())
        ->GetDefaultStoragePartition()
        ->GetCookieManagerForBrowserProcess();
  }
  // A line that does not parse fails the test at the ASSERT, but that only returns from this
  // helper; the calling test runs on.
  void SetCookie(const GURL& url, const std::string& line,
                 Profile* profile = nullptr) {
    std::unique_ptr<net::CanonicalCookie> cookie =
        net::CanonicalCookie::Create(url, line);
    ASSERT_TRUE(cookie);
    cookie_manager(profile)->SetCanonicalCookie(
        *cookie, url, net::CookieOptions::MakeAllInclusive(), base::DoNothing());
  }
  // The count is read straight after the call, so this relies on the reply arriving before
  // GetCookieList returns. Only the main profile's cookies are counted.
  size_t CookieCount(const GURL& url) {
    size_t count = 0;
    cookie_manager()->GetCookieList(
        url, net::CookieOptions::MakeAllInclusive(),
        net::CookiePartitionKeyCollection(),
        base::BindOnce([](size_t* count,
                          const std::vector<net::CanonicalCookie>& cookies) {
          *count = cookies.size();
        }, &count));
    return count;
  }
  // Blocks the remember setting for the domain and its subdomains, which makes its first-party
  // storage due for clean-up. It acts on the main profile's map alone; an off-the-record profile
  // needs its own rule.
  void Forget(const std::string& domain) {
    map()->SetContentSettingCustomScope(
        ContentSettingsPattern::FromString("[*.]" + domain),
        ContentSettingsPattern::Wildcard(),
        ContentSettingsType::PELVA_REMEMBER_1P_STORAGE, CONTENT_SETTING_BLOCK);
  }
  // Refers to the live preference, not a copy, so call it again after each step that may change
  // the list.
  const base::Value::List& CleanupList() {
    return profile_->GetPrefs()->GetList(kFirstPartyStorageOriginsToCleanup);
  }
  // Waits for the answer, which may come asynchronously. Despite asking only whether 1PES can be
  // enabled, a yes also puts the session-only cookie rule in place, as the CanEnable1PESForUrl
  // test checks.
  bool Set1PESAndAnswer(const GURL& url) {
    base::test::TestFuture<bool> answer;
    service_->CanEnable1PESForUrl(url, answer.GetCallback());
    return answer.Get();
  }

  // EphemeralStorageServiceObserver:
  void OnCleanupTLDEphemeralArea(const TLDEphemeralAreaKey& key) override {
    observed_.push_back(key.first);
  }

  // Declared first so that it exists before the profile and the service and is destroyed after
  // them. Mock time lets the tests stand just before and just on a deadline without waiting.
  base::test::TaskEnvironment task_environment_{
      base::test::TaskEnvironment::TimeSource::MOCK_TIME};
  std::unique_ptr<TestingProfile> profile_;
  std::vector<std::string> tld_cleanups_;
  std::vector<std::string> observed_;
  // Declared after the vectors its delegate and observer calls write to, so it is destroyed before
  // them.
  std::unique_ptr<EphemeralStorageService> service_;
  const StoragePartitionConfig config_ = StoragePartitionConfig::CreateDefault();
};

// The keep-alive is 30 seconds, so second 29 is the last whole one at which reopening can still
// save the area. Going 60 seconds further shows that the clean-up was cancelled and not just put
// off.
TEST_F(EphemeralStorageServiceTest, ReopeningWithinKeepAliveCancelsCleanup) {
  Forget("a.example");
  service_->TLDEphemeralLifetimeDestroyed("a.example", config_, false);
  EXPECT_EQ(1u, CleanupList().size());
  task_environment_.FastForwardBy(base::Seconds(29));
  // Using the area again also takes the origin off the persisted list; left there, it would be
  // cleaned by the next service to start.
  service_->FirstPartyStorageAreaInUse("a.example", config_);
  EXPECT_TRUE(CleanupList().empty());
  task_environment_.FastForwardBy(base::Seconds(60));
  EXPECT_TRUE(tld_cleanups_.empty());
  EXPECT_TRUE(observed_.empty());
}

// Nothing happens at 29 seconds, and one second more reaches the 30-second deadline, where both
// the delegate and the observer get the domain.
TEST_F(EphemeralStorageServiceTest, CleansAfterKeepAlive) {
  SetCookie(GURL("https://www.a.example/"), "id=1");
  service_->TLDEphemeralLifetimeDestroyed("a.example", config_, false);
  task_environment_.FastForwardBy(base::Seconds(29));
  EXPECT_TRUE(tld_cleanups_.empty());
  task_environment_.FastForwardBy(base::Seconds(1));
  EXPECT_EQ(std::vector<std::string>{"a.example"}, tld_cleanups_);
  EXPECT_EQ(std::vector<std::string>{"a.example"}, observed_);
  // The first-party storage is remembered by default.
  EXPECT_EQ(1u, CookieCount(GURL("https://www.a.example/")));
}

// The site is forgotten, so its storage would be due for clean-up if the last argument were false.
// Passing true keeps it off the list and keeps the delegate from being called, while the observer
// is still told once the 30 seconds are over.
TEST_F(EphemeralStorageServiceTest, PalisarDownCleansNothingButTellsObservers) {
  Forget("a.example");
  service_->TLDEphemeralLifetimeDestroyed("a.example", config_, true);
  EXPECT_TRUE(CleanupList().empty());
  task_environment_.FastForwardBy(base::Seconds(30));
  EXPECT_TRUE(tld_cleanups_.empty());
  EXPECT_EQ(std::vector<std::string>{"a.example"}, observed_);
}

// The origin is listed as soon as the lifetime ends and leaves the list only when its storage is
// cleaned, so an interrupted clean-up can be finished later. The cookie of b.example shows that
// only the listed site is touched.
TEST_F(EphemeralStorageServiceTest, ForgottenSiteStaysListedUntilCleanup) {
  Forget("a.example");
  SetCookie(GURL("https://a.example/"), "id=1");
  SetCookie(GURL("https://b.example/"), "id=2");
  service_->TLDEphemeralLifetimeDestroyed("a.example", config_, false);
  ASSERT_EQ(1u, CleanupList().size());
  // The lifetime was named by the bare domain, but the list holds a full https URL, the form a
  // later service has to parse.
  EXPECT_EQ("https://a.example/", CleanupList()[0].GetString());
  task_environment_.FastForwardBy(base::Seconds(30));
  EXPECT_TRUE(CleanupList().empty());
  EXPECT_EQ(0u, CookieCount(GURL("https://a.example/")));
  EXPECT_EQ(1u, CookieCount(GURL("https://b.example/")));
}

TEST_F(EphemeralStorageServiceTest, NewServiceCleansLeftoversAfterStartupDelay) {
  Forget("a.example");
  SetCookie(GURL("https://a.example/"), "id=1");
  service_->TLDEphemeralLifetimeDestroyed("a.example", config_, false);
  // The browser dies before the keep-alive ends.
  service_.reset();
  // The list lives in the profile's preferences, so it outlasts the service that wrote it.
  ASSERT_EQ(1u, CleanupList().size());

  // The new service takes over the list it finds and cleans it 5 seconds after it is made, not
  // after the 30 seconds of the keep-alive. At 4 seconds both the cookie and the entry must still
  // be there.
  service_ = MakeService(profile_.get());
  task_environment_.FastForwardBy(base::Seconds(4));
  EXPECT_EQ(1u, CookieCount(GURL("https://a.example/")));
  EXPECT_EQ(1u, CleanupList().size());
  task_environment_.FastForwardBy(base::Seconds(1));
  EXPECT_EQ(0u, CookieCount(GURL("https://a.example/")));
  EXPECT_TRUE(CleanupList().empty());
}

TEST_F(EphemeralStorageServiceTest, UnparsableLeftoverIsDroppedUncleaned) {
  {
    // The inner scope ends the update, and so reports the change, before the next service is made.
    ScopedListPrefUpdate update(profile_->GetPrefs(),
                                kFirstPartyStorageOriginsToCleanup);
    update->Append("not a url");
    update->Append(7);
  }
  service_ = MakeService(profile_.get());
  task_environment_.FastForwardBy(base::Seconds(5));
  // Only the non-string entry stays.
  ASSERT_EQ(1u, CleanupList().size());
  EXPECT_TRUE(CleanupList()[0].is_int());
}

// Both settings maps forget the site, so an empty list cannot be put down to the site being
// remembered. Clean-up still runs at 30 seconds, driven by the running service alone, and removes
// the off-the-record cookie.
TEST_F(EphemeralStorageServiceTest, OffTheRecordNeverWritesThePreference) {
  Profile* otr = profile_->GetPrimaryOTRProfile(/*create_if_needed=*/true);
  Forget("a.example");
  map(otr)->SetContentSettingCustomScope(
      ContentSettingsPattern::FromString("[*.]a.example"),
      ContentSettingsPattern::Wildcard(),
      ContentSettingsType::PELVA_REMEMBER_1P_STORAGE, CONTENT_SETTING_BLOCK);
  std::unique_ptr<EphemeralStorageService> otr_service = MakeService(otr);
  SetCookie(GURL("https://a.example/"), "id=1", otr);
  otr_service->TLDEphemeralLifetimeDestroyed("a.example", config_, false);
  EXPECT_TRUE(CleanupList().empty());
  EXPECT_TRUE(otr->GetPrefs()->GetList(kFirstPartyStorageOriginsToCleanup).empty());
  task_environment_.FastForwardBy(base::Seconds(30));
  EXPECT_EQ(std::vector<std::string>{"a.example"}, tld_cleanups_);
  // Starts at 1 so that a reply that never came would fail the check below instead of passing as
  // an empty list.
  size_t otr_cookies = 1;
  cookie_manager(otr)->GetCookieList(
      GURL("https://a.example/"), net::CookieOptions::MakeAllInclusive(),
      net::CookiePartitionKeyCollection(),
      base::BindOnce([](size_t* count,
                        const std::vector<net::CanonicalCookie>& cookies) {
        *count = cookies.size();
      }, &otr_cookies));
  EXPECT_EQ(0u, otr_cookies);
  // TearDown only handles service_, so this one has to be shut down here, while its profile still
  // exists.
  otr_service->Shutdown();
}

TEST_F(EphemeralStorageServiceTest, WithoutKeepAliveCleansAtOnce) {
  base::test::ScopedFeatureList features;
  // The service was already built in SetUp, so this passes only if the feature is looked up when
  // the lifetime ends and not when the service is constructed.
  features.InitAndDisableFeature(net::features::kPelvaEphemeralStorageKeepAlive);
  service_->TLDEphemeralLifetimeDestroyed("a.example", config_, false);
  EXPECT_EQ(std::vector<std::string>{"a.example"}, tld_cleanups_);
}

// No token exists until a session-only rule does. The hosts a.site.com and b.site.com then share
// one token, and ending the lifetime of site.com discards it, so the next request gets a different
// one.
TEST_F(EphemeralStorageServiceTest, TokenPerRegistrableDomainWhileSessionOnly) {
  const url::Origin a = url::Origin::Create(GURL("https://a.site.com/"));
  const url::Origin b = url::Origin::Create(GURL("https://b.site.com/"));
  EXPECT_FALSE(service_->Get1PESToken(a));

  service_->Set1PESEnabledForUrl(GURL("https://a.site.com/"), true);
  service_->Set1PESEnabledForUrl(GURL("https://b.site.com/"), true);
  std::optional<base::UnguessableToken> first = service_->Get1PESToken(a);
  ASSERT_TRUE(first);
  EXPECT_EQ(first, service_->Get1PESToken(b));

  // With the keep-alive off, the clean-up happens inside the call below, and no time has to pass
  // before the token is replaced. The cookie rules stay, which is why a second token is still
  // handed out.
  base::test::ScopedFeatureList features;
  features.InitAndDisableFeature(net::features::kPelvaEphemeralStorageKeepAlive);
  service_->TLDEphemeralLifetimeDestroyed("site.com", config_, false);
  std::optional<base::UnguessableToken> second = service_->Get1PESToken(a);
  ASSERT_TRUE(second);
  EXPECT_NE(*first, *second);
}

// A session-only default covers every site and does not count as 1PES being on for one of them.
TEST_F(EphemeralStorageServiceTest, NoTokenWithSessionOnlyDefault) {
  map()->SetDefaultContentSetting(ContentSettingsType::COOKIES,
                                  CONTENT_SETTING_SESSION_ONLY);
  EXPECT_FALSE(service_->Get1PESToken(
      url::Origin::Create(GURL("https://a.example/"))));
}

TEST_F(EphemeralStorageServiceTest, CanEnable1PESForUrl) {
  const GURL url("https://a.example/");
  EXPECT_TRUE(Set1PESAndAnswer(url));
  EXPECT_EQ(CONTENT_SETTING_SESSION_ONLY,
            map()->GetContentSetting(url, url, ContentSettingsType::COOKIES));
}

// Each case puts one obstacle in the way. The answer must be no, and the refusal must leave the
// cookie setting as it was.
TEST_F(EphemeralStorageServiceTest, CannotEnable1PESOverStoredData) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas cannot capture and are handed the fixture instead.
    void (*prepare)(EphemeralStorageServiceTest*, const GURL&);
  };
  const Case cases[] = {
      {"non-default cookie rule",
       [](EphemeralStorageServiceTest* test, const GURL& url) {
         // The rule allows cookies, as the default does, so it is the existence of an explicit
         // rule that prevents enabling, not its value.
         test->map()->SetContentSettingCustomScope(
             ContentSettingsPattern::FromString("[*.]b.example"),
             ContentSettingsPattern::Wildcard(), ContentSettingsType::COOKIES,
             CONTENT_SETTING_ALLOW);
       }},
      {"stored cookie",
       [](EphemeralStorageServiceTest* test, const GURL& url) {
         // A cookie that scripts cannot read still counts as stored data.
         test->SetCookie(url, "id=1; HttpOnly");
       }},
      {"local storage",
       [](EphemeralStorageServiceTest* test, const GURL& url) {
         test->profile_->GetDefaultStoragePartition()
             ->GetLocalStorageArea(
                 blink::StorageKey::CreateFirstParty(url::Origin::Create(url)))
             ->Put("k", "v");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a fresh profile and service; otherwise the cookie of one case could be the
    // reason for the refusal in the next.
    SetUp();
    const GURL url("https://b.example/");
    c.prepare(this, url);
    // Read after prepare, since the first case changes the cookie rules itself.
    const ContentSetting before =
        map()->GetContentSetting(url, url, ContentSettingsType::COOKIES);
    EXPECT_FALSE(Set1PESAndAnswer(url));
    EXPECT_EQ(before,
              map()->GetContentSetting(url, url, ContentSettingsType::COOKIES));
    TearDown();
  }
}

TEST_F(EphemeralStorageServiceTest, DisablingRemovesRuleItNeverSet) {
  // A rule left by a session that crashed.
  const GURL url("https://a.example/");
  // The pattern is for this exact URL with no subdomain wildcard. Disabling must remove such a
  // rule even though this service never enabled it, which brings the setting back to the default
  // of allow.
  map()->SetContentSettingCustomScope(
      ContentSettingsPattern::FromURLNoWildcard(url),
      ContentSettingsPattern::Wildcard(), ContentSettingsType::COOKIES,
      CONTENT_SETTING_SESSION_ONLY);
  service_->Set1PESEnabledForUrl(url, false);
  EXPECT_EQ(CONTENT_SETTING_ALLOW,
            map()->GetContentSetting(url, url, ContentSettingsType::COOKIES));
}

// Two things must hold after Shutdown: the rule set for a.example is gone, and the question still
// open for c.example is never answered, so a callback cannot run into a caller that is going away
// too.
TEST_F(EphemeralStorageServiceTest, ShutdownTurns1PESOffAndSilencesReplies) {
  const GURL url("https://a.example/");
  service_->Set1PESEnabledForUrl(url, true);
  bool answered = false;
  service_->CanEnable1PESForUrl(
      GURL("https://c.example/"),
      base::BindOnce([](bool* answered, bool) { *answered = true; }, &answered));
  service_->Shutdown();
  // Gives a reply that is still queued the chance to run, so that the silence checked below means
  // something.
  task_environment_.RunUntilIdle();
  EXPECT_FALSE(answered);
  EXPECT_EQ(CONTENT_SETTING_ALLOW,
            map()->GetContentSetting(url, url, ContentSettingsType::COOKIES));
  // Leaves nothing for TearDown, which would otherwise call Shutdown a second time.
  service_.reset();
}

}  // namespace
}  // namespace ephemeral_storage

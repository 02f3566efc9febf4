/*
 * Runs the scope against the real ephemeral storage service of testing profiles and watches its
 * effect through the cookie content setting, which reads session-only while 1PES is on. The
 * service answers from a posted task, so a test first obtains scopes, may check the unanswered
 * state, and then calls Answer() to run the pending tasks. Releasing the references afterwards
 * shows what the destructor undoes.
 */
#include "components/pelva_palisar/browser/first_party_ephemeral_storage_scope.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "base/functional/bind.h"
#include "base/run_loop.h"
#include "base/test/task_environment.h"
#include "chrome/browser/content_settings/host_content_settings_map_factory.h"
#include "chrome/test/base/testing_profile.h"
#include "components/content_settings/core/browser/host_content_settings_map.h"
#include "components/ephemeral_storage/ephemeral_storage_service.h"
#include "components/ephemeral_storage/ephemeral_storage_service_factory.h"

namespace pelva_palisar {
namespace {

using Scope = FirstPartyEphemeralStorageScope;

// Path and query are dropped, while scheme and non-default port are kept. The data: and
// about:blank URLs have opaque origins and give an empty site.
TEST(FirstPartyEphemeralStorageScopeSiteTest, SiteURLs) {
  const struct {
    const char* url;
    const char* site;
  } kCases[] = {
      {"https://a.example/path?q=1", "https://a.example/"},
      {"http://a.example/", "http://a.example/"},
      {"https://a.example:8443/x", "https://a.example:8443/"},
      {"file:///home/user/page.html", "file:///"},
      {"data:text/html,hi", ""},
      {"about:blank", ""},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(Scope::SiteURLFor(GURL(c.url)).spec(), c.site) << c.url;
  }
}

class FirstPartyEphemeralStorageScopeTest : public testing::Test {
 protected:
  FirstPartyEphemeralStorageScopeTest() {
    // Its preference is declared with the profile only once it exists.
    EphemeralStorageServiceFactory::GetInstance();
    profile_ = std::make_unique<TestingProfile>();
    other_profile_ = std::make_unique<TestingProfile>();
  }

  ephemeral_storage::EphemeralStorageService* Service(TestingProfile* p) {
    return EphemeralStorageServiceFactory::GetForContext(p);
  }
  ephemeral_storage::EphemeralStorageService* service() {
    return Service(profile_.get());
  }

  // Reads the setting with `url` as both the primary and the secondary URL, in the first profile
  // unless `p` names another.
  ContentSetting Cookies(const GURL& url, TestingProfile* p = nullptr) {
    return HostContentSettingsMapFactory::GetForProfile(p ? p : profile_.get())
        ->GetContentSetting(url, url, ContentSettingsType::COOKIES);
  }

  // Lets the service answer every question asked so far.
  void Answer() { base::RunLoop().RunUntilIdle(); }

  // Declared before the profiles so that it is destroyed after them: their services may need the
  // task environment while shutting down.
  base::test::TaskEnvironment task_environment_;
  std::unique_ptr<TestingProfile> profile_;
  std::unique_ptr<TestingProfile> other_profile_;
};

// The two pages differ only in path, so both calls give the same scope. 1PES must outlast the
// first release and end with the second.
TEST_F(FirstPartyEphemeralStorageScopeTest, TwoHoldersOfOneSiteShareOneScope) {
  const GURL page_a("https://a.example/one");
  const GURL page_b("https://a.example/two");
  ASSERT_TRUE(service());
  scoped_refptr<Scope> first = Scope::GetOrCreate(service(), page_a);
  scoped_refptr<Scope> second = Scope::GetOrCreate(service(), page_b);
  EXPECT_EQ(first, second);
  Answer();
  ASSERT_EQ(first->enabled(), std::optional<bool>(true));
  EXPECT_EQ(Cookies(page_a), CONTENT_SETTING_SESSION_ONLY);

  first.reset();
  EXPECT_EQ(Cookies(page_a), CONTENT_SETTING_SESSION_ONLY)
      << "one holder still needs it";
  second.reset();
  EXPECT_NE(Cookies(page_a), CONTENT_SETTING_SESSION_ONLY);

  // The site is asked afresh once nobody holds it.
  scoped_refptr<Scope> again = Scope::GetOrCreate(service(), page_a);
  // An unset answer proves that this is a new scope and not the old one, whose answer was already
  // true.
  EXPECT_FALSE(again->enabled().has_value());
  Answer();
  EXPECT_EQ(again->enabled(), std::optional<bool>(true));
}

TEST_F(FirstPartyEphemeralStorageScopeTest, KeyedByProfileAndScheme) {
  const GURL https_page("https://a.example/");
  const GURL http_page("http://a.example/");
  scoped_refptr<Scope> https_scope = Scope::GetOrCreate(service(), https_page);
  scoped_refptr<Scope> http_scope = Scope::GetOrCreate(service(), http_page);
  scoped_refptr<Scope> other_profile =
      Scope::GetOrCreate(Service(other_profile_.get()), https_page);
  EXPECT_NE(https_scope, http_scope);
  EXPECT_NE(https_scope, other_profile);
  EXPECT_EQ(http_scope->site_url(), GURL("http://a.example/"));
  Answer();
  // Releases only the first profile's https scope; the same site in the other profile has its own
  // key and must stay session-only.
  https_scope.reset();
  EXPECT_EQ(Cookies(https_page, other_profile_.get()),
            CONTENT_SETTING_SESSION_ONLY)
      << "the other profile's scope still holds";
}

// The explicit block is set before the scope exists, so the service answers false. Releasing the
// scope must then leave the block in place, because the destructor only undoes an answer of true.
TEST_F(FirstPartyEphemeralStorageScopeTest, AnswerOfFalseLeavesTheSettingAlone) {
  const GURL page("https://blocked.example/");
  HostContentSettingsMap* map =
      HostContentSettingsMapFactory::GetForProfile(profile_.get());
  map->SetContentSettingCustomScope(
      ContentSettingsPattern::FromString("[*.]blocked.example"),
      ContentSettingsPattern::Wildcard(), ContentSettingsType::COOKIES,
      CONTENT_SETTING_BLOCK);
  scoped_refptr<Scope> scope = Scope::GetOrCreate(service(), page);
  Answer();
  ASSERT_EQ(scope->enabled(), std::optional<bool>(false));
  scope.reset();
  EXPECT_EQ(Cookies(page), CONTENT_SETTING_BLOCK);
}

TEST_F(FirstPartyEphemeralStorageScopeTest, CallbacksRunOnceWithTheAnswer) {
  std::vector<bool> answers;
  auto record = [&answers](bool enabled) { answers.push_back(enabled); };
  scoped_refptr<Scope> scope =
      Scope::GetOrCreate(service(), GURL("https://a.example/"));
  scope->RunWhenReady(base::BindOnce(record));
  scope->RunWhenReady(base::BindOnce(record));
  // Nothing has run yet because the answer is still waiting in the task queue.
  EXPECT_TRUE(answers.empty());
  Answer();
  EXPECT_EQ(answers, (std::vector<bool>{true, true}));

  scope->RunWhenReady(base::BindOnce(record));
  EXPECT_EQ(answers.size(), 3u) << "after the answer: before returning";
  // A further round of tasks must not run any of the three callbacks again.
  Answer();
  EXPECT_EQ(answers.size(), 3u);
}

// Leaving the inner block does not destroy the scope, since the pending question still holds a
// reference. Destroying the profile drops that question, and with it the scope and its queued
// callback. No answer was stored, so the scope's destructor does not call the service that is
// going away.
TEST_F(FirstPartyEphemeralStorageScopeTest, UnansweredCallbacksAreDropped) {
  bool ran = false;
  {
    scoped_refptr<Scope> scope =
        Scope::GetOrCreate(service(), GURL("https://a.example/"));
    scope->RunWhenReady(base::BindOnce([](bool* ran, bool) { *ran = true; },
                                       &ran));
  }
  // The profile goes with its service before the question is answered.
  profile_.reset();
  Answer();
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace pelva_palisar

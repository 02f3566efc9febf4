// A renderer frame's storage-access question reaches the profile's cookie
// settings through the content-settings manager: third parties get
// partitioned storage, and nothing under a 1PES site gets regular storage.

#include <memory>
#include <string_view>

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "base/run_loop.h"
#include "base/test/task_environment.h"
#include "base/unguessable_token.h"
#include "chrome/browser/content_settings/cookie_settings_factory.h"
#include "chrome/browser/content_settings/host_content_settings_map_factory.h"
#include "chrome/test/base/testing_profile.h"
#include "components/content_settings/browser/content_settings_manager_impl.h"
#include "components/content_settings/core/browser/host_content_settings_map.h"
#include "components/content_settings/core/common/content_settings_pattern.h"
#include "components/content_settings/core/common/pref_names.h"
#include "components/prefs/pref_service.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "net/cookies/site_for_cookies.h"
#include "url/gurl.h"
#include "url/origin.h"

namespace content_settings {
namespace {

struct StorageAccessCase {
  const char* name;
  // A session-only cookies rule for this primary pattern, when not null.
  const char* session_only;
  const char* frame;
  // True covers partitioned as well as regular storage, since the reply is a single bool that
  // cannot tell them apart.
  bool allowed;
};

class ContentSettingsManagerStorageAccessTest
    : public testing::TestWithParam<StorageAccessCase> {
 protected:
  // Built before the test body and destroyed after it, so the profile and the pipe have a task
  // runner for their whole life.
  base::test::TaskEnvironment task_environment_;
};

// Third-party cookies are blocked; the top-level page is https://a.com/.
TEST_P(ContentSettingsManagerStorageAccessTest, AnswersFromCookieSettings) {
  const StorageAccessCase& c = GetParam();
  // The generated test names carry only an index, so the trace names the failing row.
  SCOPED_TRACE(c.name);
  TestingProfile profile;
  // Without the block, b.com could be granted regular storage, and the partitioned row would prove
  // nothing.
  profile.GetPrefs()->SetInteger(
      prefs::kCookieControlsMode,
      static_cast<int>(CookieControlsMode::kBlockThirdParty));
  if (c.session_only) {
    HostContentSettingsMapFactory::GetForProfile(&profile)
        ->SetContentSettingCustomScope(
            ContentSettingsPattern::FromString(c.session_only),
            ContentSettingsPattern::Wildcard(), ContentSettingsType::COOKIES,
            CONTENT_SETTING_SESSION_ONLY);
  }
  // Declared before the remote, so the calling end of the pipe closes before the manager goes
  // away.
  ContentSettingsManagerImpl manager(
      CookieSettingsFactory::GetForProfile(&profile));
  mojo::Remote<mojom::ContentSettingsManager> remote;
  manager.Bind(remote.BindNewPipeAndPassReceiver());

  const url::Origin top = url::Origin::Create(GURL("https://a.com/"));
  // Kept apart from the result, because a false in allowed alone could be a refusal or a reply
  // that never came.
  bool answered = false;
  bool allowed = false;
  remote->AllowStorageAccess(
      base::UnguessableToken::Create(),
      mojom::ContentSettingsManager::StorageType::kLocalStorage,
      url::Origin::Create(GURL(c.frame)), net::SiteForCookies::FromOrigin(top),
      top, base::BindOnce(
               [](bool* answered, bool* out, bool result) {
                 *answered = true;
                 *out = result;
               },
               &answered, &allowed));
  // The question and its reply both cross the pipe as posted tasks, so neither has run until the
  // loop drains them.
  base::RunLoop().RunUntilIdle();
  ASSERT_TRUE(answered);
  EXPECT_EQ(c.allowed, allowed);
}

// The pattern [*.]a.com matches a.com and its subdomains but not b.com. The b.com frame in the
// third row is therefore refused because of the page it sits in, not because of its own address;
// the second row, the same frame without the rule, is allowed.
const StorageAccessCase kCases[] = {
    {"first party", nullptr, "https://www.a.com/", true},
    {"blocked third party, partitioned", nullptr, "https://b.com/", true},
    {"third party under a 1PES site", "[*.]a.com", "https://b.com/", false},
    {"the 1PES site itself", "[*.]a.com", "https://a.com/", false},
};

INSTANTIATE_TEST_SUITE_P(Table,
                         ContentSettingsManagerStorageAccessTest,
                         testing::ValuesIn(kCases));

}  // namespace
}  // namespace content_settings

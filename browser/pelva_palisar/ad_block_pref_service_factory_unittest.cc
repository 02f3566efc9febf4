/*
 * Checks, with a real browser-process object and a testing profile, that a profile and its private
 * window get the same ad-block preference service, and that this service follows the profile's
 * proxy preference.
 */
#include "browser/pelva_palisar/ad_block_pref_service_factory.h"

#include <gtest/gtest.h>

#include "base/files/scoped_temp_dir.h"
#include "base/test/task_environment.h"
#include "browser/pelva_browser_process_impl.h"
#include "chrome/browser/startup_data.h"
#include "chrome/test/base/testing_profile.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"
#include "components/proxy_config/proxy_config_pref_names.h"

namespace pelva_palisar {
namespace {

// Made with the profile; a private window shares it, tracker and all.
TEST(AdBlockPrefServiceFactoryTest, PrivateWindowSharesItsProfilesService) {
  // Comes first because building the service asks for the current thread's task runner.
  base::test::TaskEnvironment task_environment;
  base::ScopedTempDir temp_dir;
  ASSERT_TRUE(temp_dir.CreateUniqueTempDir());
  StartupData startup_data(temp_dir.GetPath());
  startup_data.CreateLocalState();
  // Must exist before the profile: without the process object the factory builds no service and
  // the lookup gives null.
  PelvaBrowserProcessImpl process(&startup_data);
  {
    // The inner scope destroys the profile, and its service with it, while the process that the
    // service's ad-block pointer comes from is still alive.
    TestingProfile profile;
    AdBlockPrefService* service =
        AdBlockPrefServiceFactory::GetForBrowserContext(&profile);
    ASSERT_NE(nullptr, service);
    EXPECT_TRUE(profile.GetPrefs()->GetBoolean(kFBEmbedControlType));
    EXPECT_FALSE(profile.GetPrefs()->GetBoolean(kLinkedInEmbedControlType));
    Profile* otr = profile.GetPrimaryOTRProfile(/*create_if_needed=*/true);
    EXPECT_EQ(service, AdBlockPrefServiceFactory::GetForBrowserContext(otr));

    EXPECT_EQ(net::ProxyConfigService::CONFIG_UNSET,
              service->GetLatestProxyConfig().first);
    profile.GetPrefs()->SetDict(proxy_config::prefs::kProxy,
                                base::Value::Dict().Set("mode", "auto_detect"));
    // The new setting is seen at once, without running the task loop.
    EXPECT_EQ(net::ProxyConfigService::CONFIG_VALID,
              service->GetLatestProxyConfig().first);
    EXPECT_TRUE(service->GetLatestProxyConfig().second.value().auto_detect());
  }
  // Runs the tasks still queued before the temporary directory is removed.
  task_environment.RunUntilIdle();
}

}  // namespace
}  // namespace pelva_palisar

/*
 * Checks which TemplateURLService a profile is given. An off-the-record profile of a regular one
 * has a service of its own, the same at each lookup, while a guest profile and its off-the-record
 * profile share one. A second test goes from a tab through its browser context back to the profile
 * and its service.
 */
#include "chrome/browser/search_engines/template_url_service_factory.h"

#include <gtest/gtest.h>

#include "base/test/task_environment.h"
#include "chrome/test/base/testing_profile.h"
#include "components/search_engines/template_url_service.h"
#include "content/public/test/web_contents_tester.h"

namespace {

TEST(TemplateURLServiceFactoryTest, IncognitoProfileHasItsOwnGuestShares) {
  // Declared before the profile so that it is destroyed after it.
  base::test::TaskEnvironment env;
  TestingProfile profile;
  TemplateURLService* service =
      TemplateURLServiceFactory::GetForProfile(&profile);
  ASSERT_NE(service, nullptr);
  // Looking the service up creates it but does not load it.
  EXPECT_FALSE(service->loaded());
  Profile* otr = profile.GetPrimaryOTRProfile(/*create_if_needed=*/true);
  TemplateURLService* private_service =
      TemplateURLServiceFactory::GetForProfile(otr);
  ASSERT_NE(private_service, nullptr);
  EXPECT_NE(private_service, service);
  EXPECT_EQ(TemplateURLServiceFactory::GetForProfile(otr), private_service);

  std::unique_ptr<TestingProfile> guest =
      TestingProfile::Builder()
          .SetProfileType(profile_metrics::BrowserProfileType::kGuest)
          .Build();
  Profile* guest_otr = guest->GetPrimaryOTRProfile(/*create_if_needed=*/true);
  EXPECT_EQ(TemplateURLServiceFactory::GetForProfile(guest_otr),
            TemplateURLServiceFactory::GetForProfile(guest.get()));
}

TEST(TemplateURLServiceFactoryTest, TabOfAProfileReachesItsService) {
  base::test::TaskEnvironment env;
  TestingProfile profile;
  // The contents hold a pointer to the profile, so they are declared later and destroyed first.
  std::unique_ptr<content::WebContents> contents =
      content::WebContentsTester::CreateTestWebContents(&profile);
  Profile* tab_profile =
      Profile::FromBrowserContext(contents->GetBrowserContext());
  EXPECT_EQ(tab_profile, &profile);
  EXPECT_EQ(TemplateURLServiceFactory::GetForProfile(tab_profile),
            TemplateURLServiceFactory::GetForProfile(&profile));
}

}  // namespace

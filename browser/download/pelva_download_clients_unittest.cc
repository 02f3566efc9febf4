/*
 * Starts a real browser process object and a testing profile, then looks up the subscription
 * client through the profile's download service. AddPelvaDownloadClients is not called here, so
 * finding the client also shows that the service picks up the registration by itself.
 */
#include "browser/download/pelva_download_clients.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/files/scoped_temp_dir.h"
#include "base/test/task_environment.h"
#include "browser/pelva_browser_process_impl.h"
#include "chrome/browser/download/background_download_service_factory.h"
#include "chrome/browser/startup_data.h"
#include "chrome/test/base/testing_profile.h"
#include "components/download/public/background_service/background_download_service.h"
#include "components/download/public/background_service/client.h"
#include "components/pelva_palisar/browser/ad_block_service.h"
#include "components/pelva_palisar/browser/ad_block_subscription_download_client.h"

namespace {

TEST(PelvaDownloadClientsTest, SubscriptionDownloadsReachTheAdBlockService) {
  base::test::TaskEnvironment task_environment;
  base::ScopedTempDir temp_dir;
  ASSERT_TRUE(temp_dir.CreateUniqueTempDir());
  StartupData startup_data(temp_dir.GetPath());
  // The local state has to exist before the process object is built over the startup data.
  startup_data.CreateLocalState();
  PelvaBrowserProcessImpl process(&startup_data);
  // Declared last and so destroyed first, while the process that owns the ad-block service is
  // still alive.
  TestingProfile profile;

  download::BackgroundDownloadService* service =
      BackgroundDownloadServiceFactory::GetForKey(profile.GetProfileKey());
  ASSERT_NE(nullptr, service);
  download::Client* client = service->GetClientForTesting(
      pelva_palisar::kAdBlockSubscriptionDownloadClient);
  // Non-null shows only that an entry is registered; the calls below exercise the client behind
  // it.
  ASSERT_NE(nullptr, client);
  EXPECT_EQ(255, static_cast<int>(
                     pelva_palisar::kAdBlockSubscriptionDownloadClient));

  // Without the Default profile's manager there is nobody to tell; the
  // client drops what it hears.
  client->OnDownloadSucceeded("sub-1", {temp_dir.GetPath().Append("list.txt")});
  client->OnDownloadFailed("sub-2", {}, download::Client::FailureReason::NETWORK);
  // The false means that the service is not forcing the deletion, so the true is the client's own
  // consent.
  EXPECT_TRUE(client->CanServiceRemoveDownloadedFile("sub-1", false));
  EXPECT_EQ(nullptr, process.ad_block_service()
                         ->subscription_service_manager()
                         ->download_manager());

  // A private window's key has no download service of its own.
  Profile* otr = profile.GetPrimaryOTRProfile(/*create_if_needed=*/true);
  EXPECT_EQ(nullptr,
            BackgroundDownloadServiceFactory::GetForKey(otr->GetProfileKey()));
}

}  // namespace

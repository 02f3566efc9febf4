/*
 * Checks that initialising hands the browser process's loader factory and locale to the download
 * manager, and that shutdown clears the factory.
 */
#include "chrome/browser/translate/translate_service.h"

#include <gtest/gtest.h>

#include "base/test/task_environment.h"
#include "chrome/test/base/testing_browser_process.h"
#include "components/translate/core/browser/translate_download_manager.h"
#include "services/network/public/cpp/shared_url_loader_factory.h"

namespace {

TEST(TranslateServiceTest, DownloadsGoThroughTheBrowserProcess) {
  base::test::TaskEnvironment task_environment;
  translate::TranslateDownloadManager* manager =
      translate::TranslateDownloadManager::GetInstance();
  // The manager is a singleton shared by the whole test process, so it is reset here and again at
  // the end to keep state from crossing between tests.
  manager->ResetForTesting();
  TestingBrowserProcess process;
  process.SetApplicationLocale("pt-BR");
  auto factory = network::SharedURLLoaderFactory::Create();
  process.SetSharedURLLoaderFactory(factory);

  TranslateService::Initialize();
  EXPECT_EQ(manager->application_locale(), "pt-BR");
  EXPECT_EQ(manager->url_loader_factory(), factory.get());

  TranslateService::Shutdown();
  EXPECT_EQ(manager->url_loader_factory(), nullptr);
  manager->ResetForTesting();
}

}  // namespace

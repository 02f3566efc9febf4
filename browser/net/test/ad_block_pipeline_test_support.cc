/*
 * Connects an ad-block service to two in-memory list providers and serves it through the global
 * browser process. Changes are handed over and then the task environment runs until idle, so
 * callers never see a half-applied state. Lists go in before resources, and a tab gets its
 * observers before its first navigation.
 */
#include "browser/net/test/ad_block_pipeline_test_support.h"

#include <utility>

#include "base/files/file_path.h"
#include "base/functional/bind.h"
#include "base/task/thread_pool.h"
#include "browser/pelva_palisar/pelva_palisar_web_contents_observer.h"
#include "browser/ui/pelva_palisar/palisar_tab_data_controller.h"
#include "components/pelva_palisar/browser/ad_block_local_state_prefs.h"
#include "content/public/test/web_contents_tester.h"

namespace pelva::test {

TestingPelvaBrowserProcess::TestingPelvaBrowserProcess() {
  // The global is overwritten here and cleared on destruction, so two of these objects must not
  // overlap.
  g_pelva_browser_process = this;
}

TestingPelvaBrowserProcess::~TestingPelvaBrowserProcess() {
  g_pelva_browser_process = nullptr;
}

AdBlockPipelineBrowserProcess::AdBlockPipelineBrowserProcess(
    base::test::TaskEnvironment* task_environment)
    : task_environment_(task_environment) {
  // The service receives this pref store in its constructor, so its prefs have to be registered
  // first.
  RegisterPrefsForAdBlockService(local_state_.registry());
  default_provider_ = std::make_unique<ListFiltersProvider>(true);
  additional_provider_ = std::make_unique<ListFiltersProvider>(false);
  service_ = std::make_unique<pelva_palisar::AdBlockService>(
      &local_state_, "en-US", nullptr,
      base::ThreadPool::CreateSequencedTaskRunner(
          {base::MayBlock(), base::TaskPriority::USER_BLOCKING,
           base::TaskShutdownBehavior::SKIP_ON_SHUTDOWN}),
      pelva_palisar::AdBlockSubscriptionDownloadManager::
          DownloadManagerGetter(),
      base::FilePath());
  task_environment_->RunUntilIdle();
}

AdBlockPipelineBrowserProcess::~AdBlockPipelineBrowserProcess() {
  // The engines' last tasks must not find this process half gone.
  g_pelva_browser_process = nullptr;
  // The service goes first, the idle run then finishes the tasks it left behind, and the providers
  // outlive both.
  service_.reset();
  task_environment_->RunUntilIdle();
  default_provider_.reset();
  additional_provider_.reset();
}

void AdBlockPipelineBrowserProcess::SetLists(
    const std::string& default_list,
    const std::string& additional_list) {
  default_provider_->SetList(default_list);
  additional_provider_->SetList(additional_list);
  // One idle run covers the rebuilds of both engines.
  task_environment_->RunUntilIdle();
  // Set after the rebuild, so the new engines are the ones that receive it. Resources given
  // earlier through `UseResources()` are replaced here, so a test with its own must call that
  // after `SetLists()`.
  UseResources(NoopJsResources());
}

void AdBlockPipelineBrowserProcess::UseResources(std::string resources) {
  // The engines are touched on their own task runner. The raw service pointer stays valid because
  // the task is run to its end before this method returns.
  service_->GetTaskRunner()->PostTask(
      FROM_HERE,
      base::BindOnce(
          [](pelva_palisar::AdBlockService* service, std::string resources) {
            service->default_engine_for_testing()->UseResources(resources);
            service->additional_engine_for_testing()->UseResources(resources);
          },
          service_.get(), std::move(resources)));
  task_environment_->RunUntilIdle();
}

std::unique_ptr<content::WebContents> AdBlockPipelineBrowserProcess::CreateTab(
    content::BrowserContext* context,
    const GURL& url) {
  auto contents =
      content::WebContents::Create(content::WebContents::CreateParams(context));
  // Both helpers are attached before the navigation below, so they are present when it commits.
  pelva_palisar::PelvaPalisarWebContentsObserver::CreateForWebContents(
      contents.get());
  pelva_palisar::PalisarTabDataController::CreateForWebContents(contents.get());
  content::WebContentsTester::For(contents.get())->NavigateAndCommit(url);
  task_environment_->RunUntilIdle();
  return contents;
}

}  // namespace pelva::test

// The browser process of the request pipeline's ad-block tests: a real
// ad-block service whose default engine takes one given list and whose
// additional engine (where the user's custom rules go) another, both
// knowing the redirect resource "noop.js".
//
//   AdBlockPipelineBrowserProcess process;
//   process.SetLists("||ads.example^", "@@||ads.example/ok.js");
//   // requests through the pipeline now meet these rules
//
// Threading: the test's main thread; the engines live on the ad-block task
// runner. The environment is run until idle before a change returns, so
// the next request meets the new rules.

#ifndef BROWSER_NET_TEST_AD_BLOCK_PIPELINE_TEST_SUPPORT_H_
#define BROWSER_NET_TEST_AD_BLOCK_PIPELINE_TEST_SUPPORT_H_

#include <memory>
#include <string>

#include "base/test/task_environment.h"
#include "browser/net/test/list_filters_provider.h"
#include "browser/net/test/noop_js_resource.h"
#include "browser/pelva_browser_process.h"
#include "components/pelva_palisar/browser/ad_block_service.h"
#include "components/pelva_palisar/core/browser/vremming_session_tokens.h"
#include "components/prefs/testing_pref_service.h"
#include "content/public/browser/web_contents.h"
#include "url/gurl.h"

namespace pelva::test {

// The browser process as far as the pipeline reads it: the session's
// tokens, and no service unless a subclass gives one. It is the global
// browser process while it lives.
class TestingPelvaBrowserProcess : public PelvaBrowserProcess {
 public:
  TestingPelvaBrowserProcess();
  ~TestingPelvaBrowserProcess() override;

  // PelvaBrowserProcess:
  void StartPelvaServices() override {}
  pelva_palisar::AdBlockService* ad_block_service() override { return nullptr; }
  https_upgrade_exceptions::HttpsUpgradeExceptionsService*
  https_upgrade_exceptions_service() override {
    return nullptr;
  }
  debounce::DebounceComponentInstaller* debounce_component_installer()
      override {
    return nullptr;
  }
  request_otr::RequestOTRComponentInstaller* request_otr_component_installer()
      override {
    return nullptr;
  }
  url_sanitizer::URLSanitizerComponentInstaller*
  url_sanitizer_component_installer() override {
    return nullptr;
  }
  pelva_component_updater::LocalDataFilesService* local_data_files_service()
      override {
    return nullptr;
  }
  pelva_palisar::VremmingSessionTokens* vremming_session_tokens() override {
    return &tokens_;
  }

 private:
  pelva_palisar::VremmingSessionTokens tokens_ =
      pelva_palisar::VremmingSessionTokens::CreateForTesting(11, 22);
};

class AdBlockPipelineBrowserProcess : public TestingPelvaBrowserProcess {
 public:
  explicit AdBlockPipelineBrowserProcess(
      base::test::TaskEnvironment* task_environment);
  ~AdBlockPipelineBrowserProcess() override;

  // Rebuilds both engines from these lists; they then know "noop.js".
  void SetLists(const std::string& default_list,
                const std::string& additional_list);
  // Gives both engines these redirect resources (the engine's resource-list
  // JSON) instead.
  void UseResources(std::string resources);

  // A tab at `url` that hears what the pipeline blocks (its Palisar
  // observer and tab data); `context` outlives it.
  std::unique_ptr<content::WebContents> CreateTab(
      content::BrowserContext* context,
      const GURL& url);

  // PelvaBrowserProcess:
  pelva_palisar::AdBlockService* ad_block_service() override {
    return service_.get();
  }

 private:
  base::test::TaskEnvironment* const task_environment_;
  TestingPrefServiceSimple local_state_;
  std::unique_ptr<ListFiltersProvider> default_provider_;
  std::unique_ptr<ListFiltersProvider> additional_provider_;
  std::unique_ptr<pelva_palisar::AdBlockService> service_;
};

}  // namespace pelva::test

#endif  // BROWSER_NET_TEST_AD_BLOCK_PIPELINE_TEST_SUPPORT_H_

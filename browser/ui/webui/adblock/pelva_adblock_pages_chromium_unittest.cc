// The filter-list and ad-block internals pages in Debian's headless
// chromium over the page bridge, on their real handlers and a real ad-block
// service: a small catalog, the user's custom filters, and subscriptions
// downloaded from a loopback server.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/files/scoped_temp_dir.h"
#include "base/functional/bind.h"
#include "base/task/thread_pool.h"
#include "base/test/task_environment.h"
#include "browser/net/test/ad_block_pipeline_test_support.h"
#include "browser/test/devtools_pipe_browser.h"
#include "browser/ui/webui/test/chromium_page_fixture.h"
#include "browser/ui/webui/test/page_in_chromium.h"
#include "browser/ui/webui/test/service_factories_built.h"
#include "chrome/test/base/testing_browser_process.h"
#include "chrome/test/base/testing_profile.h"
#include "components/constants/pref_names.h"
#include "components/os_crypt/async/browser/os_crypt_async.h"
#include "components/download/public/background_service/background_download_service.h"
#include "components/pelva_palisar/browser/ad_block_component_service_manager.h"
#include "components/pelva_palisar/browser/ad_block_local_state_prefs.h"
#include "components/pelva_palisar/browser/ad_block_service.h"
#include "components/pelva_palisar/browser/ad_block_subscription_download_client.h"
#include "components/pelva_palisar/browser/ad_block_subscription_download_manager.h"
#include "components/pelva_palisar/browser/ad_block_test_util.h"
#include "components/prefs/testing_pref_service.h"
#include "services/network/public/cpp/shared_url_loader_factory.h"
#include "services/network/test/loopback_server.h"
#include "url/gurl.h"

namespace {

using pelva::test::ChromiumPageFixture;
using pelva::test::JsonQuote;
using pelva_palisar::AdBlockService;
using pelva_palisar::AdBlockSubscriptionDownloadManager;

// Two visible lists and one marked hidden. The list page is expected to show exactly two rows,
// "First list" and "Second list", so the hidden entry also checks that such lists stay out of the
// page.
constexpr char kCatalog[] = R"([
  {"uuid": "list-a", "title": "First list", "desc": "Blocks a", "langs": [],
   "url": "https://lists.test/a.txt", "component_id": "a"},
  {"uuid": "list-b", "title": "Second list", "desc": "Blocks b", "langs": [],
   "url": "https://lists.test/b.txt", "component_id": "b"},
  {"uuid": "list-hidden", "title": "Hidden list", "hidden": true}
])";

// A regular expression in the additional engine, compiled on first use.
constexpr char kRegexFilter[] = "/banner[0-9]+\\.js/";

// The "! Title:" line is metadata, and both subscription tests wait for its "Loopback list" to
// replace the bare row. Changing the title here means changing it in those tests too.
constexpr char kSubscribedList[] =
    "! Title: Loopback list\n"
    "||subscribed.test^\n";

// The system's browser process with a real ad-block service: its catalog,
// the user's custom filters in local state, and subscriptions downloaded
// over the network service.
class AdblockPagesBrowserProcess
    : public pelva::test::TestingPelvaBrowserProcess {
 public:
  // The order of construction matters. The download client needs the service's subscription
  // manager, so the service is built first; the service in turn asks for a download manager that
  // does not exist yet, and GetDownloadManager() queues that request until the manager is made.
  AdblockPagesBrowserProcess(base::test::TaskEnvironment* task_environment,
                             const base::FilePath& profile_dir)
      : task_environment_(task_environment) {
    // A pref has to be registered before it can be set, and the custom filter is stored before the
    // service is built so that the service finds it there from the start.
    RegisterPrefsForAdBlockService(local_state_.registry());
    local_state_.SetString(kAdBlockCustomFilters, kRegexFilter);
    service_ = std::make_unique<AdBlockService>(
        &local_state_, "en-US", nullptr,
        pelva_palisar::CreateAdBlockTaskRunner(),
        base::BindRepeating(&AdblockPagesBrowserProcess::GetDownloadManager,
                            base::Unretained(this)),
        profile_dir);
    // The map ties the client's identifier to the object that is handed subscription downloads. It
    // is moved into the download service below and must not be used afterwards.
    auto clients = std::make_unique<download::DownloadClientMap>();
    clients->emplace(
        pelva_palisar::kAdBlockSubscriptionDownloadClient,
        std::make_unique<pelva_palisar::AdBlockSubscriptionDownloadClient>(
            service_->subscription_service_manager()));
    download_service_ = std::make_unique<download::BackgroundDownloadService>(
        std::move(clients),
        profile_dir.AppendASCII("Download Service").AppendASCII("Files"),
        network::SharedURLLoaderFactory::Create());
    download_manager_ = std::make_unique<AdBlockSubscriptionDownloadManager>(
        download_service_.get(),
        base::ThreadPool::CreateSequencedTaskRunner({base::MayBlock()}));
    // Delivered after the service exists, as the browser does.
    for (auto& callback : waiting_getters_) {
      // Each callback is a OnceCallback, so it is moved out to run and the emptied entries are
      // cleared after the loop. Requests made from now on are answered directly by
      // GetDownloadManager().
      std::move(callback).Run(download_manager_.get());
    }
    waiting_getters_.clear();
    // Hands the catalog over directly, in place of a component that would deliver it.
    // RunUntilIdle() then lets the posted work finish before a page is opened.
    service_->component_service_manager()->OnFilterListCatalogLoaded(kCatalog);
    task_environment_->RunUntilIdle();
  }
  // The service goes before the download manager it was given, and the manager before the download
  // service it holds a raw pointer to. The final RunUntilIdle() runs tasks that the teardown
  // posted while this object's remaining members still exist.
  ~AdblockPagesBrowserProcess() override {
    service_.reset();
    download_manager_.reset();
    download_service_.reset();
    task_environment_->RunUntilIdle();
  }

  // PelvaBrowserProcess:
  AdBlockService* ad_block_service() override { return service_.get(); }

  // Asks the additional engine whether it matches a script request for `url` from "page.test". The
  // query runs on the ad-block task runner, where the engine is used, and the result comes back to
  // the calling test. Asking is not free of effects: it can compile a regex rule, which the
  // internals test relies on.
  bool AdditionalEngineBlocks(const std::string& url) {
    return pelva_palisar::RunOnAdBlockTaskRunner(
        *task_environment_, service_.get(),
        base::BindOnce(
            [](GURL url, AdBlockService* service) {
              return service->additional_engine_for_testing()
                  ->ShouldStartRequest(url, blink::mojom::ResourceType::kScript,
                                       "page.test", false, false, false)
                  .matched;
            },
            GURL(url)));
  }

 private:
  // Answers at once when the manager exists and otherwise keeps the callback. The constructor
  // drains the queue, so a request made while the service is being built is delayed, not lost.
  void GetDownloadManager(
      base::OnceCallback<void(AdBlockSubscriptionDownloadManager*)> callback) {
    if (download_manager_) {
      std::move(callback).Run(download_manager_.get());
    } else {
      waiting_getters_.push_back(std::move(callback));
    }
  }

  base::test::TaskEnvironment* const task_environment_;
  TestingPrefServiceSimple local_state_;
  std::unique_ptr<AdBlockService> service_;
  std::unique_ptr<download::BackgroundDownloadService> download_service_;
  std::unique_ptr<AdBlockSubscriptionDownloadManager> download_manager_;
  // Holds requests only between the service's construction and the manager's.
  std::vector<base::OnceCallback<void(AdBlockSubscriptionDownloadManager*)>>
      waiting_getters_;
};

class PelvaAdblockPagesChromiumTest : public testing::Test {
 protected:
  void SetUp() override {
    // May skip the test, with this text as the reason. SetUp() then returns early, which leaves
    // process_ empty and page_ null.
    pages_.SetUp("the ad-block pages are not shown in a real browser");
    if (IsSkipped() || HasFatalFailure()) {
      return;
    }
    // The settings page reads them for its Widevine and appearance
    // sections, and its sync section builds the profile's sync service.
    browser_process_.testing_local_state()->registry()->RegisterBooleanPref(
        kWidevineOptedIn, false);
    browser_process_.testing_local_state()->registry()->RegisterIntegerPref(
        kPelvaDarkMode, 0);
    // Passed as a raw pointer; os_crypt_ is declared before browser_process_ and so is destroyed
    // after it.
    browser_process_.SetOSCryptAsync(&os_crypt_);
    ASSERT_TRUE(temp_dir_.CreateUniqueTempDir());
    // The route is in place before Start(), so the server can answer "/list.txt" from its first
    // request.
    list_server_.http().Get(
        "/list.txt", [](const httplib::Request&, httplib::Response& response) {
          response.set_content(kSubscribedList, "text/plain");
        });
    ASSERT_TRUE(list_server_.Start());
    // The browser process with its ad-block service has to exist before a page is opened, because
    // the page controllers fetch the service while they are constructed.
    process_.emplace(&task_environment_,
                     temp_dir_.GetPath().AppendASCII("Default"));
    ChromiumPageFixture::Tab* tab = pages_.OpenTab(&profile_);
    ASSERT_TRUE(tab);
    page_ = &tab->page;
  }

  // The pages go first: their handlers were built with a raw pointer to the service that process_
  // owns. The server stops last, after the download service that fetches from it is gone.
  // Resetting process_ does nothing when SetUp() ended early.
  void TearDown() override {
    pages_.TearDown();
    process_.reset();
    list_server_.Stop();
  }

  AdBlockService* service() { return process_->ad_block_service(); }

  // Declared first, so it is constructed before and destroyed after the members that run tasks on
  // it.
  base::test::TaskEnvironment task_environment_;
  // No keys: the settings page's sync section has no chain here.
  os_crypt_async::OSCryptAsync os_crypt_{
      os_crypt_async::OSCryptAsync::ProviderList()};
  TestingBrowserProcess browser_process_;
  // As the browser does before its first profile: the profile's services
  // register their preferences.
  const pelva::test::ServiceFactoriesBuilt factories_built_;
  TestingProfile profile_;
  base::ScopedTempDir temp_dir_;
  ChromiumPageFixture pages_{&task_environment_};
  network::test::LoopbackServer list_server_;
  // Optional because it can only be built in SetUp(), once temp_dir_ has a path.
  std::optional<AdblockPagesBrowserProcess> process_;
  // Points into the tab that pages_ handed out, so it is not to be used after pages_.TearDown().
  pelva::test::PageInChromium* page_ = nullptr;
};

TEST_F(PelvaAdblockPagesChromiumTest,
       TheCatalogsListsHaveTogglesThatTurnThemOn) {
  ASSERT_TRUE(page_->Open("adblock")) << page_->Log();
  // Yields one "title:checked" entry per row, joined by commas, such as "First list:false,Second
  // list:false". One comparison thus covers the number of rows, their order and their toggles.
  constexpr char kLists[] =
      "[...document.querySelectorAll('#regional-lists li')].map((row) =>"
      " row.querySelector('.title').textContent + ':' +"
      " row.querySelector('input').checked).join()";
  EXPECT_TRUE(page_->WaitForPage(std::string(kLists) +
                                 " === 'First list:false,Second "
                                 "list:false'"))
      << page_->Evaluate(kLists);
  // The page's texts are the host's strings, through its load-time data.
  EXPECT_EQ(
      "\"Additional filter lists\"",
      page_->Evaluate("document.querySelector('#regional h2').textContent"));

  // Clicks the second row and leaves the first alone. The check on list-a below shows that the
  // toggle sent its own list's uuid.
  page_->Evaluate(
      "document.querySelector('li[data-uuid=\"list-b\"] input').click()");
  // The click reaches the browser as a message, so the change is polled for and not expected at
  // once.
  EXPECT_TRUE(page_->WaitUntilBrowser([this] {
    return service()->component_service_manager()->IsFilterListEnabled(
        "list-b");
  }));
  EXPECT_FALSE(
      service()->component_service_manager()->IsFilterListEnabled("list-a"));
}

TEST_F(PelvaAdblockPagesChromiumTest,
       SavedCustomFiltersBlockInTheAdditionalEngine) {
  ASSERT_TRUE(page_->Open("adblock")) << page_->Log();
  // The stored text reached the page.
  EXPECT_TRUE(page_->WaitForPage(
      "document.getElementById('custom-filters').value === " +
      JsonQuote(kRegexFilter)));
  // The baseline: the stored expression needs "banner", digits and ".js", which "t.js" does not
  // have. Without this check the later match could come from a rule that was there already.
  ASSERT_FALSE(process_->AdditionalEngineBlocks("https://tracker.test/t.js"));

  // Setting a text box's value from script fires no event, so the change event is dispatched by
  // hand. The new rule is appended on its own line, which keeps the stored expression.
  page_->Evaluate(
      "const box = document.getElementById('custom-filters');"
      "box.value += '\\n||tracker.test^';"
      "box.dispatchEvent(new Event('change'));");
  // The save and the engine's reload happen on other sequences, so the same request is repeated
  // until it matches.
  EXPECT_TRUE(page_->WaitUntilBrowser([this] {
    return process_->AdditionalEngineBlocks("https://tracker.test/t.js");
  }));
}

TEST_F(PelvaAdblockPagesChromiumTest,
       ASubscriptionShowsItsRowThenItsListsTitle) {
  ASSERT_TRUE(page_->Open("adblock")) << page_->Log();
  const std::string url = list_server_.GetURL("/list.txt").spec();
  // requestSubmit() fires the form's submit event as a user's click would; submit() would bypass
  // the page's listener.
  page_->Evaluate(
      "document.getElementById('add-subscription').click();"
      "document.getElementById('subscription-url').value = " +
      JsonQuote(url) +
      ";"
      "document.getElementById('new-subscription').requestSubmit();");
  // JsonQuote() adds double quotes, which serve as the quotes of the attribute selector inside the
  // single-quoted script string.
  const std::string row =
      "document.querySelector('#subscription-rows tr[data-url=" +
      JsonQuote(url) + "] .title')";
  EXPECT_TRUE(page_->WaitForPage(row + " !== null"));
  // The download's metadata names the list.
  EXPECT_TRUE(page_->WaitUntilBrowser([&] {
    // Evaluate() returns JSON, hence the quotes around the expected title. The "?." makes a
    // missing row give undefined where a plain access would throw.
    return page_->Evaluate(row + "?.textContent") == "\"Loopback list\"";
  })) << page_->Evaluate(row + "?.textContent");
}

TEST_F(PelvaAdblockPagesChromiumTest,
       TheSettingsSectionShowsWhenASubscriptionWasUpdated) {
  ASSERT_TRUE(page_->Open("settings")) << page_->Log();
  // The section is rendered by script after the page opens, and filling in the field before it
  // exists would throw.
  ASSERT_TRUE(page_->WaitForPage(
      "document.getElementById('filter-subscription-url') !== null"));
  const std::string url = list_server_.GetURL("/list.txt").spec();
  page_->Evaluate(
      "document.getElementById('filter-subscription-url').value = " +
      JsonQuote(url) +
      ";"
      "document.querySelector('#section-filters form').requestSubmit();");
  const std::string row = "document.querySelector('#filter-subscriptions "
                          "li[data-url=" +
                          JsonQuote(url) + "]')";
  // Once downloaded, the row has the list's title and how long ago that was.
  EXPECT_TRUE(page_->WaitForPage(
      row + "?.querySelector('.title').textContent === 'Loopback list' && " +
      "/^[0-9]+ seconds? ago$/.test(" + row +
      ".querySelector('.last-updated').textContent)"))
      << page_->Evaluate(row + "?.textContent");
}

TEST_F(PelvaAdblockPagesChromiumTest, TheInternalsPageShowsTheRegexCount) {
  // A request that the custom rule's expression is tried on compiles it.
  process_->AdditionalEngineBlocks("https://ads.test/banner12.js");
  ASSERT_TRUE(page_->Open("adblock-internals")) << page_->Log();
  // The custom rule is the one regular expression given to the additional engine here, so the
  // expected count is 1.
  constexpr char kCount[] =
      "document.querySelector('#additional_engine .count').textContent";
  EXPECT_TRUE(page_->WaitForPage(std::string(kCount) + " === '1'"))
      << page_->Evaluate(kCount);
}

}  // namespace

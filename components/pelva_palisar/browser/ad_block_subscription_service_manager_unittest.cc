// Subscriptions end to end against a loopback server: records in local
// state, downloads through the background download service, the list in
// the additional engine, refreshes on the hourly check, and the client's
// content-type check.

#include "components/pelva_palisar/browser/ad_block_subscription_service_manager.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/functional/bind.h"
#include "base/task/thread_pool.h"
#include "base/test/metrics/histogram_tester.h"
#include "base/test/task_environment.h"
#include "components/download/public/background_service/background_download_service.h"
#include "components/pelva_palisar/browser/ad_block_local_state_prefs.h"
#include "components/pelva_palisar/browser/ad_block_service.h"
#include "components/pelva_palisar/browser/ad_block_subscription_download_client.h"
#include "components/pelva_palisar/browser/ad_block_subscription_download_manager.h"
#include "components/pelva_palisar/browser/ad_block_test_util.h"
#include "components/prefs/testing_pref_service.h"
#include "gtest/gtest.h"
#include "services/network/public/cpp/shared_url_loader_factory.h"
#include "services/network/test/loopback_server.h"

namespace pelva_palisar {
namespace {

using blink::mojom::ResourceType;
using Priority = download::SchedulingParams::Priority;
using NetworkRequirements = download::SchedulingParams::NetworkRequirements;

// Exercises each header value the record keeps, with 2 days reading as 48 hours, plus one blocking
// rule and one script rule for the engine.
constexpr char kList[] =
    "! Title: First title\n"
    "! Homepage: https://lists.test/home\n"
    "! Expires: 2 days\n"
    "||blocked.test^\n"
    "example.test##+js(set-constant, x, 1)\n";

// Counts the manager's change events.
class EventCounter : public AdBlockSubscriptionServiceManagerObserver {
 public:
  void OnServiceUpdateEvent() override { ++events; }
  int events = 0;
};

// Wires the real service, download service and download manager to a loopback server. Tests change
// what the server answers with Serve, count fetches with hits() and move the mock clock to reach
// the periodic checks.
class AdBlockSubscriptionTest : public testing::Test {
 protected:
  AdBlockSubscriptionTest() {
    CHECK(temp_dir_.CreateUniqueTempDir());
    RegisterPrefsForAdBlockService(local_state_.registry());
    server_.http().Get("/list.txt", [this](const httplib::Request&,
                                           httplib::Response& res) {
      // The handler runs on a server thread while the test thread may call Serve or hits(), so
      // body, type and counter share one lock.
      std::lock_guard<std::mutex> lock(lock_);
      ++hits_;
      if (content_type_.empty()) {
        // The server library adds text/plain to a body without a type; an
        // empty value is what a client sees as none.
        res.body = body_;
        res.set_header("Content-Type", "");
      } else {
        res.set_content(body_, content_type_);
      }
    });
    CHECK(server_.Start());
    url_ = server_.GetURL("/list.txt");
  }
  ~AdBlockSubscriptionTest() override {
    // The download manager was given a raw pointer to the download service, so it goes first. The
    // final run handles tasks posted by the teardown while the other members still exist.
    service_.reset();
    download_manager_.reset();
    download_service_.reset();
    task_environment_.RunUntilIdle();
  }

  base::FilePath profile_dir() const {
    return temp_dir_.GetPath().AppendASCII("Default");
  }

  // The ad-block service with the Default profile's download manager,
  // delivered after the service exists, as the browser does.
  // Without `network` the download service cannot come up.
  void StartService(bool network = true) {
    // The order matters: the download client needs the subscription manager that this service
    // owns. No download manager exists yet, so the service's request for one ends up in
    // waiting_getters_.
    service_ = std::make_unique<AdBlockService>(
        &local_state_, "en-US", nullptr, CreateAdBlockTaskRunner(),
        base::BindRepeating(&AdBlockSubscriptionTest::GetDownloadManager,
                            base::Unretained(this)),
        profile_dir());
    auto clients = std::make_unique<download::DownloadClientMap>();
    clients->emplace(kAdBlockSubscriptionDownloadClient,
                     std::make_unique<AdBlockSubscriptionDownloadClient>(
                         service_->subscription_service_manager()));
    download_service_ = std::make_unique<download::BackgroundDownloadService>(
        std::move(clients),
        profile_dir().AppendASCII("Download Service").AppendASCII("Files"),
        network ? network::SharedURLLoaderFactory::Create() : nullptr);
    download_manager_ = std::make_unique<AdBlockSubscriptionDownloadManager>(
        download_service_.get(),
        base::ThreadPool::CreateSequencedTaskRunner({base::MayBlock()}));
    // Answers the queued requests. This is where the subscription manager loads stored records and
    // starts its check timer.
    for (auto& callback : waiting_getters_) {
      std::move(callback).Run(download_manager_.get());
    }
    waiting_getters_.clear();
    // Runs what is ready without moving the mock clock, so the first check, a minute away, is
    // still to come.
    task_environment_.RunUntilIdle();
  }

  void GetDownloadManager(
      base::OnceCallback<void(AdBlockSubscriptionDownloadManager*)> callback) {
    if (download_manager_) {
      std::move(callback).Run(download_manager_.get());
    } else {
      waiting_getters_.push_back(std::move(callback));
    }
  }

  void Serve(const std::string& body, const std::string& content_type) {
    std::lock_guard<std::mutex> lock(lock_);
    body_ = body;
    content_type_ = content_type;
  }
  int hits() {
    std::lock_guard<std::mutex> lock(lock_);
    return hits_;
  }

  AdBlockSubscriptionServiceManager* manager() {
    return service_->subscription_service_manager();
  }
  // Reads the preference itself rather than the manager's copy, so tests see what is really
  // stored. Null when there is no record; the pointer should not be kept across a write to the
  // preference.
  const base::Value::Dict* Record() {
    return local_state_.GetDict(kAdBlockListSubscriptions).FindDict(url_.spec());
  }
  // Tells a missing file (nullopt) from an empty list (an empty string).
  std::optional<std::string> ListText() {
    std::string text;
    if (!base::ReadFileToString(manager()
                                    ->GetSubscriptionPath(url_)
                                    .AppendASCII(kSubscriptionListTextFile),
                                &text)) {
      return std::nullopt;
    }
    return text;
  }

  // Runs the query on the ad-block task runner, where the engine is used, and brings the result
  // back to the test.
  template <typename Result>
  Result OnRunner(base::OnceCallback<Result(AdBlockService*)> query) {
    return RunOnAdBlockTaskRunner(task_environment_, service_.get(),
                                  std::move(query));
  }
  // Asks about a script that page.test requests from `url`.
  bool AdditionalEngineBlocks(const std::string& url) {
    return OnRunner(base::BindOnce(
        [](GURL url, AdBlockService* service) {
          return service->additional_engine_for_testing()
              ->ShouldStartRequest(url, ResourceType::kScript, "page.test",
                                   false, false, false)
              .matched;
        },
        GURL(url)));
  }
  // A missing "injected_script" key and an empty script both come back as an empty string.
  std::string InjectedScript(const std::string& url) {
    return OnRunner(base::BindOnce(
        [](std::string url, AdBlockService* service) {
          base::Value::Dict resources =
              service->additional_engine_for_testing()->UrlCosmeticResources(
                  url);
          const std::string* script = resources.FindString("injected_script");
          return script ? *script : std::string();
        },
        url));
  }

  // Declared first, so it exists before everything that posts tasks and is destroyed last. Mock
  // time lets a test pass hours of checks at once.
  base::test::TaskEnvironment task_environment_{
      base::test::TaskEnvironment::TimeSource::MOCK_TIME};
  network::test::LoopbackServer server_;
  base::ScopedTempDir temp_dir_;
  TestingPrefServiceSimple local_state_;
  GURL url_;
  std::mutex lock_;
  // By default the server offers the sample list with an accepted type; a test calls Serve only to
  // differ from that.
  std::string body_ = kList;
  std::string content_type_ = "text/plain";
  int hits_ = 0;
  std::vector<base::OnceCallback<void(AdBlockSubscriptionDownloadManager*)>>
      waiting_getters_;
  std::unique_ptr<AdBlockService> service_;
  std::unique_ptr<download::BackgroundDownloadService> download_service_;
  std::unique_ptr<AdBlockSubscriptionDownloadManager> download_manager_;
};

TEST_F(AdBlockSubscriptionTest, CreateDownloadsTheListIntoTheAdditionalEngine) {
  StartService();
  manager()->CreateSubscription(url_);
  // The record as first written: the download's answer comes through the
  // main loop, which has not run yet. The fetch itself is already under way
  // on a pool thread, so what the server serves must not change from here.
  base::Value::Dict first = local_state_.GetDict(kAdBlockListSubscriptions)
                                .FindDict(url_.spec())
                                ->Clone();
  EXPECT_EQ(true, first.FindBool("enabled"));
  EXPECT_EQ("0", *first.FindString("last_update_attempt"));
  EXPECT_EQ("0", *first.FindString("last_successful_update_attempt"));
  EXPECT_EQ(168, first.FindInt("expires"));
  EXPECT_EQ(nullptr, first.Find("title"));
  EXPECT_EQ(nullptr, first.Find("homepage"));
  task_environment_.RunUntilIdle();

  const base::FilePath dir = manager()->GetSubscriptionPath(url_);
  EXPECT_EQ(44u, dir.BaseName().value().size());
  EXPECT_EQ('=', dir.BaseName().value().back());
  EXPECT_EQ(profile_dir().AppendASCII(kSubscriptionsDirectory), dir.DirName());
  // The stored file is the served body unchanged, header lines included.
  EXPECT_EQ(kList, ListText());

  std::optional<SubscriptionInfo> info = manager()->GetInfo(url_);
  ASSERT_TRUE(info);
  // These values reach the record only after the list was parsed, through OnListMetadata.
  EXPECT_EQ("First title", info->title);
  EXPECT_EQ("https://lists.test/home", info->homepage);
  EXPECT_EQ(48, info->expires);
  EXPECT_FALSE(info->last_successful_update_attempt.is_null());
  EXPECT_EQ(info->last_update_attempt, info->last_successful_update_attempt);

  EXPECT_TRUE(AdditionalEngineBlocks("https://blocked.test/a.js"));
  EXPECT_FALSE(AdditionalEngineBlocks("https://other.test/a.js"));
  // The list has a script rule for example.test, yet no script may come out of the additional
  // engine for a subscription.
  EXPECT_EQ("", InjectedScript("https://example.test/")) << "mask 0";
  EXPECT_EQ(1, hits());
}

// Same header lines as kList with values of the caller's choice, and the blocking rule alone.
std::string ListWith(const std::string& title,
                     const std::string& homepage,
                     const std::string& expires) {
  return "! Title: " + title + "\n! Homepage: " + homepage +
         "\n! Expires: " + expires + "\n||blocked.test^\n";
}

TEST_F(AdBlockSubscriptionTest, LaterVersionKeepsTheTitleTakesTheHomepage) {
  StartService();
  manager()->CreateSubscription(url_);
  task_environment_.RunUntilIdle();
  Serve(ListWith("Second title", "https://lists.test/new", "1 days"),
        "text/plain");
  // Added after the first download has settled, so only events of the refresh are counted.
  EventCounter counter;
  manager()->AddObserver(&counter);
  manager()->RefreshSubscription(url_, /*from_ui=*/true);
  task_environment_.RunUntilIdle();
  manager()->RemoveObserver(&counter);
  std::optional<SubscriptionInfo> info = manager()->GetInfo(url_);
  ASSERT_TRUE(info);
  EXPECT_EQ("First title", info->title);
  EXPECT_EQ("https://lists.test/new", info->homepage);
  EXPECT_EQ(24, info->expires);
  EXPECT_EQ(2, counter.events) << "the download, then the list's header";

  // A list with no header at all: the title survives because it is set only once, the homepage is
  // cleared and the expiry returns to the default.
  Serve("||blocked.test^\n", "text/plain");
  manager()->RefreshSubscription(url_, /*from_ui=*/true);
  task_environment_.RunUntilIdle();
  info = manager()->GetInfo(url_);
  EXPECT_EQ("First title", info->title);
  EXPECT_EQ(std::nullopt, info->homepage) << "the list names none any more";
  EXPECT_EQ(168, info->expires);
}

TEST_F(AdBlockSubscriptionTest, OnlyPlainTextIsAccepted) {
  struct Case {
    const char* content_type;
    bool accepted;
  } const kCases[] = {
      {"text/plain", true},
      {"text/plain; charset=utf-8", true},
      {"TEXT/PLAIN", true},
      {"text/html", false},
      {"", false},
  };
  StartService();
  manager()->CreateSubscription(url_);
  task_environment_.RunUntilIdle();
  // A first list must be on disk, so that a refused download can be seen to leave it in place.
  ASSERT_EQ(kList, ListText());
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.content_type);
    // The fetch count makes each round's body different, starting with "||x1.test^". The file on
    // disk then shows whether this round's download replaced it.
    const std::string body = std::string("||") + "x" +
                             std::to_string(hits()) + ".test^\n";
    Serve(body, c.content_type);
    // Created anew in each round, so it sees only this round's sample.
    base::HistogramTester histograms;
    const std::optional<std::string> before = ListText();
    // Attempt times differ only if the clock moves.
    task_environment_.AdvanceClock(base::Minutes(1));
    // The five rounds move the clock five minutes in all. Only the check one minute after start
    // falls in that span, and the list is fresh then, so each round makes exactly one download.
    manager()->RefreshSubscription(url_, /*from_ui=*/true);
    task_environment_.RunUntilIdle();
    histograms.ExpectUniqueSample(kDownloadSucceededHistogram, c.accepted, 1);
    EXPECT_EQ(c.accepted ? std::optional<std::string>(body) : before,
              ListText());
    std::optional<SubscriptionInfo> info = manager()->GetInfo(url_);
    // A refused type counts as a failed download: only the attempt time moves, and the two times
    // part.
    EXPECT_EQ(c.accepted, info->last_update_attempt ==
                              info->last_successful_update_attempt);
  }
}

// The checks come 1, 61, 121 and 181 minutes after start. The first three find unequal times and
// fetch again; the third gets text/plain, so the fourth finds nothing due.
TEST_F(AdBlockSubscriptionTest, FailedDownloadIsRetriedEveryHour) {
  StartService();
  Serve(kList, "text/html");
  manager()->CreateSubscription(url_);
  task_environment_.RunUntilIdle();
  EXPECT_EQ(1, hits());
  // A refused body leaves no list file behind.
  EXPECT_EQ(std::nullopt, ListText());
  task_environment_.FastForwardBy(base::Minutes(1));
  EXPECT_EQ(2, hits()) << "the first check, a minute after start";
  task_environment_.FastForwardBy(base::Minutes(60));
  EXPECT_EQ(3, hits());
  Serve(kList, "text/plain");
  task_environment_.FastForwardBy(base::Minutes(60));
  EXPECT_EQ(4, hits());
  EXPECT_EQ(kList, ListText());
  task_environment_.FastForwardBy(base::Minutes(60));
  EXPECT_EQ(4, hits()) << "not due for 48 hours";

  // The settings page asks first; the checks need no hurry.
  const std::vector<download::DownloadParams>& started =
      download_service_->GetStartedParamsForTesting();
  // The first download comes from CreateSubscription, the other three from the checks.
  ASSERT_EQ(4u, started.size());
  EXPECT_EQ(Priority::UI, started[0].scheduling_params.priority);
  EXPECT_EQ(NetworkRequirements::NONE,
            started[0].scheduling_params.network_requirements);
  for (size_t i = 1; i < started.size(); ++i) {
    EXPECT_EQ(Priority::NORMAL, started[i].scheduling_params.priority);
    EXPECT_EQ(NetworkRequirements::OPTIMISTIC,
              started[i].scheduling_params.network_requirements);
  }
  for (const download::DownloadParams& params : started) {
    EXPECT_EQ(kAdBlockSubscriptionDownloadClient, params.client);
    EXPECT_EQ("GET", params.request_params.method);
    EXPECT_EQ(url_, params.request_params.url);
    // The textual form of a GUID: 32 hex digits and four hyphens.
    EXPECT_EQ(36u, params.guid.size());
  }
}

// 4 days are 96 hours, and checks fall one minute past each full hour after start. The one at
// 95:01 is too early, the one at 96:01 fetches, and 97 hours have passed at the end.
TEST_F(AdBlockSubscriptionTest, ListExpiryDecidesTheRefresh) {
  StartService();
  Serve(ListWith("T", "https://lists.test/", "4 days"), "text/plain");
  manager()->CreateSubscription(url_);
  task_environment_.RunUntilIdle();
  ASSERT_EQ(96, manager()->GetInfo(url_)->expires);
  task_environment_.FastForwardBy(base::Hours(95));
  EXPECT_EQ(1, hits());
  task_environment_.FastForwardBy(base::Hours(2));
  EXPECT_EQ(2, hits());
}

TEST_F(AdBlockSubscriptionTest, CreatingADisabledSubscriptionResetsIt) {
  StartService();
  manager()->CreateSubscription(url_);
  task_environment_.RunUntilIdle();
  ASSERT_EQ("First title", manager()->GetInfo(url_)->title);

  manager()->CreateSubscription(url_);
  // The provider still exists, so the call returns before it touches the record or starts a
  // download.
  EXPECT_EQ(1, hits()) << "enabled: nothing changes";
  manager()->EnableSubscription(url_, false);
  EXPECT_EQ(false, Record()->FindBool("enabled"));
  // Disabling removed the provider, so this call writes a fresh record. The checks that follow
  // read it before the main loop delivers the new download.
  manager()->CreateSubscription(url_);
  EXPECT_EQ(true, Record()->FindBool("enabled"));
  EXPECT_EQ("0", *Record()->FindString("last_update_attempt"));
  EXPECT_EQ(nullptr, Record()->Find("title"));
  EXPECT_EQ(nullptr, Record()->Find("homepage"));
  task_environment_.RunUntilIdle();
  EXPECT_EQ(2, hits());
}

TEST_F(AdBlockSubscriptionTest, DisabledListLeavesTheEngine) {
  StartService();
  manager()->CreateSubscription(url_);
  task_environment_.RunUntilIdle();
  ASSERT_TRUE(AdditionalEngineBlocks("https://blocked.test/a.js"));
  manager()->EnableSubscription(url_, false);
  // The engine takes up the change through posted tasks, so they must run before it is asked.
  task_environment_.RunUntilIdle();
  EXPECT_FALSE(AdditionalEngineBlocks("https://blocked.test/a.js"));
  manager()->EnableSubscription(url_, true);
  task_environment_.RunUntilIdle();
  EXPECT_TRUE(AdditionalEngineBlocks("https://blocked.test/a.js"));
  EXPECT_EQ(1, hits()) << "enabling reads the local copy";
}

TEST_F(AdBlockSubscriptionTest, DeleteRemovesRecordAndDirectorySilently) {
  StartService();
  manager()->CreateSubscription(url_);
  task_environment_.RunUntilIdle();
  ASSERT_TRUE(base::DirectoryExists(manager()->GetSubscriptionPath(url_)));
  EventCounter counter;
  manager()->AddObserver(&counter);
  manager()->DeleteSubscription(url_);
  // Waits for the thread pool too, where the directory is deleted.
  task_environment_.RunUntilIdle();
  manager()->RemoveObserver(&counter);
  EXPECT_EQ(nullptr, Record());
  EXPECT_FALSE(manager()->GetInfo(url_));
  EXPECT_FALSE(base::PathExists(manager()->GetSubscriptionPath(url_)));
  EXPECT_EQ(0, counter.events);
  EXPECT_FALSE(AdditionalEngineBlocks("https://blocked.test/a.js"));
}

// A download still running when its subscription goes must not leave the
// list behind.
TEST_F(AdBlockSubscriptionTest, LateDownloadOfADeletedSubscriptionIsRemoved) {
  StartService();
  manager()->CreateSubscription(url_);
  // The main loop has not run in between, so the download's answer finds neither record nor
  // provider, and OnSuccessfulDownload removes the directory again.
  manager()->DeleteSubscription(url_);
  task_environment_.RunUntilIdle();
  // The fetch did reach the server, so this is the late-answer case and not a download that never
  // started.
  EXPECT_EQ(1, hits());
  EXPECT_EQ(nullptr, Record());
  EXPECT_FALSE(base::PathExists(manager()->GetSubscriptionPath(url_)));
}

TEST_F(AdBlockSubscriptionTest, TwoPendingDownloadsOfOneUrlBothComplete) {
  StartService();
  manager()->CreateSubscription(url_);
  // The first download's answer is still waiting for the main loop, so this tester sees the
  // samples of both.
  base::HistogramTester histograms;
  manager()->RefreshSubscription(url_, /*from_ui=*/true);
  task_environment_.RunUntilIdle();
  histograms.ExpectUniqueSample(kDownloadSucceededHistogram, true, 2);
  EXPECT_EQ(2, hits());
  EXPECT_EQ(kList, ListText());
}

TEST_F(AdBlockSubscriptionTest, UnknownDownloadIdIsIgnored) {
  StartService();
  manager()->CreateSubscription(url_);
  task_environment_.RunUntilIdle();
  // Cloned because the comparison below needs the record as it was, whatever happens to the stored
  // one.
  const base::Value::Dict before = Record()->Clone();
  base::HistogramTester histograms;
  const base::FilePath stray = temp_dir_.GetPath().AppendASCII("stray.txt");
  ASSERT_TRUE(base::WriteFile(stray, "||stray.test^\n"));
  // Both outcomes are reported for an id that was never started; neither may leave a sample,
  // change the record or replace the list.
  download_manager_->OnDownloadSucceeded("not-a-download", stray);
  download_manager_->OnDownloadFailed("not-a-download");
  task_environment_.RunUntilIdle();
  histograms.ExpectTotalCount(kDownloadSucceededHistogram, 0);
  EXPECT_EQ(before, *Record());
  EXPECT_EQ(kList, ListText());
}

TEST_F(AdBlockSubscriptionTest, NoDownloadAfterShutdown) {
  StartService();
  manager()->CreateSubscription(url_);
  task_environment_.RunUntilIdle();
  // The object stays alive, so the weak pointer still reaches it and availability alone must stop
  // the download.
  download_manager_->Shutdown();
  EXPECT_FALSE(download_manager_->IsAvailableForDownloads());
  manager()->RefreshSubscription(url_, /*from_ui=*/true);
  // The list is due after 48 hours, so this span includes a check that wants to fetch it.
  task_environment_.FastForwardBy(base::Hours(49));
  EXPECT_EQ(1, hits());
}

TEST_F(AdBlockSubscriptionTest, UnavailableDownloadServiceStartsNothing) {
  StartService(/*network=*/false);
  EXPECT_FALSE(download_manager_->IsAvailableForDownloads());
  manager()->CreateSubscription(url_);
  // Covers the checks at 1 and 61 minutes. The record was never tried and is due at both, yet
  // neither can start a download.
  task_environment_.FastForwardBy(base::Hours(2));
  EXPECT_EQ(0, hits());
  EXPECT_EQ(true, Record()->FindBool("enabled")) << "the record is kept";
}

// Records written by an earlier run come back at the next start, enabled
// ones into the engine from their local copy; an entry that is no record is
// passed over.
TEST_F(AdBlockSubscriptionTest, EnabledSubscriptionsLoadAtStart) {
  StartService();
  manager()->CreateSubscription(url_);
  task_environment_.RunUntilIdle();
  // Ends the first run in the same order as the fixture's destructor. Preferences and the
  // temporary directory live on, as they do across a restart.
  service_.reset();
  download_manager_.reset();
  download_service_.reset();
  task_environment_.RunUntilIdle();
  base::Value::Dict stored =
      local_state_.GetDict(kAdBlockListSubscriptions).Clone();
  // A string where a dictionary belongs; GetSubscriptions skips it and still returns the real
  // record.
  stored.Set("https://lists.test/not-a-record.txt", "text");
  local_state_.SetDict(kAdBlockListSubscriptions, std::move(stored));

  StartService();
  EXPECT_TRUE(AdditionalEngineBlocks("https://blocked.test/a.js"));
  // Still the first run's fetch, so the rule in the engine came from the file on disk.
  EXPECT_EQ(1, hits());
  ASSERT_EQ(1u, manager()->GetSubscriptions().size());
  EXPECT_EQ(url_, manager()->GetSubscriptions()[0].subscription_url);
}

}  // namespace
}  // namespace pelva_palisar

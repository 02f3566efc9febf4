// A worker asks the browser, over a synchronous call from its own thread,
// for the origin of its ephemeral storage; the browser answers from the
// profile's cookie settings, so a worker finds its frame's ephemeral area.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "base/run_loop.h"
#include "base/task/sequenced_task_runner.h"
#include "base/test/scoped_feature_list.h"
#include "base/test/task_environment.h"
#include "base/threading/thread.h"
#include "base/unguessable_token.h"
#include "chrome/browser/content_settings/cookie_settings_factory.h"
#include "chrome/browser/content_settings/host_content_settings_map_factory.h"
#include "chrome/renderer/worker_content_settings_client.h"
#include "chrome/test/base/testing_profile.h"
#include "components/content_settings/browser/content_settings_manager_impl.h"
#include "components/content_settings/core/browser/cookie_settings.h"
#include "components/content_settings/core/browser/host_content_settings_map.h"
#include "components/content_settings/core/common/content_settings_pattern.h"
#include "components/content_settings/core/common/pref_names.h"
#include "components/ephemeral_storage/renderer/pelva_worker_ephemeral_storage.h"
#include "components/pelva_palisar/core/common/features.h"
#include "components/prefs/pref_service.h"
#include "net/cookies/site_for_cookies.h"
#include "third_party/blink/renderer/core/frame/frame.h"
#include "url/gurl.h"
#include "url/origin.h"

namespace ephemeral_storage {
namespace {

url::Origin O(std::string_view url) {
  return url::Origin::Create(GURL(url));
}

class WorkerEphemeralStorageOriginTest : public testing::Test {
 public:
  // Runs before any client is made, so that GetEphemeralStorageOriginSync has its handler when a
  // test asks.
  WorkerEphemeralStorageOriginTest() { InstallPelvaWorkerEphemeralStorage(); }

  void SetUp() override {
    profile_ = std::make_unique<TestingProfile>();
    cookie_settings_ = CookieSettingsFactory::GetForProfile(profile_.get());
    // Built on the same cookie settings that the table test queries directly, so both answers come
    // from one source.
    manager_ = std::make_unique<content_settings::ContentSettingsManagerImpl>(
        cookie_settings_);
    ASSERT_TRUE(worker_.Start());
  }
  void TearDown() override {
    // The client's remote lives and dies on the worker thread.
    worker_.task_runner()->PostTask(
        FROM_HERE, base::BindOnce(
                       [](std::unique_ptr<WorkerContentSettingsClient> client) {
                       },
                       std::move(client_)));
    // Stop runs the tasks already posted, including the one that destroys the client, and then
    // joins the thread.
    worker_.Stop();
    // A bind task may still be queued with an unretained manager pointer. Draining the queue
    // before manager_ is reset keeps that pointer valid; the remaining resets go from user to
    // used.
    task_environment_.RunUntilIdle();
    manager_.reset();
    cookie_settings_.reset();
    profile_.reset();
  }

  void BlockThirdPartyCookies() {
    profile_->GetPrefs()->SetInteger(
        prefs::kCookieControlsMode,
        static_cast<int>(
            content_settings::CookieControlsMode::kBlockThirdParty));
  }
  void SetSessionOnly(std::string_view primary) {
    HostContentSettingsMapFactory::GetForProfile(profile_.get())
        ->SetContentSettingCustomScope(
            ContentSettingsPattern::FromString(primary),
            ContentSettingsPattern::Wildcard(), ContentSettingsType::COOKIES,
            CONTENT_SETTING_SESSION_ONLY);
  }

  // Makes the worker's client for a document of `origin` under `top`; its
  // binder reaches the browser's manager on this thread, or drops the
  // receiver when `connect` is false.
  void MakeClient(const url::Origin& origin,
                  const url::Origin& top,
                  bool connect = true) {
    WorkerContentSettingsClient::ManagerBinder binder = base::BindRepeating(
        [](scoped_refptr<base::SequencedTaskRunner> browser,
           content_settings::ContentSettingsManagerImpl* manager, bool connect,
           int* binds,
           mojo::PendingReceiver<content_settings::mojom::ContentSettingsManager>
               receiver) {
          // Counted even when the receiver is about to be dropped, so binds_ tells whether the
          // client tried to reach the browser, not whether it succeeded.
          ++*binds;
          // When not connected, the receiver is destroyed on return. That closes the pipe, and the
          // waiting synchronous call fails instead of hanging.
          if (connect) {
            browser->PostTask(
                FROM_HERE,
                base::BindOnce(&content_settings::ContentSettingsManagerImpl::Bind,
                               base::Unretained(manager), std::move(receiver)));
          }
        },
        base::SequencedTaskRunner::GetCurrentDefault(), manager_.get(), connect,
        &binds_);
    client_ = std::make_unique<WorkerContentSettingsClient>(
        origin, origin.opaque(), net::SiteForCookies::FromOrigin(top), top,
        base::UnguessableToken::Create(), std::move(binder));
  }

  // Asks from the worker thread while this thread answers.
  std::optional<url::Origin> AskFromWorker() {
    // The worker gets raw pointers to this local and to the client. They stay valid because
    // loop.Run() doesn't return until the worker has finished with them.
    std::optional<url::Origin> answer;
    base::RunLoop loop;
    worker_.task_runner()->PostTask(
        FROM_HERE,
        base::BindOnce(
            [](WorkerContentSettingsClient* client,
               std::optional<url::Origin>* answer,
               scoped_refptr<base::SequencedTaskRunner> browser,
               base::OnceClosure quit) {
              // Blocks the worker until the browser side replies, which is why the question can't
              // be asked on the test's own thread: that thread has to run the bind task and the
              // reply.
              scoped_refptr<const blink::SecurityOrigin> origin =
                  client->GetEphemeralStorageOriginSync();
              if (origin) {
                *answer = origin->ToUrlOrigin();
              }
              // Posted after the answer is written, so the main thread reads it only once it is
              // complete.
              browser->PostTask(FROM_HERE, std::move(quit));
            },
            client_.get(), &answer,
            base::SequencedTaskRunner::GetCurrentDefault(), loop.QuitClosure()));
    // Serves the worker's call in the meantime. Blocking here in any other way would deadlock the
    // two threads.
    loop.Run();
    return answer;
  }

  // The first member, so it is destroyed after the profile and the other objects that need its
  // task runners.
  base::test::TaskEnvironment task_environment_;
  std::unique_ptr<TestingProfile> profile_;
  scoped_refptr<content_settings::CookieSettings> cookie_settings_;
  std::unique_ptr<content_settings::ContentSettingsManagerImpl> manager_;
  base::Thread worker_{"worker"};
  // Created on the main thread but used and destroyed on the worker thread.
  std::unique_ptr<WorkerContentSettingsClient> client_;
  int binds_ = 0;
};

// One row of the table: the feature and cookie setup, the worker's document, and what is expected.
// An answer implies that the browser was asked, but the reverse does not hold: "allowed third
// party" asks and gets none.
struct WorkerCase {
  const char* name;
  bool ephemeral_storage;
  bool first_party_ephemeral_storage;
  bool block_third_party;
  // A session-only cookies rule for this primary pattern, when not null.
  const char* session_only;
  // An empty string stands for an opaque origin.
  const char* document;
  bool ephemeral;
  // Whether the question reaches the browser at all.
  bool asks_browser;
};

class WorkerEphemeralStorageOriginTableTest
    : public WorkerEphemeralStorageOriginTest,
      public testing::WithParamInterface<WorkerCase> {};

// The top-level page is always https://a.com/.
TEST_P(WorkerEphemeralStorageOriginTableTest, Answers) {
  const WorkerCase& c = GetParam();
  SCOPED_TRACE(c.name);
  base::test::ScopedFeatureList features;
  // Each feature goes into one list or the other, so a row never depends on a feature's default
  // state.
  std::vector<base::test::FeatureRef> on, off;
  (c.ephemeral_storage ? on : off)
      .push_back(net::features::kPelvaEphemeralStorage);
  (c.first_party_ephemeral_storage ? on : off)
      .push_back(net::features::kPelvaFirstPartyEphemeralStorage);
  features.InitWithFeatures(on, off);
  if (c.block_third_party) {
    BlockThirdPartyCookies();
  }
  if (c.session_only) {
    SetSessionOnly(c.session_only);
  }
  const url::Origin document =
      std::string_view(c.document).empty() ? url::Origin() : O(c.document);
  const url::Origin top = O("https://a.com/");
  MakeClient(document, top);

  const std::optional<url::Origin> answer = AskFromWorker();
  // A row that is settled without the browser must leave the count at 0; otherwise the single
  // question binds the manager once.
  EXPECT_EQ(c.asks_browser ? 1 : 0, binds_);
  ASSERT_EQ(c.ephemeral, answer.has_value());
  if (answer) {
    // The frame's own storage origin under this top-level site.
    EXPECT_EQ(answer, cookie_settings_->AllowEphemeralStorageAccess(
                          document, net::SiteForCookies::FromOrigin(top), top));
    // The storage origin is opaque, yet it still carries the document's scheme, host and port as
    // its precursor.
    EXPECT_TRUE(answer->opaque());
    EXPECT_EQ(document.GetTupleOrPrecursorTupleIfOpaque(),
              answer->GetTupleOrPrecursorTupleIfOpaque());
  }
}

const WorkerCase kWorkerCases[] = {
    {"blocked third party", true, true, true, nullptr, "https://b.com/",
     true, true},
    {"allowed third party", true, true, false, nullptr, "https://b.com/",
     false, true},
    {"ephemeral storage off", false, true, true, nullptr, "https://b.com/",
     false, false},
    {"opaque document", true, true, true, nullptr, "", false, false},
    {"first party, 1PES off", true, false, true, "[*.]a.com",
     "https://www.a.com/", false, false},
    {"first party of a 1PES site", true, true, false, "[*.]a.com",
     "https://www.a.com/", true, true},
    {"first party of a plain site", true, true, false, nullptr,
     "https://www.a.com/", false, true},
};

INSTANTIATE_TEST_SUITE_P(Table,
                         WorkerEphemeralStorageOriginTableTest,
                         testing::ValuesIn(kWorkerCases));

TEST_F(WorkerEphemeralStorageOriginTest, KeepsOneManagerAndOneOrigin) {
  BlockThirdPartyCookies();
  MakeClient(O("https://b.com/"), O("https://a.com/"));
  const std::optional<url::Origin> first = AskFromWorker();
  ASSERT_TRUE(first);
  // Opaque origins are equal only when they share a nonce, so equality shows that the same origin
  // came back, not a new one with the same precursor.
  EXPECT_EQ(first, AskFromWorker());
  EXPECT_EQ(1, binds_);
}

// The settings match those of the test above, which does get an origin, so the missing answer is
// due to the closed pipe alone.
TEST_F(WorkerEphemeralStorageOriginTest, NoBrowserMeansNoOrigin) {
  BlockThirdPartyCookies();
  MakeClient(O("https://b.com/"), O("https://a.com/"),
             /*connect=*/false);
  EXPECT_FALSE(AskFromWorker());
}

}  // namespace
}  // namespace ephemeral_storage

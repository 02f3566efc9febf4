/*
 * Drives the proxy between a scripted page and a scripted network over mojo pipes, and checks
 * which events the page sees, which loads reach the network and which stages run. The fixture
 * builds a handler from three one-callback lists; each callback records what it was shown and then
 * runs the hook the test set. A test starts a request, lets the loop go idle, answers through the
 * latest fake loader and goes idle again before it reads the recorded events. Later tests use the
 * system's own lists through a testing profile, and the last ones add a real network context in
 * front of two loopback servers.
 */
#include "browser/net/pelva_proxying_url_loader_factory.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "base/functional/bind.h"
#include "base/run_loop.h"
#include "base/test/bind.h"
#include "base/test/scoped_feature_list.h"
#include "base/test/task_environment.h"
#include "browser/net/pelva_request_handler.h"
#include "browser/net/test/ad_block_pipeline_test_support.h"
#include "browser/pelva_browser_process.h"
#include "chrome/browser/content_settings/host_content_settings_map_factory.h"
#include "chrome/common/pref_names.h"
#include "chrome/test/base/testing_profile.h"
#include "components/pelva_palisar/core/browser/pelva_palisar_utils.h"
#include "components/pelva_palisar/core/browser/vremming_session_tokens.h"
#include "components/pelva_palisar/core/common/features.h"
#include "components/prefs/pref_service.h"
#include "components/static_redirect_helper/pelva_service_key_helper.h"
#include "content/browser/renderer_host/navigation_request.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "mojo/public/cpp/bindings/receiver_set.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "mojo/public/cpp/system/functions.h"
#include "net/base/net_errors.h"
#include "net/http/http_util.h"
#include "net/http/transport_security_state.h"
#include "services/network/host_resolver_rules.h"
#include "services/network/network_context.h"
#include "services/network/public/cpp/resource_request_body.h"
#include "services/network/test/loopback_server.h"
#include "services/network/test/test_certificate.h"

namespace pelva {
namespace {

using FactoryType = PelvaProxyingURLLoaderFactory::FactoryType;

// The fixture gives this frame to each proxy it builds, and the tests that need a navigation make
// their NavigationRequest with it, so that the proxy can find that navigation.
constexpr int kFrameTreeNodeId = 42;
constexpr int64_t kNavigationId = 7;

// Takes readable text with plain newlines and a blank line at the end; AssembleRawHeaders turns it
// into the NUL-separated form the constructor parses. What raw_headers() returns is in that form
// already, so the tests pass it to the constructor directly and not through here.
scoped_refptr<net::HttpResponseHeaders> Headers(const std::string& raw) {
  return base::MakeRefCounted<net::HttpResponseHeaders>(
      net::HttpUtil::AssembleRawHeaders(raw));
}

network::mojom::URLResponseHeadPtr Head(const std::string& raw) {
  auto head = std::make_unique<network::mojom::URLResponseHead>();
  head->headers = Headers(raw);
  return head;
}

// One loader the fake network made: the test answers through `client`.
struct FakeLoader : network::mojom::URLLoader {
  // Keeps the removed and the modified headers of each follow; the CORS-exempt headers and the new
  // URL are dropped, so a test cannot check them here. Nothing is answered: the next response must
  // come from the test through `client`.
  void FollowRedirect(const std::vector<std::string>& removed_headers,
                      const net::HttpRequestHeaders& modified_headers,
                      const net::HttpRequestHeaders&,
                      const std::optional<GURL>&) override {
    follows.push_back({removed_headers, modified_headers});
  }
  void SetPriority(int, int32_t) override {}

  // The id the proxy gave its network loader. The header-client test hands it back in
  // OnLoaderCreated, which is how the proxy finds the request it belongs to.
  int32_t request_id = 0;
  uint32_t options = 0;
  network::ResourceRequest request;
  // The way back to the proxy. Resetting it without calling OnComplete is how a test makes a
  // loader vanish in the middle of a load.
  mojo::Remote<network::mojom::URLLoaderClient> client;
  std::unique_ptr<mojo::Receiver<network::mojom::URLLoader>> receiver;
  std::vector<std::pair<std::vector<std::string>, net::HttpRequestHeaders>>
      follows;
  // Set once the proxy's end of the loader pipe has closed; the run loop must run before a test
  // can see it.
  bool disconnected = false;
};

// The real factory behind the proxy: records each load, answers nothing on
// its own.
class FakeNetwork : public network::mojom::URLLoaderFactory {
 public:
  void CreateLoaderAndStart(
      mojo::PendingReceiver<network::mojom::URLLoader> loader,
      int32_t request_id,
      uint32_t options,
      const network::ResourceRequest& request,
      mojo::PendingRemote<network::mojom::URLLoaderClient> client,
      const net::MutableNetworkTrafficAnnotationTag&) override {
    auto fake = std::make_unique<FakeLoader>();
    fake->request_id = request_id;
    fake->options = options;
    fake->request = request;
    fake->client.Bind(std::move(client));
    fake->receiver = std::make_unique<mojo::Receiver<network::mojom::URLLoader>>(
        fake.get(), std::move(loader));
    // The raw pointer stays good for as long as the handler can run: the receiver belongs to the
    // FakeLoader, and destroying a receiver drops its handler. The loader itself is on the heap,
    // so its address does not change when `loaders` grows.
    fake->receiver->set_disconnect_handler(base::BindOnce(
        [](FakeLoader* fake) { fake->disconnected = true; }, fake.get()));
    loaders.push_back(std::move(fake));
  }
  void Clone(mojo::PendingReceiver<network::mojom::URLLoaderFactory> receiver)
      override {
    receivers.Add(this, std::move(receiver));
  }

  mojo::ReceiverSet<network::mojom::URLLoaderFactory> receivers;
  // Finished loaders stay in the list, so its size counts the loads that reached the network, and
  // a test can still ask a dropped loader whether it was disconnected.
  std::vector<std::unique_ptr<FakeLoader>> loaders;
};

// The page's side: what reached it, in order.
class TestClient : public network::mojom::URLLoaderClient {
 public:
  void OnReceiveEarlyHints() override {}
  void OnReceiveResponse(network::mojom::URLResponseHeadPtr head,
                         mojo::ScopedDataPipeConsumerHandle body,
                         std::optional<std::vector<uint8_t>>) override {
    // The head must carry headers, as they are read without a check.
    events.push_back("response " +
                     std::to_string(head->headers->response_code()));
    response = std::move(head);
    this->body = std::move(body);
  }
  void OnReceiveRedirect(const net::RedirectInfo& info,
                         network::mojom::URLResponseHeadPtr head) override {
    events.push_back("redirect " + std::to_string(info.status_code) + " " +
                     info.new_url.spec());
    redirect = info;
    // A redirect's head goes into the same field as a response's, so a set `response` does not by
    // itself mean that a response arrived; `events` tells the two apart.
    response = std::move(head);
  }
  void OnUploadProgress(int64_t, int64_t, base::OnceClosure) override {}
  void OnTransferSizeUpdated(int32_t) override {}
  void OnComplete(const network::URLLoaderCompletionStatus& status) override {
    // Writes the net error as a number, 0 for success. An ad blocked with the collapse feature on
    // gives "complete -20 collapse", with it off "complete -20".
    events.push_back("complete " + std::to_string(status.error_code) +
                     (status.should_collapse_initiator ? " collapse" : ""));
    completion = status;
  }

  // Drains the body pipe (it is complete once the producer closed).
  std::string ReadBody() {
    std::string out;
    // Stops at the first result that is not OK, which covers a pipe that is empty for now as well
    // as one whose producer has closed. A caller must therefore run the loop until the body is
    // written. Longer bodies take several turns of up to 256 bytes, and an invalid handle gives an
    // empty string.
    while (body.is_valid()) {
      uint8_t buffer[256];
      size_t read = 0;
      const MojoResult rv = body->ReadData(buffer, read);
      if (rv != MOJO_RESULT_OK) {
        break;
      }
      out.append(reinterpret_cast<char*>(buffer), read);
    }
    return out;
  }

  std::vector<std::string> events;
  network::mojom::URLResponseHeadPtr response;
  mojo::ScopedDataPipeConsumerHandle body;
  std::optional<net::RedirectInfo> redirect;
  std::optional<network::URLLoaderCompletionStatus> completion;
  // Declared after the recorded state, so that on destruction the pipe closes before the fields
  // its calls write to are gone.
  mojo::Receiver<network::mojom::URLLoaderClient> receiver{this};
  mojo::Remote<network::mojom::URLLoader> loader;
};

// What one stage's callback saw.
struct StageRecord {
  // The fields are copies taken before the test's hook runs, so they show what the stage was given
  // and not what the hook then wrote into the shared info.
  EventType event;
  GURL url;
  std::string method;
  std::string upload_data;
  bool internal_redirect = false;
  GURL redirect_source;
};

// Holds one proxy at a time between `client_` and `network_`. The response runner must be set
// before SetUpProxy, which hands it to the proxy; the hooks only need to be there before Start,
// because the callbacks look them up each time they run.
class ProxyingFactoryTest : public testing::Test {
 protected:
  // Scripts: each list's one callback records the stage, then runs the
  // test's hook for it (may be null).
  using BeforeHook = base::RepeatingCallback<void(PelvaRequestInfo*)>;
  using StartHook =
      base::RepeatingCallback<void(net::HttpRequestHeaders*, PelvaRequestInfo*)>;
  using HeadersHook = base::RepeatingCallback<void(
      const net::HttpResponseHeaders*,
      scoped_refptr<net::HttpResponseHeaders>*)>;

  // Builds the handler first, since the proxy keeps a reference to it, and connects the fake
  // network last. To build a second proxy in one test, call TearDown first: the new handler
  // replaces the old one here while an old proxy would still refer to it.
  void SetUpProxy(FactoryType type = FactoryType::kDocumentSubResource,
                  std::optional<int64_t> navigation_id = std::nullopt,
                  bool as_header_client = false) {
    PelvaRequestHandler::CallbackLists lists;
    // The fixture is bound as a plain pointer, which holds because TearDown destroys the handler,
    // and these lists with it, before the fixture goes.
    lists.before_url_request.push_back(base::BindRepeating(
        [](ProxyingFactoryTest* t, const ResponseCallback&,
           std::shared_ptr<PelvaRequestInfo> ctx) {
          t->Record(*ctx);
          if (t->before_hook_) {
            t->before_hook_.Run(ctx.get());
          }
          // The callbacks answer at once and leave the ResponseCallback unused; a hook steers the
          // request through the info or the override headers instead. The braces make the lambda
          // return int, where a bare net::OK would make it return the error enum.
          return int{net::OK};
        },
        this));
    lists.before_start_transaction.push_back(base::BindRepeating(
        [](ProxyingFactoryTest* t, net::HttpRequestHeaders* headers,
           const ResponseCallback&, std::shared_ptr<PelvaRequestInfo> ctx) {
          t->Record(*ctx);
          if (t->start_hook_) {
            t->start_hook_.Run(headers, ctx.get());
          }
          return int{net::OK};
        },
        this));
    lists.headers_received.push_back(base::BindRepeating(
        [](ProxyingFactoryTest* t, const net::HttpResponseHeaders* original,
           scoped_refptr<net::HttpResponseHeaders>* override_headers, GURL*,
           const ResponseCallback&, std::shared_ptr<PelvaRequestInfo> ctx) {
          t->Record(*ctx);
          if (t->headers_hook_) {
            t->headers_hook_.Run(original, override_headers);
          }
          return int{net::OK};
        },
        this));
    handler_ = std::make_unique<PelvaRequestHandler>(std::move(lists));

    // Append splices one link into the chain: the proxy serves `receiver`, where the page's calls
    // arrive, and calls onward through `target`, which Finish below connects to the fake network.
    network::URLLoaderFactoryBuilder builder;
    auto [receiver, target] = builder.Append();
    // The null DisconnectCallback leaves the proxy's lifetime to the fixture, so
    // request_count_for_testing() can still be read after the last request has gone. The handler
    // is passed in directly, which is why a null browser context will do.
    proxy_ = std::make_unique<PelvaProxyingURLLoaderFactory>(
        *handler_, nullptr, -1, kFrameTreeNodeId, std::move(receiver),
        std::move(target), base::MakeRefCounted<RequestIDGenerator>(),
        PelvaProxyingURLLoaderFactory::DisconnectCallback(), type,
        navigation_id, navigation_response_task_runner_,
        as_header_client ? header_client_.InitWithNewPipeAndPassReceiver()
                         : mojo::PendingReceiver<
                               network::mojom::TrustedURLLoaderHeaderClient>());
    // `factory_` is the page's end of the chain. The callback receives the far end and adds it to
    // the fake network, so a call made here passes the proxy before the network sees it.
    factory_.Bind(std::move(builder).Finish(base::BindOnce(
        [](FakeNetwork* network,
           network::URLLoaderFactoryBuilder::Receiver receiver) {
          network->receivers.Add(network, std::move(receiver));
        },
        &network_)));
  }

  // The page's ends close first and the loop runs, so that the proxy handles the disconnects while
  // everything it uses is alive. The proxy goes before the handler, because a request tells the
  // handler when it is destroyed. Some tests call this themselves between cases and gtest calls it
  // again at the end, so it must also work on a fixture that is already empty.
  void TearDown() override {
    factory_.reset();
    client_.receiver.reset();
    client_.loader.reset();
    base::RunLoop().RunUntilIdle();
    proxy_.reset();
    handler_.reset();
    network_.loaders.clear();
    base::RunLoop().RunUntilIdle();
  }

  void Record(const PelvaRequestInfo& ctx) {
    stages_.push_back({ctx.event_type, ctx.request_url, ctx.method,
                       ctx.upload_data, ctx.internal_redirect,
                       ctx.redirect_source});
  }

  // On return the first stages have run and the request has reached the network or been answered.
  // The page's pipes are bound anew here, which needs them unbound: before a second load on the
  // same client, both `client_.receiver` and `client_.loader` must be reset.
  void Start(const network::ResourceRequest& request) {
    factory_->CreateLoaderAndStart(
        client_.loader.BindNewPipeAndPassReceiver(), 1, 0, request,
        client_.receiver.BindNewPipeAndPassRemote(),
        net::MutableNetworkTrafficAnnotationTag());
    base::RunLoop().RunUntilIdle();
  }
  void Start(const std::string& url) {
    network::ResourceRequest request;
    request.url = GURL(url);
    Start(request);
  }

  // Without `new_url` the page accepts the target it was last sent to; with one it asks for a
  // different target, which the proxy checks.
  void FollowRedirect(std::optional<GURL> new_url = std::nullopt) {
    client_.loader->FollowRedirect({}, {}, {}, new_url);
    base::RunLoop().RunUntilIdle();
  }

  // The network's latest loader answers a 302 from `from` to `to`.
  void ServerRedirect(const std::string& method,
                      const std::string& from,
                      const std::string& to) {
    // ComputeRedirectInfo applies the usual method rule, so a POST answered with 302 goes on as a
    // GET. The Location header repeats `to`, so that the head and the redirect info agree.
    LastLoader().client->OnReceiveRedirect(
        net::RedirectInfo::ComputeRedirectInfo(
            method, GURL(from), network::mojom::ReferrerPolicy::kDefault,
            GURL(), 302, GURL(to), std::nullopt),
        Head("HTTP/1.1 302 Found\nLocation: " + to + "\n\n"));
    base::RunLoop().RunUntilIdle();
  }

  // Uses CHECK because the function returns a reference: gtest's ASSERT macros work only in
  // functions that return void, and without a loader there is nothing to refer to. The reference
  // holds until TearDown clears the list.
  FakeLoader& LastLoader() {
    CHECK(!network_.loaders.empty());
    return *network_.loaders.back();
  }

  std::vector<EventType> StageEvents() const {
    std::vector<EventType> events;
    for (const StageRecord& stage : stages_) {
      events.push_back(stage.event);
    }
    return events;
  }

  // The first data member, so it exists before a pipe is bound and is destroyed after all of them;
  // the pipes and the run loops need its task runner.
  base::test::TaskEnvironment task_environment_;
  // Given to the proxy before SetUpProxy; null: none.
  scoped_refptr<base::SequencedTaskRunner> navigation_response_task_runner_;
  BeforeHook before_hook_;
  StartHook start_hook_;
  HeadersHook headers_hook_;
  std::vector<StageRecord> stages_;
  std::unique_ptr<PelvaRequestHandler> handler_;
  FakeNetwork network_;
  std::unique_ptr<PelvaProxyingURLLoaderFactory> proxy_;
  // Valid only after SetUpProxy ran with `as_header_client`. The test then binds it and plays the
  // network's part.
  mojo::PendingRemote<network::mojom::TrustedURLLoaderHeaderClient>
      header_client_;
  mojo::Remote<network::mojom::URLLoaderFactory> factory_;
  TestClient client_;
};

// As the network's header client, the proxy runs the headers stage when
// the network asks, answers with the headers it will hand on, and does not
// run the stage again when the response follows.
TEST_F(ProxyingFactoryTest, AsHeaderClientRunsTheHeadersStageOnceFirst) {
  SetUpProxy(FactoryType::kDocumentSubResource, std::nullopt,
             /*as_header_client=*/true);
  headers_hook_ = base::BindRepeating(
      [](const net::HttpResponseHeaders* original,
         scoped_refptr<net::HttpResponseHeaders>* override_headers) {
        *override_headers = base::MakeRefCounted<net::HttpResponseHeaders>(
            original->raw_headers());
        (*override_headers)->RemoveHeader("Strict-Transport-Security");
      });
  Start("https://a.example/x");
  ASSERT_EQ(network_.loaders.size(), 1u);
  // Start passes 0 as options, so the proxy must have added this one; it asks the network to show
  // the loader's headers to the header client.
  EXPECT_TRUE(LastLoader().options &
              network::mojom::kURLLoadOptionUseHeaderClient);

  // From here the test acts as the network: it announces the loader under the id the proxy chose,
  // and asks about the headers before it sends the response.
  mojo::Remote<network::mojom::TrustedURLLoaderHeaderClient> header_client(
      std::move(header_client_));
  mojo::Remote<network::mojom::TrustedHeaderClient> loader_header_client;
  header_client->OnLoaderCreated(
      LastLoader().request_id,
      loader_header_client.BindNewPipeAndPassReceiver());
  const std::string raw =
      Headers(
          "HTTP/1.1 200 OK\nStrict-Transport-Security: max-age=60\n"
          "Content-Type: image/png\n\n")
          ->raw_headers();
  std::optional<int> answer;
  std::optional<std::string> answered_headers;
  // The locals are captured by reference, so the answer has to arrive during the loop run below,
  // while they are in scope.
  loader_header_client->OnHeadersReceived(
      raw, base::BindLambdaForTesting(
               [&](int32_t result, const std::optional<std::string>& headers) {
                 answer = result;
                 answered_headers = headers;
               }));
  base::RunLoop().RunUntilIdle();
  // Comparing the optional itself also fails when no answer came.
  ASSERT_EQ(answer, net::OK);
  ASSERT_TRUE(answered_headers);
  auto handed_on =
      base::MakeRefCounted<net::HttpResponseHeaders>(*answered_headers);
  EXPECT_FALSE(handed_on->HasHeader("Strict-Transport-Security"));
  EXPECT_TRUE(handed_on->HasHeader("Content-Type"));

  mojo::ScopedDataPipeProducerHandle producer;
  mojo::ScopedDataPipeConsumerHandle consumer;
  ASSERT_EQ(mojo::CreateDataPipe(16, producer, consumer), MOJO_RESULT_OK);
  auto head = std::make_unique<network::mojom::URLResponseHead>();
  // The response carries the network's unchanged headers, HSTS included. The page's copy can lack
  // the header only if the proxy applies the result it kept from the earlier question.
  head->headers = base::MakeRefCounted<net::HttpResponseHeaders>(raw);
  LastLoader().client->OnReceiveResponse(std::move(head), std::move(consumer),
                                         std::nullopt);
  base::RunLoop().RunUntilIdle();
  // One kHeadersReceived entry, from the header client's question; a second one would mean that
  // the response ran the stage again.
  EXPECT_EQ(StageEvents(),
            std::vector<EventType>({EventType::kBeforeURLRequest,
                                    EventType::kBeforeStartTransaction,
                                    EventType::kHeadersReceived}));
  EXPECT_EQ(client_.events, std::vector<std::string>({"response 200"}));
  ASSERT_TRUE(client_.response);
  EXPECT_FALSE(
      client_.response->headers->HasHeader("Strict-Transport-Security"));
}

TEST_F(ProxyingFactoryTest, PassesThroughAndRunsTheStagesInOrder) {
  SetUpProxy();
  Start("https://a.example/x");
  ASSERT_EQ(network_.loaders.size(), 1u);
  // With no header client attached, the headers stage runs on the response itself. The completion
  // is sent right behind it, before that stage has finished, and must still reach the page second.
  LastLoader().client->OnReceiveResponse(
      Head("HTTP/1.1 200 OK\nContent-Type: text/plain\n\n"), {}, std::nullopt);
  LastLoader().client->OnComplete(network::URLLoaderCompletionStatus(0));
  base::RunLoop().RunUntilIdle();
  EXPECT_EQ(StageEvents(),
            std::vector<EventType>({EventType::kBeforeURLRequest,
                                    EventType::kBeforeStartTransaction,
                                    EventType::kHeadersReceived}));
  EXPECT_EQ(client_.events,
            std::vector<std::string>({"response 200", "complete 0"}));
  EXPECT_EQ(proxy_->request_count_for_testing(), 0u);
}

// Runs its tasks on the current sequence and counts them.
class CountingTaskRunner : public base::SequencedTaskRunner {
 public:
  // PostTask is PostDelayedTask with no delay, so counting here covers both.
  bool PostDelayedTask(const base::Location& from_here,
                       base::OnceClosure task,
                       base::TimeDelta delay) override {
    ++posted;
    return inner_->PostDelayedTask(from_here, std::move(task), delay);
  }
  // Delegated, so that a check for the right sequence gives the same answer as the runner that
  // really runs the tasks.
  bool RunsTasksInCurrentSequence() const override {
    return inner_->RunsTasksInCurrentSequence();
  }

  int posted = 0;

 private:
  // Private because the runner is reference-counted and is destroyed with its last reference.
  ~CountingTaskRunner() override = default;

  // Taken at construction, so a default runner must exist by then; in the fixture the task
  // environment supplies it.
  const scoped_refptr<base::SequencedTaskRunner> inner_ =
      base::SequencedTaskRunner::GetCurrentDefault();
};

// The network loader's pipes are bound on the navigation-response runner:
// what the network answers reaches the proxy through it.
TEST_F(ProxyingFactoryTest, NetworkLoaderPipesAreBoundOnTheResponseRunner) {
  auto runner = base::MakeRefCounted<CountingTaskRunner>();
  navigation_response_task_runner_ = runner;
  SetUpProxy(FactoryType::kNavigation, 7);
  Start("https://a.example/");
  ASSERT_EQ(network_.loaders.size(), 1u);
  // Read after the start, so that only the answer's tasks count. The response and the completion
  // are two messages, hence at least two tasks below; the check is a minimum because the pipes may
  // post more.
  const int before_answer = runner->posted;
  LastLoader().client->OnReceiveResponse(Head("HTTP/1.1 200 OK\n\n"), {},
                                         std::nullopt);
  LastLoader().client->OnComplete(network::URLLoaderCompletionStatus(0));
  base::RunLoop().RunUntilIdle();
  EXPECT_EQ(client_.events,
            std::vector<std::string>({"response 200", "complete 0"}));
  EXPECT_GE(runner->posted - before_answer, 2);
}

// What the first stage's verdict makes of a request.
struct BlockCase {
  BlockedBy blocked_by;
  const char* mock_data_url;
  bool collapse_feature;
  // The exact list the page must have seen after Start. It is empty for a request that is let
  // through, because the fake network does not answer by itself.
  std::vector<std::string> events;
  bool reaches_network;
};

class ProxyingFactoryBlockTest
    : public ProxyingFactoryTest,
      public testing::WithParamInterface<BlockCase> {};

TEST_P(ProxyingFactoryBlockTest, VerdictDecidesBetweenNetworkStubAndError) {
  const BlockCase& c = GetParam();
  base::test::ScopedFeatureList features;
  features.InitWithFeatureState(
      pelva_palisar::features::kPelvaAdblockCollapseBlockedElements,
      c.collapse_feature);
  // GetParam() refers to storage that lasts for the whole test, so the hook can keep a pointer to
  // the case even though the fixture holds the hook beyond this function.
  before_hook_ = base::BindRepeating(
      [](const BlockCase* c, PelvaRequestInfo* ctx) {
        ctx->blocked_by = c->blocked_by;
        ctx->mock_data_url = c->mock_data_url;
      },
      &c);
  SetUpProxy();
  network::ResourceRequest request;
  request.url = GURL("https://ads.example/pixel.gif");
  request.resource_type = 6;
  Start(request);
  const std::string label = std::string("blocked_by ") +
                            std::to_string(static_cast<int>(c.blocked_by)) +
                            " mock '" + c.mock_data_url + "'";
  EXPECT_EQ(client_.events, c.events) << label;
  EXPECT_EQ(!network_.loaders.empty(), c.reaches_network) << label;
  // Both are set only when a stub was served. The body must then not be empty, and the completion
  // must report its size in all three lengths, as no network measured them.
  if (client_.response && client_.completion) {
    const std::string body = client_.ReadBody();
    EXPECT_FALSE(body.empty()) << label;
    const int64_t size = static_cast<int64_t>(body.size());
    EXPECT_EQ(client_.completion->encoded_data_length, size) << label;
    EXPECT_EQ(client_.completion->encoded_body_length, size) << label;
    EXPECT_EQ(client_.completion->decoded_body_length, size) << label;
  }
}

// -20 is net::ERR_BLOCKED_BY_CLIENT. For an ad a stub wins over collapsing: the page gets a 200
// and a body. With kOtherBlocked the same kind of URL is ignored, and the element is not collapsed
// even with the feature on.
INSTANTIATE_TEST_SUITE_P(
    All,
    ProxyingFactoryBlockTest,
    testing::Values(
        BlockCase{BlockedBy::kNotBlocked, "", true, {}, true},
        BlockCase{BlockedBy::kAdBlocked, "", true, {"complete -20 collapse"},
                  false},
        BlockCase{BlockedBy::kAdBlocked, "", false, {"complete -20"}, false},
        BlockCase{BlockedBy::kAdBlocked,
                  "data:text/plain;base64,aGVsbG8=",
                  true,
                  {"response 200", "complete 0"},
                  false},
        BlockCase{BlockedBy::kOtherBlocked, "", true, {"complete -20"}, false},
        BlockCase{BlockedBy::kOtherBlocked, "data:text/plain,x", true,
                  {"complete -20"}, false}));

TEST_F(ProxyingFactoryTest, NewUrlBecomesAnInternalRedirectThatIsFollowed) {
  before_hook_ = base::BindRepeating([](PelvaRequestInfo* ctx) {
    if (ctx->request_url.query().find("fbclid") != std::string::npos) {
      *ctx->new_url = GURL("https://b.example/img.png");
    }
  });
  SetUpProxy();
  network::ResourceRequest request;
  request.url = GURL("https://a.example/img.png?fbclid=1");
  // Three different origins: the redirect goes from a to b while the initiator is c. This is the
  // case that must leave the request with an opaque initiator.
  request.initiator = url::Origin::Create(GURL("https://c.example/"));
  Start(request);
  // Nothing has been fetched yet: the proxy makes up the 307 itself, before a network loader
  // exists.
  EXPECT_TRUE(network_.loaders.empty());
  ASSERT_EQ(client_.events, std::vector<std::string>(
                                {"redirect 307 https://b.example/img.png"}));
  const net::HttpResponseHeaders& headers = *client_.response->headers;
  EXPECT_EQ(headers.GetStatusLine(), "HTTP/1.1 307 Internal Redirect");
  EXPECT_EQ(headers.GetNormalizedHeader("Location"),
            "https://b.example/img.png");
  EXPECT_EQ(headers.GetNormalizedHeader("Non-Authoritative-Reason"),
            "WebRequest API");

  // This follow starts the request over with the new URL and so creates the first network loader,
  // unlike a follow after a server redirect, which goes on with the loader it has.
  FollowRedirect();
  ASSERT_EQ(network_.loaders.size(), 1u);
  EXPECT_EQ(LastLoader().request.url, GURL("https://b.example/img.png"));
  // Cross-origin from an initiator that was cross-origin already: tainted.
  ASSERT_TRUE(LastLoader().request.initiator);
  EXPECT_TRUE(LastLoader().request.initiator->opaque());
  // Entry 0 is the first pass over a.example and entry 1 the restarted one. It is marked internal
  // and has no redirect source, because no server sent the request there.
  ASSERT_GE(stages_.size(), 2u);
  EXPECT_EQ(stages_[1].url, GURL("https://b.example/img.png"));
  EXPECT_TRUE(stages_[1].internal_redirect);
  EXPECT_TRUE(stages_[1].redirect_source.is_empty());
}

TEST_F(ProxyingFactoryTest, SameOriginInitiatorSurvivesAnInternalRedirect) {
  before_hook_ = base::BindRepeating([](PelvaRequestInfo* ctx) {
    if (ctx->request_url.path() == "/old") {
      *ctx->new_url = GURL("https://b.example/new");
    }
  });
  SetUpProxy();
  network::ResourceRequest request;
  request.url = GURL("https://a.example/old");
  // The initiator shares the origin of the first URL, so leaving for b.example does not taint it.
  // Only an initiator that was already foreign to the URL being left becomes opaque.
  request.initiator = url::Origin::Create(GURL("https://a.example/"));
  Start(request);
  FollowRedirect();
  ASSERT_EQ(network_.loaders.size(), 1u);
  ASSERT_TRUE(LastLoader().request.initiator);
  EXPECT_FALSE(LastLoader().request.initiator->opaque());
}

TEST_F(ProxyingFactoryTest, ServerRedirectCarriesSetHeadersAndDropsPostBody) {
  start_hook_ = base::BindRepeating(
      [](net::HttpRequestHeaders* headers, PelvaRequestInfo* ctx) {
        // Setting the header changes the request that is about to start; naming it in
        // `set_headers` tells the proxy to send it again when it follows a redirect. Names in
        // `removed_headers` reach the running loader as its list of headers to drop.
        headers->SetHeader("Sec-GPC", "1");
        ctx->set_headers.insert("Sec-GPC");
        ctx->removed_headers.insert("X-Pelva-Cap-Referrer");
      });
  SetUpProxy();
  network::ResourceRequest request;
  request.method = "POST";
  request.url = GURL("https://a.example/form");
  request.request_body = base::MakeRefCounted<network::ResourceRequestBody>();
  request.request_body->AppendBytes("k=v");
  Start(request);
  ASSERT_EQ(network_.loaders.size(), 1u);
  EXPECT_EQ(LastLoader().request.headers.GetHeader("Sec-GPC"), "1");
  // The last stage so far is the transaction stage of the first URL, still a POST with its body.
  EXPECT_EQ(stages_.back().upload_data, "k=v");

  ServerRedirect("POST", request.url.spec(), "https://a.example/done");
  ASSERT_EQ(client_.events, std::vector<std::string>(
                                {"redirect 302 https://a.example/done"}));
  FollowRedirect();
  // The same network loader goes on; no second one.
  ASSERT_EQ(network_.loaders.size(), 1u);
  ASSERT_EQ(LastLoader().follows.size(), 1u);
  const auto& [removed, modified] = LastLoader().follows[0];
  EXPECT_EQ(removed, std::vector<std::string>({"X-Pelva-Cap-Referrer"}));
  EXPECT_EQ(modified.GetHeader("Sec-GPC"), "1");
  // By now the last stage belongs to the followed URL. The 302 turned the POST into a GET, so the
  // later stages must no longer see `k=v`.
  EXPECT_EQ(stages_.back().method, "GET");
  EXPECT_EQ(stages_.back().upload_data, "");
  EXPECT_EQ(stages_.back().redirect_source, GURL("https://a.example/form"));
}

TEST_F(ProxyingFactoryTest, NonHttpSchemesSkipTheLaterStages) {
  // Neither scheme is http or https, so the request gets the first stage and then goes straight
  // on; its response passes without a headers stage.
  static constexpr const char* kUrls[] = {"ws://a.example/socket",
                                          "file:///tmp/x.html"};
  for (const char* url : kUrls) {
    SetUpProxy();
    Start(url);
    ASSERT_EQ(network_.loaders.size(), 1u) << url;
    LastLoader().client->OnReceiveResponse(Head("HTTP/1.1 200 OK\n\n"), {},
                                           std::nullopt);
    base::RunLoop().RunUntilIdle();
    EXPECT_EQ(StageEvents(),
              std::vector<EventType>({EventType::kBeforeURLRequest}))
        << url;
    EXPECT_EQ(client_.events, std::vector<std::string>({"response 200"}))
        << url;
    // TearDown closes the pipes and drops the loaders but leaves the records, which would
    // otherwise run into the next case's lists.
    TearDown();
    stages_.clear();
    client_.events.clear();
  }
}

// FollowRedirect misuse, with the report the page's process gets.
struct BadFollowCase {
  const char* name;
  // When false, the page follows although no redirect is waiting for it.
  bool after_redirect;
  // An empty string means that the page passes no new URL at all, not an empty one.
  const char* new_url;
  const char* report;
};

class ProxyingFactoryBadFollowTest
    : public ProxyingFactoryTest,
      public testing::WithParamInterface<BadFollowCase> {};

TEST_P(ProxyingFactoryBadFollowTest, FailsWithInvalidArgument) {
  const BadFollowCase& c = GetParam();
  // The same misuse fails alike for both types, but only the subresource factory reports it:
  // navigation loaders are driven by the browser itself, so there is no page process to blame.
  for (FactoryType type :
       {FactoryType::kDocumentSubResource, FactoryType::kNavigation}) {
    std::vector<std::string> reports;
    mojo::SetDefaultProcessErrorHandler(base::BindRepeating(
        [](std::vector<std::string>* reports, const std::string& error) {
          reports->push_back(error);
        },
        &reports));
    SetUpProxy(type);
    Start("https://a.example/start");
    if (c.after_redirect) {
      ServerRedirect("GET", "https://a.example/start",
                     "https://a.example/next");
    }
    FollowRedirect(*c.new_url ? std::optional<GURL>(GURL(c.new_url))
                              : std::nullopt);
    // The handler points at the local `reports`, so it is taken away before the vector goes out of
    // scope and before the assertion below can leave the function.
    mojo::SetDefaultProcessErrorHandler({});
    const bool reported = type != FactoryType::kNavigation;
    EXPECT_EQ(reports, reported ? std::vector<std::string>({c.report})
                                : std::vector<std::string>())
        << c.name;
    ASSERT_TRUE(client_.completion) << c.name;
    EXPECT_EQ(client_.completion->error_code, net::ERR_INVALID_ARGUMENT)
        << c.name;
    EXPECT_EQ(proxy_->request_count_for_testing(), 0u) << c.name;
    TearDown();
    client_.events.clear();
    // Without this, a case whose completion never came would pass on the one left by the case
    // before.
    client_.completion.reset();
  }
}

INSTANTIATE_TEST_SUITE_P(
    All,
    ProxyingFactoryBadFollowTest,
    testing::Values(
        BadFollowCase{"no redirect", false, "", kUnexpectedFollowRedirect},
        BadFollowCase{"cross-origin", true, "https://b.example/next",
                      kUnexpectedNewUrl},
        BadFollowCase{"other scheme", true, "http://a.example/next",
                      kUnexpectedNewUrl},
        BadFollowCase{"credentials", true, "https://u:p@a.example/next",
                      kNewUrlWithCredentials}));

// The one-shot unsafe-redirect allowance of a navigation: given for
// redirects the pipeline made, never for the server's own Location.
struct AllowanceCase {
  const char* name;
  // How the redirect arises: "server" (the network's redirect),
  // "internal" (a first-stage new URL), "copied" (a headers callback
  // copying a redirect response's headers), "rewritten" (a headers
  // callback changing its Location).
  const char* how;
  std::vector<std::string> events;
  // Whether the navigation holds the one-shot allowance after the load. The navigation starts
  // without it, so true means that the proxy granted it.
  bool allowance;
};

class ProxyingFactoryAllowanceTest
    : public ProxyingFactoryTest,
      public testing::WithParamInterface<AllowanceCase> {};

TEST_P(ProxyingFactoryAllowanceTest, OnlyPipelineRedirectsSkipTheCheck) {
  const AllowanceCase& c = GetParam();
  const std::string how = c.how;
  // Made before the load, because the proxy looks for the frame's navigation while it handles the
  // redirect and can grant the allowance only to one that exists.
  content::NavigationRequest navigation(kFrameTreeNodeId, kNavigationId);
  if (how == "internal") {
    before_hook_ = base::BindRepeating([](PelvaRequestInfo* ctx) {
      *ctx->new_url = GURL("data:text/html,hi");
    });
  }
  if (how == "copied" || how == "rewritten") {
    // Both variants return override headers, but only the rewritten ones name another target. This
    // tells apart a proxy that looks at whether the Location changed from one that looks only at
    // whether a callback returned headers.
    headers_hook_ = base::BindRepeating(
        [](bool rewrite, const net::HttpResponseHeaders* original,
           scoped_refptr<net::HttpResponseHeaders>* override_headers) {
          *override_headers =
              rewrite ? Headers("HTTP/1.1 302 Found\n"
                                "Location: data:text/html,other\n\n")
                      : base::MakeRefCounted<net::HttpResponseHeaders>(
                            original->raw_headers());
        },
        how == "rewritten");
  }
  SetUpProxy(FactoryType::kNavigation, kNavigationId);
  Start("https://a.example/");
  // The internal case needs no answer here: Start has already brought the page its redirect, and
  // no network loader was made.
  if (how == "server") {
    ServerRedirect("GET", "https://a.example/", "data:text/html,hi");
  } else if (how != "internal") {
    // A redirect that arrives as a response (a loader that does not follow
    // nor report redirects itself).
    LastLoader().client->OnReceiveResponse(
        Head("HTTP/1.1 302 Found\nLocation: data:text/html,hi\n\n"), {},
        std::nullopt);
  }
  base::RunLoop().RunUntilIdle();
  EXPECT_EQ(client_.events, c.events) << c.name;
  EXPECT_EQ(navigation.allow_unsafe_redirect_once(), c.allowance) << c.name;
}

// -311 is net::ERR_UNSAFE_REDIRECT: a server may not send a navigation to a data: URL. The copied
// headers still reach the page as a 302, but without the allowance, because their Location is the
// server's own.
INSTANTIATE_TEST_SUITE_P(
    All,
    ProxyingFactoryAllowanceTest,
    testing::Values(
        AllowanceCase{"server", "server", {"complete -311"}, false},
        AllowanceCase{"internal", "internal",
                      {"redirect 307 data:text/html,hi"}, true},
        AllowanceCase{"copied", "copied", {"redirect 302 data:text/html,hi"},
                      false},
        AllowanceCase{"rewritten", "rewritten",
                      {"redirect 302 data:text/html,other"}, true}));

TEST_F(ProxyingFactoryTest, AllowanceOfTheNavigationLetsAServerRedirectPass) {
  content::NavigationRequest navigation(kFrameTreeNodeId, kNavigationId);
  // Granted by hand here. The same redirect without it is the "server" case above, which ends with
  // -311.
  navigation.set_allow_unsafe_redirect_once();
  SetUpProxy(FactoryType::kNavigation, kNavigationId);
  Start("https://a.example/");
  ServerRedirect("GET", "https://a.example/", "data:text/html,hi");
  EXPECT_EQ(client_.events,
            std::vector<std::string>({"redirect 302 data:text/html,hi"}));
  // Another navigation id is not this navigation.
  TearDown();
  client_.events.clear();
  SetUpProxy(FactoryType::kNavigation, kNavigationId + 1);
  Start("https://a.example/");
  ServerRedirect("GET", "https://a.example/", "data:text/html,hi");
  EXPECT_EQ(client_.events, std::vector<std::string>({"complete -311"}));
}

TEST_F(ProxyingFactoryTest, DroppedClientAbortsAndClosesTheNetworkLoader) {
  SetUpProxy();
  Start("https://a.example/slow");
  ASSERT_EQ(network_.loaders.size(), 1u);
  // Only the client pipe closes while the page's loader pipe stays open, so losing the client must
  // be enough to end the request.
  client_.receiver.reset();
  base::RunLoop().RunUntilIdle();
  EXPECT_EQ(proxy_->request_count_for_testing(), 0u);
  EXPECT_TRUE(LastLoader().disconnected);
}

// A network loader that goes without completing ends the page's request
// rather than leaving it waiting; its completion, even one that waited
// behind a paused stage, still comes first.
TEST_F(ProxyingFactoryTest, NetworkLoaderGoneWithoutCompletionEndsTheRequest) {
  SetUpProxy();
  Start("https://a.example/");
  ASSERT_EQ(network_.loaders.size(), 1u);
  // Both pipes close with no completion sent, so the proxy has no status to pass on and must make
  // one: -3, net::ERR_ABORTED.
  LastLoader().client.reset();
  LastLoader().receiver.reset();
  base::RunLoop().RunUntilIdle();
  EXPECT_EQ(client_.events, std::vector<std::string>({"complete -3"}));
  EXPECT_EQ(proxy_->request_count_for_testing(), 0u);

  client_.events.clear();
  // Start binds both pipes again for the second load, so they must be unbound by then.
  client_.receiver.reset();
  client_.loader.reset();
  Start("https://a.example/done");
  ASSERT_EQ(network_.loaders.size(), 2u);
  LastLoader().client->OnReceiveResponse(Head("HTTP/1.1 200 OK\n\n"), {},
                                         std::nullopt);
  LastLoader().client->OnComplete(network::URLLoaderCompletionStatus(0));
  // The response, whose headers stage has yet to finish, the completion and the closed pipe are
  // now all on their way. The page must get the network's 0 and not the -3 that a closed pipe
  // alone would give.
  LastLoader().client.reset();
  base::RunLoop().RunUntilIdle();
  EXPECT_EQ(client_.events,
            std::vector<std::string>({"response 200", "complete 0"}));
}

TEST_F(ProxyingFactoryTest, NetworkErrorReachesThePage) {
  SetUpProxy();
  Start("https://a.example/");
  // The error comes before a response, so the page gets a completion alone, with the network's
  // code unchanged: -102 is net::ERR_CONNECTION_REFUSED.
  LastLoader().client->OnComplete(
      network::URLLoaderCompletionStatus(net::ERR_CONNECTION_REFUSED));
  base::RunLoop().RunUntilIdle();
  EXPECT_EQ(client_.events, std::vector<std::string>({"complete -102"}));
  EXPECT_EQ(proxy_->request_count_for_testing(), 0u);
}

// Through the context's own proxy (the system's lists): the query filter
// turns a tracking parameter into an internal redirect that the page
// follows to the network.
TEST(ProxyingContextTest, ContextProxyRunsTheSystemListsAndGoesWithItsPipes) {
  // Declared first, because the profile and the pipes need its task runner and must be destroyed
  // before it.
  base::test::TaskEnvironment task_environment;
  TestingProfile profile;
  FakeNetwork network;
  TestClient client;
  {
    // The scope closes the page's factory pipe at its end, the first of the pipes that keep the
    // context's proxy alive.
    network::URLLoaderFactoryBuilder builder;
    // The test gets only the changed builder back. The proxy belongs to the context's data, so the
    // test can end it only by closing its pipes.
    PelvaProxyingURLLoaderFactory::MaybeProxyRequest(
        &profile, 1, -1, builder, FactoryType::kDocumentSubResource, nullptr,
        std::nullopt);
    mojo::Remote<network::mojom::URLLoaderFactory> factory(
        std::move(builder).Finish(base::BindOnce(
            [](FakeNetwork* network,
               network::URLLoaderFactoryBuilder::Receiver receiver) {
              network->receivers.Add(network, std::move(receiver));
            },
            &network)));
    network::ResourceRequest request;
    request.url = GURL("https://a.example/img.png?fbclid=1&x=2");
    request.resource_type = 6;
    factory->CreateLoaderAndStart(
        client.loader.BindNewPipeAndPassReceiver(), 1, 0, request,
        client.receiver.BindNewPipeAndPassRemote(),
        net::MutableNetworkTrafficAnnotationTag());
    base::RunLoop().RunUntilIdle();
    // Only fbclid goes; the rest of the query stays, so `?fbclid=1&x=2` becomes `?x=2`.
    EXPECT_EQ(client.events,
              std::vector<std::string>(
                  {"redirect 307 https://a.example/img.png?x=2"}));
    client.loader->FollowRedirect({}, {}, {}, std::nullopt);
    base::RunLoop().RunUntilIdle();
    ASSERT_EQ(network.loaders.size(), 1u);
    EXPECT_EQ(network.loaders[0]->request.url,
              GURL("https://a.example/img.png?x=2"));
    // A failure rather than a success, so that the last event, -2, shows the network's own status
    // passing through the context's proxy.
    network.loaders[0]->client->OnComplete(
        network::URLLoaderCompletionStatus(net::ERR_FAILED));
    base::RunLoop().RunUntilIdle();
  }
  // Closes the network's end and then the page's, so that the loop run below can take the proxy
  // down while the profile still exists.
  network.receivers.Clear();
  client.receiver.reset();
  client.loader.reset();
  base::RunLoop().RunUntilIdle();
  EXPECT_EQ(client.events.back(), "complete -2");
}

using FakeBrowserProcess = pelva::test::TestingPelvaBrowserProcess;

// The whole road: the context's proxy, as the network's header client, in
// front of a libcurl network context. The https names reach a loopback TLS
// server with a certificate made for them; every other host reaches a
// plain one.
class PipelineEndToEndTest : public testing::Test {
 protected:
  struct Seen {
    // Names the server that took the request and is not read from it. The other fields come from
    // the request, and a header that was not sent is an empty string.
    std::string scheme;
    std::string host;
    std::string target;
    std::string sec_gpc;
    std::string referer;
    std::string accept_language;
    std::string service_key;
  };

  void SetUp() override {
    // Makes the handler for one server. `scheme` is copied into the inner lambda, because that one
    // stays with the server after this call has returned.
    auto record = [this](const std::string& scheme) {
      return
          [this, scheme](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(seen_lock_);
            seen_.push_back({scheme, req.get_header_value("Host"), req.target,
                             req.get_header_value("Sec-GPC"),
                             req.get_header_value("Referer"),
                             req.get_header_value("Accept-Language"),
                             req.get_header_value(kPelvaServiceKeyHeader)});
            // Sent to whichever host asks, so the difference between first and third party in the
            // HSTS test comes from the proxy and not from the server.
            if (req.path == "/hsts") {
              res.set_header("Strict-Transport-Security", "max-age=600");
            }
            res.set_content("img", "image/png");
          };
    };
    server_.http().Get(".*", record("http"));
    tls_server_.http().Get(".*", record("https"));
    // The handlers are in place before the servers start, and the ports are read only afterwards,
    // for the resolver rules.
    ASSERT_TRUE(server_.Start());
    ASSERT_TRUE(tls_server_.Start());
    const std::string tls = "127.0.0.1:" + std::to_string(tls_server_.port());
    network_context_ = std::make_unique<network::NetworkContext>(
        network::HostResolverRules::Parse(
            "MAP first.example " + tls + ", MAP third.example " + tls +
            ", MAP api.tessal.invalid " + tls +
            ", MAP * 127.0.0.1:" + std::to_string(server_.port())));
    // The test servers' certificate comes from its own authority, so without this the TLS
    // connections would fail verification.
    network_context_->set_test_ca_certificates(certificate_.ca_pem());
    network::URLLoaderFactoryBuilder builder;
    mojo::PendingRemote<network::mojom::TrustedURLLoaderHeaderClient>
        header_client;
    // `header_client` goes in unset, which is the condition for the proxy to take the network's
    // header-client role; it must come back valid.
    PelvaProxyingURLLoaderFactory::MaybeProxyRequest(
        &profile_, 1, -1, builder, FactoryType::kDocumentSubResource, nullptr,
        std::nullopt, &header_client);
    ASSERT_TRUE(header_client.is_valid());
    // The context gets the header client along with the factory pipe. It can then ask the proxy
    // about response headers before it acts on them, as the HSTS test needs.
    factory_.Bind(std::move(builder).Finish(base::BindOnce(
        [](network::NetworkContext* context,
           mojo::PendingRemote<network::mojom::TrustedURLLoaderHeaderClient>
               header_client,
           network::URLLoaderFactoryBuilder::Receiver receiver) {
          context->CreateURLLoaderFactory(std::move(receiver),
                                          std::move(header_client));
        },
        base::Unretained(network_context_.get()), std::move(header_client))));
  }

  void TearDown() override {
    // Goes from the page towards the network: the factory pipe closes, then the context goes, and
    // the servers stop last, when nothing is left that calls them.
    factory_.reset();
    base::RunLoop().RunUntilIdle();
    network_context_.reset();
    base::RunLoop().RunUntilIdle();
    server_.Stop();
    tls_server_.Stop();
  }

  // Loads `request`, following every redirect; the page's side.
  std::unique_ptr<TestClient> LoadClient(
      const network::ResourceRequest& request) {
    // On the heap, because the bound pipes keep the client's address while the result is handed to
    // the caller, who may also want the response headers.
    auto client = std::make_unique<TestClient>();
    factory_->CreateLoaderAndStart(client->loader.BindNewPipeAndPassReceiver(),
                                   1, 0, request,
                                   client->receiver.BindNewPipeAndPassRemote(),
                                   net::MutableNetworkTrafficAnnotationTag());
    while (!client->completion) {
      const size_t before = client->events.size();
      // The network answers from the thread pool: wait for the next event.
      while (client->events.size() == before) {
        // RunUntilIdle returns as soon as this thread has nothing to do, though a pool thread may
        // still be at work, so the loop polls and yields until a new event is there.
        base::RunLoop().RunUntilIdle();
        std::this_thread::yield();
      }
      // `redirect` is cleared before the follow, so that each one is followed once. Looking at the
      // last event as well avoids a follow after a response or completion has already come in
      // behind the redirect.
      if (client->redirect && client->events.back().starts_with("redirect")) {
        client->redirect.reset();
        client->loader->FollowRedirect({}, {}, {}, std::nullopt);
      }
    }
    return client;
  }
  std::vector<std::string> Load(const network::ResourceRequest& request) {
    return LoadClient(request)->events;
  }

  // A subresource request of a page on `top_frame`.
  static network::ResourceRequest RequestUnder(const char* url,
                                               const char* top_frame) {
    network::ResourceRequest request;
    request.url = GURL(url);
    request.resource_type = 6;
    // The top frame and the requesting frame share one origin, so whether the request is first- or
    // third-party depends only on the site of `url`.
    const url::Origin top = url::Origin::Create(GURL(top_frame));
    request.trusted_params =
        network::ResourceRequest::TrustedParams{net::IsolationInfo::Create(
            net::IsolationInfo::RequestType::kOther, top, top)};
    return request;
  }

  // Empties the list while reading it, so a call returns the requests since the last one; calling
  // it and dropping the result just clears the list.
  std::vector<Seen> TakeSeen() {
    std::lock_guard lock(seen_lock_);
    return std::exchange(seen_, {});
  }

  base::test::TaskEnvironment task_environment_;
  FakeBrowserProcess browser_process_;
  TestingProfile profile_;
  // Declared before `tls_server_`, which is given a pointer to it and is destroyed first.
  network::test::TestCertificate certificate_{
      {"first.example", "third.example", "api.tessal.invalid"}};
  network::test::LoopbackServer server_;
  network::test::LoopbackServer tls_server_{&certificate_};
  // Guards `seen_`, which the server threads fill while the test's thread takes from it.
  std::mutex seen_lock_;
  std::vector<Seen> seen_;
  std::unique_ptr<network::NetworkContext> network_context_;
  mojo::Remote<network::mojom::URLLoaderFactory> factory_;
};

TEST_F(PipelineEndToEndTest, TrackingParameterGoesAndPrivacyHeadersArrive) {
  static const struct {
    const char* referrer;
    const char* referer_seen;
  } kCases[] = {
      // Cross-origin: the origin only.
      {"http://page.example/article?id=1", "http://page.example/"},
      // Same origin: the whole referrer.
      {"http://cdn.example/article?id=1", "http://cdn.example/article?id=1"},
  };
  for (const auto& c : kCases) {
    TakeSeen();
    network::ResourceRequest request;
    request.url = GURL("http://cdn.example/img.png?fbclid=abc&x=1");
    request.resource_type = 6;
    request.referrer = GURL(c.referrer);
    EXPECT_EQ(Load(request),
              std::vector<std::string>(
                  {"redirect 307 http://cdn.example/img.png?x=1",
                   "response 200", "complete 0"}))
        << c.referrer;
    const std::vector<Seen> got = TakeSeen();
    // The page saw a redirect and a response, but one request arrived: the 307 was made in the
    // browser, so the URL with fbclid never left it.
    ASSERT_EQ(got.size(), 1u) << c.referrer;
    EXPECT_EQ(got[0].target, "/img.png?x=1") << c.referrer;
    EXPECT_EQ(got[0].sec_gpc, "1") << c.referrer;
    EXPECT_EQ(got[0].referer, c.referer_seen) << c.referrer;
  }
}

// A first party's HSTS header pins its host, and the next http request
// there goes to https; a third party's reaches neither the page nor the
// network's store.
TEST_F(PipelineEndToEndTest, OnlyAFirstPartysHstsHeaderPins) {
  static const struct {
    const char* host;
    bool pinned;
  } kCases[] = {
      {"first.example", true},
      {"third.example", false},
  };
  for (const auto& c : kCases) {
    const std::string host = c.host;
    std::unique_ptr<TestClient> client = LoadClient(RequestUnder(
        ("https://" + host + "/hsts").c_str(), "https://first.example"));
    ASSERT_TRUE(client->response) << host;
    EXPECT_EQ(client->response->headers->HasHeader("Strict-Transport-Security"),
              c.pinned)
        << host;
    // Asks the network's store directly, since a header missing from the page's copy would not
    // show whether the network had kept it.
    EXPECT_EQ(network_context_->transport_security_state()->ShouldUpgradeToSSL(
                  net::NetworkAnonymizationKey(), host),
              c.pinned)
        << host;
  }
  // Drops the two /hsts requests, so that only the upgraded load is counted below.
  TakeSeen();
  EXPECT_EQ(
      Load(RequestUnder("http://first.example/img.png",
                        "https://first.example")),
      std::vector<std::string>({"redirect 307 https://first.example/img.png",
                                "response 200", "complete 0"}));
  const std::vector<Seen> seen = TakeSeen();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].scheme, "https");
  EXPECT_EQ(seen[0].host, "first.example");
  EXPECT_EQ(seen[0].target, "/img.png");
}

// The key (a build setting; none in a build without one) goes only over
// https, and only to a service domain.
TEST_F(PipelineEndToEndTest, ServiceKeyGoesOnlyOverHttpsToAServiceDomain) {
  // The second and the third row each miss one condition: a service domain without https, and
  // https without a service domain.
  static const struct {
    const char* url;
    bool carries_key;
  } kCases[] = {
      {"https://api.tessal.invalid/v1/x", true},
      {"http://www.tessal.invalid/v1/x", false},
      {"https://first.example/v1/x", false},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(Load(RequestUnder(c.url, "https://first.example")).back(),
              "complete 0")
        << c.url;
    const std::vector<Seen> seen = TakeSeen();
    ASSERT_EQ(seen.size(), 1u) << c.url;
    // Compared with the build's own key and not with a fixed text, so the test holds whatever the
    // setting is.
    EXPECT_EQ(seen[0].service_key,
              c.carries_key ? GetPelvaServiceKey() : std::string())
        << c.url;
  }
}

// The server sees the first language with its base and one quality value
// that stays for a site through the session; a fixed English one under
// strict protection; a value the page set, unchanged.
TEST_F(PipelineEndToEndTest, AcceptLanguageArrivesReduced) {
  // Which of the five quality values a site gets is not known beforehand, so the test accepts any
  // of them and then requires that the site keeps it.
  static const std::set<std::string> kStandard = {
      "de-DE,de;q=0.5", "de-DE,de;q=0.6", "de-DE,de;q=0.7", "de-DE,de;q=0.8",
      "de-DE,de;q=0.9"};
  // Four languages are set, but only the first and its base may arrive: de-DE,de and nothing of
  // the English pair.
  profile_.GetPrefs()->SetString(prefs::kAcceptLanguages, "de-DE,de,en-US,en");
  // Loads the same image under `top_frame` and returns the header the server saw; a null `preset`
  // leaves the page's own header unset. The text for a wrong request count matches none of the
  // expected values, so that case fails at the caller.
  auto arrived = [this](const char* top_frame, const char* preset) {
    network::ResourceRequest request =
        RequestUnder("http://cdn.example/img.png", top_frame);
    if (preset) {
      request.headers.SetHeader("Accept-Language", preset);
    }
    EXPECT_EQ(Load(request).back(), "complete 0") << top_frame;
    const std::vector<Seen> seen = TakeSeen();
    return seen.size() == 1 ? seen[0].accept_language : "(not one request)";
  };
  const std::string news = arrived("https://news.com", nullptr);
  EXPECT_TRUE(kStandard.contains(news)) << news;
  EXPECT_EQ(arrived("https://news.com", nullptr), news);
  // The two sites may draw the same value, so they are not compared with each other.
  const std::string shop = arrived("https://shop.com", nullptr);
  EXPECT_TRUE(kStandard.contains(shop)) << shop;
  EXPECT_EQ(arrived("https://news.com", "fr"), "fr");

  // Strict protection is set for news.com alone and in mid-session: that site moves to the fixed
  // English value, while shop.com must keep the one it had.
  pelva_palisar::SetFingerprintingControlType(
      HostContentSettingsMapFactory::GetForProfile(&profile_),
      pelva_palisar::ControlType::BLOCK, GURL("https://news.com"));
  EXPECT_EQ(arrived("https://news.com", nullptr), "en-US,en;q=0.9");
  EXPECT_EQ(arrived("https://shop.com", nullptr), shop);
}

}  // namespace
}  // namespace pelva

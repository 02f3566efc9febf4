#include "services/network/network_context.h"

#include <gtest/gtest.h>

#include <curl/curl.h>

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/functional/bind.h"
#include "base/run_loop.h"
#include "base/task/sequenced_task_runner.h"
#include "base/test/task_environment.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "mojo/public/cpp/system/simple_watcher.h"
#include "net/base/net_errors.h"
#include "services/network/host_resolver_rules.h"
#include "services/network/test/loopback_server.h"

namespace network {
namespace {

TEST(HostResolverRulesTest, ParsesMapAndExcludeAndSkipsBadRules) {
  struct Case {
    const char* rules;
    size_t valid_rules;
    const char* url;
    std::optional<std::string> connect_to;
  };
  static const Case kCases[] = {
      {"MAP * 127.0.0.1:8080", 1, "https://a.example/",
       "a.example:443:127.0.0.1:8080"},
      {"MAP *.test localhost", 1, "http://x.test:81/",
       "x.test:81:localhost:81"},
      {"MAP *.test localhost", 1, "http://x.example/", std::nullopt},
      {"EXCLUDE keep.example, MAP * 127.0.0.1:9", 2, "http://keep.example/",
       std::nullopt},
      {"EXCLUDE keep.example, MAP * 127.0.0.1:9", 2, "http://b.example/",
       "b.example:80:127.0.0.1:9"},
      {"MAP onlypattern", 0, "http://a.example/", std::nullopt},
      {"MAP * host:99999, REWRITE a b, MAP a.example 10.0.0.1", 1,
       "http://a.example/", "a.example:80:10.0.0.1:80"},
      {"", 0, "http://a.example/", std::nullopt},
  };
  for (const Case& c : kCases) {
    const HostResolverRules rules = HostResolverRules::Parse(c.rules);
    EXPECT_EQ(rules.size(), c.valid_rules) << c.rules;
    EXPECT_EQ(rules.ConnectToFor(GURL(c.url)), c.connect_to)
        << c.rules << " for " << c.url;
  }
}

TEST(NetErrorFromCurlCodeTest, MapsTheTransferFailures) {
  static const struct {
    CURLcode code;
    int error;
  } kCases[] = {
      {CURLE_OK, net::OK},
      {CURLE_COULDNT_CONNECT, net::ERR_CONNECTION_REFUSED},
      {CURLE_COULDNT_RESOLVE_HOST, net::ERR_NAME_NOT_RESOLVED},
      {CURLE_OPERATION_TIMEDOUT, net::ERR_TIMED_OUT},
      {CURLE_URL_MALFORMAT, net::ERR_INVALID_URL},
      {CURLE_ABORTED_BY_CALLBACK, net::ERR_ABORTED},
      {CURLE_PARTIAL_FILE, net::ERR_CONTENT_LENGTH_MISMATCH},
      {CURLE_GOT_NOTHING, net::ERR_EMPTY_RESPONSE},
      {CURLE_RECV_ERROR, net::ERR_CONNECTION_RESET},
      {CURLE_WEIRD_SERVER_REPLY, net::ERR_INVALID_HTTP_RESPONSE},
      {CURLE_PEER_FAILED_VERIFICATION, net::ERR_CERT_AUTHORITY_INVALID},
      {CURLE_SSL_CONNECT_ERROR, net::ERR_SSL_PROTOCOL_ERROR},
      {CURLE_OUT_OF_MEMORY, net::ERR_FAILED},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(NetErrorFromCurlCode(c.code), c.error) << "curl code " << c.code;
  }
}

// The page's side of one load: reads the body as it comes and quits the
// loop once the load completed and the body ended.
class ReadingClient : public mojom::URLLoaderClient {
 public:
  explicit ReadingClient(base::RunLoop* loop) : loop_(loop) {}
  void set_loop(base::RunLoop* loop) { loop_ = loop; }

  void OnReceiveEarlyHints() override {}
  void OnReceiveResponse(mojom::URLResponseHeadPtr head,
                         mojo::ScopedDataPipeConsumerHandle body,
                         std::optional<std::vector<uint8_t>>) override {
    status = head->headers->response_code();
    body_ = std::move(body);
    watcher_.Watch(body_.get(), MOJO_HANDLE_SIGNAL_READABLE,
                   base::BindRepeating(&ReadingClient::OnReadable,
                                       base::Unretained(this)));
  }
  void OnReceiveRedirect(const net::RedirectInfo& info,
                         mojom::URLResponseHeadPtr) override {
    redirect = info;
    loop_->Quit();
  }
  void OnUploadProgress(int64_t, int64_t, base::OnceClosure) override {}
  void OnTransferSizeUpdated(int32_t) override {}
  void OnComplete(const URLLoaderCompletionStatus& status) override {
    completion = status;
    MaybeQuit();
  }

  std::optional<int> status;
  std::string body;
  std::optional<net::RedirectInfo> redirect;
  std::optional<URLLoaderCompletionStatus> completion;
  mojo::Receiver<mojom::URLLoaderClient> receiver{this};
  mojo::Remote<mojom::URLLoader> loader;

 private:
  void OnReadable(MojoResult) {
    while (true) {
      base::span<const uint8_t> buffer;
      const MojoResult rv = body_->BeginReadData(buffer);
      if (rv == MOJO_RESULT_SHOULD_WAIT) {
        return;
      }
      if (rv != MOJO_RESULT_OK) {
        body_ended_ = true;
        watcher_.Cancel();
        MaybeQuit();
        return;
      }
      body.append(buffer.begin(), buffer.end());
      (void)body_->EndReadData(buffer.size());
    }
  }
  void MaybeQuit() {
    if (completion && (body_ended_ || completion->error_code != net::OK ||
                       !body_.is_valid())) {
      loop_->Quit();
    }
  }

  base::RunLoop* loop_;
  mojo::ScopedDataPipeConsumerHandle body_;
  bool body_ended_ = false;
  mojo::SimpleWatcher watcher_{FROM_HERE,
                               mojo::SimpleWatcher::ArmingPolicy::AUTOMATIC};
};

class NetworkContextTest : public testing::Test {
 protected:
  void SetUp() override {
    server_.http().Get("/page", [](const httplib::Request& req,
                                   httplib::Response& res) {
      res.set_content("host " + req.get_header_value("Host"), "text/plain");
    });
    server_.http().Get("/echo-referer", [](const httplib::Request& req,
                                           httplib::Response& res) {
      res.set_content(req.get_header_value("Referer"), "text/plain");
    });
    server_.http().Post("/form", [](const httplib::Request&,
                                    httplib::Response& res) {
      res.status = 302;
      res.set_header("Location", "http://other.example/method");
    });
    auto method = [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.method + " [" + req.body + "]", "text/plain");
    };
    server_.http().Get("/method", method);
    server_.http().Get("/hop", [](const httplib::Request&,
                                  httplib::Response& res) {
      res.status = 302;
      res.set_header("Location", "http://other.example/echo-referer");
    });
    server_.http().Get("/large", [this](const httplib::Request&,
                                        httplib::Response& res) {
      res.set_content(large_body_, "application/octet-stream");
    });
    server_.http().Get("/endless", [this](const httplib::Request&,
                                          httplib::Response& res) {
      res.set_chunked_content_provider(
          "text/plain", [this](size_t, httplib::DataSink& sink) {
            static const std::string kChunk(4096, 'e');
            if (!sink.write(kChunk.data(), kChunk.size())) {
              return false;
            }
            if (!endless_started_.exchange(true)) {
              main_runner_->PostTask(FROM_HERE, std::move(on_started_));
            }
            return true;
          },
          [this](bool) { closed_.set_value(); });
    });
    for (size_t i = 0; large_body_.size() < 10 * 1024 * 1024; ++i) {
      large_body_ += std::to_string(i * 7919) + ";";
    }
    ASSERT_TRUE(server_.Start());
    context_ = std::make_unique<NetworkContext>(HostResolverRules::Parse(
        "MAP * 127.0.0.1:" + std::to_string(server_.port())));
    context_->CreateURLLoaderFactory(factory_.BindNewPipeAndPassReceiver());
  }

  void TearDown() override {
    factory_.reset();
    context_.reset();
    base::RunLoop().RunUntilIdle();
  }

  void Load(ReadingClient& client, const ResourceRequest& request) {
    factory_->CreateLoaderAndStart(
        client.loader.BindNewPipeAndPassReceiver(), 1, 0, request,
        client.receiver.BindNewPipeAndPassRemote(),
        net::MutableNetworkTrafficAnnotationTag());
  }

  base::test::TaskEnvironment task_environment_;
  test::LoopbackServer server_;
  std::string large_body_;
  std::atomic<bool> endless_started_{false};
  scoped_refptr<base::SequencedTaskRunner> main_runner_ =
      base::SequencedTaskRunner::GetCurrentDefault();
  base::OnceClosure on_started_;
  std::promise<void> closed_;
  std::unique_ptr<NetworkContext> context_;
  mojo::Remote<mojom::URLLoaderFactory> factory_;
};

TEST_F(NetworkContextTest, MappedHostReachesTheLoopbackServerUnderItsName) {
  base::RunLoop loop;
  ReadingClient client(&loop);
  ResourceRequest request;
  request.url = GURL("http://any.example/page");
  Load(client, request);
  loop.Run();
  ASSERT_TRUE(client.completion);
  EXPECT_EQ(client.completion->error_code, net::OK);
  EXPECT_EQ(client.status, 200);
  EXPECT_EQ(client.body, "host any.example");
  EXPECT_EQ(client.completion->decoded_body_length,
            static_cast<int64_t>(client.body.size()));
}

TEST_F(NetworkContextTest, LargeBodyArrivesByteExactThroughTheSmallPipe) {
  base::RunLoop loop;
  ReadingClient client(&loop);
  ResourceRequest request;
  request.url = GURL("http://any.example/large");
  Load(client, request);
  loop.Run();
  ASSERT_TRUE(client.completion);
  EXPECT_EQ(client.completion->error_code, net::OK);
  EXPECT_TRUE(client.body == large_body_) << client.body.size();
}

// The referrer on a followed cross-origin redirect: by the request's policy,
// or capped to the origin when the pipeline removed the marker.
TEST_F(NetworkContextTest, RedirectIsReportedThenFollowedWithItsReferrer) {
  static const struct {
    bool cap;
    const char* referer;
  } kCases[] = {
      {false, "http://any.example/page?secret=1"},
      {true, "http://any.example/"},
  };
  for (const auto& c : kCases) {
    base::RunLoop redirected;
    ReadingClient client(&redirected);
    ResourceRequest request;
    request.url = GURL("http://any.example/hop");
    request.referrer = GURL("http://any.example/page?secret=1");
    request.referrer_policy = mojom::ReferrerPolicy::kAlways;
    Load(client, request);
    redirected.Run();
    ASSERT_TRUE(client.redirect) << c.cap;
    EXPECT_EQ(client.redirect->status_code, 302);
    EXPECT_EQ(client.redirect->new_url,
              GURL("http://other.example/echo-referer"));

    base::RunLoop done;
    client.set_loop(&done);
    std::vector<std::string> removed;
    if (c.cap) {
      removed.push_back(kCapReferrerHeaderMarker);
    }
    client.loader->FollowRedirect(removed, {}, {}, std::nullopt);
    done.Run();
    ASSERT_TRUE(client.completion) << c.cap;
    EXPECT_EQ(client.body, c.referer) << c.cap;
  }
}

TEST_F(NetworkContextTest, PostRedirectedWithFoundArrivesAsGetWithoutBody) {
  base::RunLoop redirected;
  ReadingClient client(&redirected);
  ResourceRequest request;
  request.method = "POST";
  request.url = GURL("http://any.example/form");
  request.request_body = base::MakeRefCounted<ResourceRequestBody>();
  request.request_body->AppendBytes("k=v");
  Load(client, request);
  redirected.Run();
  ASSERT_TRUE(client.redirect);
  EXPECT_EQ(client.redirect->new_method, "GET");
  base::RunLoop done;
  client.set_loop(&done);
  client.loader->FollowRedirect({}, {}, {}, std::nullopt);
  done.Run();
  EXPECT_EQ(client.body, "GET []");
}

TEST_F(NetworkContextTest, DroppedClientClosesTheConnection) {
  base::RunLoop loop;
  auto client = std::make_unique<ReadingClient>(&loop);
  ResourceRequest request;
  request.url = GURL("http://any.example/endless");
  on_started_ = loop.QuitClosure();
  Load(*client, request);
  loop.Run();
  client.reset();
  // The loader goes with its client; its transfer aborts and the server's
  // next write finds the connection closed.
  base::RunLoop().RunUntilIdle();
  closed_.get_future().wait();
  EXPECT_EQ(context_->loader_count_for_testing(), 0u);
}

}  // namespace
}  // namespace network

/*
 * Drives the network context end to end against HTTP servers on the loopback interface, after two
 * table tests of the pure helpers: rule parsing and the mapping from curl codes to net errors.
 * Host-resolver rules send made-up names to the local ports, so requests keep realistic hosts
 * without any DNS. A test starts a load through the factory remote, then runs a RunLoop that the
 * client quits on a redirect or once the load is over. After a redirect the client needs a fresh
 * loop before FollowRedirect is called. The second fixture adds a TLS server and looks into the
 * context's HSTS store.
 */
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
#include "mojo/public/cpp/bindings/receiver_set.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "mojo/public/cpp/system/simple_watcher.h"
#include "net/base/net_errors.h"
#include "net/http/transport_security_state.h"
#include "services/network/host_resolver_rules.h"
#include "services/network/test/loopback_server.h"
#include "services/network/test/test_certificate.h"

namespace network {
namespace {

// Each row checks two things: how many rules of the string were accepted, and what the accepted
// ones make of one URL.
TEST(HostResolverRulesTest, ParsesMapAndExcludeAndSkipsBadRules) {
  struct Case {
    const char* rules;
    size_t valid_rules;
    const char* url;
    // Written as host:port:target-host:target-port, the form of curl's CURLOPT_CONNECT_TO entries;
    // nullopt means that no mapping applies to the URL.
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

// Pins the net error that clients see for each listed curl result; the out-of-memory row expects
// the generic ERR_FAILED.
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
  // The loop is borrowed. It must still exist whenever a callback can quit it, so a test that goes
  // on after a redirect swaps in a new one with set_loop first.
  explicit ReadingClient(base::RunLoop* loop) : loop_(loop) {}
  void set_loop(base::RunLoop* loop) { loop_ = loop; }

  void OnReceiveEarlyHints() override {}
  // Takes over the pipe and starts watching it; the reading itself happens in OnReadable.
  // Unretained holds because watcher_ is a member, and as it is declared after body_ it is
  // destroyed before the handle it watches.
  void OnReceiveResponse(mojom::URLResponseHeadPtr head,
                         mojo::ScopedDataPipeConsumerHandle body,
                         std::optional<std::vector<uint8_t>>) override {
    status = head->headers->response_code();
    body_ = std::move(body);
    watcher_.Watch(body_.get(), MOJO_HANDLE_SIGNAL_READABLE,
                   base::BindRepeating(&ReadingClient::OnReadable,
                                       base::Unretained(this)));
  }
  // Quits without a completion: the load stands still at this point until the test calls
  // FollowRedirect on the loader.
  void OnReceiveRedirect(const net::RedirectInfo& info,
                         mojom::URLResponseHeadPtr head) override {
    redirect = info;
    redirect_head = std::move(head);
    loop_->Quit();
  }
  void OnUploadProgress(int64_t, int64_t, base::OnceClosure) override {}
  void OnTransferSizeUpdated(int32_t) override {}
  // Completion can arrive while body bytes are still in the pipe, so it is only recorded here and
  // MaybeQuit decides whether the load is over.
  void OnComplete(const URLLoaderCompletionStatus& status) override {
    completion = status;
    MaybeQuit();
  }

  // Stays empty if the load fails before a response arrives, which lets a test tell "no answer"
  // from any status code.
  std::optional<int> status;
  std::string body;
  std::optional<net::RedirectInfo> redirect;
  mojom::URLResponseHeadPtr redirect_head;
  std::optional<URLLoaderCompletionStatus> completion;
  // Destroying the client closes this pipe and the loader's together, which is how a test drops a
  // load midway.
  mojo::Receiver<mojom::URLLoaderClient> receiver{this};
  mojo::Remote<mojom::URLLoader> loader;

 private:
  // Drains the pipe with two-phase reads: the bytes are copied out between BeginReadData and
  // EndReadData, as the buffer is valid only in that span. SHOULD_WAIT means empty for now, and
  // the automatically arming watcher calls again when more arrives. Any other failure is taken as
  // the end of the body, which is what a closed and drained producer gives.
  void OnReadable(MojoResult) {
    while (true) {
      base::span<const uint8_t> buffer;
      const MojoResult rv = body_->BeginReadData(buffer);
      if (rv == MOJO_RESULT_SHOULD_WAIT) {
        return;
      }
      if (rv != MOJO_RESULT_OK) {
        body_ended_ = true;
        // The pipe has nothing more to give, so the watch ends here and this branch isn't entered
        // again.
        watcher_.Cancel();
        MaybeQuit();
        return;
      }
      body.append(buffer.begin(), buffer.end());
      (void)body_->EndReadData(buffer.size());
    }
  }
  void MaybeQuit() {
    // A successful load with a body needs both signals, in either order: if OnComplete comes
    // first, the test keeps running until OnReadable sees the end. A failed load, or one that
    // never had a body, is over at completion, since waiting for a body end could hang the test.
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
    // Echoes the Host header, so a test can see under which name the request arrived although the
    // connection went to 127.0.0.1.
    server_.http().Get("/page", [](const httplib::Request& req,
                                   httplib::Response& res) {
      res.set_content("host " + req.get_header_value("Host"), "text/plain");
    });
    server_.http().Get("/echo-referer", [](const httplib::Request& req,
                                           httplib::Response& res) {
      res.set_content(req.get_header_value("Referer"), "text/plain");
    });
    // Redirects to another host name, which the catch-all rule maps to this same server; the hop
    // is cross-origin for the client all the same.
    server_.http().Post("/form", [](const httplib::Request&,
                                    httplib::Response& res) {
      res.status = 302;
      res.set_header("Location", "http://other.example/method");
    });
    // Answers "METHOD [body]", so a GET without a body reads "GET []".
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
      // Writes 4096-byte chunks until the client's side is gone and a write fails; the last
      // callback then releases the provider and fulfils closed_. A promise can be fulfilled only
      // once, so a test may load this path a single time.
      res.set_chunked_content_provider(
          "text/plain", [this](size_t, httplib::DataSink& sink) {
            static const std::string kChunk(4096, 'e');
            if (!sink.write(kChunk.data(), kChunk.size())) {
              return false;
            }
            // Runs on a server thread. The exchange lets only the first chunk post on_started_, a
            // OnceClosure that can be moved out just once, and the post brings it back to the
            // test's sequence. The test has to set it before loading.
            if (!endless_started_.exchange(true)) {
              main_runner_->PostTask(FROM_HERE, std::move(on_started_));
            }
            return true;
          },
          [this](bool) { closed_.set_value(); });
    });
    // Builds at least 10 MiB of changing text, "0;7919;15838;" and so on, so that a lost, repeated
    // or swapped piece shows up in the comparison, which a uniform filler would hide.
    for (size_t i = 0; large_body_.size() < 10 * 1024 * 1024; ++i) {
      large_body_ += std::to_string(i * 7919) + ";";
    }
    // The rule below needs the server's port, so the server starts before the context is made.
    ASSERT_TRUE(server_.Start());
    context_ = std::make_unique<NetworkContext>(HostResolverRules::Parse(
        "MAP * 127.0.0.1:" + std::to_string(server_.port())));
    context_->CreateURLLoaderFactory(factory_.BindNewPipeAndPassReceiver());
  }

  // The factory goes first, then the context, which cancels what is still running; the idle run
  // lets the resulting tasks finish while the task environment still exists.
  void TearDown() override {
    factory_.reset();
    context_.reset();
    base::RunLoop().RunUntilIdle();
  }

  // Only starts the load; nothing is delivered until the caller runs the client's loop. The client
  // must stay where it is, because its receiver is bound to its address.
  void Load(ReadingClient& client, const ResourceRequest& request) {
    factory_->CreateLoaderAndStart(
        client.loader.BindNewPipeAndPassReceiver(), 1, 0, request,
        client.receiver.BindNewPipeAndPassRemote(),
        net::MutableNetworkTrafficAnnotationTag());
  }

  // Declared first because main_runner_ below asks for the current default task runner while the
  // fixture is being constructed, and because the environment must outlive the mojo members.
  base::test::TaskEnvironment task_environment_;
  test::LoopbackServer server_;
  std::string large_body_;
  // Atomic because server threads set it.
  std::atomic<bool> endless_started_{false};
  scoped_refptr<base::SequencedTaskRunner> main_runner_ =
      base::SequencedTaskRunner::GetCurrentDefault();
  base::OnceClosure on_started_;
  std::promise<void> closed_;
  std::unique_ptr<NetworkContext> context_;
  mojo::Remote<mojom::URLLoaderFactory> factory_;
};

// The name any.example has no real server: a reply proves that the rule chose the connection, and
// the echoed Host proves that the request kept its name.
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
  // A plain comparison instead of EXPECT_EQ, so that a failure prints the received size and not
  // megabytes of body.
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
  // Both rows start with the same full URL as referrer and the policy kAlways, which would send it
  // whole to other.example. The marker alone makes the difference: any.example to other.example is
  // cross-origin, http to http is no downgrade, so "/page?secret=1" is cut and the origin remains.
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

    // A RunLoop runs only once, so the second leg gets its own, handed over before FollowRedirect
    // can lead to any callback.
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

// A 302 turns POST into GET. The test checks it twice: in the redirect info the client is told,
// and in what the server receives after the follow, where "k=v" must be gone.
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
  // Returns once the server has written its first chunk, so the client is dropped in the middle of
  // a transfer and not before the connection exists.
  loop.Run();
  client.reset();
  // The loader goes with its client; its transfer aborts and the server's
  // next write finds the connection closed.
  base::RunLoop().RunUntilIdle();
  // Blocks this thread, so the idle run above has to come first: the context hears of the closed
  // pipes through tasks on this sequence. If the connection stayed open, the test would hang here.
  closed_.get_future().wait();
  EXPECT_EQ(context_->loader_count_for_testing(), 0u);
}

// One https server under several names (and a plain http one for
// plain.example), with the HSTS store of the context in view.
class NetworkContextHstsTest : public testing::Test {
 protected:
  void SetUp() override {
    // Both servers get the same handlers; the scheme at the front of the body tells which of them
    // answered. /pin sends the HSTS header on both, so the plain one can show that it is ignored
    // there.
    auto handlers = [](httplib::Server& server, const std::string& scheme) {
      server.Get("/page",
                 [scheme](const httplib::Request& req, httplib::Response& res) {
                   res.set_content(scheme + " " + req.get_header_value("Host"),
                                   "text/plain");
                 });
      server.Get("/pin", [](const httplib::Request&, httplib::Response& res) {
        res.set_header("Strict-Transport-Security",
                       "max-age=600; includeSubDomains");
        res.set_content("pinned", "text/plain");
      });
    };
    handlers(tls_server_.http(), "https");
    handlers(plain_server_.http(), "http");
    ASSERT_TRUE(tls_server_.Start());
    ASSERT_TRUE(plain_server_.Start());
    // Reads both servers' ports, so it follows their start.
    context_ = MakeContext(/*trust_test_ca=*/true);
    context_->CreateURLLoaderFactory(factory_.BindNewPipeAndPassReceiver());
  }

  // Drops the factory and the context before stopping the servers, so that transfers are cancelled
  // first.
  void TearDown() override {
    factory_.reset();
    context_.reset();
    base::RunLoop().RunUntilIdle();
    tls_server_.Stop();
    plain_server_.Stop();
  }

  // Sends plain.example to the plain server and all other names to the TLS server, whatever the
  // URL's scheme or port. An http URL for pin.example would thus speak plain HTTP to a TLS port,
  // and gets a page only if it is upgraded first.
  std::unique_ptr<NetworkContext> MakeContext(bool trust_test_ca) {
    auto context = std::make_unique<NetworkContext>(HostResolverRules::Parse(
        "MAP plain.example 127.0.0.1:" + std::to_string(plain_server_.port()) +
        ", MAP * 127.0.0.1:" + std::to_string(tls_server_.port())));
    if (trust_test_ca) {
      context->set_test_ca_certificates(certificate_.ca_pem());
    }
    return context;
  }

  // Loads `url` through `factory` to its end, following every redirect;
  // the redirects' targets are collected.
  std::unique_ptr<ReadingClient> Load(mojom::URLLoaderFactory* factory,
                                      const GURL& url,
                                      std::vector<std::string>* redirects,
                                      uint32_t options = 0) {
    base::RunLoop first;
    auto client = std::make_unique<ReadingClient>(&first);
    ResourceRequest request;
    request.url = url;
    factory->CreateLoaderAndStart(client->loader.BindNewPipeAndPassReceiver(),
                                  7, options, request,
                                  client->receiver.BindNewPipeAndPassRemote(),
                                  net::MutableNetworkTrafficAnnotationTag());
    first.Run();
    while (client->redirect) {
      redirects->push_back(client->redirect->new_url.spec() + " " +
                           client->redirect_head->headers
                               ->GetNormalizedHeader("Non-Authoritative-Reason")
                               .value_or(""));
      // Cleared before following, so the loop condition sees only a redirect reported during the
      // next run; otherwise the same one would be recorded again after completion.
      client->redirect.reset();
      base::RunLoop next;
      client->set_loop(&next);
      client->loader->FollowRedirect({}, {}, {}, std::nullopt);
      next.Run();
    }
    return client;
  }

  // Asks the fixture's own context_; tests that build further contexts must query those directly.
  // The empty key suffices because the default store isn't partitioned.
  bool Pinned(const std::string& host) {
    return context_->transport_security_state()->ShouldUpgradeToSSL(
        net::NetworkAnonymizationKey(), host);
  }

  base::test::TaskEnvironment task_environment_;
  // Declared before tls_server_, which takes its address. plain.example isn't among the names
  // because it is served over http alone.
  test::TestCertificate certificate_{
      {"pin.example", "sub.pin.example", "other.example"}};
  test::LoopbackServer tls_server_{&certificate_};
  test::LoopbackServer plain_server_;
  std::unique_ptr<NetworkContext> context_;
  mojo::Remote<mojom::URLLoaderFactory> factory_;
};

TEST_F(NetworkContextHstsTest, HttpsIsVerifiedAgainstTheTrustedAuthority) {
  static const struct {
    bool trust_test_ca;
    int error;
  } kCases[] = {
      {true, net::OK},
      {false, net::ERR_CERT_AUTHORITY_INVALID},
  };
  // Trust belongs to a context, so each row builds its own; the server and its certificate stay
  // the same, and only the added authority changes the outcome.
  for (const auto& c : kCases) {
    std::unique_ptr<NetworkContext> context = MakeContext(c.trust_test_ca);
    mojo::Remote<mojom::URLLoaderFactory> factory;
    context->CreateURLLoaderFactory(factory.BindNewPipeAndPassReceiver());
    std::vector<std::string> redirects;
    std::unique_ptr<ReadingClient> client =
        Load(factory.get(), GURL("https://other.example/page"), &redirects);
    ASSERT_TRUE(client->completion) << c.trust_test_ca;
    EXPECT_EQ(client->completion->error_code, c.error) << c.trust_test_ca;
    if (c.error == net::OK) {
      EXPECT_EQ(client->body, "https other.example");
    }
  }
}

// The first load stores the host with includeSubDomains, which covers sub.pin.example but not
// other.example. The second asks for the subdomain over http and must be redirected to https
// before connecting.
TEST_F(NetworkContextHstsTest, PinnedHostAndItsSubdomainsGoHttpsFirst) {
  std::vector<std::string> redirects;
  EXPECT_EQ(
      Load(factory_.get(), GURL("https://pin.example/pin"), &redirects)->body,
      "pinned");
  EXPECT_TRUE(Pinned("pin.example"));
  EXPECT_TRUE(Pinned("sub.pin.example"));
  EXPECT_FALSE(Pinned("other.example"));

  std::unique_ptr<ReadingClient> client =
      Load(factory_.get(), GURL("http://sub.pin.example/page"), &redirects);
  // Both loads share the vector, so a single entry also shows that the https load wasn't
  // redirected.
  EXPECT_EQ(redirects,
            std::vector<std::string>({"https://sub.pin.example/page HSTS"}));
  EXPECT_EQ(client->body, "https sub.pin.example");
}

// The header counts only over https. Besides asking the store, the second load checks the effect:
// the page still comes from the plain server, with no redirect.
TEST_F(NetworkContextHstsTest, HeaderOverPlainHttpPinsNothing) {
  std::vector<std::string> redirects;
  EXPECT_EQ(
      Load(factory_.get(), GURL("http://plain.example/pin"), &redirects)->body,
      "pinned");
  EXPECT_FALSE(Pinned("plain.example"));
  EXPECT_EQ(
      Load(factory_.get(), GURL("http://plain.example/page"), &redirects)->body,
      "http plain.example");
  EXPECT_TRUE(redirects.empty());
}

// A header client that drops the header, or fails the request.
class StrippingHeaderClient : public mojom::TrustedURLLoaderHeaderClient,
                              public mojom::TrustedHeaderClient {
 public:
  // The result is a net error code: net::OK lets the request go on, anything else is handed back
  // as its failure.
  explicit StrippingHeaderClient(int result) : result_(result) {}

  // Keeps the id so that tests can see which loaders asked. The receivers call back into this
  // object, so it has to stay in place while they are bound.
  void OnLoaderCreated(
      int32_t request_id,
      mojo::PendingReceiver<mojom::TrustedHeaderClient> receiver) override {
    request_ids.push_back(request_id);
    receivers_.Add(this, std::move(receiver));
  }
  void OnHeadersReceived(const std::string& headers,
                         OnHeadersReceivedCallback callback) override {
    // Parses the raw headers, drops the one field and hands on the rest, along with the fixed
    // result.
    auto parsed = base::MakeRefCounted<net::HttpResponseHeaders>(headers);
    parsed->RemoveHeader("Strict-Transport-Security");
    std::move(callback).Run(result_, parsed->raw_headers());
  }

  std::vector<int32_t> request_ids;
  mojo::Receiver<mojom::TrustedURLLoaderHeaderClient> receiver{this};

 private:
  const int result_;
  mojo::ReceiverSet<mojom::TrustedHeaderClient> receivers_;
};

// Shows that the store learns from the headers after the header client's edit, not from those the
// server sent. The server sends the HSTS header in each row, yet only the row that bypasses the
// header client ends up pinned; a request failed by the header client pins nothing either.
TEST_F(NetworkContextHstsTest, StoreFollowsTheHeadersTheHeaderClientHandsOn) {
  static const struct {
    uint32_t options;
    int header_client_result;
    int error;
    bool pinned;
  } kCases[] = {
      {mojom::kURLLoadOptionUseHeaderClient, net::OK, net::OK, false},
      {mojom::kURLLoadOptionUseHeaderClient, net::ERR_BLOCKED_BY_CLIENT,
       net::ERR_BLOCKED_BY_CLIENT, false},
      // Without the option the header client is not asked.
      {0, net::ERR_BLOCKED_BY_CLIENT, net::OK, true},
  };
  for (const auto& c : kCases) {
    std::unique_ptr<NetworkContext> context = MakeContext(true);
    StrippingHeaderClient header_client(c.header_client_result);
    mojo::Remote<mojom::URLLoaderFactory> factory;
    context->CreateURLLoaderFactory(
        factory.BindNewPipeAndPassReceiver(),
        header_client.receiver.BindNewPipeAndPassRemote());
    std::vector<std::string> redirects;
    std::unique_ptr<ReadingClient> client = Load(
        factory.get(), GURL("https://pin.example/pin"), &redirects, c.options);
    ASSERT_TRUE(client->completion) << c.options << " " << c.error;
    EXPECT_EQ(client->completion->error_code, c.error) << c.options;
    EXPECT_EQ(context->transport_security_state()->ShouldUpgradeToSSL(
                  net::NetworkAnonymizationKey(), "pin.example"),
              c.pinned)
        << c.options << " " << c.error;
    // The id 7 is the one Load passes for every request; without the option no loader is
    // announced, so the list stays empty.
    EXPECT_EQ(header_client.request_ids,
              c.options ? std::vector<int32_t>({7}) : std::vector<int32_t>())
        << c.options;
    // Ends the pipes before header_client leaves scope at the end of the row. Without the explicit
    // resets it would be destroyed ahead of the context, which is declared before it.
    factory.reset();
    client.reset();
    context.reset();
    base::RunLoop().RunUntilIdle();
  }
}

}  // namespace
}  // namespace network

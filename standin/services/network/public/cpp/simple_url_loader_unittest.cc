// The loader against a loopback server, through the blocking fetcher and
// through a network context's loaders, which must answer alike: bodies,
// uploads, redirects, failures and the refusal of unsafe header text.

#include "services/network/public/cpp/simple_url_loader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

#include "base/functional/bind.h"
#include "base/test/task_environment.h"
#include "base/test/test_future.h"
#include "net/base/net_errors.h"
#include "services/network/network_context.h"
#include "services/network/test/loopback_server.h"

namespace network {
namespace {

// Loaders of a network context on the test's sequence.
class ContextFactory : public SharedURLLoaderFactory {
 public:
  // `context` is not owned and must outlive the factory. Null is allowed and stands for a network
  // that has gone away.
  explicit ContextFactory(NetworkContext* context) : context_(context) {}

  bool BindURLLoaderFactory(
      mojo::PendingReceiver<mojom::URLLoaderFactory> receiver) override {
    if (context_) {
      context_->CreateURLLoaderFactory(std::move(receiver));
    }
    // No context: the receiver is dropped, as by a network gone.
    return true;
  }

 private:
  // Private because the reference count alone may delete the factory.
  ~ContextFactory() override = default;

  NetworkContext* const context_;
};

// The two routes SimpleURLLoader::Start() can take. The fixture is parameterised on it, so each
// TEST_P runs once per route with the same expectations.
enum class Road { kBlocking, kNetworkContext };

class SimpleURLLoaderTest : public testing::TestWithParam<Road> {
 protected:
  void SetUp() override {
    server_.http().Get("/body", [](const httplib::Request&,
                                   httplib::Response& res) {
      res.set_content("hello", "text/plain");
    });
    server_.http().Post("/echo", [this](const httplib::Request& req,
                                        httplib::Response& res) {
      // httplib runs handlers on its own threads while the test reads the count, so hits_ is
      // atomic.
      ++hits_;
      // Joins type, extra header and body with "|", so that one comparison checks all three.
      res.set_content(req.get_header_value("Content-Type") + "|" +
                          req.get_header_value("X-Extra") + "|" + req.body,
                      "text/plain");
    });
    server_.http().Get("/busy", [](const httplib::Request&,
                                   httplib::Response& res) {
      res.status = 503;
      res.set_header("Retry-After", "120");
    });
    server_.http().Get("/hop", [](const httplib::Request&,
                                  httplib::Response& res) {
      res.set_redirect("/body", 302);
    });
    server_.http().Get("/loop", [](const httplib::Request&,
                                   httplib::Response& res) {
      // Redirects to itself, so only the loader's redirect limit ends the request.
      res.set_redirect("/loop", 302);
    });
    ASSERT_TRUE(server_.Start());
    factory_ = GetParam() == Road::kBlocking
                   ? SharedURLLoaderFactory::Create()
                   : base::MakeRefCounted<ContextFactory>(&context_);
  }

  struct Outcome {
    std::optional<std::string> body;
    int net_error = 0;
    std::optional<std::string> retry_after;
  };

  // Runs one request to its end. The loader dies on return, so everything a test needs is copied
  // into the Outcome.
  Outcome Load(std::unique_ptr<ResourceRequest> request,
               const std::string* upload,
               size_t max_size = 1024) {
    auto loader = SimpleURLLoader::Create(std::move(request));
    if (upload) {
      loader->AttachStringForUpload(*upload, "application/json");
    }
    base::test::TestFuture<std::optional<std::string>> future;
    loader->DownloadToString(factory_.get(), future.GetCallback(), max_size);
    Outcome outcome;
    // Take() runs the message loop until the callback has fired; NetError() and ResponseInfo() are
    // only meaningful after that.
    outcome.body = future.Take();
    outcome.net_error = loader->NetError();
    if (loader->ResponseInfo() && loader->ResponseInfo()->headers) {
      outcome.retry_after =
          loader->ResponseInfo()->headers->GetNormalizedHeader("retry-after");
    }
    return outcome;
  }

  std::unique_ptr<ResourceRequest> Request(const std::string& path) {
    auto request = std::make_unique<ResourceRequest>();
    request->url = server_.GetURL(path);
    return request;
  }

  // Declared first, so it exists before the members below and is destroyed after them. Likewise
  // factory_ follows context_, whose raw pointer it may hold.
  base::test::TaskEnvironment task_environment_;
  NetworkContext context_{HostResolverRules()};
  test::LoopbackServer server_;
  scoped_refptr<SharedURLLoaderFactory> factory_;
  std::atomic<int> hits_{0};
};

TEST_P(SimpleURLLoaderTest, GetsTheBody) {
  Outcome outcome = Load(Request("/body"), nullptr);
  EXPECT_EQ(outcome.net_error, net::OK);
  EXPECT_EQ(outcome.body, "hello");
}

TEST_P(SimpleURLLoaderTest, FollowsRedirectsUpToFive) {
  Outcome hop = Load(Request("/hop"), nullptr);
  EXPECT_EQ(hop.net_error, net::OK);
  EXPECT_EQ(hop.body, "hello");

  // The server sees six requests: the first and five followed redirects. The sixth redirect breaks
  // the limit.
  Outcome loop = Load(Request("/loop"), nullptr);
  EXPECT_EQ(loop.net_error, net::ERR_UNSAFE_REDIRECT);
  EXPECT_FALSE(loop.body);
}

TEST_P(SimpleURLLoaderTest, PostsTheUploadWithItsHeaders) {
  auto request = Request("/echo");
  request->headers.SetHeader("X-Extra", "value");
  const std::string upload = "{\"a\":1}";
  Outcome outcome = Load(std::move(request), &upload);
  EXPECT_EQ(outcome.net_error, net::OK);
  // The request's own X-Extra header must survive next to the Content-Type that comes with the
  // upload.
  EXPECT_EQ(outcome.body, "application/json|value|{\"a\":1}");
}

TEST_P(SimpleURLLoaderTest, FailsWithoutBodyAndKeepsHeaders) {
  Outcome busy = Load(Request("/busy"), nullptr);
  EXPECT_EQ(busy.net_error, net::ERR_HTTP_RESPONSE_CODE_FAILURE);
  EXPECT_FALSE(busy.body);
  // Headers must reach the caller even though the body does not; this one is read through
  // ResponseInfo().
  EXPECT_EQ(busy.retry_after, "120");

  // "hello" has 5 bytes, one more than the limit of 4; a limit of 5 would let it through.
  Outcome too_big = Load(Request("/body"), nullptr, /*max_size=*/4);
  EXPECT_EQ(too_big.net_error, net::ERR_FILE_TOO_BIG);
  EXPECT_FALSE(too_big.body);

  auto ftp = std::make_unique<ResourceRequest>();
  // Needs no server: the blocking route refuses the scheme before it creates a curl handle.
  ftp->url = GURL("ftp://127.0.0.1/x");
  EXPECT_EQ(Load(std::move(ftp), nullptr).net_error, net::ERR_INVALID_URL);
}

TEST_P(SimpleURLLoaderTest, RefusesHeaderTextWithLineBreaksOrNul) {
  // The last value needs its length of 3 spelled out; from the literal alone the string would stop
  // at the NUL and become a plain "a", which is a valid value.
  static const std::string kBadValues[] = {
      "a\r\nX-Injected: 1", "a\nb", "a\rb", std::string("a\0b", 3)};
  for (const std::string& value : kBadValues) {
    auto request = Request("/echo");
    request->headers.SetHeader("X-Extra", value);
    const std::string upload = "x";
    Outcome outcome = Load(std::move(request), &upload);
    EXPECT_EQ(outcome.net_error, net::ERR_INVALID_ARGUMENT) << value;
    EXPECT_FALSE(outcome.body) << value;
  }
  // Shows that refusal comes before sending: a request that reached /echo would have been counted.
  EXPECT_EQ(hits_, 0);
}

INSTANTIATE_TEST_SUITE_P(Roads,
                         SimpleURLLoaderTest,
                         testing::Values(Road::kBlocking,
                                         Road::kNetworkContext),
                         [](const testing::TestParamInfo<Road>& info) {
                           // Supplies the suffix of the test names, so a failure shows its route,
                           // as in Roads/SimpleURLLoaderTest.GetsTheBody/Blocking.
                           return info.param == Road::kBlocking
                                      ? "Blocking"
                                      : "NetworkContext";
                         });

// A network that drops the loader's pipes before it completes fails the
// request rather than leaving its callback waiting.
TEST(SimpleURLLoaderNetworkTest, DroppedPipeFailsTheRequest) {
  base::test::TaskEnvironment task_environment;
  // Without a context the factory accepts the receiver and drops it. The loader and client pipes
  // then close before any completion, and NetworkLoad::OnDisconnect() turns that into ERR_FAILED.
  auto factory = base::MakeRefCounted<ContextFactory>(nullptr);
  auto request = std::make_unique<ResourceRequest>();
  // The address is never contacted, since no factory is there to act on it.
  request->url = GURL("http://127.0.0.1:1/x");
  auto loader = SimpleURLLoader::Create(std::move(request));
  base::test::TestFuture<std::optional<std::string>> future;
  loader->DownloadToString(factory.get(), future.GetCallback(), 1024);
  // Would wait here in vain if the closed pipes did not finish the request.
  EXPECT_FALSE(future.Take());
  EXPECT_EQ(loader->NetError(), net::ERR_FAILED);
}

}  // namespace
}  // namespace network

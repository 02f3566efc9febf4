// The fallback fetch through a network context's real loader to a loopback
// https server that stands for the fallback endpoint's host.

#include "components/pelva_search/browser/pelva_search_fallback_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/command_line.h"
#include "base/functional/bind.h"
#include "base/functional/callback_helpers.h"
#include "base/run_loop.h"
#include "base/task/sequenced_task_runner.h"
#include "base/test/task_environment.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "net/base/load_flags.h"
#include "net/base/net_errors.h"
#include "services/network/host_resolver_rules.h"
#include "services/network/network_context.h"
#include "services/network/public/cpp/shared_url_loader_factory.h"
#include "services/network/test/context_url_loader_factory.h"
#include "services/network/test/loopback_server.h"
#include "services/network/test/test_certificate.h"

namespace pelva_search {
namespace {

// Four times smaller than kMaxBodySize, so a body of this size has to be delivered, not refused.
constexpr size_t kEightMegabytes = 8 * 1024 * 1024;

// Answers each fetch with the next of `errors` (then net::OK with the
// body "done") and records what was asked.
class FakeFactory : public network::SharedURLLoaderFactory {
 public:
  explicit FakeFactory(std::vector<int> errors) : errors_(std::move(errors)) {}
  FetchResult FetchBlocking(const Fetch& fetch) override {
    // Fetches run on pool threads and may overlap, so recording the request and picking its result
    // happen under one lock.
    std::lock_guard<std::mutex> hold(lock_);
    requests_.push_back(fetch.request);
    FetchResult result;
    // The request just stored gives the index: with one error listed, the first fetch has n = 0
    // and fails, and the second has n = 1, past the end, and succeeds.
    const size_t n = requests_.size() - 1;
    result.net_error = n < errors_.size() ? errors_[n] : net::OK;
    if (result.net_error == net::OK) {
      result.body = "done";
    }
    return result;
  }
  // Returns a copy made under the lock, so a test can walk it without holding up or racing a
  // fetch.
  std::vector<network::ResourceRequest> requests() {
    std::lock_guard<std::mutex> hold(lock_);
    return requests_;
  }

 private:
  // Private because the object is reference counted: only dropping the last reference may delete
  // it.
  ~FakeFactory() override = default;
  const std::vector<int> errors_;
  std::mutex lock_;
  std::vector<network::ResourceRequest> requests_;
};

// One fetch's reply; Wait() runs the test's sequence until it is there
// without waiting for the pool, where a held request sits.
struct Reply {
  // A RunLoop can be run once only. Looking at the text first avoids running it after the reply
  // has come, as when another Wait() already pumped this reply through.
  void Wait() {
    if (!text) {
      run_loop.Run();
    }
  }
  std::optional<std::string> text;
  base::RunLoop run_loop;
};

class PelvaSearchFallbackHostTest : public testing::Test {
 protected:
  void SetUp() override {
    // Runs on the server's side, off the test's sequence, and lets the query choose the behaviour.
    // Ordinary queries get an echo of the target, the geo header and the cookie, so a test can
    // read from the reply what was sent.
    server_.http().Get("/search", [this](const httplib::Request& req,
                                         httplib::Response& res) {
      const std::string q = req.get_param_value("q");
      if (q == "hang") {
        // Quitting is posted to the test's sequence, where arrived_ runs. A promise hands out its
        // future only once, so a test may send just one "hang".
        main_thread_->PostTask(FROM_HERE, arrived_.QuitClosure());
        release_.get_future().wait();
        return;
      }
      if (q == "error") {
        res.status = 500;
        res.set_content("error page", "text/html");
        return;
      }
      if (q == "big" || q == "huge") {
        // "huge" is 33,554,433 bytes, a single byte over the limit, so it tests the exact edge.
        res.set_content(
            std::string(q == "big" ? kEightMegabytes
                                   : PelvaSearchFallbackHost::kMaxBodySize + 1,
                        'x'),
            "text/html");
        return;
      }
      res.set_header("Set-Cookie", "session=1");
      // The brackets tell a header that arrived from one that did not, which is echoed as "none".
      res.set_content(req.target + "|x-geo:" +
                          (req.has_header("x-geo")
                               ? "[" + req.get_header_value("x-geo") + "]"
                               : "none") +
                          "|cookie:" + req.get_header_value("Cookie"),
                      "text/html");
    });
    // The port is known only once the server is up, and the resolver rule below needs it.
    ASSERT_TRUE(server_.Start());
    // The context reads the switch when it is made.
    base::CommandLine* command_line = base::CommandLine::ForCurrentProcess();
    // The command line belongs to the whole process. Restoring the copy right after the context is
    // made keeps the rule from reaching contexts of other tests.
    const base::CommandLine saved = *command_line;
    command_line->AppendSwitchASCII(
        network::kHostResolverRulesSwitch,
        "MAP " + GetFallbackSearchEndpoint().host() +
            " 127.0.0.1:" + std::to_string(server_.port()));
    context_ = std::make_unique<network::NetworkContext>();
    *command_line = saved;
    // Without this the context would reject the server's test certificate and each https fetch
    // would fail.
    context_->set_test_ca_certificates(certificate_.ca_pem());
    host_ = std::make_unique<PelvaSearchFallbackHost>(
        base::MakeRefCounted<network::test::ContextURLLoaderFactory>(
            context_.get()));
    receiver_ = std::make_unique<mojo::Receiver<mojom::PelvaSearchFallback>>(
        host_.get(), remote_.BindNewPipeAndPassReceiver());
  }
  void TearDown() override {
    // A held request must not keep the pool, and so the test, waiting.
    Release();
    // The receiver points at the host, so it goes first. Destroying the host ends its fetches, the
    // loop then drains what they had posted, and only after that do the context and the server go.
    receiver_.reset();
    host_.reset();
    task_environment_.RunUntilIdle();
    context_.reset();
    server_.Stop();
  }

  void Release() {
    // A promise throws if it is set twice, and TearDown() calls this again after tests that have
    // already released the request.
    if (!released_) {
      released_ = true;
      release_.set_value();
    }
  }

  // Sends one fetch; its reply lands in the returned slot.
  std::shared_ptr<Reply> Fetch(const std::string& query,
                               const std::string& language = "",
                               const std::string& country = "",
                               const std::string& geo = "",
                               bool safe_search = false,
                               int32_t page_index = 0) {
    // The callback shares ownership of the slot, so a late reply never writes to freed memory,
    // even if the test has let go of it.
    auto reply = std::make_shared<Reply>();
    remote_->FetchBackupResults(
        query, language, country, geo, safe_search, page_index,
        base::BindOnce(
            [](std::shared_ptr<Reply> reply, const std::string& text) {
              reply->text = text;
              reply->run_loop.Quit();
            },
            reply));
    return reply;
  }
  std::optional<std::string> FetchNow(const std::string& query,
                                      const std::string& language = "",
                                      const std::string& country = "",
                                      const std::string& geo = "",
                                      bool safe_search = false,
                                      int32_t page_index = 0) {
    std::shared_ptr<Reply> reply =
        Fetch(query, language, country, geo, safe_search, page_index);
    reply->Wait();
    return reply->text;
  }

  base::test::TaskEnvironment task_environment_;
  // Issued for the endpoint's own host name: the resolver rule changes only the address, while the
  // certificate is still checked against the name in the URL.
  network::test::TestCertificate certificate_{
      {GetFallbackSearchEndpoint().host()}};
  network::test::LoopbackServer server_{&certificate_};
  // Taken during construction, so task_environment_ has to be declared earlier for a current
  // default runner to exist.
  const scoped_refptr<base::SequencedTaskRunner> main_thread_ =
      base::SequencedTaskRunner::GetCurrentDefault();
  // Quit once the held request reached the server.
  base::RunLoop arrived_;
  std::promise<void> release_;
  bool released_ = false;
  std::unique_ptr<network::NetworkContext> context_;
  std::unique_ptr<PelvaSearchFallbackHost> host_;
  mojo::Remote<mojom::PelvaSearchFallback> remote_;
  std::unique_ptr<mojo::Receiver<mojom::PelvaSearchFallback>> receiver_;
};

// The loopback server drops a header with an empty value, so an empty geo
// shows as none here; the recording factory below sees it sent.
TEST_F(PelvaSearchFallbackHostTest, TheRequestCarriesItsParametersInOrder) {
  // The expected text is the server's echo. "x&safe=off" comes back as "x%26safe%3Doff", so a
  // value cannot add a parameter of its own, and a page index of -1 passes through unchanged.
  struct Case {
    std::string query, language, country, geo;
    bool safe_search;
    int32_t page_index;
    std::string expected;
  } const kCases[] = {
      {"a b&c", "", "", "", false, 0,
       "/search?q=a+b%26c&start=0|x-geo:none|cookie:"},
      {"x", "", "", "", false, -1, "/search?q=x&start=-1|x-geo:none|cookie:"},
      {"", "", "", "", false, 20, "/search?q=&start=20|x-geo:none|cookie:"},
      {"x", "de", "at", "48.2,16.4", true, 10,
       "/search?q=x&start=10&hl=de&gl=at&safe=active|x-geo:[48.2,16.4]|"
       "cookie:"},
      {"x", "", "us", "", true, 0,
       "/search?q=x&start=0&gl=us&safe=active|x-geo:none|cookie:"},
      {"x&safe=off", "en&gl=zz", "", "", false, 0,
       "/search?q=x%26safe%3Doff&start=0&hl=en%26gl%3Dzz|x-geo:none|cookie:"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(c.expected, FetchNow(c.query, c.language, c.country, c.geo,
                                   c.safe_search, c.page_index))
        << c.query << " " << c.language << " " << c.page_index;
  }
  EXPECT_EQ(0u, host_->in_flight_count_for_testing());
}

TEST_F(PelvaSearchFallbackHostTest, NoCookieOrCachedAnswerIsUsed) {
  // The server sets a cookie each time; the next request neither sends it
  // nor is answered from a cache.
  for (int i = 0; i < 2; ++i) {
    // The second round is the telling one: had the first answer's cookie been kept and sent, the
    // echo would end in "cookie:session=1".
    EXPECT_EQ("/search?q=same&start=0|x-geo:none|cookie:", FetchNow("same"))
        << i;
  }
}

TEST_F(PelvaSearchFallbackHostTest, FailuresReplyEmpty) {
  struct Case {
    const char* what;
    std::string query;
    std::string geo;
  } const kCases[] = {
      {"an error status", "error", ""},
      {"a body over the limit", "huge", ""},
      {"a geo with CR LF", "x", "1\r\nCookie: a=b"},
      {"a geo with NUL", "x", std::string("1\0", 2)},
  };
  for (const Case& c : kCases) {
    // Comparing with an optional tells an empty reply from a reply that never came.
    EXPECT_EQ(std::optional<std::string>(""), FetchNow(c.query, "", "", c.geo))
        << c.what;
  }
  EXPECT_EQ(0u, host_->in_flight_count_for_testing());
  // A refused geo costs the caller only that one answer; the pipe stays usable.
  EXPECT_TRUE(remote_.is_connected());
}

TEST_F(PelvaSearchFallbackHostTest, ABigBodyArrivesWhole) {
  std::optional<std::string> body = FetchNow("big");
  ASSERT_TRUE(body);
  EXPECT_EQ(kEightMegabytes, body->size());
}

TEST_F(PelvaSearchFallbackHostTest, FetchesReplyEachWithItsOwnBodyInAnyOrder) {
  // The held fetch in the middle completes last: the ones before and after
  // it finish while it is still in flight.
  std::shared_ptr<Reply> before = Fetch("before");
  // Sits between the two others in the host's list, so their removal has to leave this fetch's
  // iterator intact.
  std::shared_ptr<Reply> held = Fetch("hang");
  std::shared_ptr<Reply> after = Fetch("after");
  // Returns once the server holds the request, so the fetch is known to be in flight for the
  // checks that follow.
  arrived_.Run();
  before->Wait();
  after->Wait();
  EXPECT_FALSE(held->text);
  // Both neighbours have been erased by now, and the held loader is the one left.
  EXPECT_EQ(1u, host_->in_flight_count_for_testing());
  Release();
  held->Wait();
  EXPECT_EQ("", *held->text);  // The held request was answered with nothing.
  EXPECT_EQ("/search?q=before&start=0|x-geo:none|cookie:", *before->text);
  EXPECT_EQ("/search?q=after&start=0|x-geo:none|cookie:", *after->text);
  EXPECT_EQ(0u, host_->in_flight_count_for_testing());
}

TEST_F(PelvaSearchFallbackHostTest, ClosingThePipeCancelsWithoutAReply) {
  std::shared_ptr<Reply> reply = Fetch("hang");
  arrived_.Run();
  // Same order as in TearDown(), which later finds both pointers empty. The server is released
  // only afterwards, so its answer arrives when no host is left to pass it on.
  receiver_.reset();
  host_.reset();
  Release();
  task_environment_.RunUntilIdle();
  EXPECT_FALSE(reply->text);
}

TEST(PelvaSearchFallbackHostFakeTest, OnlyANetworkChangeIsRetriedAndOnce) {
  struct Case {
    const char* what;
    // The results in the order the fetches get them. With two network changes the single retry
    // fails as well, giving "" after 2 fetches; a connection reset is not retried at all.
    std::vector<int> errors;
    std::string reply;
    size_t fetches;
  } const kCases[] = {
      {"no failure", {}, "done", 1},
      {"one network change", {net::ERR_NETWORK_CHANGED}, "done", 2},
      {"two network changes",
       {net::ERR_NETWORK_CHANGED, net::ERR_NETWORK_CHANGED},
       "",
       2},
      {"another failure", {net::ERR_CONNECTION_RESET}, "", 1},
  };
  base::test::TaskEnvironment task_environment;
  for (const Case& c : kCases) {
    // A new factory for each case, so its request count and its place in the error list start from
    // zero.
    auto factory = base::MakeRefCounted<FakeFactory>(c.errors);
    PelvaSearchFallbackHost host(factory);
    std::optional<std::string> reply;
    // Called directly, without a pipe. The callback writes to a local, so the loop is drained
    // before the case ends.
    host.FetchBackupResults(
        "q", "", "", "", false, 0,
        base::BindOnce([](std::optional<std::string>* out,
                          const std::string& text) { *out = text; },
                       &reply));
    task_environment.RunUntilIdle();
    EXPECT_EQ(std::optional<std::string>(c.reply), reply) << c.what;
    EXPECT_EQ(c.fetches, factory->requests().size()) << c.what;
  }
}

TEST(PelvaSearchFallbackHostFakeTest, TheRequestKeepsNothingAndSendsGeo) {
  base::test::TaskEnvironment task_environment;
  auto factory = base::MakeRefCounted<FakeFactory>(std::vector<int>());
  PelvaSearchFallbackHost host(factory);
  for (const char* geo : {"", "48.2,16.4"}) {
    // Both fetches are started before the loop runs, and their replies are ignored because only
    // the recorded requests matter here.
    host.FetchBackupResults("q", "", "", geo, false, 0, base::DoNothing());
  }
  task_environment.RunUntilIdle();
  const std::vector<network::ResourceRequest> requests = factory->requests();
  ASSERT_EQ(2u, requests.size());
  // The pool may fetch in either order.
  std::vector<std::optional<std::string>> geos;
  for (const network::ResourceRequest& request : requests) {
    // A missing header would give an empty optional, which differs from "", so the final
    // comparison proves that an empty geo is sent as a header with an empty value.
    geos.push_back(request.headers.GetHeader("x-geo"));
    EXPECT_EQ("GET", request.method);
    EXPECT_EQ(GetFallbackSearchEndpoint().host(), request.url.host());
    EXPECT_EQ("/search", request.url.path());
    EXPECT_EQ(net::LOAD_DO_NOT_SAVE_COOKIES | net::LOAD_BYPASS_CACHE |
                  net::LOAD_DISABLE_CACHE,
              request.load_flags);
    EXPECT_EQ(network::mojom::CredentialsMode::kOmit, request.credentials_mode);
  }
  // Sorting makes the comparison independent of which fetch was recorded first; "" sorts before
  // "48.2,16.4".
  std::sort(geos.begin(), geos.end());
  EXPECT_EQ((std::vector<std::optional<std::string>>{"", "48.2,16.4"}), geos);
}

}  // namespace
}  // namespace pelva_search

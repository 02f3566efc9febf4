// Host resolution with c-ares against a loopback DNS server that serves
// CNAME chains: aliases in order, loops and dead ends, the host-resolver
// rules, and connections made where the resolver says.

#include "services/network/host_resolver.h"

#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/run_loop.h"
#include "base/test/task_environment.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "net/base/host_port_pair.h"
#include "net/base/net_errors.h"
#include "net/base/network_anonymization_key.h"
#include "services/network/network_context.h"
#include "services/network/test/loopback_dns_server.h"
#include "services/network/test/loopback_server.h"

namespace network {
namespace {

// Puts one space between items, so a whole list can be compared with a single literal in the case
// tables.
std::string Join(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& item : items) {
    out += (out.empty() ? "" : " ") + item;
  }
  return out;
}

// Leaves the ports out, so the tables list bare addresses whatever port a case asked for.
std::string Addresses(const net::AddressList& list) {
  std::vector<std::string> texts;
  for (const net::IPEndPoint& endpoint : list.endpoints()) {
    texts.push_back(endpoint.ToStringWithoutPort());
  }
  return Join(texts);
}

// Gives each test its own DNS server with the same records. Tests of this class call the resolver
// directly and block on it, so they need no task environment.
class HostResolverTest : public testing::Test {
 protected:
  void SetUp() override {
    dns_.AddAddress("plain.test", "10.0.0.1");
    dns_.AddAlias("ads.news.test", "tracker.example");
    dns_.AddAddress("tracker.example", "10.0.0.2");
    // A chain of two links, a.test to b.test to c.test; only its end has an address.
    dns_.AddAlias("a.test", "b.test");
    dns_.AddAlias("b.test", "c.test");
    dns_.AddAddress("c.test", "10.0.0.3");
    // Two names that point at each other, then one that points at itself: neither chain ever
    // reaches an address.
    dns_.AddAlias("loop1.test", "loop2.test");
    dns_.AddAlias("loop2.test", "loop1.test");
    dns_.AddAlias("self.test", "self.test");
    // The target has no record, so this chain ends without an address.
    dns_.AddAlias("dangling.test", "nowhere.test");
    dns_.AddAlias("mapped.test", "tracker.example");
    // These lead to loopback, where the connection test runs a real HTTP server; the 10.0.0.x
    // addresses are only compared, never connected to.
    dns_.AddAddress("site.test", "127.0.0.1");
    dns_.AddAlias("cdn.site.test", "site.test");
    ASSERT_TRUE(dns_.Start());
  }
  void TearDown() override { dns_.Stop(); }

  // The default empty text parses to no rules, which leaves DNS alone to answer.
  HostResolver MakeResolver(const char* rules = "") {
    HostResolver resolver(HostResolverRules::Parse(rules));
    resolver.set_dns_servers(dns_.address());
    return resolver;
  }

  test::LoopbackDnsServer dns_;
};

TEST_F(HostResolverTest, GivesAddressesAndAliasesCanonicalFirst) {
  struct Case {
    const char* host;
    bool include_canonical_name;
    int net_error;
    const char* addresses;
    const char* aliases;
  };
  // The end of the chain comes first, then the name asked for, then the links between: a.test
  // gives "c.test a.test b.test". Without include_canonical_name the addresses stay the same but
  // the alias list is empty. Mixed case in the query comes back in lower case, and an IP literal
  // has no aliases.
  static const Case kCases[] = {
      {"plain.test", true, net::OK, "10.0.0.1", "plain.test"},
      {"ads.news.test", true, net::OK, "10.0.0.2",
       "tracker.example ads.news.test"},
      {"ADS.News.test", true, net::OK, "10.0.0.2",
       "tracker.example ads.news.test"},
      {"a.test", true, net::OK, "10.0.0.3", "c.test a.test b.test"},
      {"a.test", false, net::OK, "10.0.0.3", ""},
      // Loops and dead ends resolve to nothing, never hang.
      {"loop1.test", true, net::ERR_NAME_NOT_RESOLVED, "", ""},
      {"self.test", true, net::ERR_NAME_NOT_RESOLVED, "", ""},
      {"dangling.test", true, net::ERR_NAME_NOT_RESOLVED, "", ""},
      {"unknown.test", true, net::ERR_NAME_NOT_RESOLVED, "", ""},
      {"10.1.2.3", true, net::OK, "10.1.2.3", ""},
  };
  const HostResolver resolver = MakeResolver();
  for (const Case& c : kCases) {
    const HostResolver::Result result =
        resolver.ResolveBlocking(c.host, 443, c.include_canonical_name);
    EXPECT_EQ(result.net_error, c.net_error) << c.host;
    EXPECT_EQ(Addresses(result.addresses), c.addresses) << c.host;
    EXPECT_EQ(Join(result.addresses.dns_aliases()), c.aliases) << c.host;
  }
}

// A mapped host answers with the rule's destination and has no aliases,
// though DNS would give it some; an excluded one resolves normally.
TEST_F(HostResolverTest, RulesComeFirstAndLendNoAliases) {
  struct Case {
    const char* rules;
    const char* host;
    const char* addresses;
    const char* aliases;
  };
  // In the second case the rule's destination is itself a name, which DNS turns into 10.0.0.1. In
  // the third the EXCLUDE stands before MAP * and so wins, which brings back the CNAME chain's
  // address and aliases.
  static const Case kCases[] = {
      {"MAP mapped.test 127.0.0.5:8080", "mapped.test", "127.0.0.5", ""},
      {"MAP * plain.test", "mapped.test", "10.0.0.1", ""},
      {"EXCLUDE mapped.test, MAP * 127.0.0.5", "mapped.test", "10.0.0.2",
       "tracker.example mapped.test"},
  };
  for (const Case& c : kCases) {
    const HostResolver::Result result =
        MakeResolver(c.rules).ResolveBlocking(c.host, 80, true);
    EXPECT_EQ(result.net_error, net::OK) << c.rules;
    EXPECT_EQ(Addresses(result.addresses), c.addresses) << c.rules;
    EXPECT_EQ(Join(result.addresses.dns_aliases()), c.aliases) << c.rules;
  }
}

// Keeps the one answer of a ResolveHost call and ends the run loop that waits for it. It binds its
// own receiver, so it must live until that loop has ended.
class RecordingResolveClient : public mojom::ResolveHostClient {
 public:
  explicit RecordingResolveClient(base::RunLoop* loop) : loop_(loop) {}
  void OnComplete(int32_t result,
                  const net::ResolveErrorInfo& info,
                  const std::optional<net::AddressList>& addresses) override {
    // The parameter hides the field of the same name, hence the explicit this.
    this->result = result;
    error = info.error;
    if (addresses) {
      aliases = Join(addresses->dns_aliases());
    }
    // Comes last, so that the fields are filled in by the time the test reads them.
    loop_->Quit();
  }

  // Empty until an answer arrives, which keeps no answer apart from net::OK.
  std::optional<int> result;
  int error = 0;
  std::string aliases;
  mojo::Receiver<mojom::ResolveHostClient> receiver{this};

 private:
  base::RunLoop* const loop_;
};

class NetworkContextResolveTest : public HostResolverTest {
 protected:
  // NetworkContext posts its blocking work to the thread pool and gets replies on the calling
  // sequence; both need this environment.
  base::test::TaskEnvironment task_environment_;
};

TEST_F(NetworkContextResolveTest, ResolveHostAnswersOnTheContextsSequence) {
  struct Case {
    const char* host;
    bool include_canonical_name;
    int result;
    const char* aliases;
  };
  static const Case kCases[] = {
      {"ads.news.test", true, net::OK, "tracker.example ads.news.test"},
      {"ads.news.test", false, net::OK, ""},
      {"loop1.test", true, net::ERR_NAME_NOT_RESOLVED, ""},
  };
  NetworkContext context{HostResolverRules()};
  // Must come before the first request, since ResolveHost hands the resolver to its task at the
  // time of the call.
  context.host_resolver().set_dns_servers(dns_.address());
  for (const Case& c : kCases) {
    base::RunLoop loop;
    RecordingResolveClient client(&loop);
    auto parameters = std::make_unique<mojom::ResolveHostParameters>();
    parameters->dns_query_type = mojom::DnsQueryType::A;
    parameters->include_canonical_name = c.include_canonical_name;
    context.ResolveHost(net::HostPortPair(c.host, 443),
                        net::NetworkAnonymizationKey(), std::move(parameters),
                        client.receiver.BindNewPipeAndPassRemote());
    // Returns once OnComplete has quit the loop.
    loop.Run();
    EXPECT_EQ(client.result, c.result) << c.host;
    EXPECT_EQ(client.error, c.result) << c.host;
    // A failed lookup passes no address list, so the client's aliases stay empty for loop1.test.
    EXPECT_EQ(client.aliases, c.aliases) << c.host;
  }
}

// Records how a load ended.
class CompletionClient : public mojom::URLLoaderClient {
 public:
  explicit CompletionClient(base::RunLoop* loop) : loop_(loop) {}
  void OnReceiveEarlyHints() override {}
  void OnReceiveResponse(mojom::URLResponseHeadPtr head,
                         mojo::ScopedDataPipeConsumerHandle body,
                         std::optional<std::vector<uint8_t>>) override {
    // Set only when response headers arrive, so an empty status means that no server answered.
    status = head->headers->response_code();
    // Holding the handle keeps the reading end open. If it were dropped here, the loader's write
    // could fail and the load would end in ERR_ABORTED instead of net::OK.
    body_ = std::move(body);
  }
  void OnReceiveRedirect(const net::RedirectInfo&,
                         mojom::URLResponseHeadPtr) override {}
  void OnUploadProgress(int64_t, int64_t, base::OnceClosure) override {}
  void OnTransferSizeUpdated(int32_t) override {}
  void OnComplete(const URLLoaderCompletionStatus& status) override {
    error = status.error_code;
    loop_->Quit();
  }

  std::optional<int> status;
  std::optional<int> error;
  mojo::Receiver<mojom::URLLoaderClient> receiver{this};
  mojo::Remote<mojom::URLLoader> loader;

 private:
  base::RunLoop* const loop_;
  mojo::ScopedDataPipeConsumerHandle body_;
};

// A connection goes to the address the resolver found at the end of the
// host's CNAME chain; a host that does not resolve fails before any
// connection.
TEST_F(NetworkContextResolveTest, ConnectionsGoWhereTheResolverSays) {
  test::LoopbackServer server;
  // The handler runs on a thread of the HTTP server while the test reads the list on its own.
  std::mutex lock;
  std::vector<std::string> hosts_seen;
  server.http().Get("/x",
                    [&](const httplib::Request& req, httplib::Response& res) {
                      std::lock_guard guard(lock);
                      // The Host header shows which name the request was made for, which the
                      // loopback address alone could not tell.
                      hosts_seen.push_back(req.get_header_value("Host"));
                      res.set_content("ok", "text/plain");
                    });
  ASSERT_TRUE(server.Start());
  const std::string port = std::to_string(server.port());
  struct Case {
    const char* host;
    int error;
    bool reaches_server;
  };
  static const Case kCases[] = {
      {"site.test", net::OK, true},
      {"cdn.site.test", net::OK, true},
      {"loop1.test", net::ERR_NAME_NOT_RESOLVED, false},
      {"unknown.test", net::ERR_NAME_NOT_RESOLVED, false},
  };
  NetworkContext context{HostResolverRules()};
  context.host_resolver().set_dns_servers(dns_.address());
  mojo::Remote<mojom::URLLoaderFactory> factory;
  context.CreateURLLoaderFactory(factory.BindNewPipeAndPassReceiver());
  for (const Case& c : kCases) {
    base::RunLoop loop;
    CompletionClient client(&loop);
    ResourceRequest request;
    // The server's port is part of the URL because the DNS records carry addresses only.
    request.url = GURL(std::string("http://") + c.host + ":" + port + "/x");
    factory->CreateLoaderAndStart(client.loader.BindNewPipeAndPassReceiver(), 1,
                                  0, request,
                                  client.receiver.BindNewPipeAndPassRemote(),
                                  net::MutableNetworkTrafficAnnotationTag());
    loop.Run();
    EXPECT_EQ(client.error, c.error) << c.host;
    EXPECT_EQ(client.status.has_value(), c.reaches_server) << c.host;
    // Held to the end of the iteration, so it covers the clear below as well.
    std::lock_guard guard(lock);
    // The list is emptied after each case, so the count is of this case's requests alone; zero
    // shows that a failed lookup made no request.
    EXPECT_EQ(hosts_seen.size(), c.reaches_server ? 1u : 0u) << c.host;
    if (c.reaches_server && !hosts_seen.empty()) {
      // The request keeps the name from the URL: cdn.site.test connects to the address of
      // site.test but still sends cdn.site.test as its host.
      EXPECT_EQ(hosts_seen[0], std::string(c.host) + ":" + port);
    }
    hosts_seen.clear();
  }
  // Closing the factory pipe and running the idle loop lets pending disconnect work finish while
  // the context is still alive.
  factory.reset();
  base::RunLoop().RunUntilIdle();
  // Stopped while the lock and the list still exist, as the handler holds references to both.
  server.Stop();
}

}  // namespace
}  // namespace network

// The browser's own requests through the browser-process object as the
// browser makes it: each leaves the system network context as the
// system's rewriting made it, and reaches a loopback server that stands for
// every host.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "base/command_line.h"
#include "base/files/scoped_temp_dir.h"
#include "base/synchronization/lock.h"
#include "base/test/task_environment.h"
#include "base/test/test_future.h"
#include "browser/pelva_browser_process_impl.h"
#include "chrome/browser/net/system_network_context_manager.h"
#include "chrome/browser/startup_data.h"
#include "components/static_redirect_helper/pelva_service_key_helper.h"
#include "components/static_redirect_helper/static_redirect_settings.h"
#include "net/base/net_errors.h"
#include "services/network/host_resolver_rules.h"
#include "services/network/public/cpp/simple_url_loader.h"
#include "services/network/test/loopback_server.h"
#include "services/network/test/test_certificate.h"

namespace {

// What one server saw of the last request.
struct Seen {
  // Guards the fields below: the server handlers write them and the test body reads them, each
  // under this lock.
  base::Lock lock;
  std::string scheme;
  std::string host;
  std::string path;
  std::string service_key;
};

// Shared by both servers. The request itself does not say how it arrived, so each handler passes
// its own scheme, and `seen->scheme` then tells which server was reached.
void Record(Seen* seen,
            const std::string& scheme,
            const httplib::Request& req,
            httplib::Response& res) {
  base::AutoLock lock(seen->lock);
  seen->scheme = scheme;
  seen->host = req.get_header_value("Host");
  seen->path = req.target;
  // A missing header reads as an empty string, which is what the row without a key expects.
  seen->service_key = req.get_header_value(
      kPelvaServiceKeyHeader);
  res.set_content("crx", "application/x-chrome-extension");
}

// Runs a browser process against two loopback servers: the TLS one plays the service proxy, the
// plain one every other host. A request's scheme and destination therefore show up as which server
// recorded it.
class PelvaSystemRequestEndToEndTest : public testing::Test {
 protected:
  // The order matters: the servers must be running before their ports can go into the resolver
  // rules, and the process must be initialised before its network context is asked for.
  void SetUp() override {
    ASSERT_TRUE(temp_dir_.CreateUniqueTempDir());
    tls_server_.http().Get(".*", [this](const httplib::Request& req,
                                        httplib::Response& res) {
      Record(&seen_, "https", req, res);
    });
    server_.http().Get(".*", [this](const httplib::Request& req,
                                    httplib::Response& res) {
      Record(&seen_, "http", req, res);
    });
    ASSERT_TRUE(tls_server_.Start());
    ASSERT_TRUE(server_.Start());

    startup_data_ = std::make_unique<StartupData>(temp_dir_.GetPath());
    startup_data_->CreateLocalState();
    process_ = std::make_unique<PelvaBrowserProcessImpl>(startup_data_.get());
    process_->Init();
    // The system context reads the switch when it is made.
    base::CommandLine* command_line = base::CommandLine::ForCurrentProcess();
    // The command line is shared by the whole test process, so a copy is kept and put back once
    // the context has been made. Otherwise the mapping would leak into later tests.
    const base::CommandLine saved = *command_line;
    command_line->AppendSwitchASCII(
        network::kHostResolverRulesSwitch,
        std::string("MAP ") + static_redirect_helper::kServiceProxyHost +
            " 127.0.0.1:" + std::to_string(tls_server_.port()) +
            ", MAP * 127.0.0.1:" + std::to_string(server_.port()));
    // This call must come while the switch is still set. The test CA is added because the TLS
    // server's certificate is not issued by a public authority, and the https request would fail
    // without it.
    process_->system_network_context_manager()
        ->GetContext()
        ->set_test_ca_certificates(certificate_.ca_pem());
    *command_line = saved;
  }

  // The process was given a raw pointer to the startup data, so it goes while that data, the
  // servers and the task environment still exist.
  void TearDown() override { process_.reset(); }

  base::test::TaskEnvironment task_environment_;
  base::ScopedTempDir temp_dir_;
  // Issued for the proxy's name, since the client checks the name in the URL and not the loopback
  // address. It is declared before the TLS server, which keeps to this order by taking its
  // address.
  network::test::TestCertificate certificate_{
      {static_redirect_helper::kServiceProxyHost}};
  network::test::LoopbackServer tls_server_{&certificate_};
  network::test::LoopbackServer server_;
  Seen seen_;
  std::unique_ptr<StartupData> startup_data_;
  std::unique_ptr<PelvaBrowserProcessImpl> process_;
};

// A component download from the update CDN leaves for the service proxy
// over https with the service key; a Widevine download is left alone and
// carries no key over http.
TEST_F(PelvaSystemRequestEndToEndTest, UpdateRequestsArriveRewritten) {
  // `host` has no port and `path` includes the query: the mapping changes where the connection
  // goes, not the Host header, and the handler records the whole request target.
  struct Case {
    const char* url;
    const char* scheme;
    const char* host;
    const char* path;
    bool service_key;
  } const kCases[] = {
      {"http://r2.gvt1.com/edgedl/release2/chrome_component/x/y.crx3?q",
       "https", static_redirect_helper::kServiceProxyHost,
       "/edgedl/release2/chrome_component/x/y.crx3?q", true},
      {"http://r2.gvt1.com/widevine/"
       "oimompecagnajdejgnnjijobebaeigek_4.10.crx3",
       "http", "r2.gvt1.com",
       "/widevine/oimompecagnajdejgnnjijobebaeigek_4.10.crx3", false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.url);
    auto request = std::make_unique<network::ResourceRequest>();
    request->url = GURL(c.url);
    auto loader = network::SimpleURLLoader::Create(std::move(request));
    base::test::TestFuture<std::optional<std::string>> future;
    // The limit of 1024 bytes leaves ample room for the three-byte body the servers send.
    loader->DownloadToString(process_->shared_url_loader_factory().get(),
                             future.GetCallback(), 1024);
    // `Take()` waits for the download to end, so the handler has already filled `seen_` when it is
    // read below. A failed download yields no string and fails here.
    EXPECT_EQ(future.Take(), "crx");
    EXPECT_EQ(loader->NetError(), net::OK);

    base::AutoLock lock(seen_.lock);
    EXPECT_EQ(seen_.scheme, c.scheme);
    EXPECT_EQ(seen_.host, c.host);
    EXPECT_EQ(seen_.path, c.path);
    EXPECT_EQ(seen_.service_key,
              c.service_key ? GetPelvaServiceKey()
                            : std::string());
  }
}

}  // namespace

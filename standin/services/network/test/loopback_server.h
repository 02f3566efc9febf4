// An HTTP or HTTPS server on 127.0.0.1 at a free port, for tests: handlers
// are added before Start(), and the server stops, and its thread is
// joined, when the object goes.
//
//   network::test::LoopbackServer server;
//   server.http().Get("/list", [](const httplib::Request&,
//                                 httplib::Response& res) { ... });
//   ASSERT_TRUE(server.Start());
//   GURL url = server.GetURL("/list");
//
//   // https, with a certificate made now for the names the test uses:
//   network::test::TestCertificate certificate({"a.example"});
//   network::test::LoopbackServer tls_server(&certificate);
//
// Threading: handlers run on the server's own threads.

#ifndef SERVICES_NETWORK_TEST_LOOPBACK_SERVER_H_
#define SERVICES_NETWORK_TEST_LOOPBACK_SERVER_H_

#include <httplib.h>

#include <memory>
#include <string>
#include <thread>

#include "services/network/test/test_certificate.h"
#include "url/gurl.h"

namespace network::test {

class LoopbackServer {
 public:
  LoopbackServer() : server_(std::make_unique<httplib::Server>()) {}
  // Serves https with `certificate`, which outlives the server.
  explicit LoopbackServer(const TestCertificate* certificate)
      : server_(std::make_unique<httplib::SSLServer>(
            certificate->server_certificate(),
            certificate->server_key())),
        scheme_("https") {}
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;
  ~LoopbackServer() { Stop(); }

  httplib::Server& http() { return *server_; }

  bool Start() {
    if (!server_->is_valid()) {
      return false;
    }
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) {
      return false;
    }
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) {
      std::this_thread::yield();
    }
    return true;
  }

  // Stops serving and joins the server's thread; done by the destructor
  // too.
  void Stop() {
    if (thread_.joinable()) {
      server_->stop();
      thread_.join();
    }
  }

  int port() const { return port_; }
  GURL GetURL(const std::string& path) const {
    return GURL(scheme_ + "://127.0.0.1:" + std::to_string(port_) + path);
  }

 private:
  std::unique_ptr<httplib::Server> server_;
  const std::string scheme_ = "http";
  std::thread thread_;
  int port_ = 0;
};

}  // namespace network::test

#endif  // SERVICES_NETWORK_TEST_LOOPBACK_SERVER_H_

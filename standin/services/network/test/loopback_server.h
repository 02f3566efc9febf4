// An HTTP server on 127.0.0.1 at a free port, for tests: handlers are
// added before Start(), and the server stops when the object goes.
//
//   network::test::LoopbackServer server;
//   server.http().Get("/list", [](const httplib::Request&,
//                                 httplib::Response& res) { ... });
//   ASSERT_TRUE(server.Start());
//   GURL url = server.GetURL("/list");
//
// Threading: handlers run on the server's own threads.

#ifndef SERVICES_NETWORK_TEST_LOOPBACK_SERVER_H_
#define SERVICES_NETWORK_TEST_LOOPBACK_SERVER_H_

#include <httplib.h>

#include <string>
#include <thread>

#include "url/gurl.h"

namespace network::test {

class LoopbackServer {
 public:
  LoopbackServer() = default;
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;
  ~LoopbackServer() {
    if (thread_.joinable()) {
      http_.stop();
      thread_.join();
    }
  }

  httplib::Server& http() { return http_; }

  bool Start() {
    port_ = http_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) {
      return false;
    }
    thread_ = std::thread([this] { http_.listen_after_bind(); });
    while (!http_.is_running()) {
      std::this_thread::yield();
    }
    return true;
  }

  int port() const { return port_; }
  GURL GetURL(const std::string& path) const {
    return GURL("http://127.0.0.1:" + std::to_string(port_) + path);
  }

 private:
  httplib::Server http_;
  std::thread thread_;
  int port_ = 0;
};

}  // namespace network::test

#endif  // SERVICES_NETWORK_TEST_LOOPBACK_SERVER_H_

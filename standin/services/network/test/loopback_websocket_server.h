// A WebSocket server on 127.0.0.1 at a free port, for tests: it records
// each opening handshake it reads, accepts it (or answers 401 when it
// asks for credentials the request lacks) and echoes messages until the
// peer closes. Stop() (or the destructor) closes every connection and
// joins the server's thread.
//
//   network::test::LoopbackWebSocketServer server;
//   ASSERT_TRUE(server.Start());
//   GURL url = server.GetURL("/chat");   // ws://127.0.0.1:PORT/chat
//   ...
//   EXPECT_EQ(server.handshakes()[0].Header("sec-gpc"), "1");
//
// Threading: any thread; the server runs on its own thread.

#ifndef SERVICES_NETWORK_TEST_LOOPBACK_WEBSOCKET_SERVER_H_
#define SERVICES_NETWORK_TEST_LOOPBACK_WEBSOCKET_SERVER_H_

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/thread_annotations.h"
#include "url/gurl.h"

namespace network::test {

class LoopbackWebSocketServer {
 public:
  // One opening handshake as the server read it.
  struct Handshake {
    std::string target;
    std::vector<std::pair<std::string, std::string>> headers;

    // The first value of `name` (any case); nullopt when absent.
    std::optional<std::string> Header(const std::string& name) const;
  };

  LoopbackWebSocketServer();
  LoopbackWebSocketServer(const LoopbackWebSocketServer&) = delete;
  LoopbackWebSocketServer& operator=(const LoopbackWebSocketServer&) = delete;
  ~LoopbackWebSocketServer();

  // Before Start(): handshakes without "Authorization: Basic <base64 of
  // user:password>" get 401 with a Basic challenge for `realm`.
  void RequireBasicAuth(std::string user,
                        std::string password,
                        std::string realm);

  bool Start();
  void Stop();

  int port() const { return port_; }
  GURL GetURL(const std::string& path) const;
  std::vector<Handshake> handshakes() const;

 private:
  struct State;

  std::shared_ptr<State> state_;
  std::thread thread_;
  int port_ = 0;
};

}  // namespace network::test

#endif  // SERVICES_NETWORK_TEST_LOOPBACK_WEBSOCKET_SERVER_H_

// The page's side of one WebSocket handshake, for tests: what reached it,
// and the open socket once there is one.
//
//   network::test::TestWebSocketHandshakeClient page;
//   factory.CreateWebSocket(url, {}, page.Bind(), {}, {});
//   page.Wait();            // established, failed or pipe closed
//   EXPECT_EQ(page.status(), 101);
//
// One handshake per object. Threading: the test's thread.

#ifndef SERVICES_NETWORK_TEST_TEST_WEBSOCKET_HANDSHAKE_CLIENT_H_
#define SERVICES_NETWORK_TEST_TEST_WEBSOCKET_HANDSHAKE_CLIENT_H_

#include <stdint.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/functional/bind.h"
#include "base/run_loop.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "services/network/public/mojom/websocket.mojom.h"

namespace network::test {

class TestWebSocketHandshakeClient : public mojom::WebSocketHandshakeClient {
 public:
  struct Failure {
    std::string message;
    int net_error = 0;
    int response_code = 0;
  };

  mojo::PendingRemote<mojom::WebSocketHandshakeClient> Bind() {
    auto remote = receiver_.BindNewPipeAndPassRemote();
    receiver_.set_disconnect_handler(base::BindOnce(
        [](TestWebSocketHandshakeClient* client) {
          client->closed_ = true;
          client->loop_.Quit();
        },
        this));
    return remote;
  }
  // Until the handshake is established, fails or its pipe closes.
  void Wait() { loop_.Run(); }

  // mojom::WebSocketHandshakeClient:
  void OnOpeningHandshakeStarted(
      mojom::WebSocketHandshakeRequestPtr request) override {
    started_.push_back(std::move(request));
  }
  void OnFailure(const std::string& message,
                 int32_t net_error,
                 int32_t response_code) override {
    failure_ = Failure{message, net_error, response_code};
    loop_.Quit();
  }
  void OnConnectionEstablished(
      mojo::PendingRemote<mojom::WebSocket> socket,
      mojo::PendingReceiver<mojom::WebSocketClient>,
      mojom::WebSocketHandshakeResponsePtr response,
      mojo::ScopedDataPipeConsumerHandle,
      mojo::ScopedDataPipeProducerHandle) override {
    socket_.Bind(std::move(socket));
    response_ = std::move(response);
    loop_.Quit();
  }

  // 101 once established; none before or after a failure.
  std::optional<int> status() const {
    return response_ ? std::optional<int>(response_->status_code)
                     : std::nullopt;
  }
  const mojom::WebSocketHandshakeResponse* response() const {
    return response_.get();
  }
  const std::vector<mojom::WebSocketHandshakeRequestPtr>& started() const {
    return started_;
  }
  const std::optional<Failure>& failure() const { return failure_; }
  bool closed() const { return closed_; }
  // Dropping the socket closes the connection.
  void CloseSocket() { socket_.reset(); }

 private:
  std::vector<mojom::WebSocketHandshakeRequestPtr> started_;
  std::optional<Failure> failure_;
  mojom::WebSocketHandshakeResponsePtr response_;
  bool closed_ = false;
  mojo::Remote<mojom::WebSocket> socket_;
  mojo::Receiver<mojom::WebSocketHandshakeClient> receiver_{this};
  base::RunLoop loop_;
};

}  // namespace network::test

#endif  // SERVICES_NETWORK_TEST_TEST_WEBSOCKET_HANDSHAKE_CLIENT_H_

/*
 * Runs a small echo server on one background thread and keeps a list of the opening handshakes it
 * has read. Start() binds, queues the first accept and only then spawns the thread, and Accept()
 * queues itself again after each connection. A Session has no owner but the shared pointer in its
 * pending handler, so it ends when it queues nothing more. The test and the server's thread share
 * State, where just the handshake list is locked; the credentials are plain fields to be set
 * before Start(). Stop() joins the thread before it swaps State for a fresh one.
 */
#include "services/network/test/loopback_websocket_server.h"

#include <functional>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include "base/base64.h"
#include "base/strings/string_util.h"

namespace network::test {

namespace {

namespace beast = boost::beast;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;
using tcp = boost::asio::ip::tcp;

}  // namespace

// What the server's thread shares with the test. Sessions point at it; it
// outlives them (they go with the io_context in Stop()).
struct LoopbackWebSocketServer::State {
  // Declared first so that it is destroyed last, after the acceptor built on it.
  boost::asio::io_context io_context;
  tcp::acceptor acceptor{io_context};
  // "Basic ..." that a handshake must carry; empty: none asked.
  std::string expected_authorization;
  std::string realm;

  mutable std::mutex lock;
  std::vector<Handshake> handshakes GUARDED_BY(lock);
};

namespace {

class Session : public std::enable_shared_from_this<Session> {
 public:
  // State is a private nested type that code in this namespace cannot name, so the template
  // deduces it from the pointer.
  template <typename StateT>
  Session(tcp::socket socket, StateT* state)
      : stream_(std::move(socket)),
        expected_authorization_(state->expected_authorization),
        realm_(state->realm),
        record_([state](LoopbackWebSocketServer::Handshake handshake) {
          std::lock_guard<std::mutex> hold(state->lock);
          state->handshakes.push_back(std::move(handshake));
        }) {}

  void Run() {
    // Reads from the bare TCP socket, below the WebSocket layer, so that the request can be
    // recorded and refused before any upgrade. On an error the handler returns and the session
    // goes.
    http::async_read(stream_.next_layer(), buffer_, request_,
                     [self = shared_from_this()](beast::error_code ec,
                                                 size_t) {
                       if (!ec) {
                         self->OnRequest();
                       }
                     });
  }

 private:
  void OnRequest() {
    LoopbackWebSocketServer::Handshake handshake;
    handshake.target = std::string(request_.target());
    for (const auto& field : request_) {
      handshake.headers.emplace_back(std::string(field.name_string()),
                                     std::string(field.value()));
    }
    // Recorded before the credentials check, so a 401 followed by a successful retry leaves two
    // handshakes.
    record_(std::move(handshake));

    // A missing header reads as an empty string and so fails this exact comparison.
    if (!expected_authorization_.empty() &&
        request_[http::field::authorization] != expected_authorization_) {
      response_.result(http::status::unauthorized);
      response_.version(11);
      response_.set(http::field::www_authenticate,
                    "Basic realm=\"" + realm_ + "\"");
      response_.set(http::field::connection, "close");
      response_.prepare_payload();
      // The response is a member because it has to live until this asynchronous write ends.
      http::async_write(stream_.next_layer(), response_,
                        [self = shared_from_this()](beast::error_code, size_t) {
                          beast::error_code ignored;
                          self->stream_.next_layer().shutdown(
                              tcp::socket::shutdown_both, ignored);
                        });
      return;
    }
    // Run() has already taken the request off the socket, so it is passed in rather than read
    // again.
    stream_.async_accept(request_,
                         [self = shared_from_this()](beast::error_code ec) {
                           if (!ec) {
                             self->ReadMessage();
                           }
                         });
  }

  void ReadMessage() {
    stream_.async_read(
        buffer_, [self = shared_from_this()](beast::error_code ec, size_t) {
          if (ec) {
            return;
          }
          self->stream_.text(self->stream_.got_text());
          self->stream_.async_write(
              self->buffer_.data(),
              [self](beast::error_code ec, size_t) {
                // The buffer is emptied only after the write that uses it. Without this, reads
                // would append: "a" then "b" would echo "a" and then "ab".
                self->buffer_.consume(self->buffer_.size());
                if (!ec) {
                  self->ReadMessage();
                }
              });
        });
  }

  websocket::stream<tcp::socket> stream_;
  const std::string expected_authorization_;
  const std::string realm_;
  const std::function<void(LoopbackWebSocketServer::Handshake)> record_;
  beast::flat_buffer buffer_;
  http::request<http::string_body> request_;
  http::response<http::string_body> response_;
};

template <typename StateT>
void Accept(StateT* state) {
  state->acceptor.async_accept([state](beast::error_code ec,
                                       tcp::socket socket) {
    if (ec) {
      return;
    }
    std::make_shared<Session>(std::move(socket), state)->Run();
    Accept(state);
  });
}

}  // namespace

std::optional<std::string> LoopbackWebSocketServer::Handshake::Header(
    const std::string& name) const {
  for (const auto& [key, value] : headers) {
    if (base::EqualsCaseInsensitiveASCII(key, name)) {
      return value;
    }
  }
  return std::nullopt;
}

LoopbackWebSocketServer::LoopbackWebSocketServer()
    : state_(std::make_unique<State>()) {}

LoopbackWebSocketServer::~LoopbackWebSocketServer() {
  Stop();
}

// User "u" with password "p" gives "Basic dTpw". Sessions copy both fields without the lock as
// they are accepted.
void LoopbackWebSocketServer::RequireBasicAuth(std::string user,
                                               std::string password,
                                               std::string realm) {
  state_->expected_authorization =
      "Basic " + base::Base64Encode(user + ":" + password);
  state_->realm = std::move(realm);
}

bool LoopbackWebSocketServer::Start() {
  beast::error_code ec;
  const tcp::endpoint endpoint(boost::asio::ip::make_address("127.0.0.1"), 0);
  state_->acceptor.open(endpoint.protocol(), ec);
  if (!ec) {
    state_->acceptor.bind(endpoint, ec);
  }
  if (!ec) {
    state_->acceptor.listen(boost::asio::socket_base::max_listen_connections,
                            ec);
  }
  if (ec) {
    return false;
  }
  // Port 0 asked the system for a free port, so the real one is known only after binding.
  port_ = state_->acceptor.local_endpoint().port();
  // Queued before the thread starts, because run() returns at once when it has no work.
  Accept(state_.get());
  thread_ = std::thread([state = state_.get()] { state->io_context.run(); });
  return true;
}

void LoopbackWebSocketServer::Stop() {
  if (!thread_.joinable()) {
    return;
  }
  state_->io_context.stop();
  thread_.join();
  // Closes every connection: the sessions go with their pending handlers.
  std::vector<Handshake> kept = handshakes();
  // The handshakes move to the new State and stay readable after stopping. The required
  // credentials do not: they start empty again.
  state_ = std::make_unique<State>();
  std::lock_guard<std::mutex> hold(state_->lock);
  state_->handshakes = std::move(kept);
}

GURL LoopbackWebSocketServer::GetURL(const std::string& path) const {
  return GURL("ws://127.0.0.1:" + std::to_string(port_) + path);
}

std::vector<LoopbackWebSocketServer::Handshake>
LoopbackWebSocketServer::handshakes() const {
  std::lock_guard<std::mutex> hold(state_->lock);
  return state_->handshakes;
}

}  // namespace network::test

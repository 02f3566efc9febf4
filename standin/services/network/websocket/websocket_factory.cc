#include "services/network/websocket/websocket_factory.h"

#include <stdint.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include "base/base64.h"
#include "base/functional/bind.h"
#include "base/location.h"
#include "base/memory/weak_ptr.h"
#include "base/strings/string_number_conversions.h"
#include "base/strings/string_util.h"
#include "base/task/thread_pool.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "net/base/net_errors.h"
#include "net/http/http_request_headers.h"
#include "net/http/http_response_headers.h"
#include "net/http/http_util.h"
#include "url/origin.h"

namespace network {

namespace {

namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
using tcp = boost::asio::ip::tcp;

// The data pipes handed to the page with an open connection.
constexpr size_t kPipeCapacity = 64 * 1024;

// Headers the handshake writes itself; the caller's values would break it.
bool IsHandshakeOwnedHeader(std::string_view name) {
  // Case is ignored. Names not listed, such as Origin, Authorization or Sec-WebSocket-Protocol, go
  // out as the caller gave them.
  for (std::string_view owned :
       {"host", "upgrade", "connection", "sec-websocket-key",
        "sec-websocket-version"}) {
    if (base::EqualsCaseInsensitiveASCII(name, owned)) {
      return true;
    }
  }
  return false;
}

// An open TCP connection with the WebSocket on top. The io_context goes
// after the stream that uses it.
struct Connection {
  boost::asio::io_context io_context;
  websocket::stream<tcp::socket> stream{io_context};
};

// Carries one attempt's outcome back from the pool thread, in one of three shapes: an error with a
// message and no status, a status without a connection when the server declined the upgrade, or a
// 101 with its connection.
struct HandshakeResult {
  // net::OK once a response came, 101 or not.
  int error = net::OK;
  std::string message;
  int status_code = 0;
  std::string status_text;
  std::vector<mojom::HttpHeader> headers;
  // HttpResponseHeaders' raw form.
  std::string raw_headers;
  net::IPEndPoint remote_endpoint;
  // Set only for a 101.
  std::unique_ptr<Connection> connection;
};

// Where a connection really goes: `url`'s host and port, unless a
// host-resolver rule maps them.
std::pair<std::string, std::string> ConnectTarget(
    const HostResolverRules& rules,
    const GURL& url) {
  std::string host = url.host();
  std::string port = base::NumberToString(url.EffectiveIntPort());
  // "HOST:PORT:CONNECT-HOST:CONNECT-PORT"
  if (std::optional<std::string> entry = rules.ConnectToFor(url)) {
    const size_t port_colon = entry->rfind(':');
    const size_t host_colon = port_colon == std::string::npos || port_colon == 0
                                  ? std::string::npos
                                  : entry->rfind(':', port_colon - 1);
    if (host_colon != std::string::npos) {
      host = entry->substr(host_colon + 1, port_colon - host_colon - 1);
      port = entry->substr(port_colon + 1);
    }
  }
  return {host, port};
}

int NetErrorOf(const beast::error_code& ec) {
  if (ec == boost::asio::error::connection_refused) {
    return net::ERR_CONNECTION_REFUSED;
  }
  if (ec == boost::asio::error::host_not_found ||
      ec == boost::asio::error::host_not_found_try_again) {
    return net::ERR_NAME_NOT_RESOLVED;
  }
  // A stream that ends where a message should begin is reported as a reset too. Codes that match
  // none of these tests become ERR_FAILED.
  if (ec == boost::asio::error::connection_reset ||
      ec == beast::http::error::end_of_stream) {
    return net::ERR_CONNECTION_RESET;
  }
  return net::ERR_FAILED;
}

// Blocking: connects and runs the opening handshake.
HandshakeResult RunHandshake(const GURL& url,
                             const std::string& connect_host,
                             const std::string& connect_port,
                             const std::vector<mojom::HttpHeader>& headers) {
  HandshakeResult result;
  // On the heap so that an upgraded connection can leave with the result. On the other paths it is
  // destroyed on return, which closes the socket.
  auto connection = std::make_unique<Connection>();
  beast::error_code ec;
  tcp::resolver resolver(connection->io_context);
  const auto endpoints = resolver.resolve(connect_host, connect_port, ec);
  if (!ec) {
    boost::asio::connect(connection->stream.next_layer(), endpoints, ec);
  }
  if (ec) {
    result.error = NetErrorOf(ec);
    result.message = "Connection failed: " + ec.message();
    return result;
  }
  const tcp::endpoint peer = connection->stream.next_layer().remote_endpoint(ec);
  // Not knowing the peer's address does not fail the attempt: the endpoint stays empty, and the
  // handshake below overwrites `ec`.
  if (!ec) {
    result.remote_endpoint = {peer.address().to_string(), peer.port()};
  }

  // Beast calls this after filling in its own handshake fields. The headers are captured by value
  // because the stream keeps the decorator and can outlive this function. User-Agent is erased
  // first, so one is sent only if `headers` has it, and set() replaces, so the last value of a
  // repeated name wins.
  connection->stream.set_option(websocket::stream_base::decorator(
      [headers](websocket::request_type& request) {
        request.erase(beast::http::field::user_agent);
        for (const mojom::HttpHeader& header : headers) {
          if (!IsHandshakeOwnedHeader(header.name)) {
            request.set(header.name, header.value);
          }
        }
      }));
  std::string host = url.host();
  if (url.has_port()) {
    host += ":" + url.port();
  }
  std::string target = url.path().empty() ? "/" : url.path();
  if (url.has_query()) {
    target += "?" + url.query();
  }
  // The asynchronous form, run to its end here, hands back the response of
  // a declined upgrade too (a 401 for the authentication handler).
  websocket::response_type response;
  bool read_response = false;
  connection->stream.async_handshake(
      response, host, target, [&](beast::error_code handshake_ec) {
        ec = handshake_ec;
        // A declined upgrade still filled `response`, so it counts as an answer. With other errors
        // there is no usable response to report.
        read_response = !handshake_ec ||
                        handshake_ec == websocket::error::upgrade_declined;
      });
  // Returns once the handshake's handler has run, as nothing else is queued, so the locals
  // captured by reference are still alive. Later calls on the stream are synchronous and do not
  // need run() again.
  connection->io_context.run();
  if (!read_response) {
    result.error = NetErrorOf(ec);
    result.message = "Error during WebSocket handshake: " + ec.message();
    return result;
  }
  result.status_code = static_cast<int>(response.result_int());
  result.status_text = std::string(response.reason());
  // Rebuilds the header block as text, one "Name: value" line per field, because
  // HttpResponseHeaders is made from the raw form that AssembleRawHeaders() produces. Repeated
  // fields keep their separate lines.
  std::string text = "HTTP/1.1 " + base::NumberToString(result.status_code) +
                     " " + result.status_text + "\r\n";
  for (const auto& field : response) {
    result.headers.push_back(
        {std::string(field.name_string()), std::string(field.value())});
    text += std::string(field.name_string()) + ": " +
            std::string(field.value()) + "\r\n";
  }
  result.raw_headers = net::HttpUtil::AssembleRawHeaders(text + "\r\n");
  // `ec` is clear only after a 101. A declined upgrade drops its connection here, so a retry with
  // credentials connects afresh.
  if (!ec) {
    result.connection = std::move(connection);
  }
  return result;
}

std::vector<mojom::HttpHeader> HeaderList(
    const net::HttpRequestHeaders& headers) {
  std::vector<mojom::HttpHeader> list;
  for (const auto& [name, value] : headers.GetHeaderVector()) {
    list.push_back({name, value});
  }
  return list;
}

}  // namespace

// One handshake, then its open connection.
class WebSocketFactory::WebSocketImpl : public mojom::WebSocket {
 public:
  WebSocketImpl(
      WebSocketFactory* factory,
      const GURL& url,
      std::vector<mojom::HttpHeader> additional_headers,
      mojo::PendingRemote<mojom::WebSocketHandshakeClient> handshake_client,
      mojo::PendingRemote<mojom::WebSocketAuthenticationHandler> auth_handler,
      mojo::PendingRemote<mojom::TrustedHeaderClient> header_client)
      : factory_(factory),
        url_(url),
        handshake_client_(std::move(handshake_client)) {
    // SetHeader() replaces, so when a name is repeated the last value is kept.
    for (const mojom::HttpHeader& header : additional_headers) {
      headers_.SetHeader(header.name, header.value);
    }
    if (auth_handler.is_valid()) {
      auth_handler_.Bind(std::move(auth_handler));
    }
    if (header_client.is_valid()) {
      header_client_.Bind(std::move(header_client));
    }
    // Until the connection is established, the page cancels the attempt by dropping this pipe.
    handshake_client_.set_disconnect_handler(base::BindOnce(
        &WebSocketImpl::Close, weak_factory_.GetWeakPtr()));
  }
  WebSocketImpl(const WebSocketImpl&) = delete;
  WebSocketImpl& operator=(const WebSocketImpl&) = delete;
  ~WebSocketImpl() override {
    // Closes the TCP socket without a closing handshake; StartClosingHandshake() has already sent
    // one if the page asked for it.
    if (connection_) {
      beast::error_code ignored;
      connection_->stream.next_layer().close(ignored);
    }
  }

  void Start() {
    // Only plain ws is handled; wss and other schemes fail before any connection is made.
    if (!url_.SchemeIs("ws")) {
      Fail("Unsupported scheme", net::ERR_INVALID_URL, 0);
      return;
    }
    if (!header_client_.is_bound()) {
      Connect();
      return;
    }
    // The socket waits in the factory until the answer comes. This question is put once per
    // socket: the retry after a 401 goes straight to Connect().
    header_client_->OnBeforeSendHeaders(
        headers_, base::BindOnce(&WebSocketImpl::OnBeforeSendHeadersAnswer,
                                 weak_factory_.GetWeakPtr()));
  }

  // mojom::WebSocket:
  void StartClosingHandshake(uint16_t code,
                             const std::string& reason) override {
    if (connection_) {
      beast::error_code ignored;
      websocket::close_reason close_reason;
      close_reason.code = code;
      close_reason.reason = reason;
      // The error is ignored because the connection is dropped either way.
      connection_->stream.close(close_reason, ignored);
    }
    if (client_.is_bound()) {
      // Sent before Close(), which destroys `client_` with the rest of this object. The page gets
      // back the code and reason it passed in.
      client_->OnDropChannel(true, code, reason);
    }
    Close();
  }

 private:
  void OnBeforeSendHeadersAnswer(
      int32_t result,
      const std::optional<net::HttpRequestHeaders>& headers) {
    // The header client's result is passed on as the net error, with response code 0 because
    // nothing has been sent yet.
    if (result != net::OK) {
      Fail("Request headers refused", result, 0);
      return;
    }
    // An answer with headers replaces the whole set and is not merged into it; nullopt keeps the
    // set as it was.
    if (headers) {
      headers_ = *headers;
    }
    Connect();
  }

  // Runs once per attempt, so the page sees OnOpeningHandshakeStarted() twice when credentials are
  // retried.
  void Connect() {
    const std::vector<mojom::HttpHeader> list = HeaderList(headers_);
    auto request = std::make_unique<mojom::WebSocketHandshakeRequest>();
    request->url = url_;
    request->headers = list;
    handshake_client_->OnOpeningHandshakeStarted(std::move(request));
    auto [host, port] = ConnectTarget(factory_->rules_, url_);
    // Resolving, connecting and the handshake all block, hence the pool thread. It works on copies
    // and never touches this object. If the socket is removed meanwhile, the reply is dropped and
    // its connection closes with the result.
    base::ThreadPool::PostTaskAndReplyWithResult(
        FROM_HERE, {base::MayBlock()},
        base::BindOnce(&RunHandshake, url_, host, port, list),
        base::BindOnce(&WebSocketImpl::OnHandshakeDone,
                       weak_factory_.GetWeakPtr()));
  }

  void OnHandshakeDone(HandshakeResult result) {
    // Only attempts that got no response end here; a 401 or 404 comes with net::OK and is judged
    // in OnResponseHeaders().
    if (result.error != net::OK) {
      Fail(result.message, result.error, result.status_code);
      return;
    }
    if (!header_client_.is_bound()) {
      // Copied out first, because the call below moves `result` as a whole and the order in which
      // arguments are evaluated is not fixed.
      std::string raw = result.raw_headers;
      OnResponseHeaders(std::move(result), std::move(raw));
      return;
    }
    const std::string raw = result.raw_headers;
    header_client_->OnHeadersReceived(
        raw, base::BindOnce(&WebSocketImpl::OnHeadersReceivedAnswer,
                            weak_factory_.GetWeakPtr(), std::move(result)));
  }

  void OnHeadersReceivedAnswer(HandshakeResult result,
                               int32_t rv,
                               const std::optional<std::string>& headers) {
    if (rv != net::OK) {
      Fail("Response headers refused", rv, result.status_code);
      return;
    }
    // Replacement headers affect what is looked up in them later, the challenge and the chosen
    // protocol. The status code and the header list given to the page stay as the server sent
    // them.
    std::string raw = headers ? *headers : result.raw_headers;
    OnResponseHeaders(std::move(result), std::move(raw));
  }

  void OnResponseHeaders(HandshakeResult result, std::string raw_headers) {
    auto headers =
        base::MakeRefCounted<net::HttpResponseHeaders>(std::move(raw_headers));
    // `auth_tried_` allows one retry: a second 401 falls through to the failure below with
    // "Unexpected response code: 401".
    if (result.status_code == 401 && auth_handler_.is_bound() &&
        !auth_tried_) {
      auth_tried_ = true;
      net::AuthChallengeInfo info;
      info.challenger = url::Origin::Create(url_);
      info.challenge =
          headers->GetNormalizedHeader("WWW-Authenticate").value_or("");
      // The scheme is the text before the first space: 'Basic realm="x"' gives "basic". Without a
      // space it is the whole challenge, and without the header it is empty.
      info.scheme = base::ToLowerASCII(
          info.challenge.substr(0, info.challenge.find(' ')));
      auth_handler_->OnAuthRequired(
          info, headers, result.remote_endpoint,
          base::BindOnce(&WebSocketImpl::OnAuthAnswer,
                         weak_factory_.GetWeakPtr(), result.status_code));
      return;
    }
    // Reached with any status but an accepted 101, including a 401 that has no handler to ask.
    if (!result.connection) {
      Fail("Unexpected response code: " +
               base::NumberToString(result.status_code),
           net::ERR_INVALID_HTTP_RESPONSE, result.status_code);
      return;
    }
    connection_ = std::move(result.connection);
    auto response = std::make_unique<mojom::WebSocketHandshakeResponse>();
    response->url = url_;
    response->remote_endpoint = result.remote_endpoint;
    response->status_code = result.status_code;
    response->status_text = result.status_text;
    response->headers = std::move(result.headers);
    response->selected_protocol =
        headers->GetNormalizedHeader("Sec-WebSocket-Protocol").value_or("");

    mojo::ScopedDataPipeConsumerHandle readable;
    mojo::ScopedDataPipeProducerHandle writable;
    // Each pipe is split between the two sides: the page gets the reading end of one and the
    // writing end of the other, and the opposite ends stay in members so that the pipes remain
    // open.
    CHECK_EQ(mojo::CreateDataPipe(kPipeCapacity, readable_producer_, readable),
             MOJO_RESULT_OK);
    CHECK_EQ(mojo::CreateDataPipe(kPipeCapacity, writable, writable_consumer_),
             MOJO_RESULT_OK);
    mojo::PendingRemote<mojom::WebSocket> socket =
        receiver_.BindNewPipeAndPassRemote();
    // From here the page's WebSocket pipe decides the lifetime in place of the handshake client,
    // which is reset below.
    receiver_.set_disconnect_handler(
        base::BindOnce(&WebSocketImpl::Close, weak_factory_.GetWeakPtr()));
    handshake_client_->OnConnectionEstablished(
        std::move(socket), client_.BindNewPipeAndPassReceiver(),
        std::move(response), std::move(readable), std::move(writable));
    // The handshake is over: its client may go without closing the socket.
    handshake_client_.reset();
  }

  void OnAuthAnswer(int status_code,
                    const std::optional<net::AuthCredentials>& credentials) {
    // No credentials means the page's side gave up, so the 401 is reported as the final answer.
    if (!credentials) {
      Fail("Unexpected response code: " + base::NumberToString(status_code),
           net::ERR_INVALID_HTTP_RESPONSE, status_code);
      return;
    }
    // Kept in `headers_`, so the next Connect() sends it; it replaces an Authorization header
    // already there.
    headers_.SetHeader("Authorization",
                       "Basic " + base::Base64Encode(credentials->username +
                                                     ":" +
                                                     credentials->password));
    Connect();
  }

  // Destroys this object through Close(), so callers return at once and touch no member
  // afterwards.
  void Fail(const std::string& message, int net_error, int response_code) {
    if (handshake_client_.is_bound()) {
      handshake_client_->OnFailure(message, net_error, response_code);
    }
    Close();
  }

  // Destroys this.
  void Close() { factory_->Remove(this); }

  WebSocketFactory* const factory_;
  const GURL url_;
  // What the next attempt sends: the caller's headers, or the header client's replacement, plus
  // Authorization after a 401 was answered.
  net::HttpRequestHeaders headers_;
  bool auth_tried_ = false;
  mojo::Remote<mojom::WebSocketHandshakeClient> handshake_client_;
  mojo::Remote<mojom::WebSocketAuthenticationHandler> auth_handler_;
  mojo::Remote<mojom::TrustedHeaderClient> header_client_;
  // Null until a 101 has passed the header client; the destructor and the closing handshake test
  // it.
  std::unique_ptr<Connection> connection_;
  mojo::Receiver<mojom::WebSocket> receiver_{this};
  mojo::Remote<mojom::WebSocketClient> client_;
  mojo::ScopedDataPipeProducerHandle readable_producer_;
  mojo::ScopedDataPipeConsumerHandle writable_consumer_;
  // Last, so that it is destroyed first and weak pointers are invalid before the other members go.
  base::WeakPtrFactory<WebSocketImpl> weak_factory_{this};
};

WebSocketFactory::WebSocketFactory(HostResolverRules rules)
    : rules_(std::move(rules)) {}

WebSocketFactory::~WebSocketFactory() = default;

void WebSocketFactory::CreateWebSocket(
    const GURL& url,
    std::vector<mojom::HttpHeader> additional_headers,
    mojo::PendingRemote<mojom::WebSocketHandshakeClient> handshake_client,
    mojo::PendingRemote<mojom::WebSocketAuthenticationHandler> auth_handler,
    mojo::PendingRemote<mojom::TrustedHeaderClient> header_client) {
  auto socket = std::make_unique<WebSocketImpl>(
      this, url, std::move(additional_headers), std::move(handshake_client),
      std::move(auth_handler), std::move(header_client));
  WebSocketImpl* raw = socket.get();
  // Stored before Start(), which can fail at once and have the socket removed. `raw` may therefore
  // dangle once Start() returns.
  sockets_.emplace(raw, std::move(socket));
  raw->Start();
}

void WebSocketFactory::Remove(WebSocketImpl* socket) {
  // Destroys the socket, often while one of its own methods is still on the stack.
  sockets_.erase(socket);
}

}  // namespace network

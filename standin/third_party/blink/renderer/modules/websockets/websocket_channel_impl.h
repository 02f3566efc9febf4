// A page's WebSocket channel, without the network: `Connect` runs the
// checks made before a handshake (the embedder's per-site pool among them)
// and either starts the connection or fails it from a task posted to the
// context's networking task runner, the way the engine reports a connect it
// refused: an error, then a close with code 1006 and no reason. Tests play
// the server's side.
//
//   blink::WebSocketChannelImpl channel(&window, &client, runner);
//   channel.Connect(GURL("wss://a.com/chat"));
//
// Threading: the context's thread, which `networking_task_runner` runs.

#ifndef STANDIN_THIRD_PARTY_BLINK_RENDERER_MODULES_WEBSOCKETS_WEBSOCKET_CHANNEL_IMPL_H_
#define STANDIN_THIRD_PARTY_BLINK_RENDERER_MODULES_WEBSOCKETS_WEBSOCKET_CHANNEL_IMPL_H_

#include <stdint.h>

#include <memory>
#include <string>

#include "base/memory/raw_ptr.h"
#include "base/memory/scoped_refptr.h"
#include "base/memory/weak_ptr.h"
#include "base/task/single_thread_task_runner.h"
#include "third_party/blink/renderer/core/frame/vremming_site_hooks.h"
#include "url/gurl.h"

namespace blink {

class ExecutionContext;

// What the page's `WebSocket` object hears of its channel.
class WebSocketChannelClient {
 public:
  virtual ~WebSocketChannelClient() = default;
  virtual void DidError() = 0;
  virtual void DidClose(bool was_clean,
                        uint16_t code,
                        const std::string& reason) = 0;
};

inline constexpr uint16_t kCloseEventCodeAbnormalClosure = 1006;

class WebSocketChannelImpl {
 public:
  // `context` and `client` outlive the channel.
  WebSocketChannelImpl(
      ExecutionContext* context,
      WebSocketChannelClient* client,
      scoped_refptr<base::SingleThreadTaskRunner> networking_task_runner);
  WebSocketChannelImpl(const WebSocketChannelImpl&) = delete;
  WebSocketChannelImpl& operator=(const WebSocketChannelImpl&) = delete;
  // Disposes of a channel that was not disposed yet.
  ~WebSocketChannelImpl();

  // False for a URL that is no WebSocket URL; true when the connect
  // started, also when it is failed by the posted teardown.
  bool Connect(const GURL& url);
  // The page's or the server's close, a dropped channel, or the context's
  // end: the channel is done.
  void Disconnect();

  bool connecting() const { return connecting_; }
  bool holds_pool_slot() const { return pool_slot_ != nullptr; }

 private:
  // True when the connection must not be made.
  bool MaybeTakePoolSlot(const GURL& url);
  void TearDownFailedConnection();
  void Dispose();

  raw_ptr<ExecutionContext> context_;
  raw_ptr<WebSocketChannelClient> client_;
  scoped_refptr<base::SingleThreadTaskRunner> networking_task_runner_;
  std::unique_ptr<ConnectionPoolSlot> pool_slot_;
  bool connecting_ = false;
  bool disposed_ = false;
  base::WeakPtrFactory<WebSocketChannelImpl> weak_factory_{this};
};

}  // namespace blink

#endif  // STANDIN_THIRD_PARTY_BLINK_RENDERER_MODULES_WEBSOCKETS_WEBSOCKET_CHANNEL_IMPL_H_

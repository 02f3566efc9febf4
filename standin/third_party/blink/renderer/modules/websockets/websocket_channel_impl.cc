/*
 * Decides at connect time whether a channel may start. Connect asks the site hooks for a pool
 * slot; a grant marks the channel connecting, while a refusal reaches the client later through a
 * posted teardown. Disposal gives the slot back and is final: a later Connect returns false.
 */
#include "third_party/blink/renderer/modules/websockets/websocket_channel_impl.h"

#include <utility>

#include "base/functional/bind.h"
#include "base/location.h"

namespace blink {

WebSocketChannelImpl::WebSocketChannelImpl(
    ExecutionContext* context,
    WebSocketChannelClient* client,
    scoped_refptr<base::SingleThreadTaskRunner> networking_task_runner)
    : context_(context),
      client_(client),
      networking_task_runner_(std::move(networking_task_runner)) {}

WebSocketChannelImpl::~WebSocketChannelImpl() {
  Dispose();
}

bool WebSocketChannelImpl::Connect(const GURL& url) {
  if (!url.is_valid() || !url.SchemeIsWSOrWSS() || disposed_) {
    return false;
  }
  if (MaybeTakePoolSlot(url)) {
    // The weak pointer drops the task if the channel is destroyed first.
    networking_task_runner_->PostTask(
        FROM_HERE,
        base::BindOnce(&WebSocketChannelImpl::TearDownFailedConnection,
                       weak_factory_.GetWeakPtr()));
    return true;
  }
  connecting_ = true;
  return true;
}

void WebSocketChannelImpl::Disconnect() {
  Dispose();
}

bool WebSocketChannelImpl::MaybeTakePoolSlot(const GURL& url) {
  // The hook's false means refused and becomes true here; without a context, no slot is asked for.
  return context_ && !GetVremmingSiteHooks().TakePoolSlotForConnect(
                         *context_, ConnectionPoolKind::kWebSocket, pool_slot_);
}

void WebSocketChannelImpl::TearDownFailedConnection() {
  pool_slot_.reset();
  client_->DidError();
  client_->DidClose(/*was_clean=*/false, kCloseEventCodeAbnormalClosure,
                    std::string());
  Dispose();
}

void WebSocketChannelImpl::Dispose() {
  pool_slot_.reset();
  connecting_ = false;
  disposed_ = true;
}

}  // namespace blink

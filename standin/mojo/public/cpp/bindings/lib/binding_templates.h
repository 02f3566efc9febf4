// The shared shape of the pipe-based and the associated (channel-carried)
// bindings; the public headers name them. An interface `I` supplies:
//
//   static constexpr char Name_[];        its name
//   class Proxy_ : public I               sends through a MessageReceiver*
//   class Stub_  { static bool Accept(I* impl, Message* message); }
//
// Threading: a remote or receiver is used on the sequence it was bound on.

#ifndef STANDIN_MOJO_PUBLIC_CPP_BINDINGS_LIB_BINDING_TEMPLATES_H_
#define STANDIN_MOJO_PUBLIC_CPP_BINDINGS_LIB_BINDING_TEMPLATES_H_

#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/functional/callback.h"
#include "mojo/public/cpp/bindings/lib/pipe_endpoint.h"
#include "mojo/public/cpp/bindings/message.h"

namespace mojo::internal {

enum class Kind { kPipe, kAssociated };

enum class Role { kReceiver, kRemote };

// An unbound end that will become a receiver or a remote of `I`.
template <typename I, Kind K, Role R>
class PendingEndpoint {
 public:
  PendingEndpoint() = default;
  explicit PendingEndpoint(PipeEndpoint endpoint)
      : endpoint_(std::move(endpoint)) {}
  PendingEndpoint(PendingEndpoint&&) = default;
  PendingEndpoint& operator=(PendingEndpoint&&) = default;

  bool is_valid() const { return endpoint_.is_valid(); }
  PipeEndpoint PassEndpoint() { return std::move(endpoint_); }
  // For a pending remote: makes it valid and answers the receiver of the
  // new pipe. REQUIRES: not valid.
  PendingEndpoint<I, K, Role::kReceiver> InitWithNewPipeAndPassReceiver() {
    static_assert(R == Role::kRemote);
    CHECK(!is_valid());
    auto [mine, other] = PipeEndpoint::CreatePair();
    endpoint_ = std::move(mine);
    return PendingEndpoint<I, K, Role::kReceiver>(std::move(other));
  }

 private:
  PipeEndpoint endpoint_;
};

template <typename I, Kind K>
using PendingReceiverImpl = PendingEndpoint<I, K, Role::kReceiver>;
template <typename I, Kind K>
using PendingRemoteImpl = PendingEndpoint<I, K, Role::kRemote>;

// Calls on `I` sent down a pipe. Movable: the proxy sends through the
// endpoint's owner, which moves with it.
template <typename I, Kind K>
class RemoteImpl {
 public:
  RemoteImpl() = default;
  explicit RemoteImpl(PendingRemoteImpl<I, K> pending) {
    Bind(std::move(pending));
  }
  RemoteImpl(RemoteImpl&& other) { *this = std::move(other); }
  RemoteImpl& operator=(RemoteImpl&& other) {
    endpoint_ = std::move(other.endpoint_);
    proxy_ = endpoint_.is_valid() ? std::make_unique<typename I::Proxy_>(&sender_)
                                  : nullptr;
    other.proxy_.reset();
    return *this;
  }

  void Bind(PendingRemoteImpl<I, K> pending) {
    CHECK(!is_bound());
    endpoint_ = pending.PassEndpoint();
    proxy_ = std::make_unique<typename I::Proxy_>(&sender_);
  }
  PendingReceiverImpl<I, K> BindNewPipeAndPassReceiver() {
    auto [local, remote] = PipeEndpoint::CreatePair();
    Bind(PendingRemoteImpl<I, K>(std::move(local)));
    return PendingReceiverImpl<I, K>(std::move(remote));
  }
  // The associated form's name of the same step.
  PendingReceiverImpl<I, K> BindNewEndpointAndPassReceiver() {
    return BindNewPipeAndPassReceiver();
  }

  bool is_bound() const { return endpoint_.is_valid(); }
  bool is_connected() const { return is_bound() && !endpoint_.PeerClosed(); }
  void set_disconnect_handler(base::OnceClosure handler) {
    endpoint_.SetDisconnectHandler(std::move(handler));
  }
  void reset() {
    proxy_.reset();
    endpoint_.Close();
  }

  // REQUIRES: bound.
  I* get() const {
    CHECK(proxy_);
    return proxy_.get();
  }
  I* operator->() const { return get(); }

 private:
  class Sender : public MessageReceiver {
   public:
    explicit Sender(RemoteImpl* owner) : owner_(owner) {}
    bool Accept(Message* message) override {
      owner_->endpoint_.Send(std::move(*message));
      return true;
    }

   private:
    RemoteImpl* const owner_;
  };

  PipeEndpoint endpoint_;
  Sender sender_{this};
  std::unique_ptr<typename I::Proxy_> proxy_;
};

// Messages of a pipe dispatched to an implementation of `I` on the bound
// sequence; a malformed one closes the pipe. Neither copyable nor movable:
// the pipe points at it while bound.
template <typename I, Kind K>
class ReceiverImpl : public MessageReceiver {
 public:
  // `impl` outlives the receiver.
  explicit ReceiverImpl(I* impl) : impl_(impl) {}
  ReceiverImpl(I* impl, PendingReceiverImpl<I, K> pending) : impl_(impl) {
    Bind(std::move(pending));
  }
  ReceiverImpl(const ReceiverImpl&) = delete;
  ReceiverImpl& operator=(const ReceiverImpl&) = delete;
  ~ReceiverImpl() override = default;

  void Bind(PendingReceiverImpl<I, K> pending) {
    CHECK(!is_bound());
    endpoint_ = pending.PassEndpoint();
    endpoint_.Bind(this);
  }
  PendingRemoteImpl<I, K> BindNewPipeAndPassRemote() {
    auto [local, remote] = PipeEndpoint::CreatePair();
    Bind(PendingReceiverImpl<I, K>(std::move(local)));
    return PendingRemoteImpl<I, K>(std::move(remote));
  }

  bool is_bound() const { return endpoint_.is_valid(); }
  void set_disconnect_handler(base::OnceClosure handler) {
    endpoint_.SetDisconnectHandler(std::move(handler));
  }
  void reset() { endpoint_.Close(); }
  // REQUIRES: bound. Messages wait until Resume().
  void Pause() { endpoint_.SetPaused(true); }
  void Resume() { endpoint_.SetPaused(false); }
  // The peer broke the interface's contract: reported to the process's
  // error handler (mojo/public/cpp/system/functions.h), then the pipe closes.
  void ReportBadMessage(std::string_view error) {
    mojo::ReportBadMessage(error);
    reset();
  }

  // MessageReceiver:
  bool Accept(Message* message) override {
    return I::Stub_::Accept(impl_, message);
  }

 private:
  I* const impl_;
  PipeEndpoint endpoint_;
};

// For interfaces that stay in the process (no wire form): a proxy method
// sends its call and arguments as they are, and the stub runs it.
//
//   void Foo(std::string text) override {
//     SendCall(sender_, &I::Foo, std::move(text));
//   }
//   class Stub_ : public CallStub<I> {};
template <typename I, typename... Params, typename... Args>
void SendCall(MessageReceiver* sender,
              void (I::*method)(Params...),
              Args&&... args) {
  Message message = Message::FromCall(
      0, base::BindOnce(
             [](void (I::*method)(Params...), std::decay_t<Args>... values,
                void* impl) {
               (static_cast<I*>(impl)->*method)(std::move(values)...);
             },
             method, std::forward<Args>(args)...));
  (void)sender->Accept(&message);
}

template <typename I>
struct CallStub {
  static bool Accept(I* impl, Message* message) {
    if (!message->has_call()) {
      return false;
    }
    message->TakeCall().Run(impl);
    return true;
  }
};

}  // namespace mojo::internal

#endif  // STANDIN_MOJO_PUBLIC_CPP_BINDINGS_LIB_BINDING_TEMPLATES_H_

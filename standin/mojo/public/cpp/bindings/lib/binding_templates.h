// The shared shape of the pipe-based and the associated (channel-carried)
// bindings; the public headers name them. An interface `I` supplies:
//
//   static constexpr char Name_[];        its name
//   class Proxy_ : public I               sends through a MessageReceiver*
//   class Stub_  { static bool Accept(I* impl, Message* message); }
//
// An interface with replies also gives its stub
//
//   static bool AcceptWithResponder(I* impl, Message* message,
//                                   std::unique_ptr<MessageReceiver> responder);
//
// and its proxy sends those calls with the sender's AcceptWithResponder; the
// reply comes back on the same pipe, to the remote, which hands it to the
// call's responder by its request id. A reply whose receiver is gone, or
// whose remote is gone, is dropped.
//
// Threading: a remote or receiver is used on the sequence it was bound on:
// the current one, or the sequenced task runner given to Bind.

#ifndef STANDIN_MOJO_PUBLIC_CPP_BINDINGS_LIB_BINDING_TEMPLATES_H_
#define STANDIN_MOJO_PUBLIC_CPP_BINDINGS_LIB_BINDING_TEMPLATES_H_

#include <map>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/functional/callback.h"
#include "base/memory/weak_ptr.h"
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
    responses_ = std::move(other.responses_);
    runner_ = std::move(other.runner_);
    proxy_ = endpoint_.is_valid() ? std::make_unique<typename I::Proxy_>(&sender_)
                                  : nullptr;
    other.proxy_.reset();
    return *this;
  }

  // Replies and the disconnect handler run on `runner` (null: the current
  // sequence).
  void Bind(PendingRemoteImpl<I, K> pending,
            scoped_refptr<base::SequencedTaskRunner> runner = nullptr) {
    CHECK(!is_bound());
    endpoint_ = pending.PassEndpoint();
    runner_ = std::move(runner);
    proxy_ = std::make_unique<typename I::Proxy_>(&sender_);
  }
  PendingReceiverImpl<I, K> BindNewPipeAndPassReceiver(
      scoped_refptr<base::SequencedTaskRunner> runner = nullptr) {
    auto [local, remote] = PipeEndpoint::CreatePair();
    Bind(PendingRemoteImpl<I, K>(std::move(local)), std::move(runner));
    return PendingReceiverImpl<I, K>(std::move(remote));
  }
  // The associated form's name of the same step.
  PendingReceiverImpl<I, K> BindNewEndpointAndPassReceiver() {
    return BindNewPipeAndPassReceiver();
  }

  bool is_bound() const { return endpoint_.is_valid(); }
  bool is_connected() const { return is_bound() && !endpoint_.PeerClosed(); }
  void set_disconnect_handler(base::OnceClosure handler) {
    endpoint_.SetDisconnectHandler(std::move(handler), runner_);
  }
  void reset() {
    proxy_.reset();
    endpoint_.Close();
    responses_.reset();
    runner_ = nullptr;
  }
  // Hands the open end on (for another remote to bind), without its
  // disconnect handler; replies still owed to this remote are dropped.
  PendingRemoteImpl<I, K> Unbind() {
    CHECK(is_bound());
    proxy_.reset();
    responses_.reset();
    runner_ = nullptr;
    endpoint_.Unbind();
    return PendingRemoteImpl<I, K>(std::move(endpoint_));
  }

  // REQUIRES: bound.
  I* get() const {
    CHECK(proxy_);
    return proxy_.get();
  }
  I* operator->() const { return get(); }

 private:
  // Replies arriving at the remote's end, to the responders of their calls.
  // On the heap: the pipe points at it while the remote moves.
  class ResponseRouter : public MessageReceiver {
   public:
    uint64_t Add(std::unique_ptr<MessageReceiver> responder) {
      const uint64_t id = next_id_++;
      responders_.emplace(id, std::move(responder));
      return id;
    }
    bool Accept(Message* message) override {
      auto it = message->is_response() ? responders_.find(message->request_id())
                                       : responders_.end();
      if (it == responders_.end()) {
        return false;
      }
      std::unique_ptr<MessageReceiver> responder = std::move(it->second);
      responders_.erase(it);
      return responder->Accept(message);
    }

   private:
    uint64_t next_id_ = 1;
    std::map<uint64_t, std::unique_ptr<MessageReceiver>> responders_;
  };

  class Sender : public MessageReceiverWithResponder {
   public:
    explicit Sender(RemoteImpl* owner) : owner_(owner) {}
    bool Accept(Message* message) override {
      owner_->endpoint_.Send(std::move(*message));
      return true;
    }
    bool AcceptWithResponder(
        Message* message,
        std::unique_ptr<MessageReceiver> responder) override {
      if (!owner_->responses_) {
        owner_->responses_ = std::make_unique<ResponseRouter>();
        owner_->endpoint_.Bind(owner_->responses_.get(), owner_->runner_);
      }
      message->set_expects_response(
          owner_->responses_->Add(std::move(responder)));
      return Accept(message);
    }

   private:
    RemoteImpl* const owner_;
  };

  PipeEndpoint endpoint_;
  scoped_refptr<base::SequencedTaskRunner> runner_;
  // Made when the first call with a reply is sent.
  std::unique_ptr<ResponseRouter> responses_;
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

  // Calls and the disconnect handler run on `runner` (null: the current
  // sequence).
  void Bind(PendingReceiverImpl<I, K> pending,
            scoped_refptr<base::SequencedTaskRunner> runner = nullptr) {
    CHECK(!is_bound());
    endpoint_ = pending.PassEndpoint();
    endpoint_.Bind(this, std::move(runner));
  }
  PendingRemoteImpl<I, K> BindNewPipeAndPassRemote(
      scoped_refptr<base::SequencedTaskRunner> runner = nullptr) {
    auto [local, remote] = PipeEndpoint::CreatePair();
    Bind(PendingReceiverImpl<I, K>(std::move(local)), std::move(runner));
    return PendingRemoteImpl<I, K>(std::move(remote));
  }

  bool is_bound() const { return endpoint_.is_valid(); }
  void set_disconnect_handler(base::OnceClosure handler) {
    endpoint_.SetDisconnectHandler(std::move(handler));
  }
  // Replies still owed on the old pipe are dropped.
  void reset() {
    weak_factory_.InvalidateWeakPtrs();
    endpoint_.Close();
  }
  // Hands the open end on: calls not yet dispatched wait for whoever binds
  // it next; replies owed on it from here are dropped. REQUIRES: bound.
  PendingReceiverImpl<I, K> Unbind() {
    CHECK(is_bound());
    weak_factory_.InvalidateWeakPtrs();
    endpoint_.Unbind();
    return PendingReceiverImpl<I, K>(std::move(endpoint_));
  }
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
    if (message->is_response()) {
      return false;
    }
    if (message->expects_response()) {
      if constexpr (requires(std::unique_ptr<MessageReceiver> r) {
                      I::Stub_::AcceptWithResponder(impl_, message,
                                                    std::move(r));
                    }) {
        return I::Stub_::AcceptWithResponder(
            impl_, message,
            std::make_unique<Responder>(weak_factory_.GetWeakPtr(),
                                        message->request_id(),
                                        message->is_sync()));
      } else {
        return false;
      }
    }
    return I::Stub_::Accept(impl_, message);
  }

 private:
  // Sends one reply back on the pipe while the receiver is still bound.
  class Responder : public MessageReceiver {
   public:
    Responder(base::WeakPtr<ReceiverImpl> receiver,
              uint64_t request_id,
              bool sync)
        : receiver_(std::move(receiver)), request_id_(request_id), sync_(sync) {}
    bool Accept(Message* message) override {
      if (!receiver_ || !receiver_->is_bound()) {
        return true;
      }
      message->set_is_response(request_id_);
      message->set_is_sync(sync_);
      receiver_->endpoint_.Send(std::move(*message));
      return true;
    }

   private:
    base::WeakPtr<ReceiverImpl> receiver_;
    const uint64_t request_id_;
    const bool sync_;
  };

  I* const impl_;
  PipeEndpoint endpoint_;
  base::WeakPtrFactory<ReceiverImpl> weak_factory_{this};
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

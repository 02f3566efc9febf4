// mojo::SharedRemote: a remote whose calls may be made from any thread, as
// the import utility's bridge makes them from its import thread. Copies
// share one pipe end; the pipe orders calls by the time they were sent.
//
// Threading: any thread; bind it on one.

#ifndef STANDIN_MOJO_PUBLIC_CPP_BINDINGS_SHARED_REMOTE_H_
#define STANDIN_MOJO_PUBLIC_CPP_BINDINGS_SHARED_REMOTE_H_

#include <memory>
#include <utility>

#include "base/check.h"
#include "base/memory/ref_counted.h"
#include "mojo/public/cpp/bindings/lib/pipe_endpoint.h"
#include "mojo/public/cpp/bindings/message.h"
#include "mojo/public/cpp/bindings/pending_remote.h"

namespace mojo {

template <typename Interface>
class SharedRemote {
 public:
  SharedRemote() = default;
  explicit SharedRemote(PendingRemote<Interface> pending)
      : state_(base::MakeRefCounted<State>(pending.PassEndpoint())) {}

  bool is_bound() const { return state_ != nullptr; }

  // REQUIRES: bound.
  Interface* get() const {
    CHECK(state_);
    return state_->proxy();
  }
  Interface* operator->() const { return get(); }

 private:
  // The pipe itself is locked, so sending needs no lock of its own.
  class State : public base::RefCountedThreadSafe<State>,
                public MessageReceiver {
   public:
    explicit State(internal::PipeEndpoint endpoint)
        : endpoint_(std::move(endpoint)),
          proxy_(std::make_unique<typename Interface::Proxy_>(this)) {}
    Interface* proxy() { return proxy_.get(); }
    bool Accept(Message* message) override {
      endpoint_.Send(std::move(*message));
      return true;
    }

   private:
    friend class base::RefCountedThreadSafe<State>;
    ~State() override = default;

    internal::PipeEndpoint endpoint_;
    std::unique_ptr<typename Interface::Proxy_> proxy_;
  };

  scoped_refptr<State> state_;
};

}  // namespace mojo

#endif  // STANDIN_MOJO_PUBLIC_CPP_BINDINGS_SHARED_REMOTE_H_

// A receiver that owns its implementation: both are destroyed when the pipe
// closes, or when the receiver refuses a malformed message.
//
//   mojo::MakeSelfOwnedReceiver(std::make_unique<HostImpl>(),
//                               std::move(receiver));
//
// Threading: bound, served and destroyed on the sequence it is made on.

#ifndef STANDIN_MOJO_PUBLIC_CPP_BINDINGS_SELF_OWNED_RECEIVER_H_
#define STANDIN_MOJO_PUBLIC_CPP_BINDINGS_SELF_OWNED_RECEIVER_H_

#include <memory>
#include <utility>

#include "base/functional/bind.h"
#include "base/location.h"
#include "base/task/sequenced_task_runner.h"
#include "mojo/public/cpp/bindings/lib/binding_templates.h"
#include "mojo/public/cpp/bindings/pending_receiver.h"

namespace mojo {

namespace internal {

template <typename Interface>
class SelfOwnedReceiver final
    : public ReceiverImpl<Interface, Kind::kPipe> {
 public:
  SelfOwnedReceiver(std::unique_ptr<Interface> impl,
                    PendingReceiver<Interface> pending)
      : ReceiverImpl<Interface, Kind::kPipe>(impl.get()),
        impl_(std::move(impl)) {
    this->Bind(std::move(pending));
    this->set_disconnect_handler(base::BindOnce(
        [](SelfOwnedReceiver* self) { delete self; }, base::Unretained(this)));
  }

  bool Accept(Message* message) override {
    if (ReceiverImpl<Interface, Kind::kPipe>::Accept(message)) {
      return true;
    }
    // The refusing end closes without running its disconnect handler.
    base::SequencedTaskRunner::GetCurrentDefault()->DeleteSoon(FROM_HERE,
                                                               this);
    return false;
  }

 private:
  const std::unique_ptr<Interface> impl_;
};

}  // namespace internal

// An invalid `receiver` destroys `impl` at once.
template <typename Interface, typename Impl>
void MakeSelfOwnedReceiver(std::unique_ptr<Impl> impl,
                           PendingReceiver<Interface> receiver) {
  if (!receiver.is_valid()) {
    return;
  }
  new internal::SelfOwnedReceiver<Interface>(std::move(impl),
                                             std::move(receiver));
}

}  // namespace mojo

#endif  // STANDIN_MOJO_PUBLIC_CPP_BINDINGS_SELF_OWNED_RECEIVER_H_

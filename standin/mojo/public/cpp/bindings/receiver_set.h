// Several receivers of one interface, each to its own implementation (or
// the same one), owned together: a receiver whose pipe closes leaves the set,
// then the set's disconnect handler runs.
//
//   mojo::ReceiverSet<mojom::Factory> receivers_;
//   receivers_.Add(this, std::move(pending));
//   receivers_.set_disconnect_handler(base::BindRepeating(&Gone, ...));
//
// Threading: the sequence the receivers are added on.

#ifndef STANDIN_MOJO_PUBLIC_CPP_BINDINGS_RECEIVER_SET_H_
#define STANDIN_MOJO_PUBLIC_CPP_BINDINGS_RECEIVER_SET_H_

#include <stdint.h>

#include <map>
#include <memory>
#include <utility>

#include "base/functional/bind.h"
#include "base/functional/callback.h"
#include "base/memory/weak_ptr.h"
#include "mojo/public/cpp/bindings/pending_receiver.h"
#include "mojo/public/cpp/bindings/receiver.h"

namespace mojo {

using ReceiverId = uint64_t;

template <typename Interface>
class ReceiverSet {
 public:
  ReceiverSet() = default;
  ReceiverSet(const ReceiverSet&) = delete;
  ReceiverSet& operator=(const ReceiverSet&) = delete;
  ~ReceiverSet() = default;

  // `impl` outlives its receiver's place in the set.
  ReceiverId Add(Interface* impl, PendingReceiver<Interface> pending) {
    const ReceiverId id = next_id_++;
    auto receiver =
        std::make_unique<Receiver<Interface>>(impl, std::move(pending));
    receiver->set_disconnect_handler(base::BindOnce(
        &ReceiverSet::OnDisconnect, weak_factory_.GetWeakPtr(), id));
    receivers_.emplace(id, std::move(receiver));
    return id;
  }
  bool Remove(ReceiverId id) { return receivers_.erase(id) > 0; }
  void Clear() { receivers_.clear(); }

  bool empty() const { return receivers_.empty(); }
  size_t size() const { return receivers_.size(); }
  void set_disconnect_handler(base::RepeatingClosure handler) {
    disconnect_handler_ = std::move(handler);
  }

 private:
  void OnDisconnect(ReceiverId id) {
    receivers_.erase(id);
    if (disconnect_handler_) {
      disconnect_handler_.Run();
    }
  }

  ReceiverId next_id_ = 1;
  std::map<ReceiverId, std::unique_ptr<Receiver<Interface>>> receivers_;
  base::RepeatingClosure disconnect_handler_;
  base::WeakPtrFactory<ReceiverSet> weak_factory_{this};
};

}  // namespace mojo

#endif  // STANDIN_MOJO_PUBLIC_CPP_BINDINGS_RECEIVER_SET_H_

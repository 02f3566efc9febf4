// Chains URL-loader factories: each Append() splices one more proxy in
// front of the terminal factory, the first appended nearest the caller.
//
//   network::URLLoaderFactoryBuilder builder;
//   auto [receiver, target] = builder.Append();   // a proxy binds both
//   mojo::PendingRemote<URLLoaderFactory> factory = std::move(builder).Finish(
//       base::BindOnce(&BindToNetworkContext, ...));
//
// Threading: one sequence.

#ifndef SERVICES_NETWORK_PUBLIC_CPP_URL_LOADER_FACTORY_BUILDER_H_
#define SERVICES_NETWORK_PUBLIC_CPP_URL_LOADER_FACTORY_BUILDER_H_

#include <utility>

#include "base/functional/callback.h"
#include "mojo/public/cpp/bindings/pending_receiver.h"
#include "mojo/public/cpp/bindings/pending_remote.h"
#include "services/network/public/mojom/url_loader_factory.mojom.h"

namespace network {

class URLLoaderFactoryBuilder {
 public:
  using Receiver = mojo::PendingReceiver<mojom::URLLoaderFactory>;
  using Remote = mojo::PendingRemote<mojom::URLLoaderFactory>;

  URLLoaderFactoryBuilder() = default;
  URLLoaderFactoryBuilder(URLLoaderFactoryBuilder&&) = default;
  URLLoaderFactoryBuilder& operator=(URLLoaderFactoryBuilder&&) = default;

  // The proxy's own receiver (calls from nearer the caller) and its target
  // (the next proxy or the terminal factory).
  std::pair<Receiver, Remote> Append() {
    Receiver receiver = TakeTail();
    auto [target, tail] = mojo::internal::PipeEndpoint::CreatePair();
    tail_ = Receiver(std::move(tail));
    return {std::move(receiver), Remote(std::move(target))};
  }

  // `bind_terminal` binds the last receiver to the real factory; the result
  // reaches the first proxy (or the terminal factory when none was added).
  Remote Finish(base::OnceCallback<void(Receiver)> bind_terminal) && {
    std::move(bind_terminal).Run(TakeTail());
    return std::move(head_);
  }

 private:
  // The receiver end next in the chain; the first one also makes the head.
  Receiver TakeTail() {
    if (!head_.is_valid()) {
      auto [head, tail] = mojo::internal::PipeEndpoint::CreatePair();
      head_ = Remote(std::move(head));
      tail_ = Receiver(std::move(tail));
    }
    return std::move(tail_);
  }

  Remote head_;
  Receiver tail_;
};

}  // namespace network

#endif  // SERVICES_NETWORK_PUBLIC_CPP_URL_LOADER_FACTORY_BUILDER_H_

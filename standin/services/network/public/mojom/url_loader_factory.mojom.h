// Makes URL loaders. Kept in the browser process: calls carry C++ values.
//
//   factory->CreateLoaderAndStart(loader.BindNewPipeAndPassReceiver(), id,
//                                 options, request, client_remote,
//                                 net::MutableNetworkTrafficAnnotationTag());
//
// Threading: each end on the sequence it is bound on.

#ifndef SERVICES_NETWORK_PUBLIC_MOJOM_URL_LOADER_FACTORY_MOJOM_H_
#define SERVICES_NETWORK_PUBLIC_MOJOM_URL_LOADER_FACTORY_MOJOM_H_

#include <stdint.h>

#include "mojo/public/cpp/bindings/lib/binding_templates.h"
#include "mojo/public/cpp/bindings/pending_receiver.h"
#include "mojo/public/cpp/bindings/pending_remote.h"
#include "services/network/public/cpp/resource_request.h"
#include "services/network/public/mojom/url_loader.mojom.h"

namespace net {
// What a request is for, for audits; nothing reads it here.
struct MutableNetworkTrafficAnnotationTag {
  // Zero in a default-constructed tag, like the one in the usage example above.
  int32_t unique_id_hash_code = 0;
};
}  // namespace net

namespace network::mojom {

// URLLoaderFactory::CreateLoaderAndStart options.
inline constexpr uint32_t kURLLoadOptionNone = 0;

class URLLoaderFactory {
 public:
  static constexpr char Name_[] = "network.mojom.URLLoaderFactory";
  class Proxy_;
  using Stub_ = mojo::internal::CallStub<URLLoaderFactory>;
  virtual ~URLLoaderFactory() = default;

  // `loader` and `client` are one end each of two pipes: the new loader serves the first and
  // reports through the second, while the caller keeps the opposite ends. Nothing is returned, so
  // a request that cannot start has to be reported through the client's OnComplete. `options` is a
  // set of bits; kURLLoadOptionUseHeaderClient, for one, is 1 << 5, or 32.
  virtual void CreateLoaderAndStart(
      mojo::PendingReceiver<URLLoader> loader,
      int32_t request_id,
      uint32_t options,
      const ResourceRequest& request,
      mojo::PendingRemote<URLLoaderClient> client,
      const net::MutableNetworkTrafficAnnotationTag& traffic_annotation) = 0;
  // The caller creates the pipe and hands in its receiving end, so it already holds the remote
  // when this returns.
  virtual void Clone(mojo::PendingReceiver<URLLoaderFactory> receiver) = 0;
};

// Forwards each call as one SendCall, with the arguments in the order the interface method
// declares them.
class URLLoaderFactory::Proxy_ : public URLLoaderFactory {
 public:
  explicit Proxy_(mojo::MessageReceiver* sender) : sender_(sender) {}
  void CreateLoaderAndStart(
      mojo::PendingReceiver<URLLoader> loader,
      int32_t request_id,
      uint32_t options,
      const ResourceRequest& request,
      mojo::PendingRemote<URLLoaderClient> client,
      const net::MutableNetworkTrafficAnnotationTag& traffic_annotation)
      override {
    // The two pipe ends are move-only and leave the caller here; the request and the tag are const
    // references and are passed without a move.
    mojo::internal::SendCall(sender_, &URLLoaderFactory::CreateLoaderAndStart,
                             std::move(loader), request_id, options, request,
                             std::move(client), traffic_annotation);
  }
  void Clone(mojo::PendingReceiver<URLLoaderFactory> receiver) override {
    mojo::internal::SendCall(sender_, &URLLoaderFactory::Clone,
                             std::move(receiver));
  }

 private:
  // Not owned, and used without a null check, so it has to be valid whenever a call is made.
  mojo::MessageReceiver* const sender_;
};

}  // namespace network::mojom

#endif  // SERVICES_NETWORK_PUBLIC_MOJOM_URL_LOADER_FACTORY_MOJOM_H_

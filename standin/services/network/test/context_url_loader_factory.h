// A shared loader factory whose loaders are those of a network context, for
// tests that fetch through the real loader on their own sequence.
//
//   auto factory =
//       base::MakeRefCounted<network::test::ContextURLLoaderFactory>(&context);
//
// `context` outlives the factory and every loader made from it.

#ifndef SERVICES_NETWORK_TEST_CONTEXT_URL_LOADER_FACTORY_H_
#define SERVICES_NETWORK_TEST_CONTEXT_URL_LOADER_FACTORY_H_

#include <utility>

#include "services/network/network_context.h"
#include "services/network/public/cpp/shared_url_loader_factory.h"

namespace network::test {

class ContextURLLoaderFactory : public SharedURLLoaderFactory {
 public:
  explicit ContextURLLoaderFactory(NetworkContext* context)
      : context_(context) {}
  bool BindURLLoaderFactory(
      mojo::PendingReceiver<mojom::URLLoaderFactory> receiver) override {
    context_->CreateURLLoaderFactory(std::move(receiver));
    return true;
  }

 private:
  ~ContextURLLoaderFactory() override = default;
  NetworkContext* const context_;
};

}  // namespace network::test

#endif  // SERVICES_NETWORK_TEST_CONTEXT_URL_LOADER_FACTORY_H_

/*
 * Puts one throttling loader, with the sniffer as its only throttle, between the rig's client and
 * its fake network; the factory is bound here, so a rig serves a single load.
 */
#include "components/body_sniffer/test/sniffer_test_rig.h"

#include <utility>

#include "components/body_sniffer/body_sniffer_throttle.h"

namespace body_sniffer::test {

void Rig::Load(std::vector<std::unique_ptr<BodyHandler>> handlers) {
  auto sniffer = std::make_unique<BodySnifferThrottle>(
      base::SequencedTaskRunner::GetCurrentDefault());
  for (auto& handler : handlers) {
    sniffer->AddHandler(std::move(handler));
  }
  std::vector<std::unique_ptr<blink::URLLoaderThrottle>> throttles;
  throttles.push_back(std::move(sniffer));
  factory.Bind(network.factory_receiver().BindNewPipeAndPassRemote());
  network::ResourceRequest request;
  request.url = GURL("https://pub.example/page");
  loader = blink::ThrottlingURLLoader::CreateLoaderAndStart(
      factory.get(), std::move(throttles), 1,
      network::mojom::kURLLoadOptionNone, &request, &client,
      base::SequencedTaskRunner::GetCurrentDefault());
  // The request reaches the network through a pipe. Until these tasks have run the network has no
  // client bound, and a test could not answer.
  base::RunLoop().RunUntilIdle();
}

}  // namespace body_sniffer::test

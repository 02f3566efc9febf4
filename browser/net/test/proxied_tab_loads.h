// Loads through a tab's proxied subresource factory, for the ad-block tests
// that run the request pipeline end to end: the factory as the browser binds
// a frame's, in front of a network context, and a client that records how a
// load ended and the body it brought.
//
//   mojo::Remote<network::mojom::URLLoaderFactory> factory =
//       BindProxiedSubresourceFactory(profile, tab, network_context);
//   ProxiedLoad load = LoadThrough(*factory, request, &task_environment);
//
// Threading: the test's main thread.

#ifndef BROWSER_NET_TEST_PROXIED_TAB_LOADS_H_
#define BROWSER_NET_TEST_PROXIED_TAB_LOADS_H_

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/functional/bind.h"
#include "base/run_loop.h"
#include "base/test/task_environment.h"
#include "browser/net/pelva_proxying_url_loader_factory.h"
#include "content/public/browser/render_frame_host.h"
#include "content/public/browser/web_contents.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "services/network/network_context.h"
#include "services/network/public/cpp/resource_request.h"
#include "services/network/public/cpp/url_loader_factory_builder.h"

namespace pelva::test {

// How one load ended, and the body it brought.
class RecordingURLLoaderClient : public network::mojom::URLLoaderClient {
 public:
  explicit RecordingURLLoaderClient(base::RunLoop* loop) : loop_(loop) {}

  void OnReceiveEarlyHints() override {}
  void OnReceiveResponse(network::mojom::URLResponseHeadPtr head,
                         mojo::ScopedDataPipeConsumerHandle body,
                         std::optional<std::vector<uint8_t>>) override {
    status = head->headers->response_code();
    body_ = std::move(body);
  }
  void OnReceiveRedirect(const net::RedirectInfo&,
                         network::mojom::URLResponseHeadPtr) override {}
  void OnUploadProgress(int64_t, int64_t, base::OnceClosure) override {}
  void OnTransferSizeUpdated(int32_t) override {}
  void OnComplete(const network::URLLoaderCompletionStatus& status) override {
    error = status.error_code;
    loop_->Quit();
  }

  // The body, once the load completed (it fits in the pipe).
  std::string ReadBody() {
    std::string out;
    while (body_.is_valid()) {
      uint8_t buffer[256];
      size_t read = 0;
      if (body_->ReadData(buffer, read) != MOJO_RESULT_OK) {
        break;
      }
      out.append(reinterpret_cast<char*>(buffer), read);
    }
    return out;
  }

  std::optional<int> status;
  std::optional<int> error;
  mojo::Receiver<network::mojom::URLLoaderClient> receiver{this};
  mojo::Remote<network::mojom::URLLoader> loader;

 private:
  base::RunLoop* const loop_;
  mojo::ScopedDataPipeConsumerHandle body_;
};

// The subresource factory of `contents`' main frame, proxied by the
// request pipeline, in front of `network_context` (which outlives it).
inline mojo::Remote<network::mojom::URLLoaderFactory>
BindProxiedSubresourceFactory(content::BrowserContext* browser_context,
                              content::WebContents* contents,
                              network::NetworkContext* network_context) {
  network::URLLoaderFactoryBuilder builder;
  mojo::PendingRemote<network::mojom::TrustedURLLoaderHeaderClient>
      header_client;
  PelvaProxyingURLLoaderFactory::MaybeProxyRequest(
      browser_context, 1,
      contents->GetPrimaryMainFrame()->GetFrameTreeNodeId(), builder,
      PelvaProxyingURLLoaderFactory::FactoryType::kDocumentSubResource,
      nullptr, std::nullopt, &header_client);
  mojo::Remote<network::mojom::URLLoaderFactory> factory;
  factory.Bind(std::move(builder).Finish(base::BindOnce(
      [](network::NetworkContext* context,
         mojo::PendingRemote<network::mojom::TrustedURLLoaderHeaderClient>
             header_client,
         network::URLLoaderFactoryBuilder::Receiver receiver) {
        context->CreateURLLoaderFactory(std::move(receiver),
                                        std::move(header_client));
      },
      base::Unretained(network_context), std::move(header_client))));
  return factory;
}

struct ProxiedLoad {
  // 1 when the load never completed.
  int error = 1;
  std::optional<int> status;
  std::string body;
};

// Runs one load to its end, and the tasks it left.
inline ProxiedLoad LoadThrough(network::mojom::URLLoaderFactory& factory,
                               const network::ResourceRequest& request,
                               base::test::TaskEnvironment* task_environment) {
  base::RunLoop loop;
  RecordingURLLoaderClient client(&loop);
  factory.CreateLoaderAndStart(client.loader.BindNewPipeAndPassReceiver(), 1,
                               0, request,
                               client.receiver.BindNewPipeAndPassRemote(),
                               net::MutableNetworkTrafficAnnotationTag());
  loop.Run();
  ProxiedLoad load;
  load.error = client.error.value_or(1);
  load.status = client.status;
  load.body = client.ReadBody();
  client.loader.reset();
  task_environment->RunUntilIdle();
  return load;
}

}  // namespace pelva::test

#endif  // BROWSER_NET_TEST_PROXIED_TAB_LOADS_H_

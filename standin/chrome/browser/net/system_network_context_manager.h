// The browser process's own network: one NetworkContext on the UI thread
// that carries the browser's own requests (updates, list downloads), each
// passed first through SystemRequestHandler's rewriting callback.
//
//   SystemNetworkContextManager manager;   // reads "--host-resolver-rules"
//   auto loader = network::SimpleURLLoader::Create(std::move(request));
//   loader->DownloadToString(manager.GetSharedURLLoaderFactory().get(),
//                            std::move(done), kMaxBytes);
//
// The shared factory may outlive the manager: its loaders then fail.
//
// Threading: made and used on the UI thread; the shared factory's loaders
// may start on any sequence and reach the context on the UI thread.

#ifndef STANDIN_CHROME_BROWSER_NET_SYSTEM_NETWORK_CONTEXT_MANAGER_H_
#define STANDIN_CHROME_BROWSER_NET_SYSTEM_NETWORK_CONTEXT_MANAGER_H_

#include <memory>

#include "base/memory/scoped_refptr.h"
#include "base/memory/weak_ptr.h"
#include "base/task/sequenced_task_runner.h"
#include "mojo/public/cpp/bindings/pending_receiver.h"
#include "mojo/public/cpp/bindings/receiver_set.h"
#include "services/network/network_context.h"
#include "services/network/public/cpp/shared_url_loader_factory.h"
#include "services/network/public/mojom/url_loader_factory.mojom.h"

class SystemNetworkContextManager : public network::mojom::URLLoaderFactory {
 public:
  // REQUIRES: a current sequence.
  SystemNetworkContextManager();
  SystemNetworkContextManager(const SystemNetworkContextManager&) = delete;
  SystemNetworkContextManager& operator=(const SystemNetworkContextManager&) =
      delete;
  ~SystemNetworkContextManager() override;

  network::NetworkContext* GetContext() { return &context_; }
  // The browser process's factory: rewritten requests, as loaders of
  // GetContext() (or fetched blocking, for FetchBlocking's callers).
  scoped_refptr<network::SharedURLLoaderFactory> GetSharedURLLoaderFactory();

  // network::mojom::URLLoaderFactory: the context's, each request rewritten
  // first.
  void CreateLoaderAndStart(
      mojo::PendingReceiver<network::mojom::URLLoader> loader,
      int32_t request_id,
      uint32_t options,
      const network::ResourceRequest& request,
      mojo::PendingRemote<network::mojom::URLLoaderClient> client,
      const net::MutableNetworkTrafficAnnotationTag& traffic_annotation)
      override;
  void Clone(mojo::PendingReceiver<network::mojom::URLLoaderFactory> receiver)
      override;

 private:
  const scoped_refptr<base::SequencedTaskRunner> ui_task_runner_;
  network::NetworkContext context_;
  mojo::ReceiverSet<network::mojom::URLLoaderFactory> receivers_;
  scoped_refptr<network::SharedURLLoaderFactory> shared_factory_;
  base::WeakPtrFactory<SystemNetworkContextManager> weak_factory_{this};
};

#endif  // STANDIN_CHROME_BROWSER_NET_SYSTEM_NETWORK_CONTEXT_MANAGER_H_

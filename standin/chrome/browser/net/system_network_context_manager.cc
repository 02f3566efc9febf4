/*
 * Carries the browser process's own requests: a loader started from the shared factory reaches
 * this object through a mojo receiver, has its request rewritten by SystemRequestHandler and goes
 * on to the one NetworkContext. The shared factory is made on first use and kept.
 */
#include "chrome/browser/net/system_network_context_manager.h"

#include <utility>

#include "base/functional/bind.h"
#include "chrome/browser/net/system_request_handler.h"

// Captures the constructing sequence, which is where Clone() is later posted, so the manager has
// to be made on the sequence that will serve its requests.
SystemNetworkContextManager::SystemNetworkContextManager()
    : ui_task_runner_(base::SequencedTaskRunner::GetCurrentDefault()) {}

SystemNetworkContextManager::~SystemNetworkContextManager() = default;

scoped_refptr<network::SharedURLLoaderFactory>
SystemNetworkContextManager::GetSharedURLLoaderFactory() {
  if (!shared_factory_) {
    // Binding posts to the UI thread; a manager gone by then drops the
    // receiver, and the loader's client hears the pipe close.
    shared_factory_ = SystemRequestHandler::CreateSystemURLLoaderFactory(
        base::BindRepeating(
            [](scoped_refptr<base::SequencedTaskRunner> runner,
               base::WeakPtr<SystemNetworkContextManager> manager,
               mojo::PendingReceiver<network::mojom::URLLoaderFactory>
                   receiver) {
              // The weak pointer is only carried here and is checked when the task runs, because a
              // WeakPtr must be dereferenced on the sequence where it is invalidated.
              runner->PostTask(
                  FROM_HERE,
                  base::BindOnce(&SystemNetworkContextManager::Clone,
                                 std::move(manager), std::move(receiver)));
            },
            ui_task_runner_, weak_factory_.GetWeakPtr()));
  }
  return shared_factory_;
}

void SystemNetworkContextManager::CreateLoaderAndStart(
    mojo::PendingReceiver<network::mojom::URLLoader> loader,
    int32_t request_id,
    uint32_t options,
    const network::ResourceRequest& request,
    mojo::PendingRemote<network::mojom::URLLoaderClient> client,
    const net::MutableNetworkTrafficAnnotationTag& traffic_annotation) {
  context_.CreateLoaderAndStart(
      std::move(loader), request_id, options,
      SystemRequestHandler::GetInstance()->OnBeforeSystemRequest(request),
      std::move(client), traffic_annotation);
}

void SystemNetworkContextManager::Clone(
    mojo::PendingReceiver<network::mojom::URLLoaderFactory> receiver) {
  // One set holds every bound pipe with this object as the implementation; being a member, it
  // closes them when the manager is destroyed.
  receivers_.Add(this, std::move(receiver));
}

// The interfaces a renderer process may ask the browser for, by name. Each
// binder takes the pending receiving end; one registered with a task runner
// runs there, whichever sequence the request arrives on. The first binder
// registered for a name serves it.
//
//   registry->AddInterface<mojom::Fallback>(base::BindRepeating(&Bind),
//       base::SequencedTaskRunner::GetCurrentDefault());
//   registry->TryBindInterface("pkg.mojom.Fallback", &endpoint);
//
// Threading: filled and asked on one sequence.

#ifndef STANDIN_SERVICES_SERVICE_MANAGER_PUBLIC_CPP_BINDER_REGISTRY_H_
#define STANDIN_SERVICES_SERVICE_MANAGER_PUBLIC_CPP_BINDER_REGISTRY_H_

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "base/functional/bind.h"
#include "base/functional/callback.h"
#include "base/location.h"
#include "base/memory/scoped_refptr.h"
#include "base/task/sequenced_task_runner.h"
#include "mojo/public/cpp/bindings/lib/pipe_endpoint.h"
#include "mojo/public/cpp/bindings/pending_receiver.h"

namespace service_manager {

class BinderRegistry {
 public:
  BinderRegistry() = default;
  BinderRegistry(const BinderRegistry&) = delete;
  BinderRegistry& operator=(const BinderRegistry&) = delete;

  // Without `task_runner` the binder runs inside TryBindInterface.
  template <typename Interface>
  void AddInterface(
      base::RepeatingCallback<void(mojo::PendingReceiver<Interface>)> binder,
      scoped_refptr<base::SequencedTaskRunner> task_runner = nullptr) {
    binders_.emplace(
        Interface::Name_,
        Entry{base::BindRepeating(
                  [](const base::RepeatingCallback<void(
                         mojo::PendingReceiver<Interface>)>& binder,
                     mojo::internal::PipeEndpoint endpoint) {
                    binder.Run(
                        mojo::PendingReceiver<Interface>(std::move(endpoint)));
                  },
                  std::move(binder)),
              std::move(task_runner)});
  }

  bool CanBindInterface(std::string_view name) const {
    return binders_.find(name) != binders_.end();
  }
  // False, leaving `*endpoint` as it was, when no binder has the name.
  bool TryBindInterface(std::string_view name,
                        mojo::internal::PipeEndpoint* endpoint) {
    auto it = binders_.find(name);
    if (it == binders_.end()) {
      return false;
    }
    if (it->second.task_runner) {
      it->second.task_runner->PostTask(
          FROM_HERE, base::BindOnce(it->second.binder, std::move(*endpoint)));
    } else {
      it->second.binder.Run(std::move(*endpoint));
    }
    return true;
  }

 private:
  struct Entry {
    base::RepeatingCallback<void(mojo::internal::PipeEndpoint)> binder;
    scoped_refptr<base::SequencedTaskRunner> task_runner;
  };
  std::map<std::string, Entry, std::less<>> binders_;
};

}  // namespace service_manager

#endif  // STANDIN_SERVICES_SERVICE_MANAGER_PUBLIC_CPP_BINDER_REGISTRY_H_

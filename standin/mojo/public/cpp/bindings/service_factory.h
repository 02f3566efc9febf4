// The services a process runs, by interface name: each incoming connection
// creates an instance that the factory owns until the connection closes.
//
//   mojo::ServiceFactory services;
//   services.Add(&CreateProfileImport);  // unique_ptr<Impl>(PendingReceiver<I>)
//   services.RunService(name, std::move(endpoint));
//
// The first service added under a name is the one that runs, so an embedder
// adds its own ahead of the platform's.
//
// Threading: one sequence; instances are created and destroyed there.

#ifndef STANDIN_MOJO_PUBLIC_CPP_BINDINGS_SERVICE_FACTORY_H_
#define STANDIN_MOJO_PUBLIC_CPP_BINDINGS_SERVICE_FACTORY_H_

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/functional/bind.h"
#include "base/functional/callback.h"
#include "base/memory/weak_ptr.h"
#include "mojo/public/cpp/bindings/lib/pipe_endpoint.h"
#include "mojo/public/cpp/bindings/pending_receiver.h"

namespace mojo {

class ServiceFactory {
 public:
  ServiceFactory() = default;
  ServiceFactory(const ServiceFactory&) = delete;
  ServiceFactory& operator=(const ServiceFactory&) = delete;
  // Destroys the running instances.
  ~ServiceFactory() = default;

  template <typename Interface, typename Impl>
  void Add(std::unique_ptr<Impl> (*create)(PendingReceiver<Interface>)) {
    if (CanRunService(Interface::Name_)) {
      return;
    }
    services_.emplace_back(
        Interface::Name_,
        base::BindRepeating(
            [](std::unique_ptr<Impl> (*create)(PendingReceiver<Interface>),
               internal::PipeEndpoint endpoint) {
              return std::unique_ptr<Instance>(new Holder<Impl>(
                  create(PendingReceiver<Interface>(std::move(endpoint)))));
            },
            create));
  }

  bool CanRunService(const std::string& name) const {
    for (const auto& [service, create] : services_) {
      if (service == name) {
        return true;
      }
    }
    return false;
  }

  // Starts the service named `name` on `endpoint`; false (and `endpoint`
  // closed) when no service has that name.
  bool RunService(const std::string& name, internal::PipeEndpoint endpoint) {
    for (const auto& [service, create] : services_) {
      if (service != name) {
        continue;
      }
      const int id = next_id_++;
      endpoint.SetPeerClosedWatcher(base::BindOnce(
          &ServiceFactory::OnDisconnect, weak_factory_.GetWeakPtr(), id));
      instances_[id] = create.Run(std::move(endpoint));
      return true;
    }
    return false;
  }

  size_t instance_count() const { return instances_.size(); }

 private:
  struct Instance {
    virtual ~Instance() = default;
  };
  template <typename Impl>
  struct Holder : Instance {
    explicit Holder(std::unique_ptr<Impl> impl) : impl(std::move(impl)) {}
    std::unique_ptr<Impl> impl;
  };
  using Create = base::RepeatingCallback<std::unique_ptr<Instance>(
      internal::PipeEndpoint)>;

  void OnDisconnect(int id) { instances_.erase(id); }

  std::vector<std::pair<std::string, Create>> services_;
  std::map<int, std::unique_ptr<Instance>> instances_;
  int next_id_ = 0;
  base::WeakPtrFactory<ServiceFactory> weak_factory_{this};
};

}  // namespace mojo

#endif  // STANDIN_MOJO_PUBLIC_CPP_BINDINGS_SERVICE_FACTORY_H_

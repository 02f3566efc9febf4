// Binders of a frame's channel-associated interfaces, by interface name: the
// browser side of the frame's associated-interface requests.
//
//   registry.AddInterface<mojom::Host>(base::BindRepeating(&BindHost, rfh));
//   registry.TryBindInterface(mojom::Host::Name_, &handle);
//
// The first binder added under a name serves it; later ones are ignored.
//
// Threading: the sequence it is used on (the UI thread for frames).

#ifndef STANDIN_THIRD_PARTY_BLINK_PUBLIC_COMMON_ASSOCIATED_INTERFACES_ASSOCIATED_INTERFACE_REGISTRY_H_
#define STANDIN_THIRD_PARTY_BLINK_PUBLIC_COMMON_ASSOCIATED_INTERFACES_ASSOCIATED_INTERFACE_REGISTRY_H_

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "base/functional/bind.h"
#include "base/functional/callback.h"
#include "mojo/public/cpp/bindings/pending_associated_receiver.h"
#include "mojo/public/cpp/bindings/scoped_interface_endpoint_handle.h"

namespace blink {

class AssociatedInterfaceRegistry {
 public:
  using Binder =
      base::RepeatingCallback<void(mojo::ScopedInterfaceEndpointHandle)>;

  AssociatedInterfaceRegistry() = default;
  AssociatedInterfaceRegistry(const AssociatedInterfaceRegistry&) = delete;
  AssociatedInterfaceRegistry& operator=(const AssociatedInterfaceRegistry&) =
      delete;

  void AddInterface(std::string_view name, Binder binder) {
    binders_.emplace(std::string(name), std::move(binder));
  }
  template <typename Interface>
  void AddInterface(
      base::RepeatingCallback<void(mojo::PendingAssociatedReceiver<Interface>)>
          binder) {
    AddInterface(
        Interface::Name_,
        base::BindRepeating(
            [](const base::RepeatingCallback<void(
                   mojo::PendingAssociatedReceiver<Interface>)>& binder,
               mojo::ScopedInterfaceEndpointHandle handle) {
              binder.Run(mojo::PendingAssociatedReceiver<Interface>(
                  std::move(handle)));
            },
            std::move(binder)));
  }

  // Later requests for `name` find no binder.
  void RemoveInterface(std::string_view name) {
    binders_.erase(std::string(name));
  }

  // Hands `*handle` to the name's binder; false, leaving it, without one.
  bool TryBindInterface(std::string_view name,
                        mojo::ScopedInterfaceEndpointHandle* handle) {
    auto it = binders_.find(std::string(name));
    if (it == binders_.end()) {
      return false;
    }
    it->second.Run(std::move(*handle));
    return true;
  }

 private:
  std::map<std::string, Binder> binders_;
};

}  // namespace blink

#endif  // STANDIN_THIRD_PARTY_BLINK_PUBLIC_COMMON_ASSOCIATED_INTERFACES_ASSOCIATED_INTERFACE_REGISTRY_H_

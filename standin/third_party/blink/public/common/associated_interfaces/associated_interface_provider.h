// A frame's channel-associated interfaces on the other side of the frame's
// channel, asked for by name.
//
//   mojo::AssociatedRemote<mojom::Agent> agent;
//   rfh->GetRemoteAssociatedInterfaces()->GetInterface(&agent);
//
// There is no renderer here: a request reaches the binder a test installed
// for its name and is otherwise dropped, which closes its pipe.
//
// Threading: the sequence it is used on (the UI thread for frames).

#ifndef STANDIN_THIRD_PARTY_BLINK_PUBLIC_COMMON_ASSOCIATED_INTERFACES_ASSOCIATED_INTERFACE_PROVIDER_H_
#define STANDIN_THIRD_PARTY_BLINK_PUBLIC_COMMON_ASSOCIATED_INTERFACES_ASSOCIATED_INTERFACE_PROVIDER_H_

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "base/functional/callback.h"
#include "mojo/public/cpp/bindings/associated_remote.h"
#include "mojo/public/cpp/bindings/pending_associated_receiver.h"
#include "mojo/public/cpp/bindings/scoped_interface_endpoint_handle.h"

namespace blink {

class AssociatedInterfaceProvider {
 public:
  using Binder =
      base::RepeatingCallback<void(mojo::ScopedInterfaceEndpointHandle)>;

  AssociatedInterfaceProvider() = default;
  AssociatedInterfaceProvider(const AssociatedInterfaceProvider&) = delete;
  AssociatedInterfaceProvider& operator=(const AssociatedInterfaceProvider&) =
      delete;

  void GetInterface(std::string_view name,
                    mojo::ScopedInterfaceEndpointHandle handle) {
    auto it = binders_.find(std::string(name));
    if (it != binders_.end()) {
      it->second.Run(std::move(handle));
    }
  }
  template <typename Interface>
  void GetInterface(mojo::PendingAssociatedReceiver<Interface> receiver) {
    GetInterface(Interface::Name_, receiver.PassEndpoint());
  }
  template <typename Interface>
  void GetInterface(mojo::AssociatedRemote<Interface>* remote) {
    GetInterface(remote->BindNewEndpointAndPassReceiver());
  }

  // Serves `name` with `binder` from now on, in place of the renderer.
  void OverrideBinderForTesting(std::string_view name, Binder binder) {
    binders_[std::string(name)] = std::move(binder);
  }

 private:
  std::map<std::string, Binder> binders_;
};

}  // namespace blink

#endif  // STANDIN_THIRD_PARTY_BLINK_PUBLIC_COMMON_ASSOCIATED_INTERFACES_ASSOCIATED_INTERFACE_PROVIDER_H_

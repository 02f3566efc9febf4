// The IPC channel of one render process, over which channel-associated
// interfaces are reached by name. The renderer's side registers a binder per
// interface name; a request for a name with no binder is dropped, which
// closes the requester's end.
//
//   mojo::AssociatedRemote<pelva::mojom::PelvaRendererConfiguration> remote;
//   channel->GetRemoteAssociatedInterface(&remote);
//
// Threading: the UI thread; binders run inside the request.

#ifndef STANDIN_IPC_IPC_CHANNEL_PROXY_H_
#define STANDIN_IPC_IPC_CHANNEL_PROXY_H_

#include <map>
#include <string>
#include <utility>

#include "base/functional/callback.h"
#include "mojo/public/cpp/bindings/associated_remote.h"
#include "mojo/public/cpp/bindings/pending_associated_receiver.h"

namespace IPC {

class ChannelProxy {
 public:
  using Binder =
      base::RepeatingCallback<void(mojo::internal::PipeEndpoint endpoint)>;

  ChannelProxy();
  ChannelProxy(const ChannelProxy&) = delete;
  ChannelProxy& operator=(const ChannelProxy&) = delete;
  ~ChannelProxy();

  template <typename Interface>
  void GetRemoteAssociatedInterface(mojo::AssociatedRemote<Interface>* remote) {
    mojo::PendingAssociatedReceiver<Interface> receiver =
        remote->BindNewEndpointAndPassReceiver();
    GetGenericRemoteAssociatedInterface(Interface::Name_,
                                        receiver.PassEndpoint());
  }

  // The renderer side: `binder` takes the requests for `name`.
  void AddAssociatedInterfaceBinder(const std::string& name, Binder binder);

  void GetGenericRemoteAssociatedInterface(
      const std::string& name,
      mojo::internal::PipeEndpoint endpoint);

 private:
  std::map<std::string, Binder> binders_;
};

}  // namespace IPC

#endif  // STANDIN_IPC_IPC_CHANNEL_PROXY_H_

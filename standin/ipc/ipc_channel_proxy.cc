#include "ipc/ipc_channel_proxy.h"

namespace IPC {

ChannelProxy::ChannelProxy() = default;

ChannelProxy::~ChannelProxy() = default;

void ChannelProxy::AddAssociatedInterfaceBinder(const std::string& name,
                                                Binder binder) {
  binders_[name] = std::move(binder);
}

void ChannelProxy::GetGenericRemoteAssociatedInterface(
    const std::string& name,
    mojo::internal::PipeEndpoint endpoint) {
  auto it = binders_.find(name);
  if (it != binders_.end()) {
    it->second.Run(std::move(endpoint));
  }
  // Otherwise `endpoint` closes here, and the requester sees a disconnect.
}

}  // namespace IPC

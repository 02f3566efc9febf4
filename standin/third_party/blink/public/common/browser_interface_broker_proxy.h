// A renderer's broker of browser interfaces: binds an interface by its
// name. Tests register what answers each name and read the binds back.
//
//   std::unique_ptr<mojom::FileUtilitiesHost> host;
//   broker.GetInterface(&host);  // null without a binder
//
// Threading: the renderer thread that owns it.

#ifndef THIRD_PARTY_BLINK_PUBLIC_COMMON_BROWSER_INTERFACE_BROKER_PROXY_H_
#define THIRD_PARTY_BLINK_PUBLIC_COMMON_BROWSER_INTERFACE_BROKER_PROXY_H_

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/functional/callback.h"
#include "mojo/public/cpp/bindings/lib/pipe_endpoint.h"
#include "mojo/public/cpp/bindings/pending_receiver.h"

namespace blink {

class BrowserInterfaceBrokerProxy {
 public:
  // Makes an implementation of the interface named by the key.
  using Binder = std::function<void*()>;

  template <typename Interface>
  void GetInterface(std::unique_ptr<Interface>* out) {
    binds_.push_back(Interface::Name_);
    auto it = binders_.find(Interface::Name_);
    out->reset(it == binders_.end() ? nullptr
                                    : static_cast<Interface*>(it->second()));
  }

  template <typename Interface, typename Impl>
  void SetBinderForTesting(std::function<std::unique_ptr<Impl>()> make) {
    binders_[Interface::Name_] = [make] {
      return static_cast<void*>(
          static_cast<Interface*>(make().release()));
    };
  }

  // Over a pipe: the receiving end goes to the browser's binder for the
  // name (set by SetPipeBinderForTesting), or is dropped, closing the pipe.
  using PipeBinder =
      base::RepeatingCallback<void(mojo::internal::PipeEndpoint)>;
  template <typename Interface>
  void GetInterface(mojo::PendingReceiver<Interface> receiver) {
    binds_.push_back(Interface::Name_);
    auto it = pipe_binders_.find(Interface::Name_);
    if (it != pipe_binders_.end()) {
      it->second.Run(receiver.PassEndpoint());
    }
  }
  void SetPipeBinderForTesting(const std::string& name, PipeBinder binder) {
    pipe_binders_[name] = std::move(binder);
  }

  // The names of every bind, in order.
  const std::vector<std::string>& binds() const { return binds_; }

 private:
  std::map<std::string, Binder> binders_;
  std::map<std::string, PipeBinder> pipe_binders_;
  std::vector<std::string> binds_;
};

}  // namespace blink

#endif  // THIRD_PARTY_BLINK_PUBLIC_COMMON_BROWSER_INTERFACE_BROKER_PROXY_H_

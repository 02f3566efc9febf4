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

  // The names of every bind, in order.
  const std::vector<std::string>& binds() const { return binds_; }

 private:
  std::map<std::string, Binder> binders_;
  std::vector<std::string> binds_;
};

}  // namespace blink

#endif  // THIRD_PARTY_BLINK_PUBLIC_COMMON_BROWSER_INTERFACE_BROKER_PROXY_H_

// Binders by interface name: each takes the pending receiving end of one
// interface (and a context, such as the frame that asked) and attaches it
// to an implementation. A later binder for a name already held is ignored:
// the first one registered serves.
//
//   mojo::BinderMapWithContext<content::RenderFrameHost*> map;
//   map.Add<mojom::Panel>(base::BindRepeating(&BindPanel));
//   map.TryBind(frame, "pkg.mojom.Panel", std::move(endpoint));
//
// Threading: the sequence it is used on.

#ifndef STANDIN_MOJO_PUBLIC_CPP_BINDINGS_BINDER_MAP_H_
#define STANDIN_MOJO_PUBLIC_CPP_BINDINGS_BINDER_MAP_H_

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "base/functional/bind.h"
#include "base/functional/callback.h"
#include "mojo/public/cpp/bindings/lib/pipe_endpoint.h"
#include "mojo/public/cpp/bindings/pending_receiver.h"

namespace mojo {

template <typename Context>
class BinderMapWithContext {
 public:
  using GenericBinder =
      base::RepeatingCallback<void(Context, internal::PipeEndpoint)>;

  BinderMapWithContext() = default;
  BinderMapWithContext(const BinderMapWithContext&) = delete;
  BinderMapWithContext& operator=(const BinderMapWithContext&) = delete;

  template <typename Interface>
  void Add(base::RepeatingCallback<void(Context, PendingReceiver<Interface>)>
               binder) {
    binders_.emplace(
        Interface::Name_,
        base::BindRepeating(
            [](const base::RepeatingCallback<void(
                   Context, PendingReceiver<Interface>)>& binder,
               Context context, internal::PipeEndpoint endpoint) {
              binder.Run(context, PendingReceiver<Interface>(std::move(endpoint)));
            },
            std::move(binder)));
  }

  bool Contains(std::string_view name) const {
    return binders_.find(name) != binders_.end();
  }
  // False, dropping the end, when no binder has the name.
  bool TryBind(Context context,
               std::string_view name,
               internal::PipeEndpoint endpoint) {
    auto it = binders_.find(name);
    if (it == binders_.end()) {
      return false;
    }
    it->second.Run(context, std::move(endpoint));
    return true;
  }

 private:
  std::map<std::string, GenericBinder, std::less<>> binders_;
};

}  // namespace mojo

#endif  // STANDIN_MOJO_PUBLIC_CPP_BINDINGS_BINDER_MAP_H_

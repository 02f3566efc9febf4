// The interface "pelva_private_new_tab.mojom.PageHandler", the handler of
// the new tab page of private and guest windows. Its methods are not
// declared yet: it takes no message
// (mojo::internal::NoMethodsStub).
//
// Threading: as the mojo bindings.

#ifndef COMPONENTS_PELVA_PRIVATE_NEW_TAB_UI_COMMON_PELVA_PRIVATE_NEW_TAB_MOJOM_H_
#define COMPONENTS_PELVA_PRIVATE_NEW_TAB_UI_COMMON_PELVA_PRIVATE_NEW_TAB_MOJOM_H_

#include "mojo/public/cpp/bindings/lib/no_methods.h"

namespace pelva_private_new_tab::mojom {

class PageHandler {
 public:
  static constexpr char Name_[] = "pelva_private_new_tab.mojom.PageHandler";
  using Proxy_ = mojo::internal::NoMethodsProxy<PageHandler>;
  using Stub_ = mojo::internal::NoMethodsStub<PageHandler>;

  virtual ~PageHandler() = default;
};

}  // namespace pelva_private_new_tab::mojom

#endif  // COMPONENTS_PELVA_PRIVATE_NEW_TAB_UI_COMMON_PELVA_PRIVATE_NEW_TAB_MOJOM_H_

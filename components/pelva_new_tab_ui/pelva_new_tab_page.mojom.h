// The interface "pelva_new_tab_page.mojom.PageHandlerFactory", over which
// the new tab page asks for its handler. Its methods are not declared yet: it takes no message
// (mojo::internal::NoMethodsStub).
//
// Threading: as the mojo bindings.

#ifndef COMPONENTS_PELVA_NEW_TAB_UI_PELVA_NEW_TAB_PAGE_MOJOM_H_
#define COMPONENTS_PELVA_NEW_TAB_UI_PELVA_NEW_TAB_PAGE_MOJOM_H_

#include "mojo/public/cpp/bindings/lib/no_methods.h"

namespace pelva_new_tab_page::mojom {

class PageHandlerFactory {
 public:
  static constexpr char Name_[] = "pelva_new_tab_page.mojom.PageHandlerFactory";
  using Proxy_ = mojo::internal::NoMethodsProxy<PageHandlerFactory>;
  using Stub_ = mojo::internal::NoMethodsStub<PageHandlerFactory>;

  virtual ~PageHandlerFactory() = default;
};

}  // namespace pelva_new_tab_page::mojom

#endif  // COMPONENTS_PELVA_NEW_TAB_UI_PELVA_NEW_TAB_PAGE_MOJOM_H_

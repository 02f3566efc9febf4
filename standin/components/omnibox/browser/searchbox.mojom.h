// The interface "searchbox.mojom.PageHandlerFactory", the platform's
// factory of an internal page's search box handler. Its methods are not
// declared here: it takes no message
// (mojo::internal::NoMethodsStub).
//
// Threading: as the mojo bindings.

#ifndef STANDIN_COMPONENTS_OMNIBOX_BROWSER_SEARCHBOX_MOJOM_H_
#define STANDIN_COMPONENTS_OMNIBOX_BROWSER_SEARCHBOX_MOJOM_H_

#include "mojo/public/cpp/bindings/lib/no_methods.h"

namespace searchbox::mojom {

class PageHandlerFactory {
 public:
  static constexpr char Name_[] = "searchbox.mojom.PageHandlerFactory";
  using Proxy_ = mojo::internal::NoMethodsProxy<PageHandlerFactory>;
  using Stub_ = mojo::internal::NoMethodsStub<PageHandlerFactory>;

  virtual ~PageHandlerFactory() = default;
};

}  // namespace searchbox::mojom

#endif  // STANDIN_COMPONENTS_OMNIBOX_BROWSER_SEARCHBOX_MOJOM_H_

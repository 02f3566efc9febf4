// The interface "pelva_new_tab_page.mojom.PageHandlerFactory", over which
// the new tab page asks for its handler. Its methods are not declared yet:
// the receiving side refuses every message, which closes the pipe.
//
// Threading: as the mojo bindings.

#ifndef COMPONENTS_PELVA_NEW_TAB_UI_PELVA_NEW_TAB_PAGE_MOJOM_H_
#define COMPONENTS_PELVA_NEW_TAB_UI_PELVA_NEW_TAB_PAGE_MOJOM_H_

#include "mojo/public/cpp/bindings/message.h"

namespace pelva_new_tab_page::mojom {

class PageHandlerFactory {
 public:
  static constexpr char Name_[] = "pelva_new_tab_page.mojom.PageHandlerFactory";
  class Proxy_;
  class Stub_;

  virtual ~PageHandlerFactory() = default;
};

class PageHandlerFactory::Proxy_ : public PageHandlerFactory {
 public:
  explicit Proxy_(mojo::MessageReceiver* sender) {}
};

class PageHandlerFactory::Stub_ {
 public:
  static bool Accept(PageHandlerFactory* impl, mojo::Message* message) { return false; }
};

}  // namespace pelva_new_tab_page::mojom

#endif  // COMPONENTS_PELVA_NEW_TAB_UI_PELVA_NEW_TAB_PAGE_MOJOM_H_

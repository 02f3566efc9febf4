// The interface "searchbox.mojom.PageHandlerFactory", the platform's
// factory of an internal page's search box handler. Its methods are not
// declared here: the receiving side refuses every message, which closes the
// pipe.
//
// Threading: as the mojo bindings.

#ifndef STANDIN_COMPONENTS_OMNIBOX_BROWSER_SEARCHBOX_MOJOM_H_
#define STANDIN_COMPONENTS_OMNIBOX_BROWSER_SEARCHBOX_MOJOM_H_

#include "mojo/public/cpp/bindings/message.h"

namespace searchbox::mojom {

class PageHandlerFactory {
 public:
  static constexpr char Name_[] = "searchbox.mojom.PageHandlerFactory";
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

}  // namespace searchbox::mojom

#endif  // STANDIN_COMPONENTS_OMNIBOX_BROWSER_SEARCHBOX_MOJOM_H_

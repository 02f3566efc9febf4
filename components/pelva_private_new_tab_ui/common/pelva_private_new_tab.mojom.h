// The interface "pelva_private_new_tab.mojom.PageHandler", the handler of
// the new tab page of private and guest windows. Its methods are not
// declared yet: the receiving side refuses every message, which closes the
// pipe.
//
// Threading: as the mojo bindings.

#ifndef COMPONENTS_PELVA_PRIVATE_NEW_TAB_UI_COMMON_PELVA_PRIVATE_NEW_TAB_MOJOM_H_
#define COMPONENTS_PELVA_PRIVATE_NEW_TAB_UI_COMMON_PELVA_PRIVATE_NEW_TAB_MOJOM_H_

#include "mojo/public/cpp/bindings/message.h"

namespace pelva_private_new_tab::mojom {

class PageHandler {
 public:
  static constexpr char Name_[] = "pelva_private_new_tab.mojom.PageHandler";
  class Proxy_;
  class Stub_;

  virtual ~PageHandler() = default;
};

class PageHandler::Proxy_ : public PageHandler {
 public:
  explicit Proxy_(mojo::MessageReceiver* sender) {}
};

class PageHandler::Stub_ {
 public:
  static bool Accept(PageHandler* impl, mojo::Message* message) { return false; }
};

}  // namespace pelva_private_new_tab::mojom

#endif  // COMPONENTS_PELVA_PRIVATE_NEW_TAB_UI_COMMON_PELVA_PRIVATE_NEW_TAB_MOJOM_H_

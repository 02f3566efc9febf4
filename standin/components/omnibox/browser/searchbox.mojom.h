// The module "searchbox.mojom" as far as a page's search box needs it here:
// the factory an internal page asks for its search box handler, the handler
// and the page's end (neither of which has methods yet).
//
//   CreatePageHandler  params {size 24: 8 page endpoint (index, version),
//                              16 handler receiver}
//
// The factory's stub takes only that message with both ends present;
// anything else closes the pipe.
//
// Threading: as the mojo bindings.

#ifndef STANDIN_COMPONENTS_OMNIBOX_BROWSER_SEARCHBOX_MOJOM_H_
#define STANDIN_COMPONENTS_OMNIBOX_BROWSER_SEARCHBOX_MOJOM_H_

#include <stdint.h>

#include <utility>

#include "mojo/public/cpp/bindings/lib/no_methods.h"
#include "mojo/public/cpp/bindings/lib/serialization.h"
#include "mojo/public/cpp/bindings/message.h"
#include "mojo/public/cpp/bindings/pending_receiver.h"
#include "mojo/public/cpp/bindings/pending_remote.h"

namespace searchbox::mojom {

class Page {
 public:
  static constexpr char Name_[] = "searchbox.mojom.Page";
  using Proxy_ = mojo::internal::NoMethodsProxy<Page>;
  using Stub_ = mojo::internal::NoMethodsStub<Page>;

  virtual ~Page() = default;
};

class PageHandler {
 public:
  static constexpr char Name_[] = "searchbox.mojom.PageHandler";
  using Proxy_ = mojo::internal::NoMethodsProxy<PageHandler>;
  using Stub_ = mojo::internal::NoMethodsStub<PageHandler>;

  virtual ~PageHandler() = default;
};

class PageHandlerFactory {
 public:
  static constexpr char Name_[] = "searchbox.mojom.PageHandlerFactory";
  enum Ordinal : uint32_t { kCreatePageHandler = 0 };
  class Proxy_;
  class Stub_;

  virtual ~PageHandlerFactory() = default;
  virtual void CreatePageHandler(
      mojo::PendingRemote<Page> page,
      mojo::PendingReceiver<PageHandler> handler) = 0;
};

class PageHandlerFactory::Proxy_ : public PageHandlerFactory {
 public:
  // `sender` outlives the proxy.
  explicit Proxy_(mojo::MessageReceiver* sender) : sender_(sender) {}
  void CreatePageHandler(mojo::PendingRemote<Page> page,
                         mojo::PendingReceiver<PageHandler> handler) override {
    mojo::internal::MessageBuilder builder;
    const size_t params = builder.AllocateStruct(24);
    mojo::internal::WriteInterfaceEndpoint(&builder, params + 8,
                                           page.PassEndpoint());
    builder.AddHandle(params + 16, handler.PassEndpoint());
    mojo::internal::SendMessage(sender_, kCreatePageHandler,
                                std::move(builder));
  }

 private:
  mojo::MessageReceiver* const sender_;
};

class PageHandlerFactory::Stub_ {
 public:
  static bool Accept(PageHandlerFactory* impl, mojo::Message* message) {
    mojo::internal::ValidationContext context(message);
    mojo::internal::PipeEndpoint page;
    mojo::internal::PipeEndpoint handler;
    if (message->name() != kCreatePageHandler ||
        !mojo::internal::ClaimParameters(&context, 24) ||
        !mojo::internal::ReadInterfaceEndpoint(&context, 8, /*required=*/true,
                                               &page) ||
        !mojo::internal::ReadRequiredHandle(&context, 16, &handler)) {
      return false;
    }
    impl->CreatePageHandler(
        mojo::PendingRemote<Page>(std::move(page)),
        mojo::PendingReceiver<PageHandler>(std::move(handler)));
    return true;
  }
};

}  // namespace searchbox::mojom

#endif  // STANDIN_COMPONENTS_OMNIBOX_BROWSER_SEARCHBOX_MOJOM_H_

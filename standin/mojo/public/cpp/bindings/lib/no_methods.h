// For an interface whose methods are not declared yet: its proxy sends
// nothing and its stub refuses every message, which closes the pipe.
//
//   class Factory {
//    public:
//     static constexpr char Name_[] = "pkg.mojom.Factory";
//     using Proxy_ = mojo::internal::NoMethodsProxy<Factory>;
//     using Stub_ = mojo::internal::NoMethodsStub<Factory>;
//     virtual ~Factory() = default;
//   };
//
// Threading: as the mojo bindings.

#ifndef STANDIN_MOJO_PUBLIC_CPP_BINDINGS_LIB_NO_METHODS_H_
#define STANDIN_MOJO_PUBLIC_CPP_BINDINGS_LIB_NO_METHODS_H_

#include "mojo/public/cpp/bindings/message.h"

namespace mojo::internal {

template <typename I>
class NoMethodsProxy : public I {
 public:
  explicit NoMethodsProxy(MessageReceiver* sender) {}
};

template <typename I>
struct NoMethodsStub {
  static bool Accept(I* impl, Message* message) { return false; }
};

}  // namespace mojo::internal

#endif  // STANDIN_MOJO_PUBLIC_CPP_BINDINGS_LIB_NO_METHODS_H_

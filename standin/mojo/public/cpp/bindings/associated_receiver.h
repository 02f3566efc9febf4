// mojo::AssociatedReceiver: see lib/binding_templates.h.

#ifndef STANDIN_MOJO_PUBLIC_CPP_BINDINGS_ASSOCIATED_RECEIVER_H_
#define STANDIN_MOJO_PUBLIC_CPP_BINDINGS_ASSOCIATED_RECEIVER_H_

#include "mojo/public/cpp/bindings/lib/binding_templates.h"

namespace mojo {

// Fixes the kind to kAssociated, which makes this a different type from the kPipe receiver, so a
// pending end of one kind cannot be bound by the other.
template <typename Interface>
using AssociatedReceiver = internal::ReceiverImpl<Interface, internal::Kind::kAssociated>;

}  // namespace mojo

#endif  // STANDIN_MOJO_PUBLIC_CPP_BINDINGS_ASSOCIATED_RECEIVER_H_

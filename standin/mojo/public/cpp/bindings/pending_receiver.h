// mojo::PendingReceiver: see lib/binding_templates.h.

#ifndef STANDIN_MOJO_PUBLIC_CPP_BINDINGS_PENDING_RECEIVER_H_
#define STANDIN_MOJO_PUBLIC_CPP_BINDINGS_PENDING_RECEIVER_H_

#include "mojo/public/cpp/bindings/lib/binding_templates.h"

namespace mojo {

// Fixes the kind of internal::PendingReceiverImpl to kPipe, the kind SelfOwnedReceiver also binds,
// so code passing receivers around names only the interface.
template <typename Interface>
using PendingReceiver = internal::PendingReceiverImpl<Interface, internal::Kind::kPipe>;

}  // namespace mojo

#endif  // STANDIN_MOJO_PUBLIC_CPP_BINDINGS_PENDING_RECEIVER_H_

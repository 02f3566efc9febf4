// mojo::PendingAssociatedRemote: see lib/binding_templates.h.

#ifndef STANDIN_MOJO_PUBLIC_CPP_BINDINGS_PENDING_ASSOCIATED_REMOTE_H_
#define STANDIN_MOJO_PUBLIC_CPP_BINDINGS_PENDING_ASSOCIATED_REMOTE_H_

#include "mojo/public/cpp/bindings/lib/binding_templates.h"

namespace mojo {

// Fixes the kind of internal::PendingRemoteImpl to kAssociated, so code names only the interface
// and gets a type distinct from the one for kPipe.
template <typename Interface>
using PendingAssociatedRemote = internal::PendingRemoteImpl<Interface, internal::Kind::kAssociated>;

}  // namespace mojo

#endif  // STANDIN_MOJO_PUBLIC_CPP_BINDINGS_PENDING_ASSOCIATED_REMOTE_H_

// The end of an associated interface without its interface type, as binder
// registries pass it by name.

#ifndef STANDIN_MOJO_PUBLIC_CPP_BINDINGS_SCOPED_INTERFACE_ENDPOINT_HANDLE_H_
#define STANDIN_MOJO_PUBLIC_CPP_BINDINGS_SCOPED_INTERFACE_ENDPOINT_HANDLE_H_

#include "mojo/public/cpp/bindings/lib/pipe_endpoint.h"

namespace mojo {

using ScopedInterfaceEndpointHandle = internal::PipeEndpoint;

}  // namespace mojo

#endif  // STANDIN_MOJO_PUBLIC_CPP_BINDINGS_SCOPED_INTERFACE_ENDPOINT_HANDLE_H_

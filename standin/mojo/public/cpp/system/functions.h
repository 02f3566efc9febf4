// The process-wide handler of bad-message reports (mojo::ReportBadMessage):
// a test sets one that records the reports.
//
//   mojo::SetDefaultProcessErrorHandler(
//       base::BindRepeating(&Record, &reports));
//
// Threading: set before the reports start; the handler runs on the
// reporting thread.

#ifndef STANDIN_MOJO_PUBLIC_CPP_SYSTEM_FUNCTIONS_H_
#define STANDIN_MOJO_PUBLIC_CPP_SYSTEM_FUNCTIONS_H_

#include <string>

#include "base/functional/callback.h"

namespace mojo {

// A null callback restores the logging default.
void SetDefaultProcessErrorHandler(
    base::RepeatingCallback<void(const std::string&)> handler);

}  // namespace mojo

#endif  // STANDIN_MOJO_PUBLIC_CPP_SYSTEM_FUNCTIONS_H_

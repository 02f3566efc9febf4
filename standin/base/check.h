// CHECK, DCHECK, the comparison forms and NOTREACHED() live with the logging
// macros; this header exists so callers can include what they use.

#ifndef BASE_CHECK_H_
#define BASE_CHECK_H_

#include "base/logging.h"

#endif  // BASE_CHECK_H_

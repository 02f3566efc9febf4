// CHECK, DCHECK, the comparison forms and NOTREACHED() live with the logging
// macros; this header exists so callers can include what they use.

#ifndef BASE_NOTREACHED_H_
#define BASE_NOTREACHED_H_

#include "base/logging.h"

#endif  // BASE_NOTREACHED_H_

// DCHECK_IS_ON() is 1 in every build: assertions stay live.

#ifndef BASE_DCHECK_IS_ON_H_
#define BASE_DCHECK_IS_ON_H_

#include "base/logging.h"

#endif  // BASE_DCHECK_IS_ON_H_

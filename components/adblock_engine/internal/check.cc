/*
 * Reports the broken condition and its place on stderr, flushing first because abort need not
 * flush streams.
 */
#include "components/adblock_engine/internal/check.h"

#include <cstdio>
#include <cstdlib>

namespace adblock::internal {

void CheckFailed(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: ad-block engine contract broken: %s\n", file,
               line, condition);
  std::fflush(stderr);
  std::abort();
}

}  // namespace adblock::internal

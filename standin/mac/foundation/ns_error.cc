/*
 * Builds error values from errno codes and prints them; a Cocoa error carries the POSIX error that
 * caused it and repeats its text.
 */
#include "mac/foundation/ns_error.h"

#include <string.h>

#include "base/strings/stringprintf.h"

NSError NSError::POSIXError(int err) {
  return {.domain = NSPOSIXErrorDomain,
          .code = err,
          .localized_description =
              std::string("The operation couldn’t be completed. ") +
              strerror(err)};
}

NSError NSError::CocoaError(int64_t code, int err) {
  // Initializers run in the order written, so the description is copied out before the last one
  // moves from underlying.
  NSError underlying = POSIXError(err);
  return {.domain = NSCocoaErrorDomain,
          .code = code,
          .localized_description = underlying.localized_description,
          .underlying = std::make_shared<NSError>(std::move(underlying))};
}

std::string NSError::description() const {
  return base::StringPrintf("Error Domain=%s Code=%lld \"%s\"", domain.c_str(),
                            static_cast<long long>(code),
                            localized_description.c_str());
}

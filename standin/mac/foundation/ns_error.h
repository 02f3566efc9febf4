// Foundation's error value: a domain, a code, a localized description and,
// under NSUnderlyingErrorKey, the lower-level error that caused it (a POSIX
// error under a file-system error of the Cocoa domain).
//
//   NSError error = NSError::POSIXError(ENOENT);
//   error.domain == NSPOSIXErrorDomain;  // code 2
//   NSError other{"SUSparkleErrorDomain", 2001, "Bad signature."};
//
// A plain value: copyable, immutable once made. Threading: any thread.

#ifndef STANDIN_MAC_FOUNDATION_NS_ERROR_H_
#define STANDIN_MAC_FOUNDATION_NS_ERROR_H_

#include <stdint.h>

#include <memory>
#include <string>

inline constexpr char NSCocoaErrorDomain[] = "NSCocoaErrorDomain";
inline constexpr char NSPOSIXErrorDomain[] = "NSPOSIXErrorDomain";

// The file-system codes of the Cocoa domain that the file manager gives.
enum : int64_t {
  NSFileNoSuchFileError = 4,
  NSFileReadUnknownError = 256,
  NSFileReadNoPermissionError = 257,
  NSFileReadNoSuchFileError = 260,
  NSFileWriteUnknownError = 512,
  NSFileWriteNoPermissionError = 513,
  NSFileWriteFileExistsError = 516,
  NSFileWriteOutOfSpaceError = 640,
};

struct NSError {
  // An error of the POSIX domain with `err` as its code.
  static NSError POSIXError(int err);
  // An error of the Cocoa domain caused by the POSIX error `err`.
  static NSError CocoaError(int64_t code, int err);

  const std::string& localizedDescription() const {
    return localized_description;
  }
  // The developer's form, as Foundation writes it.
  std::string description() const;
  // The error under NSUnderlyingErrorKey, or null.
  const NSError* underlyingError() const { return underlying.get(); }

  std::string domain;
  int64_t code = 0;
  std::string localized_description;
  std::shared_ptr<const NSError> underlying;
};

#endif  // STANDIN_MAC_FOUNDATION_NS_ERROR_H_

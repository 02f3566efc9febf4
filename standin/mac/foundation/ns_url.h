// The resource values of a file URL that the system reads: its content type
// (NSURLContentTypeKey, macOS 11.0: the type of its final extension, as the
// system would find it for a file it has not indexed) and its size
// (NSURLFileSizeKey, from the real file).
//
//   NSURL url = NSURL::fileURLWithPath("/tmp/a.webloc");
//   std::optional<UTType> type = url.contentType();
//
// A plain value. Threading: any thread.

#ifndef STANDIN_MAC_FOUNDATION_NS_URL_H_
#define STANDIN_MAC_FOUNDATION_NS_URL_H_

#include <stdint.h>

#include <optional>
#include <string>

#include "mac/core_services/ut_type.h"

class NSURL {
 public:
  static NSURL fileURLWithPath(std::string path) { return NSURL(path); }
  const std::string& path() const { return path_; }
  // "file://" and the path.
  std::string absoluteString() const { return "file://" + path_; }

  // macOS 11.0. Nullopt when the file does not exist.
  std::optional<UTType> contentType() const;
  std::optional<int64_t> fileSize() const;

 private:
  explicit NSURL(std::string path) : path_(std::move(path)) {}
  std::string path_;
};

#endif  // STANDIN_MAC_FOUNDATION_NS_URL_H_

/*
 * Answers questions about a file by calling stat on its path at each call, so nothing is cached;
 * the content type then comes from the name alone.
 */
#include "mac/foundation/ns_url.h"

#include <sys/stat.h>

#include "mac/os_version.h"

std::optional<UTType> NSURL::contentType() const {
  mac::TouchNewerSymbol({"NSURLContentTypeKey", 11, 0});
  mac::RecordCall("getResourceValue:forKey:error:(" + path_ +
                  ",NSURLContentTypeKey)");
  struct stat st;
  if (stat(path_.c_str(), &st) != 0) {
    return std::nullopt;
  }
  size_t slash = path_.rfind('/');
  size_t dot = path_.rfind('.');
  // A dot before the last slash belongs to a directory: "/a.b/file" has its dot at 2 and slash at
  // 4, so it has no extension.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
    return UTType::typeWithIdentifier("public.data");
  }
  return UTType::typeWithFilenameExtension(path_.substr(dot + 1));
}

std::optional<int64_t> NSURL::fileSize() const {
  struct stat st;
  if (stat(path_.c_str(), &st) != 0) {
    return std::nullopt;
  }
  return st.st_size;
}

// The browser's side of blink.mojom.FileUtilitiesHost for a renderer: below
// macOS 10.15 a sandboxed renderer cannot change a file's length, so it
// asks the browser, which does it only for a valid, writable regular file
// opened without append mode. From 10.15 the request is a bad message.
//
//   content::FileUtilitiesHostImpl host;
//   host.SetLength(std::move(file), 0,
//                  base::BindOnce([](base::File file, bool ok) { ... }));
//
// Threading: a sequence that may block (ftruncate).

#ifndef PLATFORM_MAC_CONTENT_BROWSER_FILE_UTILITIES_HOST_IMPL_H_
#define PLATFORM_MAC_CONTENT_BROWSER_FILE_UTILITIES_HOST_IMPL_H_

#include <stdint.h>

#include "base/files/file.h"
#include "base/functional/callback.h"

namespace content {

inline constexpr char kSetLengthDisabledMessage[] =
    "SetLength() disabled on this OS.";
inline constexpr char kSetLengthInvalidMessage[] =
    "SetLength() with an invalid file or length.";

class FileUtilitiesHostImpl {
 public:
  // The file goes back to the renderer in every case, with the answer.
  using SetLengthCallback = base::OnceCallback<void(base::File, bool)>;

  void SetLength(base::File file, int64_t length, SetLengthCallback callback);
};

}  // namespace content

#endif  // PLATFORM_MAC_CONTENT_BROWSER_FILE_UTILITIES_HOST_IMPL_H_

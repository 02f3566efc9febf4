// blink.mojom.FileUtilitiesHost: the browser's file services for a
// renderer, as far as the renderer calls them.
//
//   base::File returned; bool success = false;
//   if (!host->SetLength(std::move(file), 0, &returned, &success)) ...
//
// Calls are synchronous: the calling thread waits for the browser's answer.

#ifndef THIRD_PARTY_BLINK_PUBLIC_MOJOM_FILE_FILE_UTILITIES_MOJOM_H_
#define THIRD_PARTY_BLINK_PUBLIC_MOJOM_FILE_FILE_UTILITIES_MOJOM_H_

#include <stdint.h>

#include "base/files/file.h"

namespace blink::mojom {

class FileUtilitiesHost {
 public:
  static constexpr char Name_[] = "blink.mojom.FileUtilitiesHost";

  virtual ~FileUtilitiesHost() = default;

  // Changes the length of `file`, whose ownership passes with the call and
  // comes back in `out_file`. False when the call itself failed (the
  // connection broke); `out_success` is the browser's answer.
  virtual bool SetLength(base::File file,
                         int64_t length,
                         base::File* out_file,
                         bool* out_success) = 0;
};

}  // namespace blink::mojom

#endif  // THIRD_PARTY_BLINK_PUBLIC_MOJOM_FILE_FILE_UTILITIES_MOJOM_H_

// Overwrites a buffer of secret bytes with zeros when the scope ends, so no
// copy of a seed, its words or a key stays in freed memory.
//
//   std::string words = ...;
//   ScopedWipe wipe_words(words);
//
// Threading: as the buffer's.

#ifndef COMPONENTS_PELVA_SYNC_INTERNAL_SCOPED_WIPE_H_
#define COMPONENTS_PELVA_SYNC_INTERNAL_SCOPED_WIPE_H_

#include <openssl/crypto.h>

namespace pelva_sync::internal {

// `buffer` (a contiguous container) outlives this object.
template <typename Buffer>
class ScopedWipe {
 public:
  explicit ScopedWipe(Buffer& buffer) : buffer_(buffer) {}
  ScopedWipe(const ScopedWipe&) = delete;
  ScopedWipe& operator=(const ScopedWipe&) = delete;
  ~ScopedWipe() {
    OPENSSL_cleanse(buffer_.data(), buffer_.size() * sizeof(*buffer_.data()));
  }

 private:
  Buffer& buffer_;
};

}  // namespace pelva_sync::internal

#endif  // COMPONENTS_PELVA_SYNC_INTERNAL_SCOPED_WIPE_H_

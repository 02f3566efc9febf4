// Reads a component package (package.md beside this file): the header, the
// key and signature checks, and the archive's entries.
//
//   UnpackerError error = UnpackPackage(bytes, crx.pk_hash, temp_dir);
//
// Threading: blocking; run on a sequence that may block.

#ifndef STANDIN_COMPONENTS_UPDATE_CLIENT_PACKAGE_READER_H_
#define STANDIN_COMPONENTS_UPDATE_CLIENT_PACKAGE_READER_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/files/file_path.h"
#include "base/types/expected.h"
#include "components/update_client/update_client_errors.h"

namespace update_client {

inline constexpr char kPackageMagic[] = "TCPK";
inline constexpr uint32_t kPackageFormatVersion = 1;
inline constexpr size_t kMaxPackageKeyBytes = 4096;
inline constexpr size_t kMaxPackageSignatureBytes = 1024;
// Past these an archive is refused.
inline constexpr size_t kMaxEntries = 10000;
inline constexpr int64_t kMaxUnpackedBytes = 512 << 20;

// Views into the package bytes, which must outlive them.
struct PackageHeader {
  std::string_view public_key;
  std::string_view signature;
  std::string_view payload;
};

base::expected<PackageHeader, UnpackerError> ParsePackageHeader(
    std::string_view bytes);

// The key's SHA-256 against `expected_pk_hash`, then the signature.
UnpackerError VerifyPackageHeader(const PackageHeader& header,
                                  const std::vector<uint8_t>& expected_pk_hash);

// Receives the entries of an archive in order. A false answer stops the
// read with kWriteFailed.
class ArchiveSink {
 public:
  virtual ~ArchiveSink() = default;
  virtual bool OnDirectory(const std::string& path) = 0;
  virtual bool OnFileBegin(const std::string& path) = 0;
  virtual bool OnFileData(std::string_view data) = 0;
  virtual bool OnFileEnd() = 0;
};

// Checks every entry (type, path, counts) before it reaches `sink`.
UnpackerError ReadArchive(std::string_view archive, ArchiveSink* sink);

// Writes `size` bytes to `fd`; false with errno set on failure.
using PackageWriteFunction = bool (*)(int fd, const char* data, size_t size);
// REQUIRES: no unpack runs. Null restores the plain write.
void SetPackageWriteFunctionForTesting(PackageWriteFunction write);

// Every check, then the entries into `destination` (an existing, empty
// directory). On failure `destination` may hold part of the archive.
UnpackerError UnpackPackage(std::string_view bytes,
                            const std::vector<uint8_t>& expected_pk_hash,
                            const base::FilePath& destination);

// The SHA-256 of `bytes` as 64 lower-case hex digits.
std::string Sha256Hex(std::string_view bytes);
std::vector<uint8_t> Sha256(std::string_view bytes);

}  // namespace update_client

#endif  // STANDIN_COMPONENTS_UPDATE_CLIENT_PACKAGE_READER_H_

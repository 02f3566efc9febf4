// Writes a signed extension package from a zip: "Cr24", the format version
// 3 and the header's size (both 32-bit little-endian), the header (a
// CrxFileHeader message), then the zip. Each signing key, in order, adds one
// proof (its public key and its RSA-SHA256 signature) over
//   "CRX3 SignedData\0" | LE32 size of the signed header data |
//   the signed header data | the zip.
//
//   crx_file::CreatorResult result =
//       crx_file::Create(crx_path, zip_path, {developer_key});
//
// Threading: blocking file I/O, any sequence.

#ifndef STANDIN_COMPONENTS_CRX_FILE_CRX_CREATOR_H_
#define STANDIN_COMPONENTS_CRX_FILE_CRX_CREATOR_H_

#include <span>
#include <string>
#include <string_view>

namespace base {
class FilePath;
}

namespace crypto {
class RSAPrivateKey;
}

namespace crx_file {

// With its terminating NUL, as signed.
inline constexpr std::string_view kSignatureContext{"CRX3 SignedData\0", 16};
inline constexpr char kCrxMagic[] = "Cr24";
inline constexpr uint32_t kCrxFormatVersion = 3;

enum class CreatorResult {
  OK,
  ERROR_SIGNING_FAILURE,
  ERROR_FILE_NOT_READABLE,
  ERROR_FILE_NOT_WRITABLE,
  ERROR_FILE_WRITE_FAILURE,
};

// REQUIRES: at least one key. The first key names the package. The first
// key that fails to sign ends the write; nothing is written then.
CreatorResult Create(const base::FilePath& output_path,
                     const base::FilePath& zip_path,
                     std::span<crypto::RSAPrivateKey* const> signing_keys);

// As Create() with one key, the compressed verified contents in the header.
CreatorResult CreateCrxWithVerifiedContentsInHeader(
    const base::FilePath& output_path,
    const base::FilePath& zip_path,
    crypto::RSAPrivateKey* signing_key,
    const std::string& compressed_verified_contents);

}  // namespace crx_file

#endif  // STANDIN_COMPONENTS_CRX_FILE_CRX_CREATOR_H_

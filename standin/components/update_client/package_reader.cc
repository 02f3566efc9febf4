/*
 * Turns package bytes into files in three stages: the header is split into views, the key and
 * signature are checked, and the archive is streamed entry by entry into a sink. UnpackPackage
 * runs the stages in that order and stops at the first error, so no file is created before the
 * signature holds. ReadArchive enforces the limits and the path rules, while FileSink does the
 * disk work through a replaceable write function shared by the process.
 */
#include "components/update_client/package_reader.h"

#include <archive.h>
#include <archive_entry.h>
#include <errno.h>
#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/sha.h>
#include <openssl/x509.h>
#include <unistd.h>

#include <cstring>
#include <memory>

#include "base/files/file_util.h"
#include "base/strings/string_split.h"

namespace update_client {

namespace {

// Four fields of 4 bytes each: magic, format version, key length and signature length.
constexpr size_t kHeaderBytes = 16;
constexpr int kMinRsaBits = 2048;

// Retries a system call that a signal interrupted.
template <typename Call>
auto RetryOnEintr(Call call) {
  decltype(call()) result;
  do {
    result = call();
  } while (result == -1 && errno == EINTR);
  return result;
}

// Reads from the highest byte down, so bytes 01 02 00 00 give 0x0201 = 513. The cast to uint8_t
// prevents sign extension of bytes from 0x80 up. The caller makes sure that four bytes exist at
// `offset`.
uint32_t ReadLittleEndian32(std::string_view bytes, size_t offset) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) {
    value = (value << 8) | static_cast<uint8_t>(bytes[offset + i]);
  }
  return value;
}

// One write() may take only part of the data, so the loop advances until nothing is left.
bool PlainWrite(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t written =
        RetryOnEintr([&] { return ::write(fd, data, size); });
    if (written <= 0) {
      // A return of zero sets no errno, so one is supplied to keep the promise that false comes
      // with errno set.
      if (written == 0) {
        errno = EIO;
      }
      return false;
    }
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

// Never null: the setter puts PlainWrite back when it is given null, so FileSink calls it
// unchecked.
PackageWriteFunction g_write = &PlainWrite;

struct ArchiveDeleter {
  void operator()(archive* a) const { archive_read_free(a); }
};
struct PkeyDeleter {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct MdCtxDeleter {
  void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

// The entry's path without a leading "./" (and without a directory's
// trailing "/"), or empty when it is not a plain relative path.
std::string CheckedEntryPath(const char* raw, bool is_directory) {
  if (!raw) {
    return std::string();
  }
  std::string_view path(raw);
  // Only one "./" is dropped: "./a/b.txt" becomes "a/b.txt", while "././a" still has a "." part
  // and is refused below.
  if (path.starts_with("./")) {
    path.remove_prefix(2);
  }
  if (is_directory && path.ends_with('/')) {
    path.remove_suffix(1);
  }
  if (path.empty() || path.front() == '/') {
    return std::string();
  }
  // SPLIT_WANT_ALL keeps empty parts, which is how "a//b" is caught. Refusing ".." at any depth
  // keeps "a/../../x" from leaving the root.
  for (std::string_view part : base::SplitStringPiece(
           path, "/", base::KEEP_WHITESPACE, base::SPLIT_WANT_ALL)) {
    if (part.empty() || part == "." || part == "..") {
      return std::string();
    }
  }
  return std::string(path);
}

// Writes the entries below a directory that only this sink fills.
class FileSink : public ArchiveSink {
 public:
  explicit FileSink(const base::FilePath& root) : root_(root) {}
  ~FileSink() override {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }

  bool OnDirectory(const std::string& path) override {
    return base::CreateDirectory(root_.Append(path));
  }
  bool OnFileBegin(const std::string& path) override {
    const base::FilePath file = root_.Append(path);
    // An archive may hold a file without an entry for its directory, so the parents are created
    // here.
    if (!base::CreateDirectory(file.DirName())) {
      return false;
    }
    fd_ = RetryOnEintr([&] {
      // O_EXCL makes a second entry of the same path fail instead of overwriting the first.
      return ::open(file.value().c_str(),
                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    });
    return fd_ >= 0;
  }
  bool OnFileData(std::string_view data) override {
    return g_write(fd_, data.data(), data.size());
  }
  bool OnFileEnd() override {
    // fd_ is cleared before the close, so the destructor cannot close the descriptor again. A
    // failed close counts as a failed write, and it is not retried because Linux releases the
    // descriptor even on EINTR.
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  const base::FilePath root_;
  int fd_ = -1;
};

}  // namespace

std::vector<uint8_t> Sha256(std::string_view bytes) {
  std::vector<uint8_t> digest(SHA256_DIGEST_LENGTH);
  SHA256(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(),
         digest.data());
  return digest;
}

std::string Sha256Hex(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (uint8_t byte : Sha256(bytes)) {
    hex.push_back(kHex[byte >> 4]);
    hex.push_back(kHex[byte & 0xf]);
  }
  return hex;
}

base::expected<PackageHeader, UnpackerError> ParsePackageHeader(
    std::string_view bytes) {
  // The size test comes first, so the fixed-offset reads here and below stay inside `bytes`.
  if (bytes.size() < kHeaderBytes ||
      bytes.substr(0, 4) != std::string_view(kPackageMagic, 4) ||
      ReadLittleEndian32(bytes, 4) != kPackageFormatVersion) {
    return base::unexpected(UnpackerError::kBadHeader);
  }
  const size_t key_bytes = ReadLittleEndian32(bytes, 8);
  const size_t signature_bytes = ReadLittleEndian32(bytes, 12);
  // The caps are tested before the sum, which is therefore at most 4096 + 1024 and cannot
  // overflow.
  if (key_bytes == 0 || key_bytes > kMaxPackageKeyBytes ||
      signature_bytes == 0 || signature_bytes > kMaxPackageSignatureBytes ||
      bytes.size() - kHeaderBytes < key_bytes + signature_bytes) {
    return base::unexpected(UnpackerError::kBadHeader);
  }
  PackageHeader header;
  header.public_key = bytes.substr(kHeaderBytes, key_bytes);
  header.signature = bytes.substr(kHeaderBytes + key_bytes, signature_bytes);
  // With a 300-byte key and a 256-byte signature the payload starts at 16 + 300 + 256 = 572. It
  // may be empty here.
  header.payload = bytes.substr(kHeaderBytes + key_bytes + signature_bytes);
  return header;
}

UnpackerError VerifyPackageHeader(
    const PackageHeader& header,
    const std::vector<uint8_t>& expected_pk_hash) {
  // Comparing the hash first means that only the expected key is ever parsed. An expected hash of
  // another length never matches.
  if (Sha256(header.public_key) != expected_pk_hash) {
    return UnpackerError::kKeyMismatch;
  }
  const auto* der = reinterpret_cast<const uint8_t*>(header.public_key.data());
  const uint8_t* cursor = der;
  std::unique_ptr<EVP_PKEY, PkeyDeleter> key(
      d2i_PUBKEY(nullptr, &cursor, static_cast<long>(header.public_key.size())));
  // d2i_PUBKEY moves the cursor past what it parsed; requiring it to stop at the end refuses
  // trailing bytes.
  if (!key || cursor != der + header.public_key.size() ||
      EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA ||
      EVP_PKEY_get_bits(key.get()) < kMinRsaBits) {
    return UnpackerError::kBadSignature;
  }
  std::unique_ptr<EVP_MD_CTX, MdCtxDeleter> ctx(EVP_MD_CTX_new());
  // The signature covers the payload alone; the key is bound by its hash instead. Verification can
  // return 0 or a negative value on failure, hence the comparison with 1.
  if (!ctx ||
      EVP_DigestVerifyInit(ctx.get(), nullptr, EVP_sha256(), nullptr,
                           key.get()) != 1 ||
      EVP_DigestVerify(
          ctx.get(),
          reinterpret_cast<const uint8_t*>(header.signature.data()),
          header.signature.size(),
          reinterpret_cast<const uint8_t*>(header.payload.data()),
          header.payload.size()) != 1) {
    return UnpackerError::kBadSignature;
  }
  return UnpackerError::kNone;
}

UnpackerError ReadArchive(std::string_view payload, ArchiveSink* sink) {
  std::unique_ptr<archive, ArchiveDeleter> reader(archive_read_new());
  if (!reader) {
    return UnpackerError::kUnzipFailed;
  }
  // Only tar is enabled, plain or gzip-compressed; libarchive refuses other formats.
  archive_read_support_format_tar(reader.get());
  archive_read_support_filter_gzip(reader.get());
  archive_read_support_filter_none(reader.get());
  if (archive_read_open_memory(reader.get(), payload.data(), payload.size()) !=
      ARCHIVE_OK) {
    return UnpackerError::kUnzipFailed;
  }
  size_t entries = 0;
  int64_t unpacked_bytes = 0;
  archive_entry* entry = nullptr;
  while (true) {
    const int status = archive_read_next_header(reader.get(), &entry);
    if (status == ARCHIVE_EOF) {
      break;
    }
    // Warnings from libarchive fail the read too, not just fatal errors.
    if (status != ARCHIVE_OK) {
      return UnpackerError::kUnzipFailed;
    }
    // Directories count as well: entry 10000 passes and entry 10001 is refused.
    if (++entries > kMaxEntries) {
      return UnpackerError::kTooLarge;
    }
    const mode_t type = archive_entry_filetype(entry);
    // A hard link can be reported as a regular file, so the link fields are tested besides the
    // type.
    if ((type != AE_IFREG && type != AE_IFDIR) ||
        archive_entry_hardlink(entry) || archive_entry_symlink(entry)) {
      return UnpackerError::kBadEntry;
    }
    const std::string path =
        CheckedEntryPath(archive_entry_pathname(entry), type == AE_IFDIR);
    if (path.empty()) {
      return UnpackerError::kUnzipPathError;
    }
    if (type == AE_IFDIR) {
      if (!sink->OnDirectory(path)) {
        return UnpackerError::kWriteFailed;
      }
      continue;
    }
    // Refuses an oversized entry before its file is created. With 500 MiB already unpacked, a
    // declared 12 MiB passes and 13 MiB does not. Subtracting avoids overflow from a huge declared
    // size.
    if (archive_entry_size_is_set(entry) &&
        archive_entry_size(entry) > kMaxUnpackedBytes - unpacked_bytes) {
      return UnpackerError::kTooLarge;
    }
    if (!sink->OnFileBegin(path)) {
      return UnpackerError::kWriteFailed;
    }
    char buffer[16384];
    while (true) {
      const la_ssize_t read =
          archive_read_data(reader.get(), buffer, sizeof(buffer));
      if (read < 0) {
        // Once OnFileBegin has succeeded, every exit calls OnFileEnd so that the sink can release
        // the file. Its answer is ignored here because the error is already settled.
        sink->OnFileEnd();
        return UnpackerError::kUnzipFailed;
      }
      if (read == 0) {
        break;
      }
      unpacked_bytes += read;
      // Counts the real bytes, since an entry's size may be unset, and does so before the sink
      // sees them.
      if (unpacked_bytes > kMaxUnpackedBytes) {
        sink->OnFileEnd();
        return UnpackerError::kTooLarge;
      }
      if (!sink->OnFileData(std::string_view(buffer, read))) {
        sink->OnFileEnd();
        return UnpackerError::kWriteFailed;
      }
    }
    if (!sink->OnFileEnd()) {
      return UnpackerError::kWriteFailed;
    }
  }
  return entries == 0 ? UnpackerError::kInvalidFile : UnpackerError::kNone;
}

void SetPackageWriteFunctionForTesting(PackageWriteFunction write) {
  g_write = write ? write : &PlainWrite;
}

UnpackerError UnpackPackage(std::string_view bytes,
                            const std::vector<uint8_t>& expected_pk_hash,
                            const base::FilePath& destination) {
  base::expected<PackageHeader, UnpackerError> header =
      ParsePackageHeader(bytes);
  if (!header.has_value()) {
    return header.error();
  }
  if (UnpackerError error = VerifyPackageHeader(*header, expected_pk_hash);
      error != UnpackerError::kNone) {
    return error;
  }
  FileSink sink(destination);
  return ReadArchive(header->payload, &sink);
}

}  // namespace update_client

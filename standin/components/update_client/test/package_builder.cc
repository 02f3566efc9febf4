/*
 * Makes signed component packages in memory, using OpenSSL for keys and signatures and libarchive
 * for the tar payload. A test generates a TestKey, turns entries into a tar with BuildTar(), and
 * BuildPackage() signs those bytes and puts a header, the public key and the signature in front.
 * BuildVersionPackage() runs these steps for a small fixed set of entries. A failing library call
 * that is checked stops the test through CHECK, so callers get no error to handle.
 */
#include "components/update_client/test/package_builder.h"

#include <archive.h>
#include <archive_entry.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include "base/base64.h"
#include "base/check.h"
#include "base/logging.h"
#include "components/update_client/crx_component.h"
#include "components/update_client/package_reader.h"

namespace update_client::test {

namespace {

// Lowest byte first, whatever the host's byte order: 256 becomes the bytes 00 01 00 00.
void AppendLittleEndian32(std::string* out, uint32_t value) {
  for (int i = 0; i < 4; ++i) {
    out->push_back(static_cast<char>((value >> (8 * i)) & 0xff));
  }
}

}  // namespace

// Owns the OpenSSL key. Defining it here keeps OpenSSL types out of the header. Freeing a null key
// is harmless, so a Pkey that was not filled yet can be destroyed.
struct TestKey::Pkey {
  ~Pkey() { EVP_PKEY_free(key); }
  EVP_PKEY* key = nullptr;
};

TestKey::TestKey() : key_(std::make_unique<Pkey>()) {}
// The source of a move is left without a Pkey, and Sign() must not be called on it afterwards.
TestKey::TestKey(TestKey&&) = default;
TestKey& TestKey::operator=(TestKey&&) = default;
TestKey::~TestKey() = default;

// static
TestKey TestKey::Generate() {
  TestKey result;
  result.key_->key = EVP_RSA_gen(2048);
  CHECK(result.key_->key);
  unsigned char* der = nullptr;
  // Given a null pointer, i2d_PUBKEY() allocates the buffer itself, which is why it is copied and
  // then released with OPENSSL_free().
  const int length = i2d_PUBKEY(result.key_->key, &der);
  CHECK_GT(length, 0);
  result.public_key_der_.assign(reinterpret_cast<char*>(der), length);
  OPENSSL_free(der);
  return result;
}

std::string TestKey::base64_public_key() const {
  return base::Base64Encode(public_key_der_);
}

std::vector<uint8_t> TestKey::hash() const {
  return Sha256(public_key_der_);
}

// Derived from the public key alone, so packages signed by one key share one component id.
std::string TestKey::id() const {
  return GetCrxIdFromPublicKeyHash(hash());
}

std::string TestKey::Sign(const std::string& payload) const {
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  CHECK(EVP_DigestSignInit(ctx, nullptr, EVP_sha256(), nullptr, key_->key) ==
        1);
  // Signing takes two calls: without a buffer the first reports the room needed, the second writes
  // the signature and sets `length` to the size used. The string is then trimmed to that size.
  size_t length = 0;
  CHECK(EVP_DigestSign(ctx, nullptr, &length,
                       reinterpret_cast<const uint8_t*>(payload.data()),
                       payload.size()) == 1);
  std::string signature(length, '\0');
  CHECK(EVP_DigestSign(ctx, reinterpret_cast<uint8_t*>(signature.data()),
                       &length,
                       reinterpret_cast<const uint8_t*>(payload.data()),
                       payload.size()) == 1);
  signature.resize(length);
  EVP_MD_CTX_free(ctx);
  return signature;
}

std::string BuildTar(const std::vector<ArchiveEntry>& entries) {
  archive* writer = archive_write_new();
  CHECK(writer);
  CHECK_EQ(archive_write_set_format_ustar(writer), ARCHIVE_OK);
  // The writer holds a pointer to this string and may append to it until it is closed, so it has
  // to outlive the close below.
  std::string buffer;
  CHECK_EQ(archive_write_open2(
               writer, &buffer, nullptr,
               [](archive*, void* out, const void* data, size_t size) {
                 static_cast<std::string*>(out)->append(
                     static_cast<const char*>(data), size);
                 // Returning the full size tells libarchive that the block was taken; a smaller
                 // number would mean a partial write.
                 return static_cast<la_ssize_t>(size);
               },
               nullptr, nullptr),
           ARCHIVE_OK);
  for (const ArchiveEntry& entry : entries) {
    archive_entry* header = archive_entry_new();
    archive_entry_set_pathname(header, entry.path.c_str());
    // The size goes into the entry's header, so it must be set before the header is written.
    // `contents` is the body of a file or the target of a link, and is ignored for a directory.
    switch (entry.type) {
      case ArchiveEntry::kFile:
        archive_entry_set_filetype(header, AE_IFREG);
        archive_entry_set_perm(header, 0644);
        archive_entry_set_size(header, entry.contents.size());
        break;
      case ArchiveEntry::kDirectory:
        archive_entry_set_filetype(header, AE_IFDIR);
        archive_entry_set_perm(header, 0755);
        break;
      case ArchiveEntry::kSymlink:
        archive_entry_set_filetype(header, AE_IFLNK);
        archive_entry_set_perm(header, 0777);
        archive_entry_set_symlink(header, entry.contents.c_str());
        break;
    }
    CHECK_EQ(archive_write_header(writer, header), ARCHIVE_OK);
    if (entry.type == ArchiveEntry::kFile && !entry.contents.empty()) {
      CHECK_EQ(archive_write_data(writer, entry.contents.data(),
                                  entry.contents.size()),
               static_cast<la_ssize_t>(entry.contents.size()));
    }
    archive_entry_free(header);
  }
  // Closing writes out buffered data and the end of the archive, so `buffer` is complete only
  // after this.
  CHECK_EQ(archive_write_close(writer), ARCHIVE_OK);
  archive_write_free(writer);
  return buffer;
}

std::string BuildPackage(const std::string& payload,
                         const TestKey& signer,
                         const TestKey* named_key) {
  // Naming another key changes the header but not the signer, which gives a package whose
  // signature does not match the key it carries.
  const std::string& key =
      (named_key ? *named_key : signer).public_key_der();
  const std::string signature = signer.Sign(payload);
  std::string package(kPackageMagic, 4);
  // Three 32-bit numbers follow the magic: the format version, the key length and the signature
  // length. With the four magic bytes they take 16 bytes, so the key starts at offset 16 and the
  // signature right behind it. The payload has no length of its own and runs to the end. The
  // signature covers the payload, not this header.
  AppendLittleEndian32(&package, kPackageFormatVersion);
  AppendLittleEndian32(&package, key.size());
  AppendLittleEndian32(&package, signature.size());
  package += key;
  package += signature;
  package += payload;
  return package;
}

std::string BuildVersionPackage(const std::string& version,
                                const TestKey& key) {
  // The version appears in the manifest and in the data file, so packages of two versions differ
  // in both: "1.2" gives the data "data 1.2". It is pasted into the JSON without escaping.
  return BuildPackage(
      BuildTar({{ArchiveEntry::kFile, "manifest.json",
                 "{\"name\": \"test\", \"version\": \"" + version + "\"}"},
                {ArchiveEntry::kDirectory, "1", ""},
                {ArchiveEntry::kFile, "1/data.txt", "data " + version}}),
      key);
}

}  // namespace update_client::test

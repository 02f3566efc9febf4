/*
 * Builds a signed package in memory and writes it out in one go. Both public entry points lead to
 * the same writer, which reads the zip, derives the package id from the first key, lets every key
 * sign the same bytes, and then joins prefix, header and zip. Any failure before the final write
 * returns early with its own result code and leaves the output path untouched.
 */
#include "components/crx_file/crx_creator.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <memory>
#include <optional>
#include <vector>

#include "base/check.h"
#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "components/crx_file/crx3.pb.h"
#include "crypto/rsa_private_key.h"

namespace crx_file {

namespace {

// Writes the lowest byte first whatever the machine's byte order: 3 becomes 03 00 00 00.
void AppendLE32(uint32_t value, std::string* out) {
  for (int i = 0; i < 4; ++i) {
    out->push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  }
}

std::optional<std::string> Sign(crypto::RSAPrivateKey* key,
                                std::string_view data) {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(),
                                                              EVP_MD_CTX_free);
  size_t length = 0;
  if (!ctx ||
      EVP_DigestSignInit(ctx.get(), nullptr, EVP_sha256(), nullptr,
                         key->key()) != 1 ||
      EVP_DigestSignUpdate(ctx.get(), data.data(), data.size()) != 1 ||
      EVP_DigestSignFinal(ctx.get(), nullptr, &length) != 1) {
    return std::nullopt;
  }
  std::string signature(length, '\0');
  if (EVP_DigestSignFinal(ctx.get(),
                          reinterpret_cast<unsigned char*>(signature.data()),
                          &length) != 1) {
    return std::nullopt;
  }
  signature.resize(length);
  return signature;
}

CreatorResult WritePackage(const base::FilePath& output_path,
                           const base::FilePath& zip_path,
                           std::span<crypto::RSAPrivateKey* const> keys,
                           const std::string* verified_contents) {
  CHECK(!keys.empty());
  std::string zip;
  if (!base::ReadFileToString(zip_path, &zip)) {
    return CreatorResult::ERROR_FILE_NOT_READABLE;
  }
  std::vector<uint8_t> first_public_key;
  if (!keys.front()->ExportPublicKey(&first_public_key)) {
    return CreatorResult::ERROR_SIGNING_FAILURE;
  }
  unsigned char hash[SHA256_DIGEST_LENGTH];
  SHA256(first_public_key.data(), first_public_key.size(), hash);
  SignedData signed_data;
  // The id is the first 16 of the hash's 32 bytes, kept as raw bytes. Another first key therefore
  // gives another package id, while the order of the later keys does not affect it.
  signed_data.set_crx_id(std::string(reinterpret_cast<char*>(hash), 16));
  // Serialized once and used both in the signed bytes and in the header. The two must match byte
  // for byte, or the signatures would not verify.
  const std::string signed_header_data = signed_data.SerializeAsString();

  std::string signed_bytes(kSignatureContext);
  AppendLE32(static_cast<uint32_t>(signed_header_data.size()), &signed_bytes);
  signed_bytes += signed_header_data;
  signed_bytes += zip;

  CrxFileHeader header;
  for (crypto::RSAPrivateKey* key : keys) {
    std::vector<uint8_t> public_key;
    std::optional<std::string> signature = Sign(key, signed_bytes);
    if (!signature || !key->ExportPublicKey(&public_key)) {
      return CreatorResult::ERROR_SIGNING_FAILURE;
    }
    AsymmetricKeyProof* proof = header.add_sha256_with_rsa();
    proof->set_public_key(std::string(public_key.begin(), public_key.end()));
    proof->set_signature(std::move(*signature));
  }
  if (verified_contents) {
    header.set_verified_contents(*verified_contents);
  }
  header.set_signed_header_data(signed_header_data);
  const std::string header_bytes = header.SerializeAsString();

  // Unlike the signature context, the magic is added without its NUL, so the header starts at byte
  // 12: four bytes each for magic, version and header size.
  std::string package(kCrxMagic);
  AppendLE32(kCrxFormatVersion, &package);
  AppendLE32(static_cast<uint32_t>(header_bytes.size()), &package);
  package += header_bytes;
  package += zip;
  // Tests the directory rather than the file, which need not exist yet, and so tells an unwritable
  // place from a write that fails midway.
  if (!base::PathIsWritable(output_path.DirName())) {
    return CreatorResult::ERROR_FILE_NOT_WRITABLE;
  }
  return base::WriteFile(output_path, package)
             ? CreatorResult::OK
             : CreatorResult::ERROR_FILE_WRITE_FAILURE;
}

}  // namespace

CreatorResult Create(const base::FilePath& output_path,
                     const base::FilePath& zip_path,
                     std::span<crypto::RSAPrivateKey* const> signing_keys) {
  return WritePackage(output_path, zip_path, signing_keys, nullptr);
}

CreatorResult CreateCrxWithVerifiedContentsInHeader(
    const base::FilePath& output_path,
    const base::FilePath& zip_path,
    crypto::RSAPrivateKey* signing_key,
    const std::string& compressed_verified_contents) {
  crypto::RSAPrivateKey* keys[] = {signing_key};
  return WritePackage(output_path, zip_path, keys,
                      &compressed_verified_contents);
}

}  // namespace crx_file

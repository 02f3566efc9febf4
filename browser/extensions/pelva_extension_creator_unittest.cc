/*
 * Packs a small extension with ExtensionCreator, then takes the resulting file apart by hand to
 * check its signatures and contents. The helpers split the package into header and zip, rebuild
 * the signed bytes and verify each proof with OpenSSL, so the check does not rely on the code that
 * wrote the package. Three RSA keys are shared by the whole suite, while the key files, the
 * extension and the output live in a fresh directory for each test. Publisher keys are chosen
 * through command line switches, which are restored afterwards.
 */
#include "browser/extensions/pelva_extension_creator.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <zip.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/command_line.h"
#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "components/crx_file/crx3.pb.h"
#include "components/crx_file/crx_creator.h"
#include "crypto/rsa_private_key.h"

namespace extensions {
namespace {

// Reads four bytes from the highest down, so 10 02 00 00 gives 0x0210, or 528. The caller must
// make sure that at + 4 lies within the string.
uint32_t ReadLE32(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) {
    // Without the cast, a byte of 0x80 or more would be sign-extended where char is signed and
    // spoil the upper bits.
    value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
  }
  return value;
}

// Returns the key in the DER form that the package header carries, so signers can be compared as
// plain strings.
std::string PublicKeyOf(const crypto::RSAPrivateKey& key) {
  std::vector<uint8_t> spki;
  EXPECT_TRUE(key.ExportPublicKey(&spki));
  return std::string(spki.begin(), spki.end());
}

bool Verifies(const std::string& spki,
              const std::string& signature,
              const std::string& data) {
  // d2i_PUBKEY advances the pointer it is given, so it gets a copy.
  const unsigned char* p = reinterpret_cast<const unsigned char*>(spki.data());
  EVP_PKEY* key = d2i_PUBKEY(nullptr, &p, static_cast<long>(spki.size()));
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  // A key that does not parse ends the chain and gives false. OpenSSL reports a bad signature as 0
  // and other errors possibly as negative values, hence the comparisons with 1.
  const bool ok =
      key && ctx &&
      EVP_DigestVerifyInit(ctx, nullptr, EVP_sha256(), nullptr, key) == 1 &&
      EVP_DigestVerify(
          ctx, reinterpret_cast<const unsigned char*>(signature.data()),
          signature.size(),
          reinterpret_cast<const unsigned char*>(data.data()),
          data.size()) == 1;
  EVP_MD_CTX_free(ctx);
  EVP_PKEY_free(key);
  return ok;
}

// The names of the zip's entries.
std::vector<std::string> ZipEntries(const std::string& zip) {
  zip_error_t error;
  zip_error_init(&error);
  // The 0 tells libzip not to free the buffer, which stays the caller's and must outlive the
  // archive.
  zip_source_t* source =
      zip_source_buffer_create(zip.data(), zip.size(), 0, &error);
  zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error)
                          : nullptr;
  std::vector<std::string> names;
  if (!archive) {
    // A failed open leaves the source with the caller, while a successful one hands it to the
    // archive. The empty list returned here then fails the comparison in the test.
    zip_source_free(source);
    return names;
  }
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
    names.push_back(zip_get_name(archive, i, 0));
  }
  // Closes the archive without writing anything back and releases its source too.
  zip_discard(archive);
  return names;
}

struct Package {
  crx_file::CrxFileHeader header;
  std::string zip;
};

// The layout is four magic bytes, the version at offset 4, the header's length at offset 8, the
// header itself from offset 12, and the zip after it. With a header of 528 bytes the zip starts at
// 540. A file shorter than 12 bytes, with another magic or with a version other than 3 gives
// nullopt.
std::optional<Package> ReadPackage(const base::FilePath& path) {
  std::string crx;
  if (!base::ReadFileToString(path, &crx) || crx.size() < 12 ||
      crx.compare(0, 4, crx_file::kCrxMagic) != 0 || ReadLE32(crx, 4) != 3) {
    return std::nullopt;
  }
  const uint32_t header_size = ReadLE32(crx, 8);
  Package package;
  if (crx.size() < 12 + header_size ||
      !package.header.ParseFromString(crx.substr(12, header_size))) {
    return std::nullopt;
  }
  package.zip = crx.substr(12 + header_size);
  return package;
}

class PelvaExtensionCreatorTest : public testing::Test {
 protected:
  // Generating 2048-bit keys is slow, so it is done once for the suite. The array holds plain
  // pointers, which TearDownTestSuite deletes.
  static void SetUpTestSuite() {
    for (auto& key : keys_) {
      key = crypto::RSAPrivateKey::Create(2048).release();
    }
  }
  static void TearDownTestSuite() {
    for (auto& key : keys_) {
      delete key;
      key = nullptr;
    }
  }

  void SetUp() override {
    ASSERT_TRUE(dir_.CreateUniqueTempDir());
    extension_ = dir_.GetPath().Append("ext");
    ASSERT_TRUE(base::CreateDirectory(extension_.Append("js")));
    ASSERT_TRUE(base::WriteFile(extension_.Append("manifest.json"),
                                R"({"name": "x", "version": "1"})"));
    // A file in a subdirectory lets the tests check that the zip stores relative paths such as
    // "js/a.js".
    ASSERT_TRUE(base::WriteFile(extension_.Append("js").Append("a.js"), "1;"));
    const char* names[] = {"developer.pem", "publisher.pem", "alternate.pem"};
    // Keys and paths share their index: 0 is the developer, 1 the publisher and 2 the alternate.
    // The cases below refer to signers by these numbers.
    for (int i = 0; i < 3; ++i) {
      key_paths_[i] = dir_.GetPath().Append(names[i]);
      WritePkcs8(*keys_[i], key_paths_[i]);
    }
    crx_ = dir_.GetPath().Append("ext.crx");
  }

  void TearDown() override {
    *base::CommandLine::ForCurrentProcess() = saved_command_line_;
  }

  static void WritePkcs8(const crypto::RSAPrivateKey& key,
                         const base::FilePath& path) {
    BIO* bio = BIO_new(BIO_s_mem());
    // The null cipher writes the key unencrypted, in PKCS#8 form.
    ASSERT_EQ(PEM_write_bio_PKCS8PrivateKey(bio, key.key(), nullptr, nullptr,
                                            0, nullptr, nullptr),
              1);
    char* data = nullptr;
    const long length = BIO_get_mem_data(bio, &data);
    // The bytes belong to the BIO and carry no terminator, so they are written with an explicit
    // length and before the BIO is freed.
    ASSERT_TRUE(base::WriteFile(path, std::string_view(data, length)));
    BIO_free(bio);
  }

  // Overwriting is allowed because a test may pack to the same path several times.
  bool Pack(std::optional<std::string> verified_contents = std::nullopt) {
    return creator_.Run(extension_, crx_, key_paths_[0], verified_contents,
                        ExtensionCreator::kOverwriteCRX);
  }

  void SetSwitch(const char* name, const base::FilePath& path) {
    base::CommandLine::ForCurrentProcess()->AppendSwitchPath(name, path);
  }

  // The header's public keys, each proof checked against its key over the
  // signed data.
  std::vector<std::string> VerifiedSigners(const Package& package) {
    // The signed bytes are the context, the header data's length in four little-endian bytes, the
    // header data and the zip. A length of 300 (0x12C) is appended as 2C 01 00 00.
    std::string signed_data(crx_file::kSignatureContext);
    const std::string& header_data = package.header.signed_header_data();
    for (int i = 0; i < 4; ++i) {
      signed_data.push_back(static_cast<char>((header_data.size() >> (8 * i)) & 0xFF));
    }
    signed_data += header_data + package.zip;
    std::vector<std::string> signers;
    for (const auto& proof : package.header.sha256_with_rsa()) {
      // A proof that fails is reported and its key is still listed, so the test also shows which
      // signers were present.
      EXPECT_TRUE(Verifies(proof.public_key(), proof.signature(), signed_data));
      signers.push_back(proof.public_key());
    }
    return signers;
  }

  static inline crypto::RSAPrivateKey* keys_[3] = {};
  const base::CommandLine saved_command_line_ =
      *base::CommandLine::ForCurrentProcess();
  base::ScopedTempDir dir_;
  base::FilePath extension_;
  base::FilePath key_paths_[3];
  base::FilePath crx_;
  ExtensionCreator creator_;
};

TEST_F(PelvaExtensionCreatorTest, PublisherKeysAddProofsInOrder) {
  // The expected signers follow the order of the signing list, not that of the switches on the
  // command line. With the alternate alone the header holds keys 0 and 2, with no gap for the
  // absent publisher.
  struct Case {
    bool publisher;
    bool alternate;
    std::vector<int> signers;
  } cases[] = {
      {false, false, {0}},
      {true, true, {0, 1, 2}},
      {false, true, {0, 2}},
      {true, false, {0, 1}},
  };
  for (const Case& c : cases) {
    *base::CommandLine::ForCurrentProcess() = saved_command_line_;
    if (c.publisher) {
      SetSwitch(kPelvaExtensionPublisherKey, key_paths_[1]);
    }
    if (c.alternate) {
      SetSwitch(kPelvaExtensionPublisherKeyAlt, key_paths_[2]);
    }
    const std::string trace = "publisher " + std::to_string(c.publisher) +
                              " alternate " + std::to_string(c.alternate);
    ASSERT_TRUE(Pack()) << trace << ": " << creator_.error_message();
    std::optional<Package> package = ReadPackage(crx_);
    ASSERT_TRUE(package) << trace;
    std::vector<std::string> expected;
    for (int i : c.signers) {
      expected.push_back(PublicKeyOf(*keys_[i]));
    }
    EXPECT_EQ(VerifiedSigners(*package), expected) << trace;
    // The zip has to be the same whichever keys sign it, and it holds files without an entry for
    // the "js" directory.
    EXPECT_EQ(ZipEntries(package->zip),
              (std::vector<std::string>{"js/a.js", "manifest.json"}))
        << trace;
  }
}

TEST_F(PelvaExtensionCreatorTest, ABadPublisherKeyFailsThePack) {
  const base::FilePath garbage = dir_.GetPath().Append("garbage.pem");
  ASSERT_TRUE(base::WriteFile(garbage, "not a key"));
  // A directory exists but can't be read as a file, which separates the read failure from a
  // missing file and from bad contents.
  const base::FilePath unreadable = dir_.GetPath().Append("a-directory.pem");
  ASSERT_TRUE(base::CreateDirectory(unreadable));
  struct Case {
    const char* key_switch;
    base::FilePath path;
    const char* error;
  } cases[] = {
      {kPelvaExtensionPublisherKey, dir_.GetPath().Append("none.pem"),
       kPrivateKeyMissingError},
      {kPelvaExtensionPublisherKeyAlt, dir_.GetPath().Append("none.pem"),
       kPrivateKeyMissingError},
      {kPelvaExtensionPublisherKey, garbage, kPrivateKeyInvalidError},
      {kPelvaExtensionPublisherKey, unreadable, kPrivateKeyFailedToReadError},
  };
  for (const Case& c : cases) {
    *base::CommandLine::ForCurrentProcess() = saved_command_line_;
    SetSwitch(c.key_switch, c.path);
    // A new creator for each case, so the message checked below can't be left over from an earlier
    // failure.
    ExtensionCreator creator;
    EXPECT_FALSE(creator.Run(extension_, crx_, key_paths_[0], std::nullopt,
                             ExtensionCreator::kOverwriteCRX))
        << c.path.value();
    EXPECT_EQ(creator.error_message(), c.error) << c.path.value();
    // The developer's key is good here, so the absent file shows that no package signed by the
    // developer alone is left behind.
    EXPECT_FALSE(base::PathExists(crx_)) << c.path.value();
  }
}

TEST_F(PelvaExtensionCreatorTest, ABadDeveloperKeyFailsAsThePlatformDoes) {
  // Holds the same valid key as the developer's file, but in the traditional RSA encoding. The
  // failure therefore comes from the format and not from the key.
  const base::FilePath traditional = dir_.GetPath().Append("rsa.pem");
  BIO* bio = BIO_new(BIO_s_mem());
  ASSERT_EQ(PEM_write_bio_PrivateKey_traditional(bio, keys_[0]->key(), nullptr,
                                                 nullptr, 0, nullptr, nullptr),
            1);
  char* data = nullptr;
  const long length = BIO_get_mem_data(bio, &data);
  ASSERT_TRUE(base::WriteFile(traditional, std::string_view(data, length)));
  BIO_free(bio);
  struct Case {
    base::FilePath path;
    const char* error;
  } cases[] = {
      {dir_.GetPath().Append("none.pem"), kPrivateKeyMissingError},
      {traditional, kPrivateKeyInvalidError},
  };
  for (const Case& c : cases) {
    ExtensionCreator creator;
    EXPECT_FALSE(creator.Run(extension_, crx_, c.path, std::nullopt,
                             ExtensionCreator::kOverwriteCRX))
        << c.path.value();
    EXPECT_EQ(creator.error_message(), c.error) << c.path.value();
    EXPECT_FALSE(base::PathExists(crx_)) << c.path.value();
  }
}

TEST_F(PelvaExtensionCreatorTest, VerifiedContentsIgnoreTheSwitches) {
  SetSwitch(kPelvaExtensionPublisherKey, key_paths_[1]);
  // Reading this missing file would fail the pack, so success shows that the switch was not
  // followed. The publisher key above is readable and would have appeared as a second signer.
  SetSwitch(kPelvaExtensionPublisherKeyAlt, dir_.GetPath().Append("none.pem"));
  ASSERT_TRUE(Pack("contents")) << creator_.error_message();
  std::optional<Package> package = ReadPackage(crx_);
  ASSERT_TRUE(package);
  EXPECT_EQ(VerifiedSigners(*package),
            std::vector<std::string>{PublicKeyOf(*keys_[0])});
  EXPECT_EQ(package->header.verified_contents(), "contents");
}

}  // namespace
}  // namespace extensions

// Builds component packages for tests: a signing key, tar archives with any
// entries (unsafe ones too) and the signed package around them.
//
//   TestKey key = TestKey::Generate();
//   std::string package = BuildPackage(
//       BuildTar({{ArchiveEntry::kFile, "manifest.json", "{...}"}}), key);
//
// Threading: any.

#ifndef STANDIN_COMPONENTS_UPDATE_CLIENT_TEST_PACKAGE_BUILDER_H_
#define STANDIN_COMPONENTS_UPDATE_CLIENT_TEST_PACKAGE_BUILDER_H_

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace update_client::test {

// An RSA-2048 key made for one test run.
class TestKey {
 public:
  static TestKey Generate();

  TestKey(TestKey&&);
  TestKey& operator=(TestKey&&);
  ~TestKey();

  // DER SubjectPublicKeyInfo, its Base64 and its SHA-256.
  const std::string& public_key_der() const { return public_key_der_; }
  std::string base64_public_key() const;
  std::vector<uint8_t> hash() const;
  // The component id of the key.
  std::string id() const;

  // RSASSA-PKCS1-v1_5 with SHA-256.
  std::string Sign(const std::string& payload) const;

 private:
  struct Pkey;
  TestKey();

  std::unique_ptr<Pkey> key_;
  std::string public_key_der_;
};

struct ArchiveEntry {
  enum Type { kFile, kDirectory, kSymlink };
  Type type = kFile;
  std::string path;
  // A file's contents, a link's target.
  std::string contents;
};

// A ustar archive of `entries`, as given.
std::string BuildTar(const std::vector<ArchiveEntry>& entries);

// The package of `payload` signed by `signer`, naming `named_key`'s public
// key in its header (the signer's when null).
std::string BuildPackage(const std::string& payload,
                         const TestKey& signer,
                         const TestKey* named_key = nullptr);

// A package of a component version: manifest.json with "version" and the
// data file "1/data.txt".
std::string BuildVersionPackage(const std::string& version,
                                const TestKey& key);

}  // namespace update_client::test

#endif  // STANDIN_COMPONENTS_UPDATE_CLIENT_TEST_PACKAGE_BUILDER_H_

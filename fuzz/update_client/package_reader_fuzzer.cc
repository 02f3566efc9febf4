// Feeds arbitrary bytes to the package reader: the first byte picks the
// header parser or the archive reader (the signature would keep a fuzzer
// from ever reaching the archive). Every entry that reaches the sink must
// be a plain relative path.

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <string_view>

#include "base/check.h"
#include "components/update_client/package_reader.h"

namespace {

class CheckingSink : public update_client::ArchiveSink {
 public:
  bool OnDirectory(const std::string& path) override {
    CheckPath(path);
    return true;
  }
  bool OnFileBegin(const std::string& path) override {
    CheckPath(path);
    CHECK(!in_file_);
    in_file_ = true;
    return true;
  }
  bool OnFileData(std::string_view data) override {
    CHECK(in_file_);
    bytes_ += data.size();
    CHECK_LE(bytes_, static_cast<size_t>(update_client::kMaxUnpackedBytes));
    return true;
  }
  bool OnFileEnd() override {
    CHECK(in_file_);
    in_file_ = false;
    return true;
  }

 private:
  static void CheckPath(const std::string& path) {
    CHECK(!path.empty());
    CHECK(path.front() != '/');
    CHECK(path.find("//") == std::string::npos);
    CHECK(path != ".." && !path.starts_with("../") &&
          path.find("/../") == std::string::npos && !path.ends_with("/.."));
  }

  bool in_file_ = false;
  size_t bytes_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) {
    return 0;
  }
  std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  if (data[0] & 1) {
    auto header = update_client::ParsePackageHeader(bytes);
    if (header.has_value()) {
      CHECK_LE(header->public_key.size(), update_client::kMaxPackageKeyBytes);
      CHECK_LE(header->signature.size(),
               update_client::kMaxPackageSignatureBytes);
      // No key hashes to an empty hash: the check must refuse it.
      CHECK(update_client::VerifyPackageHeader(*header, {}) ==
            update_client::UnpackerError::kKeyMismatch);
    }
    return 0;
  }
  CheckingSink sink;
  update_client::ReadArchive(bytes, &sink);
  return 0;
}

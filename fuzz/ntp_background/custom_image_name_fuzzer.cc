// Reads arbitrary bytes as the path of a "custom-wallpaper" address and as a
// file name. Every name the address gives is one component, its path lies
// directly in the images directory, and an accepted name survives the trip
// to an address and back.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/check.h"
#include "base/check_op.h"
#include "base/files/file_path.h"
#include "browser/ntp_background/custom_background_image_names.h"
#include "url/gurl.h"

namespace {

const base::FilePath& ProfileDir() {
  static const base::FilePath dir("/profiles/Default");
  return dir;
}

void CheckInsideImagesDir(const std::string& name) {
  CHECK(IsValidCustomImageFileName(name));
  const base::FilePath path = CustomImageLocalPath(ProfileDir(), name);
  CHECK(!path.empty());
  CHECK(!path.ReferencesParent());
  CHECK_EQ(path.DirName().value(),
           ProfileDir().AppendASCII(kSanitizedImagesDirName).value());
  CHECK_EQ(path.BaseName().value(), name);
  CHECK_EQ(CustomImageFileNameFromURL(CustomImageURLFromFileName(name)), name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const GURL url(std::string(kCustomWallpaperURL) + std::string(bytes));
  const std::string name = CustomImageFileNameFromURL(url);
  const base::FilePath path = CustomImageLocalPathFromURL(ProfileDir(), url);
  CHECK_EQ(name.empty(), path.empty());
  if (!name.empty()) {
    CheckInsideImagesDir(name);
    CHECK_EQ(path.value(), CustomImageLocalPath(ProfileDir(), name).value());
  }

  if (IsValidCustomImageFileName(bytes)) {
    CheckInsideImagesDir(std::string(bytes));
  } else {
    CHECK(CustomImageLocalPath(ProfileDir(), bytes).empty());
  }
  return 0;
}

/*
 * Checks the conversions in both directions, then feeds them addresses and names that must give an
 * empty result. The valid cases go from name to address and back to the same name, so a change to
 * the escaping has to be matched in the decoding.
 */
#include "browser/ntp_background/custom_background_image_names.h"

#include <gtest/gtest.h>

#include <string>

#include "base/files/file_path.h"
#include "url/gurl.h"

namespace {

const base::FilePath kProfile("/profile");

// "100%.png" shows why "%" itself is escaped: it becomes "100%25.png", and decoding gives the one
// "%" back. The accented name is escaped byte by byte, two escapes for each "\xC3\xA9".
TEST(CustomBackgroundImageNamesTest, NameToURLAndBack) {
  const struct {
    const char* name;
    const char* url;
  } kCases[] = {
      {"photo.png", "chrome://custom-wallpaper/photo.png"},
      {"my photo.png", "chrome://custom-wallpaper/my%20photo.png"},
      {"a(1)!*_~-.png", "chrome://custom-wallpaper/a(1)!*_~-.png"},
      {"100%.png", "chrome://custom-wallpaper/100%25.png"},
      {"it's#1?.png", "chrome://custom-wallpaper/it%27s%231%3F.png"},
      {"\xC3\xA9t\xC3\xA9.png", "chrome://custom-wallpaper/%C3%A9t%C3%A9.png"},
  };
  for (const auto& c : kCases) {
    const GURL url = CustomImageURLFromFileName(c.name);
    EXPECT_EQ(c.url, url.spec()) << c.name;
    EXPECT_EQ(c.name, CustomImageFileNameFromURL(url)) << c.name;
    EXPECT_EQ(
        kProfile.AppendASCII("sanitized_background_images").Append(c.name),
        CustomImageLocalPathFromURL(kProfile, url))
        << c.name;
  }
}

// The escaped forms matter most: "a%2Fb" is a single component as an address and two once decoded.
// "%FF" and a lone "%C3" decode to bytes that are not UTF-8.
TEST(CustomBackgroundImageNamesTest, NamesThatLeaveTheDirectoryAreRefused) {
  const char* kPaths[] = {
      "",       "..%2Fx", "%2E%2E%2Fx", "%2e%2e%2fx", "a%2Fb",
      "a%5Cb",  "%00",    "a%00.png",   "..",         ".",
      "%2E%2E", "%2E",    "%FF.png",    "%C3.png",    "..%5C..%5Cx",
  };
  for (const char* path : kPaths) {
    const GURL url(std::string(kCustomWallpaperURL) + path);
    EXPECT_EQ("", CustomImageFileNameFromURL(url)) << path;
    EXPECT_TRUE(CustomImageLocalPathFromURL(kProfile, url).empty()) << path;
  }
  for (const char* name : {"", ".", "..", "a/b", "a\\b", "../x"}) {
    EXPECT_FALSE(IsValidCustomImageFileName(name)) << name;
    EXPECT_TRUE(CustomImageLocalPath(kProfile, name).empty()) << name;
  }
  // Built with a length, since a plain C string would end at the NUL and pass as "a".
  EXPECT_FALSE(IsValidCustomImageFileName(std::string("a\0b", 3)));
  // Dots inside a name are fine.
  EXPECT_TRUE(IsValidCustomImageFileName("..png"));
  EXPECT_TRUE(IsValidCustomImageFileName("a..b"));
}

}  // namespace

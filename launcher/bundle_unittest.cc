// Reads the bundle the build lays out around the launcher: its Info.plist
// and the localized texts of the framework's resource pack.

#include <gtest/gtest.h>

#include <string>

#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "base/strings/utf_string_conversions.h"
#include "chrome/grit/generated_resources.h"
#include "components/version_info/version_info.h"
#include "mac/foundation/property_list.h"
#include "ui/base/resource/data_pack.h"

namespace {

// Checks the built app on disk. One test parses the bundle's Info.plist and compares its version,
// identifier and channel with the values this test was compiled with; the other loads the
// framework's resource pack and compares two texts. Paths, identifier and channel come in as
// macros, so the test binary fits only the build configuration it was made for.
TEST(BuiltBundleTest, InfoPlistCarriesVersionIdentifierAndChannel) {
  const base::FilePath plist =
      base::FilePath(TESSAL_BUNDLE_DIR).Append("Info.plist");
  std::optional<base::Value::Dict> info =
      mac::DictionaryWithContentsOfFile(plist);
  ASSERT_TRUE(info) << plist;
  for (const char* key : {"CFBundleVersion", "CFBundleShortVersionString"}) {
    const std::string* version = info->FindString(key);
    ASSERT_TRUE(version) << key;
    EXPECT_EQ(*version, version_info::GetVersionNumber()) << key;
  }
  const std::string* identifier = info->FindString("CFBundleIdentifier");
  ASSERT_TRUE(identifier);
  EXPECT_EQ(*identifier, TESSAL_BUNDLE_ID);
  const std::string* channel = info->FindString("KSChannelID");
  if (std::string(TESSAL_CHANNEL) == "stable") {
    // A stable build must not have the key at all, so even an empty value fails. Any other channel
    // must be named exactly.
    EXPECT_FALSE(info->Find("KSChannelID"));
  } else {
    ASSERT_TRUE(channel);
    EXPECT_EQ(*channel, TESSAL_CHANNEL);
  }
}

TEST(BuiltBundleTest, ResourcePackHoldsTheUpdateTexts) {
  ui::DataPack pack(ui::kScaleFactorNone);
  ASSERT_TRUE(pack.LoadFromPath(base::FilePath(TESSAL_FRAMEWORK_DIR)
                                    .Append("Resources")
                                    .Append("pelva_resources.pak")));
  // The texts are compared as stored, so $1 is still an unfilled placeholder.
  static const struct {
    int id;
    const char* text;
  } kTexts[] = {
      {IDS_UPGRADE_ERROR, "Update failed (error: $1)"},
      {IDS_UPGRADE_ERROR_DETAILS, "Error details:"},
  };
  for (const auto& t : kTexts) {
    // Resource ids in a data pack are 16 bits wide, while the table holds them as int.
    std::optional<std::string_view> text =
        pack.GetStringPiece(static_cast<uint16_t>(t.id));
    ASSERT_TRUE(text) << t.id;
    EXPECT_EQ(*text, t.text) << t.id;
  }
}

}  // namespace

/*
 * Tests the message lookups against small packs written to a temporary directory. Each test writes
 * its pack, sets up the shared bundle for en-US, adds the pack and runs a table of cases. The
 * bundle is shared by the whole process, so each test ends by taking it down, which keeps its
 * strings out of the next.
 */
#include "ui/base/l10n/l10n_util.h"

#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "gtest/gtest.h"
#include "ui/base/resource/data_pack.h"
#include "ui/base/resource/resource_bundle.h"

namespace {

TEST(L10nUtilTest, ReplacesPlaceholderFromTheLoadedPack) {
  base::ScopedTempDir dir;
  ASSERT_TRUE(dir.CreateUniqueTempDir());
  base::FilePath pak = dir.GetPath().Append("strings.pak");
  ASSERT_TRUE(ui::DataPack::WritePack(
      pak, {{7, "Imported from $1"}, {8, "$1 costs $$5, $2 stays"}}));
  // Message 7 is already in the pack on disk, yet the lookup stays empty until a bundle is set up.
  EXPECT_EQ(l10n_util::GetStringUTF16(7), u"");  // No bundle yet.
  ui::ResourceBundle::InitSharedInstanceWithLocale("en-US");
  ui::ResourceBundle::GetSharedInstance().AddDataPackFromPath(
      pak, ui::kScaleFactorNone);
  // Only one replacement is passed, so "$2" in message 8 stays as written, while "$$5" becomes
  // "$5". Id 9 is not in the pack and gives an empty text.
  const struct {
    int id;
    std::u16string expected;
  } kCases[] = {
      {7, u"Imported from Vivaldi"},
      {8, u"Vivaldi costs $5, $2 stays"},
      {9, u""},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(l10n_util::GetStringFUTF16(c.id, u"Vivaldi"), c.expected) << c.id;
  }
  ui::ResourceBundle::CleanupSharedInstance();
}

// Offsets are given by placeholder number, wherever the placeholder stands.
TEST(L10nUtilTest, ReportsWhereEachReplacementStarts) {
  base::ScopedTempDir dir;
  ASSERT_TRUE(dir.CreateUniqueTempDir());
  base::FilePath pak = dir.GetPath().Append("strings.pak");
  ASSERT_TRUE(ui::DataPack::WritePack(
      pak, {{1, "See $1 or $2."}, {2, "$2 before $1"}, {3, "$$1 and $3"}}));
  ui::ResourceBundle::InitSharedInstanceWithLocale("en-US");
  ui::ResourceBundle::GetSharedInstance().AddDataPackFromPath(
      pak, ui::kScaleFactorNone);
  // In message 2 "$1" stands last, so its offset 11 is listed first and the 0 of "$2" second.
  // Message 3 reports no offsets: "$$1" is an escaped dollar sign and "$3" has no replacement.
  const struct {
    int id;
    std::u16string text;
    std::vector<size_t> offsets;
  } kCases[] = {
      {1, u"See ab or cde.", {4, 10}},
      {2, u"cde before ab", {11, 0}},
      {3, u"$1 and $3", {}},
  };
  for (const auto& c : kCases) {
    std::vector<size_t> offsets;
    EXPECT_EQ(l10n_util::GetStringFUTF16(c.id, {u"ab", u"cde"}, &offsets),
              c.text)
        << c.id;
    EXPECT_EQ(offsets, c.offsets) << c.id;
  }
  ui::ResourceBundle::CleanupSharedInstance();
}

}  // namespace

TEST(L10nUtilTest, FormatsPluralMessagesForTheNumber) {
  base::ScopedTempDir dir;
  ASSERT_TRUE(dir.CreateUniqueTempDir());
  base::FilePath pak = dir.GetPath().Append("strings.pak");
  // Message 1 contains "$1" to show that plural formatting leaves such placeholders alone. Message
  // 2 lacks its closing braces, so ICU cannot parse it.
  ASSERT_TRUE(ui::DataPack::WritePack(
      pak, {{1,
             "{0, plural, =0 {none} =1 {one item on $1} other {# items on "
             "$1}}"},
            {2, "{0, plural, other {# broken"}}));
  ui::ResourceBundle::InitSharedInstanceWithLocale("en-US");
  ui::ResourceBundle::GetSharedInstance().AddDataPackFromPath(
      pak, ui::kScaleFactorNone);
  // The number 1234 takes the "other" branch, where "#" is written with the locale's grouping as
  // 1,234. Id 3 is not in the pack and ends empty like the malformed message 2, but through the
  // earlier return for an empty text.
  const struct {
    int id;
    int number;
    std::u16string expected;
  } kCases[] = {
      {1, 0, u"none"},
      {1, 1, u"one item on $1"},
      {1, 1234, u"1,234 items on $1"},
      {2, 3, u""},
      {3, 3, u""},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(l10n_util::GetPluralStringFUTF16(c.id, c.number), c.expected)
        << c.id << " " << c.number;
  }
  ui::ResourceBundle::CleanupSharedInstance();
}

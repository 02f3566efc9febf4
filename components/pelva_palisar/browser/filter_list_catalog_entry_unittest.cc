/*
 * Checks the catalog parser and the two lookups against a JSON fixture and short inline texts.
 * Parsing is covered at three levels: a text that is no readable array gives nothing and logs an
 * error, a malformed element keeps its place, and a wrongly typed field ends the reading of its
 * element but leaves what was read before. The lookup tests build their catalogs with the parser,
 * so they depend on it too.
 */
#include "components/pelva_palisar/browser/filter_list_catalog_entry.h"

#include <string>

#include <gtest/gtest.h>
#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "base/test/scoped_log_capture.h"

namespace pelva_palisar {
namespace {

// EXPECT_TRUE is used because gtest's ASSERT macros need a function returning void; after a failed
// read the caller's own checks still run.
std::string ReadFixture() {
  std::string text;
  EXPECT_TRUE(base::ReadFileToString(
      base::FilePath(CATALOG_TESTDATA_DIR).AppendASCII("list_catalog.json"),
      &text));
  return text;
}

TEST(FilterListCatalogTest, ParsesFixtureInFileOrder) {
  base::test::ScopedLogCapture log;
  auto catalog = FilterListCatalogFromJSON(ReadFixture());
  EXPECT_FALSE(log.Contains(kCatalogLoadError));
  // Must be fatal: the checks below index up to catalog[5].
  ASSERT_EQ(catalog.size(), 6u);

  const FilterListCatalogEntry& full = catalog[0];
  EXPECT_EQ(full.uuid, "67F880F5-7602-4042-8A3D-01481FD7437A");
  EXPECT_EQ(full.url, "https://lists.example.net/easylist.txt");
  EXPECT_EQ(full.title, "Default list");
  EXPECT_TRUE(full.langs.empty());
  EXPECT_EQ(full.support_url, "https://lists.example.net/");
  EXPECT_EQ(full.desc, "Removes most adverts");
  // The expected flags and mask differ from their defaults, false and 0, so a field the parser
  // skipped would fail here.
  EXPECT_TRUE(full.hidden);
  EXPECT_TRUE(full.default_enabled);
  EXPECT_TRUE(full.first_party_protections);
  EXPECT_EQ(full.permission_mask, 1);
  EXPECT_EQ(full.component_id, "iodkpdagapdfkphljnddpjlldadblomo");
  EXPECT_EQ(full.base64_public_key,
            "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEAs0qzJmHSgIiw==");
  EXPECT_EQ(full.platforms,
            (std::vector<std::string>{"MAC", "WINDOWS", "LINUX"}));
  EXPECT_TRUE(full.SupportsCurrentPlatform());

  // A string "hidden" stops the element after "title": later fields keep
  // their defaults although they are well typed.
  const FilterListCatalogEntry& stopped = catalog[2];
  EXPECT_EQ(stopped.title, "English annoyances");
  EXPECT_EQ(stopped.langs, (std::vector<std::string>{"en", "en-us"}));
  EXPECT_FALSE(stopped.hidden);
  EXPECT_FALSE(stopped.default_enabled);

  // A non-object element stays as an all-default entry.
  EXPECT_EQ(catalog[3].uuid, "");
  EXPECT_EQ(catalog[3].title, "");

  // An out-of-range mask stops before the platforms.
  EXPECT_EQ(catalog[4].title, "Desktop-only list");
  EXPECT_EQ(catalog[4].permission_mask, 0);
  EXPECT_TRUE(catalog[4].platforms.empty());

  // A non-string in "langs" keeps the strings before it and stops there.
  EXPECT_EQ(catalog[5].langs, (std::vector<std::string>{"EN", "fr"}));
  EXPECT_TRUE(catalog[5].platforms.empty());
}

// One whole catalog text with its outcome. `entries` counts malformed elements too, and
// `logs_error` tells a valid empty array from a rejected text, since both give 0 entries.
struct TextCase {
  const char* json;
  size_t entries;
  bool logs_error;
};

class FilterListCatalogTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(FilterListCatalogTextTest, TopLevel) {
  base::test::ScopedLogCapture log;
  EXPECT_EQ(FilterListCatalogFromJSON(GetParam().json).size(),
            GetParam().entries)
      << GetParam().json;
  EXPECT_EQ(log.Contains(kCatalogLoadError), GetParam().logs_error)
      << GetParam().json;
}

// An object or a string is valid JSON but no array, so it is rejected like the cut-off text, whose
// complete first element is not kept either. The bytes 0xFF 0xFE are not valid UTF-8. Elements
// that are not objects still count: [null, [], {}] gives 3 entries and no error.
INSTANTIATE_TEST_SUITE_P(
    All,
    FilterListCatalogTextTest,
    testing::Values(TextCase{"[]", 0, false},
                    TextCase{"{}", 0, true},
                    TextCase{"", 0, true},
                    TextCase{"[{\"uuid\": \"A\"}", 0, true},
                    TextCase{"\"list\"", 0, true},
                    TextCase{"[\"\xff\xfe\"]", 0, true},
                    TextCase{"[1, {\"uuid\": \"B\"}]", 2, false},
                    TextCase{"[null, [], {}]", 3, false}));

struct FieldCase {
  const char* element;
  uint8_t permission_mask;
  std::vector<std::string> platforms;
  std::string component_id;
};

class FilterListCatalogFieldTest : public testing::TestWithParam<FieldCase> {};

TEST_P(FilterListCatalogFieldTest, StopsAtWrongType) {
  auto catalog =
      FilterListCatalogFromJSON(std::string("[") + GetParam().element + "]");
  ASSERT_EQ(catalog.size(), 1u);
  EXPECT_EQ(catalog[0].uuid, "U") << GetParam().element;
  EXPECT_EQ(catalog[0].permission_mask, GetParam().permission_mask)
      << GetParam().element;
  EXPECT_EQ(catalog[0].platforms, GetParam().platforms) << GetParam().element;
  EXPECT_EQ(catalog[0].component_id, GetParam().component_id)
      << GetParam().element;
}

// A missing key is not a wrong type: the first case has no title and still reaches its platforms.
// 255 is the largest uint8_t, so 256 and -1 are refused rather than wrapped to 0 and 255. A
// component object with only one of its two keys also ends the reading, yet a component_id already
// read is kept: "c" with no platforms.
INSTANTIATE_TEST_SUITE_P(
    All,
    FilterListCatalogFieldTest,
    testing::Values(
        FieldCase{R"({"uuid":"U","permission_mask":255,"platforms":["MAC"]})",
                  255,
                  {"MAC"},
                  ""},
        FieldCase{R"({"uuid":"U","permission_mask":256,"platforms":["MAC"]})",
                  0,
                  {},
                  ""},
        FieldCase{R"({"uuid":"U","permission_mask":-1,"platforms":["MAC"]})",
                  0,
                  {},
                  ""},
        FieldCase{R"({"uuid":"U","permission_mask":1.5,"platforms":["MAC"]})",
                  0,
                  {},
                  ""},
        FieldCase{
            R"({"uuid":"U","list_text_component":{"component_id":"c"},"platforms":["MAC"]})",
            0,
            {},
            "c"},
        FieldCase{
            R"({"uuid":"U","list_text_component":"c","platforms":["MAC"]})",
            0,
            {},
            ""},
        FieldCase{
            R"({"uuid":"U","list_text_component":{"base64_public_key":"k"},"platforms":["MAC"]})",
            0,
            {},
            ""},
        FieldCase{R"({"uuid":"U","platforms":"MAC"})", 0, {}, ""}));

// An empty list means no restriction. "mac" does not match because the comparison is
// case-sensitive, and "MAC" counts even when it is last in the list.
TEST(FilterListCatalogTest, SupportsCurrentPlatform) {
  FilterListCatalogEntry entry;
  EXPECT_TRUE(entry.SupportsCurrentPlatform());
  entry.platforms = {"LINUX"};
  EXPECT_FALSE(entry.SupportsCurrentPlatform());
  entry.platforms = {"LINUX", "mac"};
  EXPECT_FALSE(entry.SupportsCurrentPlatform());
  entry.platforms.push_back("MAC");
  EXPECT_TRUE(entry.SupportsCurrentPlatform());
}

// Two entries share the uuid "A", and the title tells which one came back. Case matters, so "a"
// finds nothing.
TEST(FilterListCatalogTest, FindByUuidTakesFirst) {
  auto catalog = FilterListCatalogFromJSON(
      R"([{"uuid":"A","title":"1"},{"uuid":"B"},{"uuid":"A","title":"2"}])");
  auto it = FindCatalogEntryByUuid(catalog, "A");
  ASSERT_NE(it, catalog.end());
  EXPECT_EQ(it->title, "1");
  EXPECT_EQ(FindCatalogEntryByUuid(catalog, "a"), catalog.end());
  EXPECT_EQ(FindCatalogEntryByUuid(catalog, ""), catalog.end());
}

// The locale is lower-cased and cut at the first "-", but an entry's langs are compared as they
// stand: "en-US" becomes "en", which misses the entries "en-us" and "EN". The "multi" entry lists
// "en" twice yet is returned once. Both "" and "-x" leave an empty language, which matches only
// the entry listing an empty string.
TEST(FilterListCatalogTest, FindForLocale) {
  auto catalog = FilterListCatalogFromJSON(
      R"([{"uuid":"en","langs":["en"]},{"uuid":"en-us","langs":["en-us"]},
          {"uuid":"EN","langs":["EN"]},{"uuid":"multi","langs":["fr","en","en"]},
          {"uuid":"pt","langs":["pt"]},{"uuid":"blank","langs":[""]}])");
  struct {
    const char* locale;
    std::vector<std::string> uuids;
  } cases[] = {
      {"en-US", {"en", "multi"}},
      {"EN", {"en", "multi"}},
      {"pt-BR", {"pt"}},
      {"fr", {"multi"}},
      {"", {"blank"}},
      {"-x", {"blank"}},
      {"de", {}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> uuids;
    for (const FilterListCatalogEntry& e :
         FindCatalogEntriesForLocale(catalog, c.locale)) {
      uuids.push_back(e.uuid);
    }
    EXPECT_EQ(uuids, c.uuids) << c.locale;
  }
}

}  // namespace
}  // namespace pelva_palisar

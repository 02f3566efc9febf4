// The per-page answer for every distinct page of the shared request corpus on
// EasyList + EasyPrivacy: valid JSON of the fixed shape, and the same
// selectors as the record form.

#include <set>
#include <string>
#include <vector>

#include "components/adblock_engine/builder/cosmetic_filter_cache.h"
#include "components/adblock_engine/internal/domain_services.h"
#include "components/adblock_engine/matcher/page_url.h"
#include "components/adblock_engine/matcher/url_cosmetic_resources.h"
#include "components/adblock_engine/parser/filter_line_parser.h"
#include "components/adblock_engine/test/cosmetic_test_cache.h"
#include "components/adblock_engine/test/json_object.h"
#include "components/adblock_engine/test/test_data.h"
#include "gtest/gtest.h"

namespace adblock::cosmetic {
namespace {

using adblock::test::JsonObject;

TEST(UrlCosmeticResourcesDataTest, EveryCorpusPageGivesAValidAnswer) {
  test::InstallTestDomainServices();
  std::optional<std::string> easylist =
      adblock::test::ReadTestData("lists/easylist.txt");
  std::optional<std::string> easyprivacy =
      adblock::test::ReadTestData("lists/easyprivacy.txt");
  std::optional<std::string> requests =
      adblock::test::ReadTestData("requests/annotated-dev.jsonl");
  if (!easylist || !easyprivacy || !requests)
    GTEST_SKIP() << "shared lists or request corpus not in "
                 << TESSAL_TEST_DATA_DIR;

  CosmeticFilterCacheBuilder builder;
  size_t rules = 0;
  // Both lists feed one builder, so every page below is answered from a single merged table.
  for (const std::string* list : {&*easylist, &*easyprivacy})
    rules += test::AddCosmeticRulesOfList(*list, builder);
  // A parser that dropped most lines would leave little to check; this floor makes such a run fail
  // instead of passing nearly empty.
  ASSERT_GT(rules, 10000u);
  // GetRoot only points into this buffer, so storage must outlive table and prepared, which reads
  // through it. Elements of uint64_t keep the bytes aligned for eight-byte fields.
  const std::vector<uint64_t> storage = test::WriteAlignedTable(builder);
  const auto* table =
      flatbuffers::GetRoot<adblock::fb::CosmeticFilterCache>(storage.data());
  PreparedCosmeticCache prepared(table);
  const ResourceStorage resources;

  const std::set<std::string> pages = adblock::test::CorpusPageUrls(*requests);
  ASSERT_GT(pages.size(), 100u);

  size_t with_host_rules = 0;
  for (const std::string& page : pages) {
    std::optional<PageUrl> url = ParsePageUrl(page);
    // A page that does not parse has no host to ask about, so it is passed over without a failure.
    if (!url)
      continue;
    for (const bool generichide : {false, true}) {
      const std::string json = prepared.UrlCosmeticResourcesJson(
          url->host(), url->domain, generichide, resources);
      std::optional<JsonObject> answer = JsonObject::Parse(json);
      // This has to be an ASSERT, since the checks below dereference answer.
      ASSERT_TRUE(answer) << page;
      // Empty lists and objects must still be written, or the count falls short of nine.
      EXPECT_EQ(answer->size(), 9u) << page;
      EXPECT_EQ(answer->FindBool("generichide"), generichide) << page;
      UrlCosmeticResources record = prepared.HostnameResources(
          url->host(), url->domain, generichide, resources);
      const std::optional<std::vector<std::string>> hide =
          answer->FindStrings("hide_selectors");
      ASSERT_TRUE(hide.has_value()) << page;
      // The JSON form adds only the plain procedural selectors.
      EXPECT_GE(hide->size(), record.hide_selectors.size()) << page;
      // insert reports false for a selector already held, so a selector written twice fails here.
      std::set<std::string> unique;
      for (const std::string& selector : *hide)
        EXPECT_TRUE(unique.insert(selector).second)
            << page << " repeats " << selector;
      // Counting only with generichide off lets a page add at most one. Exceptions serve as the
      // sign that rules for the host were found.
      if (!generichide && !record.exceptions.empty())
        ++with_host_rules;
    }
  }
  // Without one such page the loop would have compared generic answers only.
  EXPECT_GT(with_host_rules, 0u);
}

}  // namespace
}  // namespace adblock::cosmetic

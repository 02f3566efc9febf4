// The cosmetic queries of a whole engine, through the C bridge: lists built
// into an engine, generic hiding switched off by network rules, scriptlets
// assembled from installed resources.

#include <set>
#include <string>
#include <vector>

#include "components/adblock_engine/adblock_engine.h"
#include "components/adblock_engine/internal/base64.h"
#include "components/adblock_engine/test/cosmetic_test_cache.h"
#include "components/adblock_engine/test/json_object.h"
#include "components/adblock_engine/test/test_data.h"
#include "gmock/gmock.h"
#include "gtest/gtest.h"

namespace adblock::cosmetic {
namespace {

using adblock::test::JsonObject;

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Views the caller's bytes without a copy or a terminator, so the text must outlive the bridge
// call that reads the range.
ByteRange Range(std::string_view text) {
  return ByteRange{text.data(), text.size()};
}

// An absent list reads as an empty one, so matchers on the result cannot tell a missing key from
// an empty array; the key count in Answer covers that.
std::vector<std::string> Strings(
    const std::optional<std::vector<std::string>>& list) {
  return list.value_or(std::vector<std::string>());
}

// Build must come before any query and runs once per test: it overwrites engine_, and TearDown
// drops only the engine held last.
class EngineCosmeticTest : public testing::Test {
 protected:
  // Page queries check that a domain resolver is installed and end the process without one, so
  // this runs before the first test.
  static void SetUpTestSuite() { test::InstallTestDomainServices(); }

  void Build(std::vector<std::string_view> lists) {
    FilterSet* set = NewFilterSet();
    for (std::string_view list : lists) {
      FilterListMetadata meta =
          FilterSetAddFilterList(set, list.data(), list.size(), 0);
      ASSERT_EQ(meta.error_kind, ENGINE_ERROR_NONE);
      DropFilterListMetadata(&meta);
    }
    RuleEngineResult built = RuleEngineFromFilterSet(set);
    DropOwnedText(&built.error_message);
    engine_ = built.engine;
  }
  void TearDown() override {
    // Still null when a test skips before calling Build, as the corpus test does without its data.
    if (engine_)
      DropRuleEngine(engine_);
  }

  // Copies the answer before the bridge's text is dropped. A null data pointer is swapped for "",
  // since std::string must not be built from null.
  std::string Json(std::string_view url) {
    OwnedText text = RuleEngineUrlCosmeticResources(engine_, Range(url));
    std::string json(text.data ? text.data : "", text.len);
    DropOwnedText(&text);
    return json;
  }
  // Expects all nine keys in every answer, the empty one included. Text that does not parse fails
  // the expectation and yields an empty object, so the test goes on without reading an empty
  // optional.
  JsonObject Answer(std::string_view url) {
    const std::string json = Json(url);
    std::optional<JsonObject> dict = JsonObject::Parse(json);
    EXPECT_TRUE(dict && dict->size() == 9) << json;
    return dict ? std::move(*dict) : *JsonObject::Parse("{}");
  }
  // Asks with no exceptions (null, 0). The selectors are copied out first because DropSelectorList
  // ends the life of the list they sit in.
  std::vector<std::string> Hidden(std::vector<std::string_view> classes,
                                  std::vector<std::string_view> ids) {
    std::vector<ByteRange> c, i;
    for (auto s : classes)
      c.push_back(Range(s));
    for (auto s : ids)
      i.push_back(Range(s));
    SelectorList list = RuleEngineHiddenClassIdSelectors(
        engine_, c.data(), c.size(), i.data(), i.size(), nullptr, 0);
    EXPECT_EQ(list.error_kind, ENGINE_ERROR_NONE);
    std::vector<std::string> out;
    for (size_t k = 0; k < list.count; ++k)
      out.emplace_back(list.selectors[k].data, list.selectors[k].len);
    DropSelectorList(&list);
    return out;
  }

  RuleEngine* engine_ = nullptr;
};

TEST_F(EngineCosmeticTest, GenerichideAndHostRules) {
  Build(
      {"example.com##.ad\n"
       "example.com#@#.keep\n"
       "##.banner\n"
       "##div.x\n"
       "@@||example.com^$generichide\n"});
  JsonObject page = Answer("https://www.example.com/");
  EXPECT_THAT(Strings(page.FindStrings("hide_selectors")), ElementsAre(".ad"));
  EXPECT_THAT(Strings(page.FindStrings("exceptions")), ElementsAre(".keep"));
  EXPECT_EQ(page.FindBool("generichide"), true);

  // Without generichide the generic div.x returns. The plain class rule .banner is not in the page
  // answer; it comes only when the page's classes are asked for.
  page = Answer("https://other.org/page");
  EXPECT_THAT(Strings(page.FindStrings("hide_selectors")),
              ElementsAre("div.x"));
  EXPECT_EQ(page.FindBool("generichide"), false);
  EXPECT_THAT(Hidden({"banner"}, {}), ElementsAre(".banner"));
}

// The generichide check runs with an empty tag set of its own, so enabling "t" on the engine must
// not bring the tagged rule to life.
TEST_F(EngineCosmeticTest, TaggedGenerichideNeverCounts) {
  Build({"##div.x\n@@||example.com^$generichide,tag=t\n"});
  const ByteRange tags[] = {Range("t")};
  RuleEngineEnableTags(engine_, tags, 1);
  JsonObject page = Answer("https://example.com/");
  EXPECT_EQ(page.FindBool("generichide"), false);
  EXPECT_THAT(Strings(page.FindStrings("hide_selectors")),
              ElementsAre("div.x"));
}

TEST_F(EngineCosmeticTest, ScriptletsStylesAndKeyOrder) {
  Build(
      {"example.com##+js(set-x, a, 1)\n"
       "example.com##.s:style(color: red)\n"
       "example.com##div:has-text(Ad)\n"});
  std::string content;
  // Resource content travels as base64. The rule's arguments a and 1 fill {{1}} and {{2}}, giving
  // set('a', '1').
  adblock::internal::EncodeBase64("set('{{1}}', '{{2}}');", &content);
  const std::string resources =
      R"([{"name":"set-x.js","kind":"template","content":")" + content +
      R"("}])";
  ASSERT_TRUE(
      RuleEngineUseResources(engine_, resources.data(), resources.size()));

  const std::string json = Json("https://example.com/");
  size_t at = 0;
  for (std::string_view key :
       {"hide_selectors", "style_selectors", "remove_selectors", "remove_attrs",
        "remove_classes", "procedural_actions", "exceptions", "injected_script",
        "generichide"}) {
    // Each search starts at the previous key's position, so a key that comes out of order is not
    // found and the test stops.
    const size_t found = json.find("\"" + std::string(key) + "\":", at);
    ASSERT_NE(found, std::string::npos) << key << " in " << json;
    at = found;
  }
  JsonObject page = Answer("https://example.com/");
  EXPECT_EQ(*page.FindString("injected_script"),
            "try {\nset('a', '1');\n} catch ( e ) { }\n");
  EXPECT_THAT(Strings(page.FindObject("style_selectors")->FindStrings(".s")),
              ElementsAre("color: red"));
  EXPECT_EQ(Strings(page.FindStrings("procedural_actions")).size(), 1u);
}

TEST_F(EngineCosmeticTest, UrlsWithoutAHostGetTheEmptyAnswer) {
  Build({"##div.x\n"});
  for (std::string_view url :
       {"file:///etc/hosts", "about:blank", "https://", "not a url", ""}) {
    // div.x would show on any page with a host, so an empty list proves that the URL was turned
    // away before the rules were consulted.
    JsonObject page = Answer(url);
    EXPECT_THAT(Strings(page.FindStrings("hide_selectors")), IsEmpty()) << url;
    EXPECT_EQ(page.FindBool("generichide"), false) << url;
  }
}

TEST_F(EngineCosmeticTest, EveryCorpusPageOnTheRealLists) {
  auto easylist = adblock::test::ReadTestData("lists/easylist.txt");
  auto easyprivacy = adblock::test::ReadTestData("lists/easyprivacy.txt");
  auto requests = adblock::test::ReadTestData("requests/annotated-dev.jsonl");
  if (!easylist || !easyprivacy || !requests)
    GTEST_SKIP() << "shared lists or request corpus not in "
                 << TESSAL_TEST_DATA_DIR;
  Build({*easylist, *easyprivacy});
  const std::set<std::string> pages = adblock::test::CorpusPageUrls(*requests);
  // Keeps the loop from passing on an almost empty corpus.
  ASSERT_GT(pages.size(), 100u);
  size_t hidden = 0;
  for (const std::string& page : pages) {
    JsonObject answer = Answer(page);
    ASSERT_EQ(answer.size(), 9u) << page;
    hidden += Strings(answer.FindStrings("hide_selectors")).size();
  }
  // Needs more than one selector per page on average: 101 pages must give at least 102.
  EXPECT_GT(hidden, pages.size());
}

}  // namespace
}  // namespace adblock::cosmetic

/*
 * Builds small rule tables in memory, asks for the cosmetic answer of one host and checks what
 * comes back. Cases that read JSON go through the fixture's Answer, which checks key order and
 * spacing on the raw text before parsing it, because a parsed object no longer shows either.
 * Scriptlet templates must be added to the fixture's resources before the answer is requested. The
 * last case leaves JSON aside and checks the record form with generichide off and on.
 */
#include "components/adblock_engine/matcher/url_cosmetic_resources.h"
#include "components/adblock_engine/test/json_object.h"

#include <string>
#include <vector>

#include "components/adblock_engine/internal/base64.h"
#include "components/adblock_engine/internal/domain_services.h"
#include "components/adblock_engine/parser/tokens.h"
#include "components/adblock_engine/test/cosmetic_test_cache.h"
#include "gmock/gmock.h"
#include "gtest/gtest.h"

namespace adblock::cosmetic {
namespace {

using adblock::test::JsonObject;

using test::TestCosmeticCache;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using ::testing::UnorderedElementsAreArray;

// Order matters: Answer compares the keys position by position, so a reordered answer fails even
// when its values are right.
constexpr std::string_view kKeys[] = {
    "hide_selectors", "style_selectors", "remove_selectors",
    "remove_attrs",   "remove_classes",  "procedural_actions",
    "exceptions",     "injected_script", "generichide"};

// Turns a missing list into an empty one, so a check for emptiness also passes when the key is
// absent or is not a list.
std::vector<std::string> Strings(
    const std::optional<std::vector<std::string>>& list) {
  return list.value_or(std::vector<std::string>());
}

// The top-level keys of a JSON object in the order written, by a scan that
// skips strings and nested values.
std::vector<std::string> TopLevelKeys(std::string_view json) {
  std::vector<std::string> keys;
  int depth = 0;
  // True only where a key may start: after the opening brace or after a comma at depth 1. In
  // {"a":"b","c":[1,2]} the string "b" follows a key and is skipped, the comma inside the list
  // sits at depth 2 and is ignored, and the result is a, c.
  bool expect_key = false;
  for (size_t i = 0; i < json.size(); ++i) {
    const char c = json[i];
    if (c == '"') {
      const size_t start = i + 1;
      for (++i; json[i] != '"'; ++i) {
        // Steps over the escaped character, so an escaped quote does not end the string.
        if (json[i] == '\\')
          ++i;
      }
      if (depth == 1 && expect_key)
        keys.emplace_back(json.substr(start, i - start));
      expect_key = false;
    } else if (c == '{' || c == '[') {
      ++depth;
      expect_key = depth == 1;
    } else if (c == '}' || c == ']') {
      --depth;
    } else if (c == ',' && depth == 1) {
      expect_key = true;
    }
  }
  return keys;
}

// Each unescaped quote flips in_string, and whitespace counts only while it is false. The space in
// "color: red" is therefore accepted, while one after a colon between key and value is reported.
bool HasSpaceOutsideStrings(std::string_view json) {
  bool in_string = false;
  for (size_t i = 0; i < json.size(); ++i) {
    if (in_string && json[i] == '\\')
      ++i;
    else if (json[i] == '"')
      in_string = !in_string;
    else if (!in_string && std::string_view(" \t\r\n").find(json[i]) !=
                               std::string_view::npos)
      return true;
  }
  return false;
}

class UrlCosmeticResourcesTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { test::InstallTestDomainServices(); }

  // Resource content is held as base64, so the readable template is encoded first. Add returns an
  // error value on failure, hence the comparison with nullopt.
  void AddTemplate(std::string name, std::string_view text) {
    std::string content;
    adblock::internal::EncodeBase64(text, &content);
    ASSERT_EQ(resources_.Add(Resource{std::move(name),
                                      {},
                                      ResourceKind::Template(),
                                      std::move(content),
                                      {},
                                      0}),
              std::nullopt);
  }

  // The JSON answer for `host`, checked for shape and read back.
  JsonObject Answer(const TestCosmeticCache& cache,
                    std::string_view host,
                    bool generichide = false) {
    PreparedCosmeticCache prepared(&cache.table());
    const std::string json = prepared.UrlCosmeticResourcesJson(
        host, GetHostDomain(host), generichide, resources_);
    EXPECT_THAT(TopLevelKeys(json),
                ElementsAre(kKeys[0], kKeys[1], kKeys[2], kKeys[3], kKeys[4],
                            kKeys[5], kKeys[6], kKeys[7], kKeys[8]))
        << json;
    EXPECT_FALSE(HasSpaceOutsideStrings(json)) << json;
    std::optional<JsonObject> dict = JsonObject::Parse(json);
    EXPECT_TRUE(dict) << json;
    // A failed parse has already been recorded above; the empty object lets the caller go on
    // without dereferencing an empty optional.
    return dict ? std::move(*dict) : *JsonObject::Parse("{}");
  }

  ResourceStorage resources_;
};

TEST_F(UrlCosmeticResourcesTest, HostRulesGenericSelectorsAndGenerichide) {
  // The rules overlap on purpose: div.x is both generic and a host rule, and a.gone is generic but
  // excepted for example.com. The plain class rule .banner must not show up in any hide_selectors
  // list below.
  TestCosmeticCache cache({"example.com##.ad", "example.com#@#.keep",
                           "##.banner", "##div.x", "example.com#@#a.gone",
                           "##a.gone", "example.com##div.x"});
  JsonObject page = Answer(cache, "www.example.com", true);
  EXPECT_THAT(Strings(page.FindStrings("hide_selectors")),
              UnorderedElementsAre(".ad", "div.x"));
  EXPECT_THAT(Strings(page.FindStrings("exceptions")),
              UnorderedElementsAre(".keep", "a.gone"));
  EXPECT_EQ(page.FindBool("generichide"), true);

  // Without generichide the generic "other" selectors join, each once and
  // minus the host's exceptions.
  page = Answer(cache, "www.example.com");
  EXPECT_THAT(Strings(page.FindStrings("hide_selectors")),
              UnorderedElementsAre(".ad", "div.x"));
  EXPECT_EQ(page.FindBool("generichide"), false);

  // The exception for a.gone belongs to example.com, so on another host the generic selector comes
  // back.
  page = Answer(cache, "other.org");
  EXPECT_THAT(Strings(page.FindStrings("hide_selectors")),
              UnorderedElementsAre("a.gone", "div.x"));
  EXPECT_THAT(Strings(page.FindStrings("exceptions")), IsEmpty());
  // Groups without entries are still written as empty objects, which keeps the shape of the answer
  // fixed.
  for (std::string_view key :
       {"style_selectors", "remove_attrs", "remove_classes"}) {
    ASSERT_TRUE(page.FindObject(key).has_value()) << key;
    EXPECT_TRUE(page.FindObject(key)->empty()) << key;
  }
  EXPECT_THAT(Strings(page.FindStrings("remove_selectors")), IsEmpty());
  EXPECT_THAT(Strings(page.FindStrings("procedural_actions")), IsEmpty());
  EXPECT_EQ(*page.FindString("injected_script"), "");
}

TEST_F(UrlCosmeticResourcesTest, ProceduralEntriesAreSplitByAction) {
  // The two literals join into one text. It is compared as a string, so key order and spacing have
  // to agree byte for byte.
  const std::string kHasText =
      R"({"selector":[{"type":"css-selector","arg":"div"},)"
      R"({"type":"has-text","arg":"Ad"}]})";
  TestCosmeticCache cache(
      {"example.com##.s:style(color: red)",
       "example.com##.s:style(display: none !important)",
       "example.com##.r:remove()", "example.com##.a:remove-attr(onclick)",
       "example.com##.c:remove-class(sticky)", "example.com##div:has-text(Ad)",
       "example.com##.ad"},
      [](CosmeticFilterCacheBuilder& builder) {
        const std::vector<uint64_t> host = {TokenHash("example.com")};
        // One CSS selector without action, as a procedural value; a text the
        // reader refuses; the same selector as a host hide rule.
        builder.StoreHostRule(
            host, HostRuleKind::kProcedural,
            R"({ "selector" : [ {"arg":".lone","type":"css-selector"} ] } )");
        builder.StoreHostRule(
            host, HostRuleKind::kProcedural,
            R"({"selector":[{"type":"css-selector","arg":".ad"}]})");
        builder.StoreHostRule(host, HostRuleKind::kProcedural, "not json");
      });
  JsonObject page = Answer(cache, "example.com");
  // .ad arrives as a hide rule and again as a procedural value but is listed once. .lone has no
  // action and no procedural step, so it becomes an ordinary hide selector.
  EXPECT_THAT(Strings(page.FindStrings("hide_selectors")),
              UnorderedElementsAre(".ad", ".lone"));
  const std::optional<JsonObject> style = page.FindObject("style_selectors");
  ASSERT_TRUE(style.has_value());
  // Both style rules share the selector .s, so they collect under one key with two values instead
  // of one replacing the other.
  EXPECT_EQ(style->size(), 1u);
  EXPECT_THAT(Strings(style->FindStrings(".s")),
              UnorderedElementsAre("color: red", "display: none !important"));
  EXPECT_THAT(Strings(page.FindStrings("remove_selectors")), ElementsAre(".r"));
  EXPECT_THAT(Strings(page.FindObject("remove_attrs")->FindStrings(".a")),
              ElementsAre("onclick"));
  EXPECT_THAT(Strings(page.FindObject("remove_classes")->FindStrings(".c")),
              ElementsAre("sticky"));
  // A value that cannot be read as JSON is passed on unchanged and does not spoil the other
  // entries.
  EXPECT_THAT(Strings(page.FindStrings("procedural_actions")),
              UnorderedElementsAre(kHasText, "not json"));
}

TEST_F(UrlCosmeticResourcesTest, ScriptletsAreAssembledIntoTheScript) {
  AddTemplate("set-x.js", "set('{{1}}', '{{2}}');");
  // The rules name set-x without the .js of the stored template. The second one carries quotes and
  // a closing script tag to test how arguments are escaped.
  TestCosmeticCache cache({"example.com##+js(set-x, a, 1)",
                           "example.com##+js(set-x, \"q\", </script>)"});
  JsonObject page = Answer(cache, "example.com");
  const std::optional<std::string> script = page.FindString("injected_script");
  ASSERT_TRUE(script.has_value());
  // {{1}} becomes a and {{2}} becomes 1, and the call is wrapped in its own try block.
  EXPECT_NE(script->find("try {\nset('a', '1');\n} catch ( e ) { }\n"),
            std::string::npos)
      << *script;
  // Values never leave their literal, nor the script element.
  EXPECT_EQ(script->find("</script"), std::string::npos) << *script;
  EXPECT_EQ(script->find("'\"q\"'"), std::string::npos) << *script;
  EXPECT_EQ(*Answer(cache, "other.org").FindString("injected_script"), "");
}

TEST_F(UrlCosmeticResourcesTest, SelectorsAreEscapedOnce) {
  // After C++ unescaping the first rule holds two backslashes and the second holds escaped quotes.
  // The parsed answer must equal the rule text: a missed escape would break the JSON, and a double
  // one would leave extra backslashes. One rule is for the host and one is generic, so both kinds
  // are covered.
  TestCosmeticCache cache(
      {"example.com##a[href=\"x\\\\y\"]", "##a[title=\"\\\"quoted\\\"\"]"});
  JsonObject page = Answer(cache, "example.com");
  EXPECT_THAT(Strings(page.FindStrings("hide_selectors")),
              UnorderedElementsAre("a[href=\"x\\\\y\"]",
                                   "a[title=\"\\\"quoted\\\"\"]"));
}

TEST_F(UrlCosmeticResourcesTest, RecordMatchesTheJsonAnswer) {
  TestCosmeticCache cache({"example.com##.ad", "example.com#@#div.x", "##div.x",
                           "##div.y", "example.com##div.y",
                           "example.com##.p:has-text(x)"});
  PreparedCosmeticCache prepared(&cache.table());
  UrlCosmeticResources record = prepared.HostnameResources(
      "example.com", GetHostDomain("example.com"), false, resources_);
  // div.y is both generic and a host rule yet appears once, while div.x is removed by the host's
  // exception.
  EXPECT_THAT(record.hide_selectors, UnorderedElementsAre(".ad", "div.y"));
  EXPECT_THAT(record.exceptions, ElementsAre("div.x"));
  EXPECT_EQ(record.procedural_actions.size(), 1u);
  EXPECT_FALSE(record.generichide);
  record = prepared.HostnameResources(
      "example.com", GetHostDomain("example.com"), true, resources_);
  // div.y stays although generic rules are now off, because example.com also has it as a rule of
  // its own.
  EXPECT_THAT(record.hide_selectors, UnorderedElementsAre(".ad", "div.y"));
  EXPECT_TRUE(record.generichide);
  // No rule names this host, so with generichide on nothing is left to hide.
  record = prepared.HostnameResources("a.org", GetHostDomain("a.org"), true,
                                      resources_);
  EXPECT_THAT(record.hide_selectors, IsEmpty());
}

}  // namespace
}  // namespace adblock::cosmetic

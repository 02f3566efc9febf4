/*
 * Checks the C bridge from C++: what its queries answer, what comes back for refused input, and
 * which broken contracts end the process. The usual path is to fill a FilterSet, build a
 * RuleEngine from it or box an empty one, query it with borrowed ranges, compare the returned
 * record and hand that to its own Drop function. JsonFromVisits rebuilds the JSON answer from
 * visitor calls, so that the two cosmetic queries can be held against each other. Page queries
 * need the domain services installed first.
 */
#include "components/adblock_engine/adblock_engine.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include "components/adblock_engine/engine/rule_engine.h"
#include "components/adblock_engine/internal/base64.h"
#include "components/adblock_engine/internal/json_string.h"
#include "components/adblock_engine/test/test_domain_services.h"

extern "C" int RunBridgeFromC(void);

namespace {

// Borrows the text without copying it, so the characters must outlive the call that reads the
// range.
ByteRange Range(std::string_view text) {
  return ByteRange{text.data(), text.size()};
}

// Copies the text, so the result outlives the record. With len 0 the data pointer is not read, as
// it may be null.
std::string Text(const OwnedText& text) {
  return text.len == 0 ? std::string() : std::string(text.data, text.len);
}

// Adds `bytes` and returns the error part, dropping the record.
std::pair<EngineErrorKind, std::string> AddList(FilterSet* set,
                                                std::string_view bytes) {
  FilterListMetadata meta =
      FilterSetAddFilterList(set, bytes.data(), bytes.size(), 0);
  // The message is copied before the drop below releases its record.
  std::pair<EngineErrorKind, std::string> result{meta.error_kind,
                                                 Text(meta.error_message)};
  DropFilterListMetadata(&meta);
  return result;
}

TEST(AdblockEngineBridgeTest, HeaderCompilesAndRunsAsC) {
  EXPECT_EQ(RunBridgeFromC(), 0);
}

// A set built with nothing in it answers every query with "no rule".
TEST(AdblockEngineBridgeTest, EmptySetBuildsAnEngineThatMatchesNothing) {
  // The cosmetic query by URL below needs a domain resolver; without one it ends the process, as
  // the last death test shows.
  adblock::test::InstallTestDomainServices();
  RuleEngineResult built = RuleEngineFromFilterSet(NewFilterSet());
  ASSERT_NE(built.engine, nullptr);
  EXPECT_EQ(built.error_kind, ENGINE_ERROR_NONE);
  EXPECT_EQ(Text(built.error_message), "");

  RequestMatchResult match = RuleEngineMatches(
      built.engine, Range("https://ads.example/ad.js"), Range("ads.example"),
      Range("news.example"), Range("script"), true, false, true);
  EXPECT_FALSE(match.matched);
  EXPECT_FALSE(match.important);
  EXPECT_FALSE(match.has_exception);
  EXPECT_FALSE(match.redirect_present);
  EXPECT_FALSE(match.rewritten_url_present);
  DropRequestMatchResult(&match);

  OwnedText csp = RuleEngineGetCspDirectives(
      built.engine, Range("https://news.example/"), Range("news.example"),
      Range("news.example"), Range("document"), false);
  EXPECT_EQ(Text(csp), "");
  DropOwnedText(&csp);

  OwnedText cosmetic = RuleEngineUrlCosmeticResources(
      built.engine, Range("https://news.example/page"));
  // Keys with empty parts are written too, and in a fixed order, so the whole text can be
  // compared.
  EXPECT_EQ(Text(cosmetic),
            "{\"hide_selectors\":[],\"style_selectors\":{},"
            "\"remove_selectors\":[],\"remove_attrs\":{},"
            "\"remove_classes\":{},\"procedural_actions\":[],"
            "\"exceptions\":[],\"injected_script\":\"\","
            "\"generichide\":false}");
  DropOwnedText(&cosmetic);

  const ByteRange classes[] = {Range("ad"), Range("banner")};
  SelectorList hidden = RuleEngineHiddenClassIdSelectors(
      built.engine, classes, 2, nullptr, 0, nullptr, 0);
  EXPECT_EQ(hidden.count, 0u);
  EXPECT_EQ(hidden.error_kind, ENGINE_ERROR_NONE);
  DropSelectorList(&hidden);

  RegexDebugEntries regex = RuleEngineGetRegexDebugInfo(built.engine);
  EXPECT_EQ(regex.count, 0u);
  EXPECT_EQ(regex.compiled_regex_count, 0u);
  DropRegexDebugEntries(&regex);
  DropRuleEngine(built.engine);
}

TEST(AdblockEngineBridgeTest, PreviouslyMatchedRuleStillCounts) {
  // The engine holds no rule, so a match can only come from the flag passed in.
  RuleEngine* engine = BoxRuleEngine(RuleEngineCreateEmpty());
  RequestMatchResult match =
      RuleEngineMatches(engine, Range("https://a.example/"), Range("a.example"),
                        Range("b.example"), Range("image"), true,
                        /*previously_matched_rule=*/true, false);
  EXPECT_TRUE(match.matched);
  EXPECT_FALSE(match.has_exception);
  DropRequestMatchResult(&match);
  DropRuleEngine(engine);
}

TEST(AdblockEngineBridgeTest, ZeroLengthListIsAnEmptyEntry) {
  FilterSet* set = NewFilterSet();
  // A null pointer is accepted together with length 0.
  FilterListMetadata meta = FilterSetAddFilterList(set, nullptr, 0, 0);
  EXPECT_EQ(meta.error_kind, ENGINE_ERROR_NONE);
  EXPECT_FALSE(meta.title_present);
  EXPECT_FALSE(meta.homepage_present);
  EXPECT_FALSE(meta.expires_hours_present);
  DropFilterListMetadata(&meta);
  RuleEngineResult built = RuleEngineFromFilterSet(set);
  EXPECT_EQ(built.error_kind, ENGINE_ERROR_NONE);
  DropOwnedText(&built.error_message);
  DropRuleEngine(built.engine);
}

TEST(AdblockEngineBridgeTest, MetadataComesBackThroughTheBridge) {
  FilterSet* set = NewFilterSet();
  constexpr std::string_view kList =
      "[Adblock Plus 2.0]\n! Title: T\n! Expires: 4 days (update frequency)\n"
      "! Homepage: H\n||ads.example^\n";
  FilterListMetadata meta =
      FilterSetAddFilterList(set, kList.data(), kList.size(), 0);
  EXPECT_EQ(meta.error_kind, ENGINE_ERROR_NONE);
  EXPECT_TRUE(meta.title_present);
  EXPECT_EQ(Text(meta.title), "T");
  EXPECT_TRUE(meta.homepage_present);
  EXPECT_EQ(Text(meta.homepage), "H");
  EXPECT_TRUE(meta.expires_hours_present);
  // The period comes back in hours: 4 days times 24 is 96. The bracketed remark after it does not
  // disturb the reading.
  EXPECT_EQ(meta.expires_hours, 96);
  DropFilterListMetadata(&meta);
  DropFilterSet(set);
}

struct Utf8Case {
  std::string_view bytes;
  std::string_view message;
};

// googletest finds this function by its name and argument type, and shows the readable message
// instead of the broken bytes.
void PrintTo(const Utf8Case& c, std::ostream* os) {
  *os << c.message;
}

class AdblockEngineUtf8Test : public testing::TestWithParam<Utf8Case> {};

// Sends the same bad bytes down two paths, adding a list and asking for hidden selectors; both
// must give the same error and no partial result.
TEST_P(AdblockEngineUtf8Test, InvalidTextIsRefusedWithItsExactMessage) {
  FilterSet* set = NewFilterSet();
  ASSERT_EQ(AddList(set, "||good.example^").first, ENGINE_ERROR_NONE);

  FilterListMetadata meta = FilterSetAddFilterList(set, GetParam().bytes.data(),
                                                   GetParam().bytes.size(), 0);
  EXPECT_EQ(meta.error_kind, ENGINE_ERROR_UTF8);
  EXPECT_EQ(Text(meta.error_message), GetParam().message);
  EXPECT_FALSE(meta.title_present);
  EXPECT_FALSE(meta.homepage_present);
  EXPECT_FALSE(meta.expires_hours_present);
  DropFilterListMetadata(&meta);

  // The same message comes from the hidden class and id query.
  RuleEngine* engine = BoxRuleEngine(RuleEngineCreateEmpty());
  // The valid id comes first: one bad entry must refuse the whole query, not only its own answer.
  const ByteRange ids[] = {Range("fine"), Range(GetParam().bytes)};
  SelectorList hidden =
      RuleEngineHiddenClassIdSelectors(engine, nullptr, 0, ids, 2, nullptr, 0);
  EXPECT_EQ(hidden.error_kind, ENGINE_ERROR_UTF8);
  EXPECT_EQ(Text(hidden.error_message), GetParam().message);
  EXPECT_EQ(hidden.count, 0u);
  DropSelectorList(&hidden);
  DropRuleEngine(engine);
  DropFilterSet(set);
}

// The message tells how many bytes of a sequence were read and where it began. FF can begin
// nothing, so one byte is invalid. E2 82 wants a third byte: at the end of the text it is
// incomplete, but followed by z its two bytes are invalid. F0 9F 98 lacks its fourth byte, so
// three are invalid. ED may not be followed by A0, so only the ED counts.
INSTANTIATE_TEST_SUITE_P(
    Messages,
    AdblockEngineUtf8Test,
    testing::Values(
        Utf8Case{"\x66\xFF",
                 "utf-8 encoding error: invalid utf-8 sequence of 1 bytes "
                 "from index 1"},
        Utf8Case{"\x61\xE2\x82",
                 "utf-8 encoding error: incomplete utf-8 byte sequence from "
                 "index 1"},
        Utf8Case{"ab\xE2\x82z",
                 "utf-8 encoding error: invalid utf-8 sequence of 2 bytes "
                 "from index 2"},
        Utf8Case{"\xF0\x9F\x98z",
                 "utf-8 encoding error: invalid utf-8 sequence of 3 bytes "
                 "from index 0"},
        Utf8Case{"\xED\xA0\x80",  // a surrogate
                 "utf-8 encoding error: invalid utf-8 sequence of 1 bytes "
                 "from index 0"}));

// Uses the C++ FilterSet directly to look at its entries. After one good and one refused list only
// the good one remains, with 3 as its permissions and the other options at 0.
TEST(AdblockEngineBridgeTest, RefusedListLeavesTheSetAsItWas) {
  adblock::FilterSet set;
  EXPECT_TRUE(set.AddFilterList("||a.example^", 3).error.ok());
  EXPECT_EQ(set.AddFilterList("\x66\xFF", 0).error.kind,
            adblock::EngineErrorKind::kUtf8);
  ASSERT_EQ(set.entries().size(), 1u);
  EXPECT_EQ(set.entries()[0].text, "||a.example^");
  EXPECT_EQ(set.entries()[0].options.permissions, 3);
  EXPECT_EQ(set.entries()[0].options.format, 0);
  EXPECT_EQ(set.entries()[0].options.rule_types, 0);
  EXPECT_FALSE(set.debug());
}

TEST(AdblockEngineBridgeTest, DropFunctionsAcceptNull) {
  DropOwnedText(nullptr);
  DropFilterListMetadata(nullptr);
  DropRequestMatchResult(nullptr);
  DropSelectorList(nullptr);
  DropRegexDebugEntries(nullptr);
  DropFilterSet(nullptr);
  DropRuleEngine(nullptr);
  DropRuleEngineValue(nullptr);
}

TEST(AdblockEngineBridgeTest, UseResourcesRefusesTextThatIsNoResourceList) {
  RuleEngine* engine = BoxRuleEngine(RuleEngineCreateEmpty());
  // "{}" is valid JSON but an object, while the resource list used further down is an array;
  // "\xFF" is not even UTF-8.
  EXPECT_FALSE(RuleEngineUseResources(engine, "{}", 2));
  EXPECT_FALSE(RuleEngineUseResources(engine, "\xFF", 1));
  DropRuleEngine(engine);
}

// The visited texts, written back as the JSON text is written.
class JsonFromVisits {
 public:
  // The context pointer is the collecting object itself. Both texts are copied, so nothing here
  // depends on how long the ranges stay valid.
  static void OnText(void* context,
                     CosmeticAnswerPart part,
                     ByteRange selector,
                     ByteRange text) {
    static_cast<JsonFromVisits*>(context)->visits_.push_back(
        {part, std::string(selector.data, selector.len),
         std::string(text.data, text.len)});
  }

  // Writes the keys in the order of the bridge's JSON answer, whatever order the parts were
  // visited in. The generichide flag is not visited; it is the visit's return value.
  std::string Json(bool generichide) const {
    std::string out = "{";
    Key("hide_selectors", &out);
    List(COSMETIC_HIDE_SELECTOR, &out);
    Key(",style_selectors", &out);
    Object(COSMETIC_STYLE_SELECTOR, &out);
    Key(",remove_selectors", &out);
    List(COSMETIC_REMOVE_SELECTOR, &out);
    Key(",remove_attrs", &out);
    Object(COSMETIC_REMOVE_ATTR, &out);
    Key(",remove_classes", &out);
    Object(COSMETIC_REMOVE_CLASS, &out);
    Key(",procedural_actions", &out);
    List(COSMETIC_PROCEDURAL_ACTION, &out);
    Key(",exceptions", &out);
    List(COSMETIC_EXCEPTION, &out);
    Key(",injected_script", &out);
    size_t scripts = 0;
    for (const Visit& visit : visits_) {
      if (visit.part == COSMETIC_INJECTED_SCRIPT) {
        adblock::cosmetic::AppendJsonString(visit.text, &out);
        ++scripts;
      }
    }
    // One script visit is expected for each answer, even for a page without scripts; a second
    // would put two strings after one key.
    EXPECT_EQ(scripts, 1u);
    out += ",\"generichide\":";
    out += generichide ? "true}" : "false}";
    return out;
  }

 private:
  struct Visit {
    CosmeticAnswerPart part;
    std::string selector;
    std::string text;
  };

  static void Key(std::string_view key, std::string* out) {
    // A leading comma is the separator and goes outside the quotes: ",exceptions" gives a comma,
    // then "exceptions" and a colon. The first key has none.
    if (key.starts_with(',')) {
      out->push_back(',');
      key.remove_prefix(1);
    }
    adblock::cosmetic::AppendJsonString(key, out);
    out->push_back(':');
  }
  // The texts of `part` in the visits' order; with `selector`, those listed
  // under it only.
  void List(CosmeticAnswerPart part,
            std::string* out,
            const std::string* selector = nullptr) const {
    out->push_back('[');
    bool first = true;
    for (const Visit& visit : visits_) {
      if (visit.part != part || (selector && visit.selector != *selector)) {
        continue;
      }
      if (!first) {
        out->push_back(',');
      }
      first = false;
      adblock::cosmetic::AppendJsonString(visit.text, out);
    }
    out->push_back(']');
  }
  // A key is taken when it differs from the one before, so the visits of one selector must follow
  // each other: .s, .s, .t gives the keys .s and .t. If .s came again after .t, it would be
  // written twice and the comparison would fail.
  void Object(CosmeticAnswerPart part, std::string* out) const {
    out->push_back('{');
    std::vector<std::string> selectors;
    for (const Visit& visit : visits_) {
      if (visit.part == part &&
          (selectors.empty() || selectors.back() != visit.selector)) {
        selectors.push_back(visit.selector);
      }
    }
    for (size_t i = 0; i < selectors.size(); ++i) {
      if (i) {
        out->push_back(',');
      }
      adblock::cosmetic::AppendJsonString(selectors[i], out);
      out->push_back(':');
      List(part, out, &selectors[i]);
    }
    out->push_back('}');
  }

  std::vector<Visit> visits_;
};

// Both queries run on the same engine and page, and their answers must be the same text.
TEST(AdblockEngineBridgeTest, VisitedCosmeticAnswerIsTheJsonAnswer) {
  adblock::test::InstallTestDomainServices();
  // The places {{1}} and {{2}} take the arguments of the +js rules below. The content is passed as
  // Base64, which has no character that JSON must escape, so it can be pasted into the literal.
  std::string content;
  adblock::internal::EncodeBase64("set('{{1}}', \"{{2}}\");\n", &content);
  const std::string resources =
      R"([{"name":"set-x.js","kind":"template","content":")" + content +
      R"("}])";
  // In order: host and generic rules with exceptions, asked for a subdomain; a generichide
  // exception; style, remove and procedural actions, with two entries each under .s and .a; script
  // injection, once with a quoted argument; and a URL without a host.
  struct Case {
    const char* list;
    const char* url;
    bool generichide;
  } const kCases[] = {
      {"example.com##.host\n##.generic\n##.other\nexample.com#@#.other\n"
       "##a[href^=\"http://x\"]\nexample.com##.generic\n##[data-ad]\n"
       "example.com#@#[data-ad]\n##[data-keep]\nexample.com##[data-keep]\n",
       "https://www.example.com/", false},
      {"##.generic\nexample.com##.host\n@@||example.com^$generichide\n",
       "https://example.com/", true},
      {"example.com##.s:style(color: red)\n"
       "example.com##.s:style(display: none !important)\n"
       "example.com##.t:style(margin: 0)\nexample.com##.r:remove()\n"
       "example.com##.a:remove-attr(onclick)\n"
       "example.com##.a:remove-attr(href)\n"
       "example.com##.c:remove-class(sticky)\n"
       "example.com##div:has-text(Ad)\nexample.com##.g:remove()\n##.g\n",
       "https://example.com/", false},
      {"example.com##+js(set-x, a, 1)\nexample.com##+js(set-x, \"q\", b)\n",
       "https://example.com/", false},
      {"##.generic\n", "about:blank", false},
  };
  for (const Case& c : kCases) {
    FilterSet* set = NewFilterSet();
    AddList(set, c.list);
    RuleEngineResult built = RuleEngineFromFilterSet(set);
    DropOwnedText(&built.error_message);
    ASSERT_TRUE(RuleEngineUseResources(built.engine, resources.data(),
                                       resources.size()));
    JsonFromVisits visits;
    const CosmeticAnswerVisitor visitor{&visits, &JsonFromVisits::OnText};
    const bool generichide = RuleEngineVisitUrlCosmeticResources(
        built.engine, Range(c.url), &visitor);
    EXPECT_EQ(generichide, c.generichide) << c.list;
    OwnedText json = RuleEngineUrlCosmeticResources(built.engine, Range(c.url));
    // Comparing whole texts catches a wrong order as well as a missing entry; the list names the
    // failing case.
    EXPECT_EQ(visits.Json(generichide), Text(json)) << c.list;
    DropOwnedText(&json);
    DropRuleEngine(built.engine);
  }
}

// Broken contracts end the process instead of running on.
TEST(AdblockEngineBridgeDeathTest, OverlappingCallsOnOneEngine) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  adblock::RuleEngine engine = adblock::RuleEngine::CreateEmpty();
  // Holding the borrow stands for a query still running. Matches then finds the guard taken and
  // ends the process with the expected message.
  adblock::RegexCacheGuard::Borrow held(
      &engine.regex_cache_guard_for_testing());
  EXPECT_DEATH(engine.Matches("https://a.example/", "a.example", "", "script",
                              false, false, false),
               "contract broken");
}

TEST(AdblockEngineBridgeDeathTest, QueryTextThatIsNotUtf8) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  RuleEngine* engine = BoxRuleEngine(RuleEngineCreateEmpty());
  // FF can appear nowhere in UTF-8. The hidden selector query reports such text as an error; here
  // it counts as a broken contract.
  EXPECT_DEATH(RuleEngineMatches(engine, Range("https://a.example/\xFF"),
                                 Range("a.example"), Range(""), Range("script"),
                                 false, false, false),
               "contract broken");
  // C3 opens a two-byte sequence that never gets its second byte.
  const ByteRange tags[] = {Range("\xC3")};
  EXPECT_DEATH(RuleEngineEnableTags(engine, tags, 1), "contract broken");
  DropRuleEngine(engine);
}

TEST(AdblockEngineBridgeDeathTest, PageQueryBeforeTheResolverIsInstalled) {
  // The threadsafe style matters here: a merely forked child would inherit the services that an
  // earlier test installed.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child runs this test alone, in a fresh process: nothing installed.
  EXPECT_DEATH(
      {
        RuleEngine* engine = BoxRuleEngine(RuleEngineCreateEmpty());
        RuleEngineUrlCosmeticResources(engine, Range("https://a.example/"));
      },
      "contract broken");
}

}  // namespace

/*
 * Runs a table of queries against one small cosmetic cache and compares each answer with the
 * selectors expected, order included.
 */
#include "components/adblock_engine/matcher/hidden_class_id_selectors.h"

#include <string>
#include <vector>

#include "components/adblock_engine/test/cosmetic_test_cache.h"
#include "gmock/gmock.h"
#include "gtest/gtest.h"

namespace adblock::cosmetic {
namespace {

using test::TestCosmeticCache;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Texts = std::vector<std::string_view>;

TEST(HiddenClassIdSelectorsTest, Answers) {
  // Each rule has a part to play: the repeated ".ad > img" shows that duplicates survive, while
  // "##div.ad" and the rule for example.com must stay out of the answers for the names "div" and
  // "host-only".
  TestCosmeticCache cache({"##.ad", "##.ad > img", "##.ad > img", "##.ad span",
                           "###top", "###top .x", "##.banner", "##div.ad",
                           "example.com##.host-only"});
  struct Case {
    const char* name;
    Texts classes;
    Texts ids;
    Texts exceptions;
    std::vector<std::string> expected;
  } const kCases[] = {
      {"nothing asked", {}, {}, {".ad"}, {}},
      {"class and bucket",
       {"ad"},
       {},
       {},
       {".ad", ".ad > img", ".ad > img", ".ad span"}},
      {"simple excepted, bucket kept",
       {"ad"},
       {},
       {".ad", ".ad span"},
       {".ad > img", ".ad > img"}},
      {"twice, in input order",
       {"banner", "ad", "banner"},
       {},
       {".ad > img"},
       {".banner", ".ad", ".ad span", ".banner"}},
      {"classes before ids",
       {"banner"},
       {"top"},
       {},
       {".banner", "#top", "#top .x"}},
      {"ids after classes whatever the order",
       {},
       {"top", "ad"},
       {},
       {"#top", "#top .x"}},
      {"exact bytes only", {"AD", "", "host-only", "div"}, {"TOP", ""}, {}, {}},
  };
  for (const Case& c : kCases) {
    // ElementsAreArray checks order and count as well as content, so a case fails if an id
    // selector comes before a class one or if a duplicate is dropped. The case name is printed
    // because all cases share this one assertion.
    EXPECT_THAT(
        HiddenClassIdSelectors(cache.table(), c.classes, c.ids, c.exceptions),
        ElementsAreArray(c.expected))
        << c.name;
  }
}

}  // namespace
}  // namespace adblock::cosmetic

/*
 * Checks the names and the JSON of procedural rules, and the string escaping they rest on. Results
 * are compared as exact text, so key order, commas and the lack of spaces are all part of what is
 * tested.
 */
#include "components/adblock_engine/parser/procedural_filter.h"

#include <string>
#include <string_view>

#include "components/adblock_engine/internal/json_string.h"
#include "gtest/gtest.h"

namespace adblock::cosmetic {
namespace {

using Op = CosmeticFilterOperator;
using OpType = CosmeticFilterOperator::Type;
using Action = CosmeticFilterAction;
using ActionType = CosmeticFilterAction::Type;

TEST(ProceduralFilterTest, NamesFollowTheTagOrder) {
  // Written out again instead of read from the code under test, so that swapping two names there
  // fails here.
  constexpr std::string_view kOperators[] = {
      "css-selector", "has-text",           "matches-attr",
      "matches-css",  "matches-css-before", "matches-css-after",
      "matches-path", "min-text-length",    "upward",
      "xpath",
  };
  // Casting each number from 0 to kTypeCount - 1 ties every name to its tag value, not just to its
  // enumerator.
  for (uint8_t i = 0; i < Op::kTypeCount; ++i) {
    EXPECT_EQ(Op::Name(static_cast<OpType>(i)), kOperators[i]);
  }
  EXPECT_EQ(Action::Name(ActionType::kRemove), "remove");
  EXPECT_EQ(Action::Name(ActionType::kStyle), "style");
  EXPECT_EQ(Action::Name(ActionType::kRemoveAttr), "remove-attr");
  EXPECT_EQ(Action::Name(ActionType::kRemoveClass), "remove-class");
}

// `json` is the complete expected output, not a fragment.
struct JsonCase {
  ProceduralOrActionFilter filter;
  std::string_view json;
};

TEST(ProceduralFilterTest, ToJson) {
  // Between them the rows cover no action, a remove action without "arg", and an empty
  // "remove-attr" text that still writes "arg":"". The quotes in the xpath row show that arguments
  // are escaped.
  const JsonCase kCases[] = {
      {{{{OpType::kCssSelector, "div"}, {OpType::kHasText, "Ad"}}},
       R"({"selector":[{"type":"css-selector","arg":"div"},)"
       R"({"type":"has-text","arg":"Ad"}]})"},
      {{{{OpType::kCssSelector, ".ad"}},
        Action{ActionType::kStyle, "color: red"}},
       R"({"selector":[{"type":"css-selector","arg":".ad"}],)"
       R"("action":{"type":"style","arg":"color: red"}})"},
      {{{{OpType::kCssSelector, "div"}, {OpType::kUpward, "2"}},
        Action{ActionType::kRemove, ""}},
       R"({"selector":[{"type":"css-selector","arg":"div"},)"
       R"({"type":"upward","arg":"2"}],"action":{"type":"remove"}})"},
      {{{{OpType::kXpath, "//a[@x=\"1\"]"}},
        Action{ActionType::kRemoveAttr, ""}},
       R"({"selector":[{"type":"xpath","arg":"//a[@x=\"1\"]"}],)"
       R"("action":{"type":"remove-attr","arg":""}})"},
      {{{{OpType::kMatchesCssAfter, "content: \"x\""}},
        Action{ActionType::kRemoveClass, "ad"}},
       R"({"selector":[{"type":"matches-css-after","arg":"content: \"x\""}],)"
       R"("action":{"type":"remove-class","arg":"ad"}})"},
  };
  for (const JsonCase& c : kCases) {
    EXPECT_EQ(c.filter.ToJson(), c.json);
  }
}

TEST(JsonStringTest, EscapesOnlyWhatItMust) {
  struct Case {
    std::string_view text;
    std::string_view json;
  };
  const Case kCases[] = {
      {"plain", R"("plain")"},
      {"q\"b\\", R"("q\"b\\")"},
      {"\b\t\n\f\r", R"("\b\t\n\f\r")"},
      {std::string_view("\0\x01\x1f\x0b", 4), R"("\u0000\u0001\u001f\u000b")"},
      {"/ \x7f \xC3\xA9 \xF0\x9F\x98\x80",
       "\"/ \x7f \xC3\xA9 \xF0\x9F\x98\x80\""},
      {"", R"("")"},
  };
  for (const Case& c : kCases) {
    // Starts non-empty to show that the function appends and keeps what is there.
    std::string out = "x";
    AppendJsonString(c.text, &out);
    EXPECT_EQ(out, "x" + std::string(c.json)) << "text: " << c.text;
  }
}

}  // namespace
}  // namespace adblock::cosmetic

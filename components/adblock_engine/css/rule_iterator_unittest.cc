/*
 * Runs a table of small style sheets through the rule iterator and compares two results per sheet:
 * the string of item verdicts that Next() returns, and a text log of what the handler received.
 * Both are needed because a skipped rule shows up only in the log and a cut-off one only in the
 * verdicts.
 */
#include "components/adblock_engine/css/rule_iterator.h"

#include <string>
#include <string_view>

#include "components/adblock_engine/css/serialization.h"
#include "gtest/gtest.h"

namespace adblock::css {
namespace {

std::string Text(TokenCursor c) {
  std::string out;
  EXPECT_TRUE(SerializeTokens(c, &out));
  return out;
}

// Records every rule as text; refuses qualified rules whose prelude is "bad"
// and at-rules named "bad"; skips at-rules named "skip".
class RecordingHandler : public RuleHandler {
 public:
  bool OnQualifiedRule(TokenCursor prelude, TokenCursor block) override {
    const std::string p = Text(prelude);
    log += "Q[" + p + "]{" + Text(block) + "} ";
    return p != "bad";
  }
  AtRuleDecision OnAtRule(std::string_view name,
                          TokenCursor prelude,
                          std::optional<TokenCursor> block,
                          size_t index) override {
    log += "@" + std::string(name) + "#" + std::to_string(index) + "[" +
           Text(prelude) + "]";
    // A missing block is logged as "; " whether the rule ended at a semicolon or at the end of the
    // sheet, as "@bad" does.
    log += block ? "{" + Text(*block) + "} " : "; ";
    if (name == "skip") {
      return AtRuleDecision::kSkip;
    }
    return name == "bad" ? AtRuleDecision::kInvalid : AtRuleDecision::kValid;
  }
  std::string log;
};

struct SheetCase {
  std::string_view sheet;
  std::string_view items;  // "v" valid, "x" invalid, one per item.
  std::string_view log;
};

// A sheet of just "a" has no block, so it yields an invalid item without a call to the handler,
// while "a{" counts as a valid rule with an empty block.
constexpr SheetCase kSheets[] = {
    {"a{}b{c}", "vv", "Q[a]{} Q[b]{c} "},
    {" <!-- a {x} --> ", "v", "Q[a ]{x} "},
    {"a;b{}", "v", "Q[a;b]{} "},
    {"a", "x", ""},
    {"a{", "v", "Q[a]{} "},
    {"a{{x}", "v", "Q[a]{{x}} "},
    {"a{} bad{}", "vx", "Q[a]{} Q[bad]{} "},
    {"@skip x; a{}", "v", "@skip#0[ x]; Q[a]{} "},
    {"@media print{a{}}", "v", "@media#0[ print]{a{}} "},
    {"a{}@bad", "vx", "Q[a]{} @bad#1[]; "},
    {"@x a(;) ;", "v", "@x#0[ a(;) ]; "},
    {"", "", ""},
};

TEST(RuleIteratorTest, Table) {
  for (const SheetCase& c : kSheets) {
    std::optional<TokenList> tokens = TokenList::Tokenize(c.sheet);
    // Ends the whole test, since tokens is dereferenced below; the EXPECT checks let the remaining
    // sheets run.
    ASSERT_TRUE(tokens);
    RecordingHandler handler;
    StyleSheetRuleIterator rules(*tokens, &handler);
    std::string items;
    while (std::optional<RuleItem> item = rules.Next()) {
      items += *item == RuleItem::kValid ? "v" : "x";
    }
    EXPECT_EQ(items, c.items) << "sheet: " << c.sheet;
    EXPECT_EQ(handler.log, c.log) << "sheet: " << c.sheet;
  }
}

}  // namespace
}  // namespace adblock::css

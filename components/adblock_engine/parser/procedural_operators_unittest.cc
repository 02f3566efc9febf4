/*
 * Checks how argument text is rebuilt from tokens and which components of a parsed selector count
 * as operators. The argument cases tokenize a string and compare the rebuilt text, or its absence;
 * the operator case builds css::Component values by hand, so neither the tokenizer nor the
 * selector parser takes part in it.
 */
#include "components/adblock_engine/parser/procedural_operators.h"

#include <string>
#include <string_view>

#include "gtest/gtest.h"

namespace adblock::cosmetic {
namespace {

// A tokenizer failure and a token without text both end in nullopt, so a failing case does not
// show which of the two happened.
std::optional<std::string> Collect(std::string_view text) {
  std::optional<css::TokenList> tokens = css::TokenList::Tokenize(text);
  if (!tokens) {
    return std::nullopt;
  }
  return CollectArgumentText(tokens->All());
}

TEST(CollectArgumentTextTest, WritesTokensBack) {
  struct Case {
    std::string_view tokens;
    std::string_view text;
  };
  constexpr Case kCases[] = {
      {"Ad", "Ad"},
      {" ad ", " ad "},
      {"'ad'", "\"ad\""},
      {"/a d/i", "/a d/i"},
      {"/^Sponsored$/", "/^Sponsored$/"},
      {"f(x [y] {z})", "f(x [y] {z})"},
      {"(a", "(a)"},
      {"a/* note */b", "a/**/b"},
      {"a /* note */ b", "a  b"},
      {"1.50 +2 0.5e1", "1.5 2 5"},
      {"\\31 x a\\.b", "\\31 x a\\.b"},
      {"url( x.png )", "url(x.png)"},
      {"#id #1x", "#id #1x"},
      {"a\r\n\tb", "a\n\tb"},
      {"", ""},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(Collect(c.tokens), std::optional<std::string>(c.text))
        << "tokens: " << c.tokens;
  }
}

TEST(CollectArgumentTextTest, FailsOnTokensWithoutText) {
  // In order: a newline inside quotes, a space inside an unquoted url, a backslash before a
  // newline, and a bad url nested in a block.
  for (std::string_view tokens : {"'a\nb'", "url(a b)", "x \\\n", "[url(()]"}) {
    EXPECT_EQ(Collect(tokens), std::nullopt) << "tokens: " << tokens;
  }
}

TEST(SplitIntoOperatorsTest, OnlyTaggedHookComponentsAreOperators) {
  css::Component opaque;
  opaque.kind = css::ComponentKind::kCustomPseudoClass;
  opaque.name = "x";
  css::Component op = opaque;
  op.name = "has-text";
  op.argument = "Ad";
  op.tag = static_cast<uint8_t>(CosmeticFilterOperator::Type::kHasText);
  css::Component element = op;
  element.kind = css::ComponentKind::kPseudoElement;
  css::Component out_of_range = op;
  out_of_range.tag = CosmeticFilterOperator::kTypeCount;

  EXPECT_FALSE(OperatorOf(opaque));
  EXPECT_EQ(OperatorOf(op), CosmeticFilterOperator::Type::kHasText);
  EXPECT_FALSE(OperatorOf(element));
  EXPECT_FALSE(OperatorOf(out_of_range));

  css::SelectorList list;
  // The combinator joins the CSS run before the operator: ":x" and " ~ " give the single step ":x
  // ~ ".
  list.selectors.push_back({{opaque, css::Combinator::kLaterSibling, op}});
  const SelectorResult result = SplitIntoOperators(list);
  const std::vector<CosmeticFilterOperator> expected = {
      {CosmeticFilterOperator::Type::kCssSelector, ":x ~ "},
      {CosmeticFilterOperator::Type::kHasText, "Ad"}};
  EXPECT_EQ(std::get<std::vector<CosmeticFilterOperator>>(result), expected);
}

}  // namespace
}  // namespace adblock::cosmetic

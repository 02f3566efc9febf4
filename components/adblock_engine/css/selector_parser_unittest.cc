/*
 * Checks the parser from the outside: a text is tokenized, parsed with a recording set of hooks,
 * written back as text and compared with the expected normal form, or with nullopt where the parse
 * must fail. Two tables carry the bulk of the cases and go through the same helper, with new hooks
 * for each entry. The other tests look at what that helper hides: which names reach the hooks and
 * with what context, and the kinds and order of the parsed parts.
 */
#include "components/adblock_engine/css/selector_parser.h"

#include <string>
#include <string_view>
#include <vector>

#include "components/adblock_engine/css/serialization.h"
#include "gtest/gtest.h"

namespace adblock::css {
namespace {

// Hook components for any name; the argument is the raw token texts. Refuses
// the name "refused", anything after a pseudo-element, and every namespace
// prefix but "known". Records what it was told.
class TestHooks : public SelectorParserHooks {
 public:
  std::optional<Component> ParsePseudoClass(
      std::string_view name,
      const PseudoClassContext& context) override {
    // Recorded before the decision, so a refused name still shows up in `calls`.
    Record(name, context);
    if (name == "refused" || context.after_pseudo_element) {
      return std::nullopt;
    }
    return Make(ComponentKind::kCustomPseudoClass, name, std::nullopt);
  }
  std::optional<Component> ParseFunctionalPseudoClass(
      std::string_view name,
      TokenCursor arguments,
      const PseudoClassContext& context) override {
    Record(name, context);
    if (name == "refused" || context.after_pseudo_element) {
      return std::nullopt;
    }
    return Make(ComponentKind::kCustomPseudoClass, name, Text(arguments));
  }
  // Accepts every name, "refused" included, and records nothing: `calls` holds pseudo-classes
  // only.
  std::optional<Component> ParsePseudoElement(std::string_view name) override {
    return Make(ComponentKind::kPseudoElement, name, std::nullopt);
  }
  std::optional<Component> ParseFunctionalPseudoElement(
      std::string_view name,
      TokenCursor arguments) override {
    return Make(ComponentKind::kPseudoElement, name, Text(arguments));
  }
  // The namespace itself is not compared in these tests; what counts is whether there is one. That
  // makes "known|a" parse and "svg|a" fail.
  std::optional<std::string> LookupNamespace(std::string_view prefix) override {
    if (prefix == "known") {
      return "urn:known";
    }
    return std::nullopt;
  }

  // One entry per pseudo-class hook call, in call order: the name as written, then " after" and "
  // aliases" for the flags that were set.
  std::vector<std::string> calls;

 private:
  void Record(std::string_view name, const PseudoClassContext& context) {
    calls.push_back(std::string(name) +
                    (context.after_pseudo_element ? " after" : "") +
                    (context.aliases ? " aliases" : ""));
  }
  // The cursor is a copy, so walking it does not move the caller's. A token without faithful text
  // is reported as a test failure, not as a refusal by the hook.
  static std::string Text(TokenCursor c) {
    std::string out;
    EXPECT_TRUE(SerializeTokens(c, &out));
    return out;
  }
  // `argument` stays nullopt for the forms without parentheses, which keeps ":x" apart from ":x()"
  // with its empty argument.
  static Component Make(ComponentKind kind,
                        std::string_view name,
                        std::optional<std::string> argument) {
    Component c;
    c.kind = kind;
    c.name = std::string(name);
    c.argument = std::move(argument);
    return c;
  }
};

// Nullopt can come from either step. Tokenize gives it only for blocks nested beyond
// kMaxBlockDepth; otherwise it means that the parser refused the text.
std::optional<std::string> Normalize(std::string_view text,
                                     TestHooks* hooks,
                                     bool aliases = false) {
  std::optional<TokenList> tokens = TokenList::Tokenize(text);
  if (!tokens) {
    return std::nullopt;
  }
  // The cursor points into `tokens`, which has to stay alive through the parse.
  std::optional<SelectorList> list =
      ParseSelectorList(tokens->All(), *hooks, aliases);
  if (!list) {
    return std::nullopt;
  }
  std::string out;
  SerializeSelectorList(*list, &out);
  return out;
}

struct NormalizeCase {
  std::string_view input;
  std::string_view expected;
};

// The An+B entries cover the ways the tokenizer cuts one formula: "2N-3" is a single dimension
// with the unit "N-3", "2n- 1" a dimension with the unit "n-", whitespace and a number, "2n -1" a
// dimension, whitespace and a signed number. The huge coefficient comes out clamped to the largest
// 32-bit integer. In ":is(5, ]) p" the "]" closes nothing, as the open block ends with ")"; both
// entries are dropped, and the empty list is still valid.
constexpr NormalizeCase kValid[] = {
    // Combinators and lists.
    {"div>p", "div > p"},
    {"a,b", "a, b"},
    {"  div  ", "div"},
    {"div  +p~ q  r", "div + p ~ q r"},
    {"div\n>\tp", "div > p"},
    // Type, universal and namespace forms.
    {"DIV", "DIV"},
    {"*", "*"},
    {"*|a", "*|a"},
    {"*|*", "*|*"},
    {"|a", "|a"},
    {"known|a", "known|a"},
    {"*.a", "*.a"},
    // Id, class, escapes.
    {"#id.cls", "#id.cls"},
    {"#\\31 a", "#\\31 a"},
    {".a\\.b", ".a\\.b"},
    {".\\@x", ".\\@x"},
    {"#x\xC3\xA9", "#x\xC3\xA9"},
    // Attributes: every operator, values as strings, case flags.
    {"[href]", "[href]"},
    {"[ href ]", "[href]"},
    {"[href=foo]", "[href=\"foo\"]"},
    {"[href='foo' i]", "[href=\"foo\" i]"},
    {"[a ~= b S]", "[a~=\"b\" s]"},
    {"[a|=b][a^=b][a$=b][a*=b]", "[a|=\"b\"][a^=\"b\"][a$=\"b\"][a*=\"b\"]"},
    {"[a='b'i]", "[a=\"b\" i]"},
    {"[a=\"x\\\"y\"]", "[a=\"x\\\"y\"]"},
    {"[*|a]", "[*|a]"},
    {"[|a=b]", "[|a=\"b\"]"},
    {"[data-x=\"\"]", "[data-x=\"\"]"},
    // Built-in pseudo-classes, lowercased.
    {":FIRST-CHILD", ":first-child"},
    {"li:Last-Of-Type:only-child:root:empty:scope:host",
     "li:last-of-type:only-child:root:empty:scope:host"},
    // An+B.
    {":NTH-CHILD(odd)", ":nth-child(2n+1)"},
    {":nth-child(EVEN)", ":nth-child(2n)"},
    {":nth-of-type( -n + 3 )", ":nth-of-type(-n+3)"},
    {":nth-last-child(n)", ":nth-last-child(n)"},
    {":nth-last-of-type(+n)", ":nth-last-of-type(n)"},
    {":nth-child(0)", ":nth-child(0)"},
    {":nth-child(+5)", ":nth-child(5)"},
    {":nth-child(-2n+0)", ":nth-child(-2n)"},
    {":nth-child(2n- 1)", ":nth-child(2n-1)"},
    {":nth-child(2n -1)", ":nth-child(2n-1)"},
    {":nth-child(2N-3)", ":nth-child(2n-3)"},
    {":nth-child(N-3)", ":nth-child(n-3)"},
    {":nth-child(-n- 4)", ":nth-child(-n-4)"},
    {":nth-child(0n+5)", ":nth-child(5)"},
    {":nth-child(1n)", ":nth-child(n)"},
    {":nth-child(99999999999n)", ":nth-child(2147483647n)"},
    // Logical pseudo-classes; ":is" and ":where" forgive.
    {":is(div, 5)", ":is(div)"},
    {":where()", ":where()"},
    {":is(5, ]) p", ":is() p"},
    {":IS(a,b>c)", ":is(a, b > c)"},
    {":not(div, .a)", ":not(div, .a)"},
    {":not(:is(a, :refused))", ":not(:is(a))"},
    {":host(.a)", ":host(.a)"},
    {":host( div.a )", ":host(div.a)"},
    {":is(::before, a)", ":is(a)"},
    // Hook components.
    {"div:hover", "div:hover"},
    {"div::before", "div::before"},
    {"a:x(1 2):y", "a:x(1 2):y"},
    {"::slotted(span)", "::slotted(span)"},
};

TEST(SelectorParserTest, NormalizesValidSelectors) {
  for (const NormalizeCase& c : kValid) {
    // New for each entry, so no recorded call carries over to the next.
    TestHooks hooks;
    EXPECT_EQ(Normalize(c.input, &hooks),
              std::optional<std::string>(c.expected))
        << "input: " << c.input;
  }
}

// Some entries fail through TestHooks and not through the grammar: ":refused", "div::before:hover"
// and the undeclared prefix in "svg|a". Others turn on token details: "#1a" is a hash that is no
// id, "[a='x\n']" holds a bad string, and "~=" is two delimiters, so the space in "[a~ =b]"
// separates them. ":not(div, 5)" is refused although ":is(div, 5)" is valid, because the list of
// ":not" does not forgive.
constexpr std::string_view kInvalid[] = {
    "",
    " ",
    "div,",
    ",div",
    "a,,b",
    "div >",
    "> div",
    "div > > p",
    "div >+ p",
    "svg|a",
    "[svg|a]",
    "a|",
    "[a|]",
    "*|",
    "|",
    "[*]",
    "#1a",
    ". a",
    "div.",
    "div*",
    "div#",
    "[]",
    "[a=]",
    "[a=1]",
    "[a b]",
    "[a=b x]",
    "[a=b i s]",
    "[a==b]",
    "[a~ =b]",
    "[a='x\n']",
    ":not(div, 5)",
    ":not()",
    ":nth-child(2n+1 of .a)",
    ":nth-child(1.5)",
    ":nth-child(+ n)",
    ":nth-child(n+)",
    ":nth-child(n - -1)",
    ":nth-child()",
    ":nth-child(a)",
    ":nth-child(- n)",
    ":nth-child(n-a)",
    ":nth-child(+-n)",
    ":nth-child(2.0n)",
    ":host(a b)",
    ":host()",
    ":host(::before)",
    "div;",
    ":",
    "::",
    ": hover",
    "div:",
    ":: before",
    ":refused",
    ":refused(x)",
    "div::before:first-child",
    "div::before:hover",
    "div::before > p",
    "div::before p",
    "div::a::b",
    "div::before.a",
    ":not(::before)",
    ":not(:is(a)::x)",
    "div::before[x]",
    "div::before#a",
    ":is(a)b",
    "a{}",
    "'a'",
    "5",
    "a b!",
    "div )",
};

TEST(SelectorParserTest, RefusesInvalidSelectors) {
  for (std::string_view input : kInvalid) {
    TestHooks hooks;
    EXPECT_EQ(Normalize(input, &hooks), std::nullopt) << "input: " << input;
  }
}

// The parse is meant to fail: the hooks refuse ":after" behind "::before", but they record the
// call first, so all three calls can be compared. "Hover" keeps its capital letter, and "::before"
// leaves no entry because the pseudo-element hooks do not record.
TEST(SelectorParserTest, HooksSeeNameContextAndAliasFlag) {
  TestHooks hooks;
  EXPECT_EQ(Normalize("a:Hover:x(1)::before:after", &hooks, /*aliases=*/true),
            std::nullopt);
  const std::vector<std::string> expected = {"Hover aliases", "x aliases",
                                             "after after aliases"};
  EXPECT_EQ(hooks.calls, expected);
}

// These hooks would accept such names, so a successful parse alone would not show that a built-in
// name was handed on. The empty `calls` does.
TEST(SelectorParserTest, BuiltInNamesNeverReachTheHooks) {
  TestHooks hooks;
  EXPECT_TRUE(
      Normalize(":is(a):where(b):not(c):host(d):nth-child(1):root", &hooks));
  EXPECT_TRUE(hooks.calls.empty());
}

// Looks at the parsed parts directly, since serialized text could hide a wrong kind. The
// whitespace around ">" adds no descendant combinator, which leaves five parts: type, class,
// combinator, type and pseudo-class.
TEST(SelectorParserTest, ComponentsKeepSourceOrder) {
  TestHooks hooks;
  std::optional<TokenList> tokens = TokenList::Tokenize("div.a > p:x");
  ASSERT_TRUE(tokens);
  std::optional<SelectorList> list =
      ParseSelectorList(tokens->All(), hooks, false);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->selectors.size(), 1u);
  const std::vector<SelectorPart>& parts = list->selectors[0].parts;
  // Has to stop the test on a mismatch, because the lines below index up to 4.
  ASSERT_EQ(parts.size(), 5u);
  // std::get fails on a part of the other alternative, so these lines also tell components from
  // combinators.
  EXPECT_EQ(std::get<Component>(parts[0]).kind, ComponentKind::kType);
  EXPECT_EQ(std::get<Component>(parts[1]).kind, ComponentKind::kClass);
  EXPECT_EQ(std::get<Combinator>(parts[2]), Combinator::kChild);
  EXPECT_EQ(std::get<Component>(parts[3]).name, "p");
  EXPECT_EQ(std::get<Component>(parts[4]).kind,
            ComponentKind::kCustomPseudoClass);
}

}  // namespace
}  // namespace adblock::css

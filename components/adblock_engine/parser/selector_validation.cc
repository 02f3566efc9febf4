/*
 * Decides whether text is a usable selector by appending a dummy block and reading the result as a
 * style sheet that must hold exactly one rule. ValidateCssSelector advances the rule iterator,
 * which calls back into SelectorSheetHandler; the handler parses the prelude and keeps the list.
 * That list is taken out before the iterator moves on, then cut into operators.
 */
#include "components/adblock_engine/parser/selector_validation.h"
#include "components/adblock_engine/internal/unicode.h"

#include <optional>
#include <string>
#include <utility>

#include "components/adblock_engine/css/ascii.h"
#include "components/adblock_engine/css/rule_iterator.h"
#include "components/adblock_engine/css/selector_parser.h"
#include "components/adblock_engine/parser/internal/engine_selector_hooks.h"

namespace adblock::cosmetic {
namespace {

// Closes the selector into a style rule so that the style sheet grammar, not
// ad-hoc scanning, decides where the selector ends.
constexpr std::string_view kMockRuleBlock = "{mock-stylesheet-marker}";
constexpr std::string_view kCharsetRule = "charset";

class SelectorSheetHandler final : public css::RuleHandler {
 public:
  explicit SelectorSheetHandler(bool extended_syntax)
      : extended_syntax_(extended_syntax) {}

  bool OnQualifiedRule(css::TokenCursor prelude,
                       css::TokenCursor block) override {
    // Each qualified rule overwrites the list, with nullopt when parsing fails. As at-rules are
    // never accepted, a valid item means the list is filled, which the dereference in
    // ValidateCssSelector relies on.
    list_ = css::ParseSelectorList(prelude, hooks_, extended_syntax_);
    return list_.has_value();
  }

  AtRuleDecision OnAtRule(std::string_view name,
                          css::TokenCursor prelude,
                          std::optional<css::TokenCursor> block,
                          size_t index) override {
    // Only a charset rule in first place is passed over; at a later index it is invalid like other
    // at-rules.
    if (index == 0 && css::EqualsIgnoringAsciiCase(name, kCharsetRule)) {
      return AtRuleDecision::kSkip;
    }
    return AtRuleDecision::kInvalid;
  }

  std::optional<css::SelectorList>& list() { return list_; }

 private:
  const bool extended_syntax_;
  internal::EngineSelectorHooks hooks_;
  std::optional<css::SelectorList> list_;
};

}  // namespace

SelectorResult ValidateCssSelector(std::string_view selector,
                                   bool extended_syntax) {
  if (adblock::internal::ValidateUtf8(selector).has_value()) {
    return CosmeticFilterError::kInvalidCssSelector;
  }
  std::string sheet;
  sheet.reserve(selector.size() + kMockRuleBlock.size());
  sheet.append(selector);
  sheet.append(kMockRuleBlock);
  const std::optional<css::TokenList> tokens = css::TokenList::Tokenize(sheet);
  if (!tokens) {
    return CosmeticFilterError::kInvalidCssSelector;
  }
  SelectorSheetHandler handler(extended_syntax);
  css::StyleSheetRuleIterator rules(*tokens, &handler);
  const std::optional<css::RuleItem> first = rules.Next();
  if (!first || *first != css::RuleItem::kValid) {
    return CosmeticFilterError::kInvalidCssSelector;
  }
  // Keep the first rule's list before a second rule could replace it.
  const css::SelectorList list = std::move(*handler.list());
  // Text that brings its own block ends up here: "a{}b" becomes two rules with the appended block,
  // and the first alone would look valid.
  if (rules.Next()) {
    return CosmeticFilterError::kInvalidCssSelector;
  }
  return SplitIntoOperators(list);
}

}  // namespace adblock::cosmetic

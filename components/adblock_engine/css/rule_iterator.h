// The rule iterator of a style sheet (CSS Syntax Level 3, "consume a list of
// rules" at the top level). Each call of Next() consumes one rule and hands it
// to the caller's handler: a qualified rule as its prelude and block, an
// at-rule as its name, prelude and optional block. Top-level "<!--" and "-->"
// are skipped, as style sheets require.
//
//   StyleSheetRuleIterator rules(tokens, &handler);
//   while (std::optional<RuleItem> item = rules.Next()) { ... }
//
// Used on one sequence; borrows the TokenList and the handler, which must
// outlive it. Each Next() is linear in the tokens of the rule it consumes.

#ifndef COMPONENTS_ADBLOCK_ENGINE_CSS_RULE_ITERATOR_H_
#define COMPONENTS_ADBLOCK_ENGINE_CSS_RULE_ITERATOR_H_

#include <cstddef>
#include <optional>
#include <string_view>

#include "components/adblock_engine/css/tokenizer.h"

namespace adblock::css {

class RuleHandler {
 public:
  enum class AtRuleDecision {
    kValid,    // The at-rule is an item of the sheet.
    kInvalid,  // The at-rule is an invalid item.
    kSkip,     // The at-rule is dropped without making an item.
  };

  virtual ~RuleHandler() = default;

  // A qualified rule: `prelude` is everything before the "{", `block` the
  // inside of the "{...}". Returns whether the rule is valid.
  virtual bool OnQualifiedRule(TokenCursor prelude, TokenCursor block) = 0;
  // An at-rule: `name` without the "@", `prelude` up to ";" or "{", and the
  // inside of its block if it has one. `index` counts the rules consumed
  // before this one, skipped ones included (0 for the first rule).
  virtual AtRuleDecision OnAtRule(std::string_view name,
                                  TokenCursor prelude,
                                  std::optional<TokenCursor> block,
                                  size_t index) = 0;
};

enum class RuleItem {
  kValid,
  kInvalid,  // The handler refused the rule, or it was cut off (no block).
};

class StyleSheetRuleIterator {
 public:
  StyleSheetRuleIterator(const TokenList& tokens, RuleHandler* handler)
      : cursor_(tokens.All()), handler_(handler) {}

  StyleSheetRuleIterator(const StyleSheetRuleIterator&) = delete;
  StyleSheetRuleIterator& operator=(const StyleSheetRuleIterator&) = delete;

  // The next item, or nullopt when the sheet holds no more rules.
  std::optional<RuleItem> Next();

 private:
  TokenCursor cursor_;
  RuleHandler* handler_;
  size_t rules_consumed_ = 0;
};

}  // namespace adblock::css

#endif  // COMPONENTS_ADBLOCK_ENGINE_CSS_RULE_ITERATOR_H_

/*
 * Walks a style sheet one rule at a time, splitting each into prelude and block and leaving the
 * verdict to the handler. Each call picks up at the cursor where the last one stopped, so an
 * invalid rule does not end the walk; nullopt does.
 */
#include "components/adblock_engine/css/rule_iterator.h"

#include <string>

namespace adblock::css {

std::optional<RuleItem> StyleSheetRuleIterator::Next() {
  for (;;) {
    if (cursor_.AtEnd()) {
      return std::nullopt;
    }
    const TokenType type = cursor_.Peek().type;
    if (type == TokenType::kWhitespace || type == TokenType::kCdo ||
        type == TokenType::kCdc) {
      cursor_.Next();
      continue;
    }
    // Skipped and invalid rules count too, so an at-rule's index reflects its place among all
    // rules, qualified ones included.
    const size_t index = rules_consumed_++;
    if (type == TokenType::kAtKeyword) {
      const std::string name = cursor_.Next().value;
      const uint32_t begin = cursor_.position();
      std::optional<TokenCursor> block;
      // The prelude stops before ";" or "{"; if the input ends first, it takes all the rest and
      // the block stays unset.
      uint32_t end = begin;
      while (!cursor_.AtEnd()) {
        const Token& t = cursor_.Peek();
        if (t.type == TokenType::kSemicolon) {
          end = cursor_.position();
          cursor_.Next();
          break;
        }
        if (t.type == TokenType::kOpenCurly) {
          end = cursor_.position();
          cursor_.Next();
          block = cursor_.BlockContents();
          break;
        }
        cursor_.Next();
        end = cursor_.position();
      }
      switch (
          handler_->OnAtRule(name, cursor_.Slice(begin, end), block, index)) {
        case RuleHandler::AtRuleDecision::kValid:
          return RuleItem::kValid;
        case RuleHandler::AtRuleDecision::kInvalid:
          return RuleItem::kInvalid;
        case RuleHandler::AtRuleDecision::kSkip:
          // Resumes the outer loop, so the caller never sees a skipped rule.
          continue;
      }
    }
    // A qualified rule: its prelude runs to the "{" of its block.
    const uint32_t begin = cursor_.position();
    // Unlike in an at-rule, ";" does not end this prelude: "a; b {" is one prelude up to the
    // brace.
    while (!cursor_.AtEnd() && cursor_.Peek().type != TokenType::kOpenCurly) {
      cursor_.Next();
    }
    if (cursor_.AtEnd()) {
      return RuleItem::kInvalid;  // The sheet ended before the block.
    }
    const uint32_t end = cursor_.position();
    cursor_.Next();
    const bool valid = handler_->OnQualifiedRule(cursor_.Slice(begin, end),
                                                 cursor_.BlockContents());
    return valid ? RuleItem::kValid : RuleItem::kInvalid;
  }
}

}  // namespace adblock::css

// Selector validation of cosmetic rules: a selector is parsed as the prelude
// of a one-rule style sheet with the engine's pseudo-class hooks, then written
// back in normalised form or cut into procedural operators.
//
//   SelectorResult r = ValidateCssSelector("div>p", /*extended_syntax=*/false);
//   // one kCssSelector "div > p"
//
// Pure function; safe on any thread.

#ifndef COMPONENTS_ADBLOCK_ENGINE_PARSER_SELECTOR_VALIDATION_H_
#define COMPONENTS_ADBLOCK_ENGINE_PARSER_SELECTOR_VALIDATION_H_

#include <string_view>

#include "components/adblock_engine/parser/procedural_operators.h"

namespace adblock::cosmetic {

// Checks `selector` (the selector part of a rule, without its action) and
// gives the operator list for the rule, or kInvalidCssSelector, or
// kProceduralInSelectorList. `extended_syntax` is set for the "#?#" and
// "#@?#" markers and lets the alias names ":-abp-has", ":-abp-contains" and
// ":contains" through. Text that is not valid UTF-8, or whose blocks nest
// deeper than css::kMaxBlockDepth, is invalid. Linear in the length of
// `selector`.
SelectorResult ValidateCssSelector(std::string_view selector,
                                   bool extended_syntax);

}  // namespace adblock::cosmetic

#endif  // COMPONENTS_ADBLOCK_ENGINE_PARSER_SELECTOR_VALIDATION_H_

// Procedural operators inside CSS selectors: how an operator's argument text
// is formed from its tokens, and how a parsed selector list is cut into the
// ordered operator list a cosmetic rule stores.
//
//   std::optional<std::string> arg = CollectArgumentText(arguments);
//   SelectorResult ops = SplitIntoOperators(list);  // "div", has-text "Ad"
//
// Pure functions; safe on any thread.

#ifndef COMPONENTS_ADBLOCK_ENGINE_PARSER_PROCEDURAL_OPERATORS_H_
#define COMPONENTS_ADBLOCK_ENGINE_PARSER_PROCEDURAL_OPERATORS_H_

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "components/adblock_engine/css/selector.h"
#include "components/adblock_engine/css/tokenizer.h"
#include "components/adblock_engine/parser/cosmetic_filter_error.h"
#include "components/adblock_engine/parser/procedural_filter.h"

namespace adblock::cosmetic {

// The operator list of a selector (never empty), or why there is none.
using SelectorResult =
    std::variant<std::vector<CosmeticFilterOperator>, CosmeticFilterError>;

// The argument text of a functional pseudo-class or pseudo-element: every
// token's CSS serialization in order, whitespace as written, blocks opened and
// closed again, an empty comment where two tokens would otherwise merge.
// Comments of the source are gone. Fails on a token without faithful text (a
// bad string, a bad url, a lone backslash). Linear in the tokens; recursion
// bounded by css::kMaxBlockDepth.
std::optional<std::string> CollectArgumentText(css::TokenCursor arguments);

// The tag that the engine's selector hooks give an operator component: the
// operator's Type value. Opaque pseudo-classes and pseudo-elements keep 0,
// which is kCssSelector and never an operator.
std::optional<CosmeticFilterOperator::Type> OperatorOf(
    const css::Component& component);

// Cuts a valid selector list into operators. Without operators at the top
// level of any selector, the result is one kCssSelector with the list's
// normalised text. With one, the list must hold a single selector (else
// kProceduralInSelectorList); its CSS runs become kCssSelector steps between
// the operators, combinators written " > ", " + ", " ~ " or " ". Linear in
// the size of the list.
SelectorResult SplitIntoOperators(const css::SelectorList& list);

}  // namespace adblock::cosmetic

#endif  // COMPONENTS_ADBLOCK_ENGINE_PARSER_PROCEDURAL_OPERATORS_H_

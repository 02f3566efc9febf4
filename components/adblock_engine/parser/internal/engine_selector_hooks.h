// The engine's hooks into the CSS selector parser: functional pseudo-classes
// the CSS grammar does not define become procedural operators, refusals, or
// opaque pseudo-classes; every pseudo-element is opaque; nothing may follow a
// pseudo-element; no namespace prefix is declared.
//
//   internal::EngineSelectorHooks hooks;
//   css::ParseSelectorList(prelude, hooks, extended_syntax);
//
// Stateless; one object may serve any number of parses on one thread.

#ifndef COMPONENTS_ADBLOCK_ENGINE_PARSER_INTERNAL_ENGINE_SELECTOR_HOOKS_H_
#define COMPONENTS_ADBLOCK_ENGINE_PARSER_INTERNAL_ENGINE_SELECTOR_HOOKS_H_

#include <optional>
#include <string_view>

#include "components/adblock_engine/css/selector_parser.h"

namespace adblock::cosmetic::internal {

class EngineSelectorHooks final : public css::SelectorParserHooks {
 public:
  // Simple ":name": opaque, unless after a pseudo-element.
  std::optional<css::Component> ParsePseudoClass(
      std::string_view name,
      const css::PseudoClassContext& context) override;
  // ":name(...)": with the alias flag, "-abp-has" reads as "has" and
  // "-abp-contains" and "contains" as "has-text". An operator name (exact
  // lowercase bytes) gives an operator component tagged with its type; a
  // refused name, or anything after a pseudo-element, is refused; any other
  // name is an opaque pseudo-class with its argument text.
  std::optional<css::Component> ParseFunctionalPseudoClass(
      std::string_view name,
      css::TokenCursor arguments,
      const css::PseudoClassContext& context) override;
  std::optional<css::Component> ParsePseudoElement(
      std::string_view name) override;
  std::optional<css::Component> ParseFunctionalPseudoElement(
      std::string_view name,
      css::TokenCursor arguments) override;
};

}  // namespace adblock::cosmetic::internal

#endif  // COMPONENTS_ADBLOCK_ENGINE_PARSER_INTERNAL_ENGINE_SELECTOR_HOOKS_H_

/*
 * Splits a parsed selector list into the steps of a procedural rule. SplitIntoOperators first
 * looks for a top-level operator; without one the list stays a single CSS text, otherwise its only
 * selector is cut at each operator. OperatorOf decides in both passes what counts as an operator,
 * so they cannot disagree.
 */
#include "components/adblock_engine/parser/procedural_operators.h"

#include <utility>

#include "components/adblock_engine/css/serialization.h"

namespace adblock::cosmetic {
namespace {

using Type = CosmeticFilterOperator::Type;

// Looks at the selector's own parts only, not inside their arguments.
bool HasTopLevelOperator(const css::Selector& selector) {
  for (const css::SelectorPart& part : selector.parts) {
    const auto* component = std::get_if<css::Component>(&part);
    if (component && OperatorOf(*component)) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::optional<std::string> CollectArgumentText(css::TokenCursor arguments) {
  std::string text;
  // On failure the partly written text is dropped and nullopt returned.
  if (!css::SerializeTokens(arguments, &text)) {
    return std::nullopt;
  }
  return text;
}

std::optional<Type> OperatorOf(const css::Component& component) {
  // The kind is tested first, as the tag is read as an operator type only for custom
  // pseudo-classes. Tags 1 to 9 pass.
  if (component.kind != css::ComponentKind::kCustomPseudoClass ||
      component.tag == static_cast<uint8_t>(Type::kCssSelector) ||
      component.tag >= CosmeticFilterOperator::kTypeCount) {
    return std::nullopt;
  }
  return static_cast<Type>(component.tag);
}

SelectorResult SplitIntoOperators(const css::SelectorList& list) {
  bool any_operator = false;
  for (const css::Selector& selector : list.selectors) {
    any_operator = any_operator || HasTopLevelOperator(selector);
  }
  std::vector<CosmeticFilterOperator> operators;
  if (!any_operator) {
    std::string text;
    css::SerializeSelectorList(list, &text);
    operators.push_back({Type::kCssSelector, std::move(text)});
    return operators;
  }
  // The result is one chain of steps and cannot express alternatives. Past this point the list has
  // exactly one selector, since an operator was found in it.
  if (list.selectors.size() > 1) {
    return CosmeticFilterError::kProceduralInSelectorList;
  }
  // Collects plain CSS between operators: "div:has-text(Ad).x" gives "div", has-text "Ad", then
  // ".x".
  std::string buffer;
  for (const css::SelectorPart& part : list.selectors[0].parts) {
    if (const auto* combinator = std::get_if<css::Combinator>(&part)) {
      css::SerializeCombinator(*combinator, &buffer);
      continue;
    }
    const auto& component = std::get<css::Component>(part);
    const std::optional<Type> type = OperatorOf(component);
    if (!type) {
      css::SerializeComponent(component, &buffer);
      continue;
    }
    if (!buffer.empty()) {
      operators.push_back({Type::kCssSelector, std::move(buffer)});
      // A moved-from string has an unspecified value, so it is emptied before reuse.
      buffer.clear();
    }
    operators.push_back({*type, component.argument.value_or(std::string())});
  }
  if (!buffer.empty()) {
    operators.push_back({Type::kCssSelector, std::move(buffer)});
  }
  return operators;
}

}  // namespace adblock::cosmetic

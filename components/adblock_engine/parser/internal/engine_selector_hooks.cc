/*
 * Turns the pseudo-classes and pseudo-elements met by the CSS selector parser into components, or
 * refuses them by returning nullopt. Functional pseudo-classes take the longest path: aliases are
 * rewritten, the name is looked up among the procedural operators, refused names are dropped, and
 * the argument is collected as text. The component's tag carries the operator type from here to
 * later readers, with 0 for everything that is not an operator.
 */
#include "components/adblock_engine/parser/internal/engine_selector_hooks.h"

#include <string>
#include <utility>

#include "components/adblock_engine/parser/procedural_filter.h"
#include "components/adblock_engine/parser/procedural_operators.h"

namespace adblock::cosmetic::internal {
namespace {

using Type = CosmeticFilterOperator::Type;

// Names the page script does not implement, or that other rule syntaxes give
// a different meaning; a rule using them must not be stored half-understood.
constexpr std::string_view kAlwaysRefused[] = {
    "if",          "if-not",          "remove",           "subject",
    "properties",  "-abp-properties", "matches-property", "nth-ancestor",
    "remove-attr", "remove-class",
};
// Alias names, accepted only behind an extended-syntax marker.
constexpr std::string_view kAliasNames[] = {"-abp-has", "-abp-contains",
                                            "contains"};

template <size_t N>
bool Contains(const std::string_view (&names)[N], std::string_view name) {
  for (std::string_view candidate : names) {
    if (candidate == name) {
      return true;
    }
  }
  return false;
}

std::optional<Type> OperatorNamed(std::string_view name) {
  // Starts at 1 because tag 0 is what components without an operator carry.
  for (uint8_t i = 1; i < CosmeticFilterOperator::kTypeCount; ++i) {
    const auto type = static_cast<Type>(i);
    if (CosmeticFilterOperator::Name(type) == name) {
      return type;
    }
  }
  return std::nullopt;
}

// Copies `name` into the component, so the result does not depend on the view passed in.
css::Component HookComponent(css::ComponentKind kind,
                             std::string_view name,
                             std::optional<std::string> argument,
                             uint8_t tag) {
  css::Component component;
  component.kind = kind;
  component.name = std::string(name);
  component.argument = std::move(argument);
  component.tag = tag;
  return component;
}

}  // namespace

std::optional<css::Component> EngineSelectorHooks::ParsePseudoClass(
    std::string_view name,
    const css::PseudoClassContext& context) {
  if (context.after_pseudo_element) {
    return std::nullopt;
  }
  return HookComponent(css::ComponentKind::kCustomPseudoClass, name,
                       std::nullopt, 0);
}

std::optional<css::Component> EngineSelectorHooks::ParseFunctionalPseudoClass(
    std::string_view name,
    css::TokenCursor arguments,
    const css::PseudoClassContext& context) {
  if (context.after_pseudo_element) {
    return std::nullopt;
  }
  // Must run before the lookup, so that an alias is found, tagged and stored under its canonical
  // name: "contains" becomes "has-text".
  if (context.aliases) {
    if (name == "-abp-has") {
      name = "has";
    } else if (name == "-abp-contains" || name == "contains") {
      name = CosmeticFilterOperator::Name(Type::kHasText);
    }
  }
  const std::optional<Type> type = OperatorNamed(name);
  // A name that is an operator is never checked against the refusal lists. Without the alias flag
  // "contains" is refused; with it, the name has already been rewritten above. A name in neither
  // list, such as "foo", goes on as an opaque pseudo-class with tag 0.
  if (!type && (Contains(kAlwaysRefused, name) ||
                (!context.aliases && Contains(kAliasNames, name)))) {
    return std::nullopt;
  }
  // Without usable argument text the component is refused, even when the name is a known operator.
  std::optional<std::string> argument = CollectArgumentText(arguments);
  if (!argument) {
    return std::nullopt;
  }
  return HookComponent(css::ComponentKind::kCustomPseudoClass, name,
                       std::move(argument),
                       type ? static_cast<uint8_t>(*type) : 0);
}

std::optional<css::Component> EngineSelectorHooks::ParsePseudoElement(
    std::string_view name) {
  // Any name is accepted here, as pseudo-elements are not checked against a list.
  return HookComponent(css::ComponentKind::kPseudoElement, name, std::nullopt,
                       0);
}

std::optional<css::Component> EngineSelectorHooks::ParseFunctionalPseudoElement(
    std::string_view name,
    css::TokenCursor arguments) {
  std::optional<std::string> argument = CollectArgumentText(arguments);
  if (!argument) {
    return std::nullopt;
  }
  return HookComponent(css::ComponentKind::kPseudoElement, name,
                       std::move(argument), 0);
}

}  // namespace adblock::cosmetic::internal

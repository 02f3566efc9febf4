// The selector parser (Selectors Level 4): a selector list from the tokens of
// a rule prelude. The grammar itself knows type, id, class and attribute
// selectors, the four combinators, the structural pseudo-classes, ":is",
// ":where", ":not", ":host" and the ":nth-*" family. Every other pseudo-class
// and every pseudo-element goes to the caller's hooks, which make a component
// of it or refuse it; named namespace prefixes are resolved by a hook too.
//
//   MyHooks hooks;
//   std::optional<SelectorList> list =
//       ParseSelectorList(tokens.All(), hooks, /*aliases=*/false);
//
// Parsing is a pure function of its input and the hooks; one call uses one
// hooks object. Time is linear in the number of tokens; recursion is bounded
// by the token list's block depth (kMaxBlockDepth).

#ifndef COMPONENTS_ADBLOCK_ENGINE_CSS_SELECTOR_PARSER_H_
#define COMPONENTS_ADBLOCK_ENGINE_CSS_SELECTOR_PARSER_H_

#include <optional>
#include <string>
#include <string_view>

#include "components/adblock_engine/css/selector.h"
#include "components/adblock_engine/css/tokenizer.h"

namespace adblock::css {

// What a pseudo-class hook is told besides the name.
struct PseudoClassContext {
  // The pseudo-class stands after a pseudo-element in its compound.
  bool after_pseudo_element = false;
  // The caller's alias flag, passed through unchanged (the engine uses it to
  // accept alias names of its own pseudo-classes).
  bool aliases = false;
};

// Hooks for what the grammar leaves to its user. Each returns the component
// to insert (normally of kind kCustomPseudoClass or kPseudoElement), or
// nullopt to refuse, which makes the selector invalid (or drops the entry of a
// forgiving list). `name` is the name as written, escapes resolved.
class SelectorParserHooks {
 public:
  virtual ~SelectorParserHooks() = default;

  // ":name", for a name that is not a built-in pseudo-class.
  virtual std::optional<Component> ParsePseudoClass(
      std::string_view name,
      const PseudoClassContext& context) = 0;
  // ":name(...)", for a name that is not a built-in functional pseudo-class.
  // `arguments` walks the tokens between the parentheses, whitespace
  // included.
  virtual std::optional<Component> ParseFunctionalPseudoClass(
      std::string_view name,
      TokenCursor arguments,
      const PseudoClassContext& context) = 0;
  // "::name".
  virtual std::optional<Component> ParsePseudoElement(
      std::string_view name) = 0;
  // "::name(...)".
  virtual std::optional<Component> ParseFunctionalPseudoElement(
      std::string_view name,
      TokenCursor arguments) = 0;
  // The namespace declared for `prefix`, or nullopt when it is undeclared
  // (the selector is then invalid).
  virtual std::optional<std::string> LookupNamespace(std::string_view prefix) {
    return std::nullopt;
  }
};

// Parses all of `prelude` (leading and trailing whitespace allowed) as a
// selector list. The top level has no error recovery: one bad selector makes
// the whole list invalid (nullopt). Inside ":is" and ":where" the list is
// forgiving: invalid entries are dropped. `aliases` is handed to the
// pseudo-class hooks.
std::optional<SelectorList> ParseSelectorList(TokenCursor prelude,
                                              SelectorParserHooks& hooks,
                                              bool aliases);

}  // namespace adblock::css

#endif  // COMPONENTS_ADBLOCK_ENGINE_CSS_SELECTOR_PARSER_H_

// The parsed form of a CSS selector list (Selectors Level 4) and its
// serialization. A `SelectorList` holds `Selector`s; a selector is its
// compound selectors' components and the combinators between them, left to
// right, exactly as they stand in the text. Pseudo-classes and pseudo-
// elements that the grammar itself does not define are made by the parser's
// hooks (selector_parser.h) and carry a hook-defined tag.
//
//   std::string text;
//   SerializeSelectorList(*list, &text);  // "div > p, a[href=\"x\" i]"
//
// Plain values owning all their texts; copyable and movable. No threading
// concerns.

#ifndef COMPONENTS_ADBLOCK_ENGINE_CSS_SELECTOR_H_
#define COMPONENTS_ADBLOCK_ENGINE_CSS_SELECTOR_H_

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace adblock::css {

struct Selector;

enum class Combinator : uint8_t {
  kDescendant,    // whitespace
  kChild,         // ">"
  kNextSibling,   // "+"
  kLaterSibling,  // "~"
};

enum class ComponentKind : uint8_t {
  kType,         // "div", "*", with a namespace form
  kId,           // "#name"
  kClass,        // ".name"
  kAttribute,    // "[name]", "[name=value i]"
  kPseudoClass,  // a built-in pseudo-class without argument (lowercase name)
  kNth,          // ":nth-child(An+B)" and its three siblings
  kLogical,      // ":is(...)", ":where(...)", ":not(...)"
  kHost,         // ":host(compound)"
  kCustomPseudoClass,  // made by a hook: ":name" or ":name(argument)"
  kPseudoElement,      // made by a hook: "::name" or "::name(argument)"
};

// The namespace part of a type or attribute selector.
enum class NamespaceForm : uint8_t {
  kDefault,  // no "|" written
  kAny,      // "*|"
  kNone,     // "|"
  kNamed,    // "prefix|", only when the namespace hook knows the prefix
};

enum class AttributeOperator : uint8_t {
  kExists,     // [a]
  kEquals,     // [a=v]
  kIncludes,   // [a~=v]
  kDashMatch,  // [a|=v]
  kPrefix,     // [a^=v]
  kSuffix,     // [a$=v]
  kSubstring,  // [a*=v]
};

enum class AttributeCase : uint8_t {
  kDefault,
  kInsensitive,  // " i"
  kSensitive,    // " s"
};

struct Component {
  ComponentKind kind = ComponentKind::kType;
  // Type (empty for "*"), id, class and attribute: the name with escapes
  // resolved. Pseudo-classes: the lowercase built-in name, or for hook
  // components the name the hook chose. UTF-8.
  std::string name;
  // kType and kAttribute.
  NamespaceForm ns = NamespaceForm::kDefault;
  std::string ns_prefix;   // kNamed only.
  bool universal = false;  // kType: "*" rather than a name.
  // kAttribute.
  AttributeOperator op = AttributeOperator::kExists;
  std::string value;
  AttributeCase case_flag = AttributeCase::kDefault;
  // kNth: An+B.
  int32_t a = 0;
  int32_t b = 0;
  // kLogical: the argument list (possibly empty for the forgiving ":is" and
  // ":where"). kHost: one selector holding one compound.
  std::vector<Selector> selectors;
  // Hook components: the argument text written between the parentheses, or
  // nullopt for the form without parentheses.
  std::optional<std::string> argument;
  // Hook components: what the hook made of the name; 0 is the default. The
  // facility only carries it.
  uint8_t tag = 0;
};

using SelectorPart = std::variant<Component, Combinator>;

struct Selector {
  std::vector<SelectorPart> parts;
};

struct SelectorList {
  std::vector<Selector> selectors;
};

// Canonical CSS text: selectors joined by ", "; combinators as " > ", " + ",
// " ~ " and one space; names with identifier escaping; attribute values as
// double-quoted strings; built-in pseudo-classes in lowercase; An+B in its
// shortest form ("2n+1", "-n+3", "n", "0"); hook components as ":name",
// ":name(argument)", "::name", "::name(argument)". Appends to `out`; linear
// in the size of the result. Cannot fail: every part of a parsed list has a
// text.
void SerializeSelectorList(const SelectorList& list, std::string* out);
void SerializeSelector(const Selector& selector, std::string* out);
void SerializeComponent(const Component& component, std::string* out);
void SerializeCombinator(Combinator combinator, std::string* out);
// "2n+1" and so on.
void SerializeAnPlusB(int32_t a, int32_t b, std::string* out);

}  // namespace adblock::css

#endif  // COMPONENTS_ADBLOCK_ENGINE_CSS_SELECTOR_H_

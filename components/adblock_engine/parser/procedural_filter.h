// The procedural vocabulary of cosmetic rules. A `CosmeticFilterOperator` is
// one step of a selector: a CSS selector text, or an operator such as
// ":has-text(A)" that the page script evaluates. A `CosmeticFilterAction` says
// what to do with the final matches. A `ProceduralOrActionFilter` is what the
// page gets for a rule that is more than one plain CSS selector, written as
// compact JSON.
//
//   ProceduralOrActionFilter
//   filter{{{CosmeticFilterOperator::Type::kCssSelector, "div"},
//                                    {CosmeticFilterOperator::Type::kHasText,
//                                    "Ad"}}};
//   filter.ToJson();  // {"selector":[{"type":"css-selector","arg":"div"},...]}
//
// Plain values owning their texts (UTF-8); copyable. No threading concerns.

#ifndef COMPONENTS_ADBLOCK_ENGINE_PARSER_PROCEDURAL_FILTER_H_
#define COMPONENTS_ADBLOCK_ENGINE_PARSER_PROCEDURAL_FILTER_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace adblock::cosmetic {

struct CosmeticFilterOperator {
  // The tag values are fixed.
  enum class Type : uint8_t {
    kCssSelector = 0,
    kHasText = 1,
    kMatchesAttr = 2,
    kMatchesCss = 3,
    kMatchesCssBefore = 4,
    kMatchesCssAfter = 5,
    kMatchesPath = 6,
    kMinTextLength = 7,
    kUpward = 8,
    kXpath = 9,
  };
  static constexpr uint8_t kTypeCount = 10;

  // The JSON name of `type` ("css-selector", "has-text", ...). For every
  // type but kCssSelector it is also the pseudo-class name written in rules.
  static std::string_view Name(Type type);

  friend bool operator==(const CosmeticFilterOperator&,
                         const CosmeticFilterOperator&) = default;

  Type type = Type::kCssSelector;
  // A CSS selector (or a piece of one) for kCssSelector, else the operator's
  // argument text, passed on uninterpreted.
  std::string text;
};

struct CosmeticFilterAction {
  // The tag values are fixed.
  enum class Type : uint8_t {
    kRemove = 0,
    kStyle = 1,
    kRemoveAttr = 2,
    kRemoveClass = 3,
  };

  // The JSON name of `type`: "remove", "style", "remove-attr", "remove-class".
  static std::string_view Name(Type type);

  friend bool operator==(const CosmeticFilterAction&,
                         const CosmeticFilterAction&) = default;

  Type type = Type::kRemove;
  // The style declarations, the attribute name or the class name; empty and
  // unused for kRemove.
  std::string text;
};

struct ProceduralOrActionFilter {
  // Compact JSON with keys in this order:
  //   {"selector":[{"type":NAME,"arg":TEXT},...],"action":{"type":NAME,"arg":TEXT}}
  // "action" only when there is one; a remove action has no "arg". Strings use
  // AppendJsonString's escaping. Linear in the size of the result.
  std::string ToJson() const;

  friend bool operator==(const ProceduralOrActionFilter&,
                         const ProceduralOrActionFilter&) = default;

  // The steps in source order; never empty in a stored rule.
  std::vector<CosmeticFilterOperator> selector;
  // Absent: hide the matches.
  std::optional<CosmeticFilterAction> action;
};

}  // namespace adblock::cosmetic

#endif  // COMPONENTS_ADBLOCK_ENGINE_PARSER_PROCEDURAL_FILTER_H_

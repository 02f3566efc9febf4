// Why a cosmetic rule line gives no rule. The values are fixed: they travel
// inside the line parser's error and are counted per kind.
//
//   if (error == CosmeticFilterError::kInvalidCssSelector) ...
//
// A plain enum; no threading concerns.

#ifndef COMPONENTS_ADBLOCK_ENGINE_PARSER_COSMETIC_FILTER_ERROR_H_
#define COMPONENTS_ADBLOCK_ENGINE_PARSER_COSMETIC_FILTER_ERROR_H_

#include <cstdint>

namespace adblock::cosmetic {

enum class CosmeticFilterError : uint8_t {
  kHostConversionFailed = 0,
  kInvalidActionSyntax = 1,
  kUnsupportedSyntax = 2,
  kMissingMarker = 3,
  kInvalidStyle = 4,
  kInvalidCssSelector = 5,
  kGenericUnhide = 6,
  kGenericScriptInjection = 7,
  kGenericAction = 8,
  kNegatedHostsInUnhide = 9,
  kEmptySelector = 10,
  kUnsupportedCaretSelector = 11,
  kInvalidScriptletArguments = 12,
  kBracketedHostPart = 13,
  kProceduralInSelectorList = 14,
};

}  // namespace adblock::cosmetic

#endif  // COMPONENTS_ADBLOCK_ENGINE_PARSER_COSMETIC_FILTER_ERROR_H_

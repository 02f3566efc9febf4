// CosmeticFilter: one parsed cosmetic rule of a filter list ("news##.ad",
// "news#@#.keep", "news##.ad:style(color: red)", "news##+js(set-x, a, 1)"):
// the hosts and entities it applies to or excludes, as TokenHash values of
// their ASCII lower-case names, its selector as procedural operators, an
// optional action, and whether it is an exception or a scriptlet rule.
//
//   CosmeticLine line{"news##.ad", 4, 5, false, false, false, 0};
//   CosmeticFilterResult r = ParseCosmeticFilter(line);
//   if (auto* rule = std::get_if<CosmeticFilter>(&r)) ...
//
// A record owns all its texts and lists, lives while an engine is built and
// is consumed by the cosmetic cache. Plain data: copyable and movable. The
// parser is a pure function, safe on any thread.

#ifndef COMPONENTS_ADBLOCK_ENGINE_PARSER_COSMETIC_FILTER_H_
#define COMPONENTS_ADBLOCK_ENGINE_PARSER_COSMETIC_FILTER_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "components/adblock_engine/parser/cosmetic_filter_error.h"
#include "components/adblock_engine/parser/procedural_filter.h"

namespace adblock::cosmetic {

// CosmeticFilterMask bits; every other bit is zero.
namespace CosmeticFilterMask {
// An exception rule ("#@#", "#@?#").
inline constexpr uint8_t UNHIDE = 0x1;
// A scriptlet rule ("+js(...)").
inline constexpr uint8_t SCRIPT_INJECT = 0x2;
}  // namespace CosmeticFilterMask

struct CosmeticFilter {
  // The rule applies nowhere in particular: it has no host or entity list.
  bool is_generic() const {
    return !hostnames && !entities && !not_hostnames && !not_entities;
  }
  // The text of the one kCssSelector operator, when that is the whole
  // selector; nothing otherwise.
  std::optional<std::string_view> plain_selector() const;

  friend bool operator==(const CosmeticFilter&,
                         const CosmeticFilter&) = default;

  // TokenHash of each entry's name in ASCII lower case ("news" for "News",
  // "shop" for "shop.*"). Each list is absent or non-empty, sorted ascending,
  // duplicates kept.
  std::optional<std::vector<uint64_t>> hostnames;
  std::optional<std::vector<uint64_t>> entities;       // "name.*" entries
  std::optional<std::vector<uint64_t>> not_hostnames;  // "~host"
  std::optional<std::vector<uint64_t>> not_entities;   // "~name.*"
  // Never empty. A SCRIPT_INJECT rule holds one kCssSelector whose text is the
  // scriptlet argument text as written; a generic rule holds one kCssSelector.
  std::vector<CosmeticFilterOperator> selector;
  // Absent: hide the matches. Always absent on a SCRIPT_INJECT rule.
  std::optional<CosmeticFilterAction> action;
  uint8_t mask = 0;  // CosmeticFilterMask
  // The whole trimmed line, only when the caller asked for raw lines.
  std::optional<std::string> raw_line;
  // Permission mask of the list the line came from.
  uint8_t permission = 0;
};

// A filter-list line that the line parser classified as cosmetic, with its
// marker read: everything before `first_marker` is the host part, everything
// after `second_marker` the selector part.
struct CosmeticLine {
  std::string_view line;  // trimmed; viewed only during the parse
  size_t first_marker;    // byte index of the first "#"
  size_t second_marker;   // byte index of the "#" that closes the marker
  bool exception;         // "#@#" or "#@?#"
  bool extended;          // "#?#" or "#@?#"
  bool keep_raw_line;     // the filter set's debug flag
  uint8_t permissions;
};

using CosmeticFilterResult = std::variant<CosmeticFilter, CosmeticFilterError>;

// Parses the rule of `line`. Failures are the first error met, and no part of
// a failed rule survives. A host entry with bytes of 0x80 or more goes
// through the installed DomainToAscii; when it fails (or none is installed)
// the rule fails with kHostConversionFailed. Markers that do not stand at a
// "#" in order inside the line give kMissingMarker; the line parser never
// hands over such a line. Linear in the length of the line, the selector
// check included (see ValidateCssSelector).
CosmeticFilterResult ParseCosmeticFilter(const CosmeticLine& line);

}  // namespace adblock::cosmetic

#endif  // COMPONENTS_ADBLOCK_ENGINE_PARSER_COSMETIC_FILTER_H_

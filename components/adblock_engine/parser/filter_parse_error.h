// Why a filter-list line gave no rule. The builder only counts these; nobody
// is shown them, so the kinds exist to tell rule lines from the rest and to
// let tests pin down each rejection.
//
// Plain values; thread-safe.

#ifndef COMPONENTS_ADBLOCK_ENGINE_PARSER_FILTER_PARSE_ERROR_H_
#define COMPONENTS_ADBLOCK_ENGINE_PARSER_FILTER_PARSE_ERROR_H_

#include <cstdint>
#include <type_traits>
#include <utility>
#include <variant>

#include "components/adblock_engine/parser/cosmetic_filter_error.h"

namespace adblock {

// Why a line classified as cosmetic gave no rule.
using cosmetic::CosmeticFilterError;

enum class FilterParseErrorKind : uint8_t {
  // Line kinds.
  kEmpty,
  kUnsupported,
  kCosmetic,  // see FilterParseError::cosmetic
  // Network rule options and pattern.
  kUnrecognisedOption,
  kNegatedBadfilter,
  kNegatedImportant,
  kNegatedMatchCase,
  kNegatedTag,
  kNegatedGenericHide,
  kNegatedDocument,
  kNegatedAll,
  kNegatedRedirect,
  kEmptyRedirect,
  kNegatedRemoveparam,
  kEmptyRemoveparam,
  kInvalidRemoveparam,
  kNoSupportedDomains,
  kCspWithContentType,
  kMultipleModifierOptions,
  kMatchCaseWithoutRegex,
  kHostConversionFailed,
  kGenericHideWithoutException,
  kRemoveparamWithException,
  kGenericHideWithMethod,
  // Hosts-file lines.
  kInvalidHostsEntry,
  // Limits (see kMaxLineBytes and kMaxDomainsPerRule).
  kLineTooLong,
  kTooManyDomains,
};

struct FilterParseError {
  FilterParseErrorKind kind = FilterParseErrorKind::kUnsupported;
  // Meaningful only when `kind` is kCosmetic.
  CosmeticFilterError cosmetic = CosmeticFilterError::kUnsupportedSyntax;

  static FilterParseError Of(FilterParseErrorKind kind) { return {kind, {}}; }
  static FilterParseError OfCosmetic(CosmeticFilterError error) {
    return {FilterParseErrorKind::kCosmetic, error};
  }
  friend bool operator==(const FilterParseError&,
                         const FilterParseError&) = default;
};

// A parsed value or the reason there is none.
template <typename T>
class [[nodiscard]] ParseResult {
 public:
  // Anything a T is made from: the T is built in place, so a large record
  // returned through a chain of parsers is moved once per level, not twice.
  template <typename U,
            typename = std::enable_if_t<std::is_constructible_v<T, U&&>>>
  ParseResult(U&& value)  // NOLINT: implicit
      : state_(std::in_place_index<0>, std::forward<U>(value)) {}
  // A T made in place from `args`.
  template <typename... Args>
  explicit ParseResult(std::in_place_t, Args&&... args)
      : state_(std::in_place_index<0>, std::forward<Args>(args)...) {}
  ParseResult(FilterParseError error) : state_(error) {}  // NOLINT: implicit
  ParseResult(FilterParseErrorKind kind)                  // NOLINT: implicit
      : state_(FilterParseError::Of(kind)) {}

  bool has_value() const { return std::holds_alternative<T>(state_); }
  explicit operator bool() const { return has_value(); }
  T& value() & { return std::get<T>(state_); }
  const T& value() const& { return std::get<T>(state_); }
  T&& value() && { return std::get<T>(std::move(state_)); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  // REQUIRES: !has_value().
  const FilterParseError& error() const {
    return std::get<FilterParseError>(state_);
  }

 private:
  std::variant<T, FilterParseError> state_;
};

}  // namespace adblock

#endif  // COMPONENTS_ADBLOCK_ENGINE_PARSER_FILTER_PARSE_ERROR_H_

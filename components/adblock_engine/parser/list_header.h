// Filter-list metadata: the header comments at the top of a list text
// ("! Title: ...", "! Expires: 4 days", ...) and the options with which each
// list's lines are parsed.
//
//   ListHeader header = ReadListHeader(text);
//   if (header.title) ...
//
// Pure functions; thread-safe.

#ifndef COMPONENTS_ADBLOCK_ENGINE_PARSER_LIST_HEADER_H_
#define COMPONENTS_ADBLOCK_ENGINE_PARSER_LIST_HEADER_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace adblock {

// How long a list stays fresh.
struct ExpiryHours {
  uint16_t hours;  // 1 to 336
  friend bool operator==(const ExpiryHours&, const ExpiryHours&) = default;
};
struct ExpiryDays {
  uint8_t days;  // 1 to 14
  friend bool operator==(const ExpiryDays&, const ExpiryDays&) = default;
};
using ListExpiry = std::variant<std::monostate, ExpiryHours, ExpiryDays>;

// The expiry in hours (days count 24 each); nothing when absent.
std::optional<uint16_t> ExpiryInHours(const ListExpiry& expiry);

struct ListHeader {
  std::optional<std::string> homepage;
  std::optional<std::string> title;
  std::optional<std::string> redirect;
  ListExpiry expires;
};

// Only this many bytes at the start of a text are read for the header.
inline constexpr size_t kListHeaderWindowBytes = 1024;

// Reads the header comments of a list text.
// REQUIRES: `text` is valid UTF-8 (the window is cut on a character boundary).
ListHeader ReadListHeader(std::string_view text);

// Parses an "Expires" value such as "4 days (update frequency)". Nothing when
// it is not one of the accepted forms.
ListExpiry ParseListExpiry(std::string_view value);

enum class FilterFormat : uint8_t {
  kStandard = 0,
  kHosts = 1,
};

enum class RuleTypes : uint8_t {
  kAll = 0,
  kNetworkOnly = 1,
  kCosmeticOnly = 2,
};

// Options stored with each list and handed to the line parser. The fields are
// raw bytes because the parser tests them leniently: only the lowest bit of
// `format` counts, and `rule_types` values other than 1 and 2 mean all.
struct ListParseOptions {
  uint8_t format = static_cast<uint8_t>(FilterFormat::kStandard);
  uint8_t rule_types = static_cast<uint8_t>(RuleTypes::kAll);
  uint8_t permissions = 0;

  bool is_hosts() const { return format & 1; }
  bool network_only() const {
    return rule_types == static_cast<uint8_t>(RuleTypes::kNetworkOnly);
  }
  bool cosmetic_only() const {
    return rule_types == static_cast<uint8_t>(RuleTypes::kCosmeticOnly);
  }
  // Format in bits 0-7, rule types in 8-15, permissions in 16-23.
  uint32_t Packed() const {
    return format | (uint32_t{rule_types} << 8) | (uint32_t{permissions} << 16);
  }
  static ListParseOptions FromPacked(uint32_t packed) {
    return {static_cast<uint8_t>(packed), static_cast<uint8_t>(packed >> 8),
            static_cast<uint8_t>(packed >> 16)};
  }
};

}  // namespace adblock

#endif  // COMPONENTS_ADBLOCK_ENGINE_PARSER_LIST_HEADER_H_

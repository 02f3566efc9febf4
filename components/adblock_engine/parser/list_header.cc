/*
 * Reads the "! Key: value" lines at the top of a filter list into a ListHeader and interprets the
 * expiry value. ReadListHeader scans a bounded window line by line and stops at the first line
 * that is empty or starts with neither '[' nor '!'. ParseListExpiry accepts only whole days or
 * hours within fixed ranges, and ExpiryInHours later brings both to hours.
 */
#include "components/adblock_engine/parser/list_header.h"

#include <charconv>

#include "components/adblock_engine/internal/unicode.h"
#include "components/adblock_engine/parser/list_lines.h"

namespace adblock {

namespace {

// An unsigned decimal of digits only (leading zeros allowed) that fits in T.
template <typename T>
std::optional<T> ParseUnsigned(std::string_view text) {
  if (text.empty())
    return std::nullopt;
  for (char c : text) {
    if (c < '0' || c > '9')
      return std::nullopt;
  }
  T value{};
  const auto [end, ec] =
      std::from_chars(text.data(), text.data() + text.size(), value);
  // Digits alone may still overflow T: "300" as uint8_t gives an error here and not a wrapped
  // value.
  if (ec != std::errc() || end != text.data() + text.size())
    return std::nullopt;
  return value;
}

void SetOnce(std::optional<std::string>& field, std::string_view value) {
  // The first occurrence of a key wins; later ones are ignored.
  if (!field)
    field.emplace(value);
}

}  // namespace

std::optional<uint16_t> ExpiryInHours(const ListExpiry& expiry) {
  if (const auto* h = std::get_if<ExpiryHours>(&expiry))
    return h->hours;
  // ParseListExpiry admits at most 14 days, so the product is at most 336 and fits.
  if (const auto* d = std::get_if<ExpiryDays>(&expiry))
    return static_cast<uint16_t>(d->days * 24);
  return std::nullopt;
}

ListExpiry ParseListExpiry(std::string_view value) {
  const size_t space = value.find(' ');
  if (space == std::string_view::npos)
    return {};
  const std::string_view amount = value.substr(0, space);
  if (amount.empty() || amount[0] == '+')
    return {};
  std::string_view unit = value.substr(space + 1);
  // Text after the unit is ignored: "4 days (update frequency)" gives amount "4" and unit "days".
  unit = unit.substr(0, unit.find(' '));
  if (unit == "day" || unit == "days") {
    const auto days = ParseUnsigned<uint8_t>(amount);
    if (days && *days >= 1 && *days <= 14)
      return ExpiryDays{*days};
    return {};
  }
  if (unit == "hour" || unit == "hours") {
    const auto hours = ParseUnsigned<uint16_t>(amount);
    if (hours && *hours >= 1 && *hours <= 336)
      return ExpiryHours{*hours};
  }
  return {};
}

ListHeader ReadListHeader(std::string_view text) {
  ListHeader header;
  std::string_view window = text.substr(0, kListHeaderWindowBytes);
  // Cut before a character that straddles the window's end.
  if (window.size() < text.size()) {
    // text[end] is the first byte outside the window. If it is a continuation byte, stepping back
    // to the lead byte drops the whole character.
    size_t end = window.size();
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
      --end;
    window = window.substr(0, end);
  }
  ForEachListLine(window, [&](std::string_view line) {
    if (line.empty())
      return false;
    if (line[0] == '[')
      return true;
    if (line[0] != '!')
      return false;
    const std::string_view body = internal::TrimWhiteSpace(line.substr(1));
    const size_t colon = body.find(": ");
    if (colon == std::string_view::npos)
      return true;
    const std::string_view key = body.substr(0, colon);
    const std::string_view value = body.substr(colon + 2);
    if (key == "Title") {
      SetOnce(header.title, value);
    } else if (key == "Homepage") {
      SetOnce(header.homepage, value);
    } else if (key == "Redirect") {
      SetOnce(header.redirect, value);
    } else if (key == "Expires") {
      // An expiry that failed to parse leaves the field unset, so a later valid Expires line still
      // counts.
      if (std::holds_alternative<std::monostate>(header.expires))
        header.expires = ParseListExpiry(value);
    }
    return true;
  });
  return header;
}

}  // namespace adblock

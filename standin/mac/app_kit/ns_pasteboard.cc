/*
 * Keeps each item's data as a list of type and value pairs searched from the front, so the order
 * of writing survives. The pasteboard's own type list is computed from its items on every call.
 */
#include "mac/app_kit/ns_pasteboard.h"

#include <algorithm>

std::vector<std::string> NSPasteboardItem::types() const {
  std::vector<std::string> types;
  for (const auto& [type, value] : data_) {
    types.push_back(type);
  }
  return types;
}

std::optional<std::string> NSPasteboardItem::stringForType(
    const std::string& type) const {
  for (const auto& [t, value] : data_) {
    if (t == type) {
      return value;
    }
  }
  return std::nullopt;
}

void NSPasteboardItem::setStringForType(std::string value, std::string type) {
  for (auto& [t, v] : data_) {
    if (t == type) {
      // Replacing the value in place keeps the type's original position in types().
      v = std::move(value);
      return;
    }
  }
  data_.emplace_back(std::move(type), std::move(value));
}

std::vector<std::string> NSPasteboard::types() const {
  std::vector<std::string> all;
  for (const NSPasteboardItem& item : items_) {
    // item.types() returns a fresh vector, so moving strings out of it leaves the item intact.
    for (std::string& type : item.types()) {
      if (std::find(all.begin(), all.end(), type) == all.end()) {
        all.push_back(std::move(type));
      }
    }
  }
  return all;
}
